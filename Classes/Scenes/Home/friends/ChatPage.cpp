/*
 * Shows one chat group's messages straight from ChatInfoManager and sends the player's texts and
 * emotes through the subclass's send. The page keeps no messages of its own: the data source
 * methods look the group up by m_groupId at each call, so a change in the store shows only after a
 * reload. The store's notices reach reviceMsg while the page is on the stage, and it reloads the
 * table and then corrects the scroll offset. Pulling the list down past its top makes
 * scrollViewDidScroll ask the subclass for earlier messages, which come back as a notice with mode
 * 0.
 */
#include "Scenes/Home/friends/ChatPage.h"

#include "Scenes/Home/friends/ClubChatCell.h"
#include "base/Display.h"
#include "common/ChatInfoManager.h"
#include "common/ExpressionChooseLayer.h"
#include "common/UserData.h"

#include "engine/base/Console.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"

using engine::extension::TableView;

namespace {

const engine::Color3B kInputColour(207, 200, 188);

} // namespace

ChatPage::~ChatPage()
{
    // The observer's lambda holds this page, so the store must not keep it past this point; the
    // table's pointers to the page are cleared for the same reason.
    ChatInfoManager::getInstance()->removeMessageOberver(this);
    m_listeners.removeAll();
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

// The reload in here already asks for the rows of m_groupId, so a subclass has to set the group
// first or reload afterwards.
void ChatPage::buildChat(InputParent inputParent)
{
    if (auto* background = engine::Scale9Sprite::create("bg_chat_h100.png")) {
        background->setName("chat_background");
        background->setContentSize(engine::Size(Display::width, Display::height));
        background->setPosition(engine::Vec2(Display::cx, Display::cy));
        addChild(background);
    }
    m_tableView = TableView::create(this, engine::Size(Display::width, kListHeight));
    if (m_tableView) {
        m_tableView->setName("chat_list");
        m_tableView->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
        m_tableView->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        // The list starts where the input bar ends: the bar covers y 0 to 100, the list 100 to
        // 1135.
        m_tableView->setPosition(engine::Vec2(0, kInputBarHeight));
        m_tableView->setDelegate(this);
        addChild(m_tableView);
        m_tableView->reloadData();
    }
    m_inputBar = engine::Scale9Sprite::create("bg_white_h100.png");
    // Without the bar neither the text field nor the two buttons are made, and their pointers stay
    // null.
    if (!m_inputBar)
        return;
    m_inputBar->setName("input_bar");
    m_inputBar->setContentSize(engine::Size(Display::width, kInputBarHeight));
    m_inputBar->setPosition(engine::Vec2(Display::cx, kInputBarHeight / 2));
    addChild(m_inputBar);
    m_editBox = engine::ui::EditBox::create(engine::Size(392, 80), "bg_input_w392.png");
    if (m_editBox) {
        m_editBox->setName("chat_input");
        m_editBox->setFontColor(kInputColour);
        m_editBox->setPosition(engine::Vec2(290, 51));
        m_editBox->setMaxLength(kMaxTextLength);
        // The bar is as wide as the display and lies at its bottom, so the same position suits
        // either parent.
        if (inputParent == InputParent::Page)
            addChild(m_editBox);
        else
            m_inputBar->addChild(m_editBox);
    }
    m_emoteButton = engine::ui::Button::create("icon_smile.png");
    if (m_emoteButton) {
        m_emoteButton->setName("btn_emote");
        m_emoteButton->setPosition(engine::Vec2(538.5f, 52.5f));
        m_emoteButton->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                onExpressionBtnClick(sender, type);
            });
        m_inputBar->addChild(m_emoteButton);
    }
    m_sendButton = engine::ui::Button::create("icon_msg_send.png");
    if (m_sendButton) {
        m_sendButton->setName("btn_send");
        m_sendButton->setPosition(engine::Vec2(651, 52.5f));
        m_sendButton->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                onTextBtnClick(sender, type);
            });
        m_inputBar->addChild(m_sendButton);
    }
}

void ChatPage::onEnter()
{
    TitleWithBackLayer::onEnter();
    // Every chat page on the stage hears of every group's change: the club chat and a
    // friend chat may both be open, one above the other.
    ChatInfoManager::getInstance()->addMessageOberver(
        this, [this](int groupId, bool mode) { reviceMsg(groupId, mode); });
}

