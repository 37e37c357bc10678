/*
 * Shows the system notice, chat lines and gift lines in one scrolling list and sends what the
 * player types. Server messages are decoded into a MatchChatInfo and go through pushMsgText, which
 * keeps the lines and their measured sizes in step and reloads the table; the table then calls
 * back here for row counts, sizes and cells. A sent text is not added locally: a successful answer
 * is raised again as a chat notice and takes that notice's path. init must create the table before
 * the first push, since measuring and reloading use it.
 */
#include "Scenes/Game/overlays/ChatView.h"

#include "Net/Net/QMessage.h"
#include "Scenes/Game/model/GameData.h"
#include "Scenes/Game/overlays/PlayerInteractivePanel.h"
#include "base/HeaderFunctions.h"
#include "base/Log.h"
#include "base/TextFormat.h"
#include "common/ConfigManager.h"
#include "common/TextTable.h"
#include "common/WireReader.h"
#include "network/GameMsgIds.h"

#include "engine/base/Console.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/extension/TableViewCell.h"

#include <cmath>
#include <string>

using engine::Vec2;
using engine::extension::TableView;
using engine::extension::TableViewCell;
using QSystem::Net::QMessage;

namespace {

constexpr const char* kModel = "ChatView";
// Marks the line clone inside a cell, so that a reused cell is recognised and not given a second
// one.
constexpr const char* kLineName = "chat_line";
const engine::Color4B kInputColour(207, 200, 188, 255);

// Each kind of line with the template text that shows it.
const std::pair<int, const char*> kLineTexts[] = { { CHAT_TYPE_SYSTEM, "Text_SystemBroadcast" },
    { CHAT_TYPE_CHAT, "Text_MatchChat" }, { CHAT_TYPE_GIFT, "Text_MatchGift" } };

} // namespace

bool ChatView::init()
{
    if (!BaseView::init() || !createUI(kLayout))
        return false;
    setName("chat_view");
    m_textTemplates.clear();
    // A missing or differently typed text leaves a null entry; measure then falls back to its
    // default font size.
    for (const auto& entry : kLineTexts)
        m_textTemplates[entry.first] = dynamic_cast<engine::ui::Text*>(seekWidgetByName(entry.second));
    m_lineTemplate = dynamic_cast<engine::ui::Widget*>(seekWidgetByName("textLayout"));

    engine::Node* listArea = seekWidgetByName("Panel_Chat_bg");
    // Rows are clones of the line template inside the list area, so init cannot go on without
    // either; the input widgets are optional.
    if (!listArea || !m_lineTemplate) {
        engine::log("ChatView: \"%s\" lacks \"Panel_Chat_bg\" or \"textLayout\"", kLayout);
        return false;
    }
    m_tableView = TableView::create(this, listArea->getContentSize());
    m_tableView->setName("chat_list");
    m_tableView->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    m_tableView->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    m_tableView->setDelegate(this);
    listArea->addChild(m_tableView);

    // Pushed before any other line, so it sits at the front, where pushMsgText exempts it from
    // trimming.
    MatchChatInfo notice;
    notice.type = CHAT_TYPE_SYSTEM;
    notice.text = TextTable::getInstance()->getTextByID("System_Broadcast_Text");
    pushMsgText(notice);

    m_editPanel = dynamic_cast<engine::ui::Layout*>(seekWidgetByName("EditBoxPanel"));
    if (engine::Node* inputArea = seekWidgetByName("editBoxbgpanel")) {
        m_editBox = engine::ui::EditBox::create(inputArea->getContentSize(), "chatbg2.png");
        if (m_editBox) {
            m_editBox->setName("chat_input");
            m_editBox->setFontColor(kInputColour);
            m_editBox->setAnchorPoint(Vec2::ZERO);
            m_editBox->setPosition(Vec2::ZERO);
            m_editBox->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
            m_editBox->setReturnType(engine::ui::EditBox::KeyboardReturnType::SEND);
            m_editBox->setMaxLength(static_cast<int>(inputArea->getContentSize().width));
            m_editBox->setDelegate(this);
            inputArea->addChild(m_editBox);
        }
    }
    showEditBox(false);
    addTouchEndEventListener(
        dynamic_cast<engine::ui::Widget*>(seekWidgetByName("Button_Chat")), [this] { onChatBtnClick(); });

    addServerEvent(gamemsg::kChatReply, [this](engine::EventCustom* e) { onChatAckEvent(e); });
    addServerEvent(gamemsg::kChatNotice, [this](engine::EventCustom* e) { onChatNotifyEvent(e); });
    addServerEvent(gamemsg::kGiftNotice, [this](engine::EventCustom* e) { onGiftNotifyEvent(e); });
    return true;
}

// --- lines ------------------------------------------------------------------------------

void ChatView::pushMsgText(const MatchChatInfo& line)
{
    // Each change to m_lines is matched in m_textSizes at the same index; otherwise a row would
    // take the height of another line.
    m_lines.push_back(line);
    // Measured once: the list asks for every row's size at each reload.
    m_textSizes.push_back(measure(line));
    // A table that chats all night keeps its newest lines, and the notice on top.
    const size_t first = !m_lines.empty() && m_lines.front().type == CHAT_TYPE_SYSTEM ? 1 : 0;
    // With the notice in front the erase starts at index 1, so an overfull list drops its oldest
    // chat or gift line and keeps the notice. The second test ends the loop when nothing but the
    // notice is left.
    while (m_lines.size() > kMaxLines && m_lines.size() > first) {
        m_lines.erase(m_lines.begin() + static_cast<long>(first));
        m_textSizes.erase(m_textSizes.begin() + static_cast<long>(first));
    }
    m_tableView->reloadData();
    jumpToBottom();
}

void ChatView::jumpToBottom()
{
    // Content that fits the view has no hidden rows and stays where it is.
    if (m_tableView->getContainer()->getContentSize().height > m_tableView->getViewSize().height)
        m_tableView->setContentOffset(m_tableView->maxContainerOffset(), false);
}

engine::Size ChatView::measure(const MatchChatInfo& line) const
{
    auto found = m_textTemplates.find(line.type);
    const float fontSize
        = found != m_textTemplates.end() && found->second ? std::trunc(found->second->getFontSize()) : 22;
    const float width = m_tableView->getViewSize().width;
    engine::Label* label = engine::Label::createWithTTF(line.text, kMeasureFont, fontSize);
    if (!label) // no such font here: the system's default measures it
        label = engine::Label::createWithSystemFont(line.text, kMeasureFont, fontSize);
    if (!label)
        return { width, fontSize };
    label->setMaxLineWidth(width);
    return label->getContentSize();
}

engine::Size ChatView::tableCellSizeForIndex(TableView* table, ssize_t idx)
{
    if (idx < 0 || static_cast<size_t>(idx) >= m_lines.size())
        return { table->getViewSize().width, 0 };
    const engine::Size& text = m_textSizes[static_cast<size_t>(idx)];
    // The fraction of the text height is cut before the padding is added: 33.6 gives 33 +
    // kRowPadding.
    return { table->getViewSize().width, static_cast<float>(static_cast<int>(text.height)) + kRowPadding };
}

ssize_t ChatView::numberOfCellsInTableView(TableView*)
{
    return static_cast<ssize_t>(m_lines.size());
}

TableViewCell* ChatView::tableCellAtIndex(TableView* table, ssize_t idx)
{
    TableViewCell* cell = table->dequeueCell();
    if (!cell)
        cell = TableViewCell::create();
    if (!cell || idx < 0 || static_cast<size_t>(idx) >= m_lines.size())
        return cell;
    // A cell gets its clone once; later uses find it by name and refill it.
    engine::Node* layout = cell->getChildByName(kLineName);
    if (!layout) {
        engine::ui::Widget* clone = m_lineTemplate->clone();
        clone->setName(kLineName);
        cell->addChild(clone);
        layout = clone;
    }
    layout->setVisible(true);
    layout->setAnchorPoint(Vec2::ZERO);
    layout->setPosition(Vec2::ZERO);
    const MatchChatInfo& line = m_lines[static_cast<size_t>(idx)];
    cell->setContentSize(tableCellSizeForIndex(table, idx));
    for (const auto& entry : kLineTexts) {
        auto* text = dynamic_cast<engine::ui::Text*>(layout->getChildByName(entry.second));
        if (!text)
            continue;
        // A reused cell may have shown another kind of line, so the texts of the other kinds are
        // hidden as this one is shown.
        const bool mine = entry.first == line.type;
        text->setVisible(mine);
        if (mine) {
            // The size measured when the line was pushed also sets the row height, so text and row
            // agree.
            text->setTextAreaSize(m_textSizes[static_cast<size_t>(idx)]);
            text->setString(line.text);
        }
    }
    return cell;
}

void ChatView::tableCellTouched(TableView*, TableViewCell* cell)
{
    if (!cell || cell->getIdx() < 0 || static_cast<size_t>(cell->getIdx()) >= m_lines.size())
        return;
    const unsigned int senderId = m_lines[static_cast<size_t>(cell->getIdx())].senderId;
    if (senderId != 0)
        showPlayerPanel(senderId);
}