void ChatPage::onExit()
{
    TitleWithBackLayer::onExit();
    // Pairs with onEnter, which registers the page again when it comes back to the stage.
    ChatInfoManager::getInstance()->removeMessageOberver(this);
}

engine::Size ChatPage::tableCellSizeForIndex(TableView*, ssize_t idx)
{
    std::vector<ChatMsgInfo>& messages = ChatInfoManager::getInstance()->getChatMsgByGroup(m_groupId);
    if (idx < 0 || static_cast<size_t>(idx) >= messages.size())
        return engine::Size(Display::width, 0);
    float height = static_cast<float>(messages[static_cast<size_t>(idx)].getCellHeight());
    // Only the top row gets the extra: a first message of height 120 takes 200, the same message
    // further down 120.
    if (idx == 0)
        height += kFirstRowExtra;
    return engine::Size(Display::width, height);
}

engine::extension::TableViewCell* ChatPage::tableCellAtIndex(TableView* table, ssize_t idx)
{
    auto* cell = dynamic_cast<ClubChatCell*>(table->dequeueCell());
    if (!cell) {
        engine::log("ChatPage: a new chat row");
        cell = ClubChatCell::create();
    }
    // The row is handed the address of an element in the store's vector. Such an address holds
    // only until the vector reallocates or drops the element.
    std::vector<ChatMsgInfo>& messages = ChatInfoManager::getInstance()->getChatMsgByGroup(m_groupId);
    if (cell && idx >= 0 && static_cast<size_t>(idx) < messages.size())
        cell->showMsg(&messages[static_cast<size_t>(idx)]);
    return cell;
}

ssize_t ChatPage::numberOfCellsInTableView(TableView*)
{
    return static_cast<ssize_t>(ChatInfoManager::getInstance()->getChatMsgByGroup(m_groupId).size());
}

void ChatPage::scrollViewDidScroll(engine::extension::ScrollView* view)
{
    // Covers a missing table as well, because m_tableView is then null and matches no view.
    if (view != m_tableView)
        return;
    // Negative once the list is dragged beyond its top. With a minimum offset of -1000, an offset
    // of -1101 gives -101 and loads, while -1100 gives exactly -100 and does not.
    const float pulled = m_tableView->getContentOffset().y - m_tableView->minContainerOffset().y;
    if (!m_isLoadingEarlier && pulled < -kPullToLoad) {
        // Scroll events keep coming during one pull; the flag lets only the first of them past the
        // limit start a request.
        m_isLoadingEarlier = true;
        if (auto* spinner = engine::Sprite::create("icon_clubchat_loading.png")) {
            spinner->setPosition(engine::Vec2(360, 1100));
            spinner->setTag(kSpinnerTag);
            spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 360)));
            addChild(spinner);
        }
        std::vector<ChatMsgInfo>& messages = ChatInfoManager::getInstance()->getChatMsgByGroup(m_groupId);
        if (!messages.empty()) {
            // rquestMsgsFrom takes a reference it may write to, so it gets a copy and the store's
            // own message stays as it is. An empty group has no message to ask from, and no
            // request is made.
            ChatMsgInfo oldest = messages.front();
            rquestMsgsFrom(oldest);
        }
        return;
    }
    // The list is back at its top or further down, so the next pull may load again. The spinner's
    // end hangs on this return, not on the arrival of the messages.
    if (pulled >= 0) {
        m_isLoadingEarlier = false;
        if (getChildByTag(kSpinnerTag))
            removeChildByTag(kSpinnerTag, true);
    }
}

// The observer passes its mode as a bool, so it arrives here as 0 or 1. Notices for other groups
// are ignored.
void ChatPage::reviceMsg(int groupId, int mode)
{
    if (groupId != m_groupId || !m_tableView)
        return;
    // Offset and height have to be read before the reload, which changes the content's size; both
    // corrections below start from these old values.
    const engine::Vec2 offset = m_tableView->getContentOffset();
    const float before = m_tableView->getContainer()->getContentSize().height;
    if (mode != 0) {
        // The list follows a new message only for a player who was at the newest row or
        // who sent it; one reading older rows keeps them where they are.
        const bool atNewest = offset.y >= m_tableView->maxContainerOffset().y - kAtNewestSlack;
        // A list that did not fill the view had no reading position worth keeping, so it follows
        // too. The player's own message counts for one reload only, as the flag is cleared right
        // after.
        const bool follow = atNewest || m_followNewest || before <= m_tableView->getViewSize().height;
        m_followNewest = false;
        beforeNewMessageReload(m_tableView->getContainer()->getContentSize());
        m_tableView->reloadData();
        if (follow) {
            // Measured after the reload, so the message that first fills the view shows too.
            scrollToNewest();
            return;
        }
        // Rows added below: the top of the content stays where it was on the screen.
        const float grown = m_tableView->getContainer()->getContentSize().height - before;
        // Example: content 2000 high at offset -600 has its top at 1400. If it grows to 2150,
        // grown is 150 and the offset becomes -750, which leaves the top at 1400.
        m_tableView->setContentOffset(engine::Vec2(offset.x, offset.y - grown), false);
        return;
    }
    // Rows added above: the content's bottom stays put, and so do the rows on the screen.
    m_tableView->reloadData();
    // Example: a row 700 above the content's bottom, at offset -600, shows at y 100. It still does
    // after 1000 points of older rows are added on top, so the old offset is simply set again.
    m_tableView->setContentOffset(offset, false);
}

void ChatPage::scrollToNewest()
{
    if (!m_tableView)
        return;
    // A list that fits in the view keeps the position the reload gave it.
    if (m_tableView->getContainer()->getContentSize().height > m_tableView->getViewSize().height)
        m_tableView->setContentOffset(m_tableView->maxContainerOffset(), false);
}

void ChatPage::onTextBtnClick(engine::Ref*, engine::ui::Widget::TouchEventType type)
{
    if (type != engine::ui::Widget::TouchEventType::ENDED || !m_editBox)
        return;
    const std::string text = m_editBox->getText();
    if (text.empty())
        return;
    ChatMsgInfo message;
    message.groupId = m_groupId;
    message.type = ChatMsgInfo::kText;
    message.content = text;
    message.senderName = UserData::getInstance()->GetUserName();
    // Set before send, so that a notice raised during the call already finds it.
    m_followNewest = true;
    send(message);
    m_editBox->setText("");
}

// Made for the page itself, which slides back to its origin. The removal comes last, so the
// chooser stays visible during the slide, and the tag lets other code see that a close is under
// way.
engine::Action* ChatPage::closeChooserAction()
{
    engine::Action* close = engine::Sequence::create(
        engine::EaseSineIn::create(engine::MoveTo::create(kSlideSeconds, engine::Vec2::ZERO)),
        engine::CallFunc::create([this] { removeChildByName(kChooserName, true); }));
    close->setTag(kCloseChooserTag);
    return close;
}

void ChatPage::onExpressionBtnClick(engine::Ref*, engine::ui::Widget::TouchEventType type)
{
    if (type != engine::ui::Widget::TouchEventType::ENDED)
        return;
    ExpressionChooseLayer* chooser = ExpressionChooseLayer::show(
        this, [this](const std::string& picture) { sendExpressionMsg(picture); });
    // Without a chooser the page must not slide up, as nothing would bring it down again.
    if (!chooser)
        return;
    chooser->setName(kChooserName);
    chooser->closeCallback = [this](CoverLayer*) {
        // A second close request during the slide is ignored, so only one closing move runs.
        if (!getActionByTag(kCloseChooserTag))
            runAction(closeChooserAction());
    };
    // The page itself moves up by 250, taking the list and the input bar along.
    runAction(
        engine::EaseSineIn::create(engine::MoveTo::create(kSlideSeconds, engine::Vec2(0, kChooserSlide))));
}

void ChatPage::sendExpressionMsg(const std::string& picture)
{
    if (getActionByTag(kCloseChooserTag))
        return; // the chooser is already sliding away: the choice is dropped
    ChatMsgInfo message;
    message.groupId = m_groupId;
    message.type = ChatMsgInfo::kEmote;
    message.content = picture;
    message.senderName = UserData::getInstance()->GetUserName();
    m_followNewest = true;
    send(message);
    // One emote closes the chooser. No second test of the tag is needed, since the check at the
    // top has already ruled out a running close.
    runAction(closeChooserAction());
}