// Searches from the oldest line, so the panel shows the name and photo of the sender's oldest kept
// line, even when a later one was touched. The panel is created at first use and then reused for
// other players.
void ChatView::showPlayerPanel(unsigned int senderId)
{
    for (const MatchChatInfo& line : m_lines) {
        if (line.senderId != senderId)
            continue;
        PlayerBaseInfo player;
        player.playerId = static_cast<int>(line.senderId);
        player.nickname = line.senderName;
        player.photoId = line.senderPhoto;
        if (!m_playerPanel) {
            m_playerPanel = PlayerInteractivePanel::create();
            if (!m_playerPanel)
                return;
            addChild(m_playerPanel);
        }
        m_playerPanel->show();
        m_playerPanel->setPlayer(player, -1);
        return;
    }
}

// --- the input line ------------------------------------------------------------------------

void ChatView::showEditBox(bool shown)
{
    if (m_editPanel)
        m_editPanel->setVisible(shown);
}

void ChatView::onChatBtnClick()
{
    showEditBox(true);
    if (!m_editBox)
        return;
    m_editBox->setText("");
    m_editBox->openKeyboard();
}

void ChatView::editBoxReturn(engine::ui::EditBox*)
{
    onChatSendBtnClick();
}

void ChatView::onChatSendBtnClick()
{
    const std::string text = m_editBox ? m_editBox->getText() : std::string();
    // A missing edit box yields an empty text, so inside this branch the box exists.
    if (!text.empty()) {
        // The table's one chat request; the line comes back with the acknowledgement.
        GameData::getInstance()->UserSendChat(text);
        m_editBox->setText("");
    }
    showEditBox(false);
}

// --- messages ------------------------------------------------------------------------------

void ChatView::onChatNotifyEvent(engine::EventCustom* event)
{
    writeLog("ChatView::onChatNotifyEvent ");
    MatchChatInfo line;
    line.type = CHAT_TYPE_CHAT;
    std::string text;
    // Read from where the message stands: the acknowledgement raises it past its result.
    if (!readServerMessage(
            event, kModel, "chat line",
            [&](WireReader& in) { in >> line.senderId >> line.senderName >> line.senderPhoto >> text; },
            ReadFrom::WHERE_IT_STANDS))
        return;
    // Sender "Ann" with the text "hi" gives "Ann: hi".
    line.text = formatText("%s: %s", line.senderName, text);
    pushMsgText(line);
}

void ChatView::onChatAckEvent(engine::EventCustom* event)
{
    writeLog("ChatView::onChatAckEvent ");
    int result = -1;
    if (!readServerMessage(event, kModel, "chat answer", [&](WireReader& in) { in >> result; })
        || result != 0)
        return;
    // Past its result the answer carries the line as the table's notice does.
    auto* message = static_cast<QMessage*>(event->getUserData());
    // readServerMessage has rewound the message, so the result is read a second time to leave the
    // position at the sender id, where onChatNotifyEvent starts reading.
    WireReader skip(*message);
    skip >> result;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        MakeCustomEventName(static_cast<unsigned long>(gamemsg::kChatNotice)), message);
    // The notice is handled during the dispatch above; the message then goes back to its start for
    // the answer's remaining listeners.
    message->SeekBegin(0);
}

// Unlike a chat notice, a gift notice is read from its body start and has a result in front; a
// nonzero result adds no line.
void ChatView::onGiftNotifyEvent(engine::EventCustom* event)
{
    int result = -1;
    MatchChatInfo line;
    line.type = CHAT_TYPE_GIFT;
    int giftId = 0;
    int count = 0;
    if (!readServerMessage(event, kModel, "gift line", [&](WireReader& in) {
            in >> result >> line.senderId >> line.senderName >> line.senderPhoto >> giftId >> count;
        }))
        return;
    if (result != 0)
        return;
    const std::map<int, GiftCfg>& gifts = ConfigManager::getInstance()->getGiftCfgMap();
    auto gift = gifts.find(giftId);
    if (gift == gifts.end()) {
        // A gift this client does not know has no name to show: no line.
        logBadMessage(kModel, gamemsg::kGiftNotice, ("unknown gift " + std::to_string(giftId)).c_str());
        return;
    }
    // Sender "Ann", gift "Rose" and count 3 give "Ann", the table's phrase and "RoseX3", with no
    // spaces added between them.
    line.text = formatText("%s%s%sX%d", line.senderName,
        TextTable::getInstance()->getTextByID("chat_gift_send_text"), gift->second.name, count);
    pushMsgText(line);
}
