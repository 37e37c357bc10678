/*
 * Shows the bill of one finished table: its creator, blinds and totals, three players singled out
 * by their figures, and a row per player. setBillID() blanks the page and asks RecordData for the
 * bill, whose answer comes back as an event to onBillBack(); setBillInfo() shows a bill already at
 * hand. Both ways lead to updateBillDetail(), which sorts the players in m_bill, fills the widgets
 * and reloads the list; the table methods then read their rows from that same sorted vector.
 * init() builds the widgets before it registers listeners, since those work on them.
 */
#include "Scenes/Record/RecordDetailPage.h"

#include "Scenes/Record/BillSharePicture.h"
#include "Scenes/Record/RecordData.h"
#include "base/PageKit.h"
#include "base/StringFormat.h"
#include "base/TextFormat.h"
#include "base/UINode.h"
#include "common/EventNames.h"
#include "common/ReceivedMessage.h"
#include "common/StringSplitTool.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"
#include "network/AvartarView.h"
#include "network/FrontMsgIds.h"

#include "engine/base/Console.h"
#include "engine/event/EventCustom.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <ctime>

using engine::Vec2;
using engine::ui::Text;

namespace {

constexpr int kLayoutZOrder = 10;
const engine::Color4B kWinColour(253, 65, 66, 255);
const engine::Color4B kLossColour(66, 255, 0, 255);

Text* textOf(engine::Node* root, const char* name)
{
    return getUINode<Text>(root, name);
}

void setText(engine::Node* root, const char* name, const std::string& text)
{
    if (Text* label = textOf(root, name))
        label->setString(text);
}

AvartarView* addAvatar(engine::Node* parent, const char* name, const Vec2& position, float scale)
{
    AvartarView* avatar = AvartarView::create();
    if (!avatar || !parent)
        return avatar;
    avatar->setName(name);
    avatar->setPosition(position);
    avatar->setScale(scale);
    parent->addChild(avatar);
    return avatar;
}

// Keeps the low 32 bits, as the bill request does: 4294967301 becomes 5.
int low32(long long value)
{
    return static_cast<int>(static_cast<unsigned int>(static_cast<unsigned long long>(value)));
}

} // namespace

// Returns indexes into the given vector, so they hold only as long as its order does. Strict
// comparisons let the first of equals keep a title: wins of 300, 50, -175 and -175 give mvp 0 and
// bigFish 2. With a single player all three are 0.
BillTitles chooseBillTitles(const std::vector<tagMatchPlayerBillInfo>& sortedByWin)
{
    BillTitles titles;
    if (sortedByWin.empty())
        return titles;
    titles = { 0, 0, 0 };
    for (int i = 0; i < static_cast<int>(sortedByWin.size()); ++i) {
        const tagMatchPlayerBillInfo& line = sortedByWin[i];
        if (line.winChips > sortedByWin[titles.mvp].winChips)
            titles.mvp = i;
        if (line.bringIn > sortedByWin[titles.richest].bringIn)
            titles.richest = i;
        if (line.winChips < sortedByWin[titles.bigFish].winChips)
            titles.bigFish = i;
    }
    return titles;
}

std::string billTimeText(long long billTime)
{
    const std::time_t when = static_cast<std::time_t>(billTime);
    std::tm local {};
    // Converts to the device's local time zone, into a struct of our own rather than a shared
    // static one. A time that cannot be converted gives an empty text.
    if (!localtime_r(&when, &local))
        return std::string();
    return fmtstr("%02d/%02d  %02d:%02d", local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
}

// --- one player row ----------------------------------------------------------------------------

bool RecordDetailCell::init()
{
    if (!engine::extension::TableViewCell::init())
        return false;
    rootNode = engine::CSLoader::createNode(kLayout);
    if (!rootNode)
        return false;
    rootNode->setPosition(Vec2(360, 80));
    addChild(rootNode);
    // The avatar hangs on the cell, not on the layout node. upateInfo() relies on it, so a cell
    // without one fails to initialise.
    avatar = addAvatar(this, "player_avatar", Vec2(72, 89), 1);
    return avatar != nullptr;
}

void RecordDetailCell::upateInfo(const tagMatchPlayerBillInfo& player, int)
{
    TextTable* texts = TextTable::getInstance();
    setText(rootNode, "player_name_text", player.nickName);
    setText(
        rootNode, "bring_in", formatText(texts->getTextByID("bill_detial_page_bring_in"), player.bringIn));
    avatar->setAvartarInfo(player.photoId, false);
    // Cells are reused for other players, so both backgrounds are set on each call; a row that
    // showed the user's own line would otherwise keep its highlight.
    const bool own = player.playerId == UserData::getInstance()->getAccountID();
    if (engine::Node* plain = getUINode<engine::Node>(rootNode, "cell_bg_1"))
        plain->setVisible(!own);
    if (engine::Node* mine = getUINode<engine::Node>(rootNode, "cell_bg_2"))
        mine->setVisible(own);
    // The service cost is the line's last field.
    setText(rootNode, "service_cost_title",
        "(" + texts->getTextByID("^bill_t_severcost") + fmtstr("%d)", player.spare));
    if (Text* result = textOf(rootNode, "win_bet2")) {
        // Only a gain gets a plus sign and the win colour: 50 shows as +50, while 0 shows as 0 in
        // the loss colour.
        result->setString(fmtstr(player.winChips > 0 ? "+%d" : "%d", player.winChips));
        result->setTextColor(player.winChips > 0 ? kWinColour : kLossColour);
    }
}

// --- the page -------------------------------------------------------------------------------

RecordDetailPage::~RecordDetailPage()
{
    // The callbacks registered in initEvent() capture this; they must be gone before the members
    // they use are.
    m_listeners.removeAll();
}

bool RecordDetailPage::init()
{
    if (!TitleWithBackLayer::init(TextTable::getInstance()->getTextByID("bill_detial_page_title"))
        || !initUI())
        return false;
    initEvent();
    // The share to WeChat as a picture, from the option button (kept hidden).
    m_share = BillSharePicture::create(m_list, kRowHeight);
    // The share object is built around m_list, hence after initUI(). Without it the page still
    // opens, and the option button gets no action.
    if (m_share) {
        addChild(m_share, BillSharePicture::kLocalZOrder);
        if (m_optionButton)
            pagekit::onTouchEnded(m_optionButton, [this] { m_share->showShareMenu(); });
    }
    return true;
}

bool RecordDetailPage::initUI()
{
    m_root = engine::CSLoader::createNode(kLayout);
    if (!m_root)
        return false;
    addChild(m_root, kLayoutZOrder);
    m_commissionButton = getUINode<engine::ui::Button>(m_root, "button_commission");
    // The commission button is used directly from here on, so a layout that lacks it stops the
    // page at this point.
    if (!m_commissionButton || !getUINode<engine::ui::ImageView>(m_root, "user_icon")) {
        engine::log("RecordDetailPage: \"%s\" lacks a named widget", kLayout);
        return false;
    }
    m_creatorAvatar
        = addAvatar(getUINode<engine::Node>(m_root, "icontop"), "creator_avatar", Vec2(72, 89), 1);
    m_richestAvatar
        = addAvatar(getUINode<engine::Node>(m_root, "icon_tuhao"), "richest_avatar", Vec2(71, 96), 1.3f);
    m_mvpAvatar = addAvatar(getUINode<engine::Node>(m_root, "icon_mvp"), "mvp_avatar", Vec2(85, 115), 1.56f);
    m_fishAvatar = addAvatar(getUINode<engine::Node>(m_root, "icon_dayu"), "fish_avatar", Vec2(71, 96), 1.3f);
    if (!m_creatorAvatar || !m_richestAvatar || !m_mvpAvatar || !m_fishAvatar)
        return false;

    // The page itself is the data source: the list asks the table methods below, and those read
    // m_bill.
    m_list = engine::extension::TableView::create(this, engine::Size(kListWidth, kListHeight));
    if (!m_list)
        return false;
    m_list->setName("bill_players");
    m_list->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    m_list->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
    m_list->setPosition(0, 0);
    m_list->reloadData();
    addChild(m_list, kLayoutZOrder);

    // The share menu behind this button is not offered: the button stays hidden.
    m_optionButton->loadTextureNormal("zd_iconshare.png");
    m_optionButton->setVisible(false);
    // Comes last because it uses the avatars, the commission button and the list made above.
    updateBillDetail();
    return true;
}

void RecordDetailPage::initEvent()
{
    m_commissionButton->setZoomScale(0.01f);
    m_commissionButton->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        // The member is looked up at each touch, not when the listener is added, so a callback set
        // later works too.
        if (type == engine::ui::Widget::TouchEventType::ENDED && m_commissionCallback)
            m_commissionCallback(low32(m_bill.billId));
    });
    m_listeners.add(events::kBillInfoBack, [this](engine::EventCustom* event) {
        if (const auto* bill = static_cast<const tagMatchBillInfo*>(event->getUserData()))
            onBillBack(*bill);
    });
    // A refused bill: the connection's error filter shows the server's box; the overlay the
    // request put up goes with it rather than waiting out its time-out.
    m_listeners.add(frontmsg::kBillInfoReply, [this](engine::EventCustom* event) {
        ReceivedMessage received(event, "RecordDetailPage");
        // A negative m_wantedBillId means that this page waits for no bill, so the answer is not
        // its concern.
        if (!received || m_wantedBillId < 0)
            return;
        int result = 0;
        received.in() >> result;
        // Only a result that was really read and is not 0 takes the overlay down here; a good
        // answer does so in onBillBack().
        if (received.in().ok() && result != 0)
            ui::hideLoading();
    });
}

// The event is raised for each bill reply the model reads, whoever asked, so a bill not wanted
// here is dropped. As only low halves are compared, a wanted 4294967301 matches an answer that
// names either that id or 5.
void RecordDetailPage::onBillBack(const tagMatchBillInfo& bill)
{
    // The request carried the low 32 bits of the id; the answer names the whole id.
    if (m_wantedBillId < 0 || low32(bill.billId) != low32(m_wantedBillId))
        return;
    m_bill = bill;
    updateBillDetail();
    ui::hideLoading();
}

void RecordDetailPage::setBillID(long long billId, bool)
{
    // An empty bill replaces the old one first, so the earlier table's figures do not stand under
    // the loading overlay.
    m_bill = tagMatchBillInfo();
    // Set before the request goes out, since onBillBack() compares answers with it.
    m_wantedBillId = billId;
    updateBillDetail();
    ui::showLoading();
    RecordData::getInstance()->RequestBillInfo(low32(billId));
}

void RecordDetailPage::setBillInfo(const tagMatchBillInfo& bill)
{
    m_bill = bill;
    // Nothing is requested, but the id is still recorded, so that a late answer for an earlier
    // bill no longer matches.
    m_wantedBillId = bill.billId;
    updateBillDetail();
}

void RecordDetailPage::setBackCallback(std::function<void()> callback)
{
    m_backButton->addTouchEventListener(
        [callback = std::move(callback)](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED && callback)
                callback();
        });
}

void RecordDetailPage::updateBillDetail()
{
    TextTable* texts = TextTable::getInstance();
    m_creatorAvatar->setAvartarInfo(m_bill.photoId, false);
    if (auto* kind = getUINode<engine::ui::ImageView>(m_root, "user_icon")) {
        // A kind other than 1, 2 or 3 leaves the picture as it was.
        const char* picture = m_bill.matchKind == 2 ? "homeGame/icon_vip.png"
            : m_bill.matchKind == 3                 ? "homeGame/icon_club.png"
            : m_bill.matchKind == 1                 ? "homeGame/manBG.png"
                                                    : nullptr;
        if (picture)
            kind->loadTexture(picture);
    }
    setText(m_root, "username", m_bill.creatorName);
    setText(m_root, "timenum", billTimeText(m_bill.billTime));
    // 90 minutes read 1.5H; dividing by 60.0 keeps the fraction.
    setText(m_root, "Text_4", fmtstr("%.1fH", m_bill.durationMinutes / 60.0));
    setText(m_root, "mangzhunum", fmtstr("%d/%d", m_bill.smallBlind, m_bill.bigBlind));
    setText(m_root, "totalhandnum", fmtstr("%d", m_bill.totalHands));
    setText(m_root, "totalbringinnum", fmtstr("%d", m_bill.totalBringIn));

    std::vector<tagMatchPlayerBillInfo>& players = m_bill.playerBills;
    // Sorts the bill's own vector, biggest win first. The titles below and idx in
    // tableCellAtIndex() are positions in this order, so the sort has to come before both.
    std::sort(
        players.begin(), players.end(), [](const tagMatchPlayerBillInfo& a, const tagMatchPlayerBillInfo& b) {
            return a.winChips > b.winChips;
        });
    const BillTitles titles = chooseBillTitles(players);
    const bool any = !players.empty();
    // Without players the titles point at nobody: the avatars are hidden, the names left blank and
    // the vector is not indexed.
    for (AvartarView* avatar : { m_mvpAvatar, m_richestAvatar, m_fishAvatar })
        avatar->setVisible(any);
    setText(m_root, "bigfishname", any ? players[titles.bigFish].nickName : "");
    setText(m_root, "mvpnama", any ? players[titles.mvp].nickName : "");
    setText(m_root, "tuhaoname", any ? players[titles.richest].nickName : "");
    if (any) {
        m_fishAvatar->setAvartarInfo(players[titles.bigFish].photoId, false);
        m_mvpAvatar->setAvartarInfo(players[titles.mvp].photoId, false);
        m_richestAvatar->setAvartarInfo(players[titles.richest].photoId, false);
    }

    // The creator's account id and commission are the fields after the name and the last
    // of the eight numbers.
    const bool owner = m_bill.spareId == UserData::getInstance()->getAccountID();
    // Only the creator sees the commission button, and the list's height changes along with it.
    m_commissionButton->setVisible(owner);
    m_list->setViewSize(engine::Size(kListWidth, owner ? kOwnerListHeight : kListHeight));
    setText(m_root, "match_onwer_commission",
        formatText(texts->getTextByID("bill_detial_owner_commission_txt"),
            StringSplitTool::chipFormatNum(m_bill.spare3)));
    // Comes last so that the rows are built from the sorted players and for the new view size.
    m_list->reloadData();
}

engine::Size RecordDetailPage::tableCellSizeForIndex(engine::extension::TableView*, ssize_t)
{
    return { kListWidth, kRowHeight };
}

ssize_t RecordDetailPage::numberOfCellsInTableView(engine::extension::TableView*)
{
    return static_cast<ssize_t>(m_bill.playerBills.size());
}

engine::extension::TableViewCell* RecordDetailPage::tableCellAtIndex(
    engine::extension::TableView* table, ssize_t idx)
{
    // There may be no cell to reuse; the cast then gives null, as it does for a cell of another
    // type, and a new one is made.
    auto* cell = dynamic_cast<RecordDetailCell*>(table->dequeueCell());
    if (!cell)
        cell = RecordDetailCell::create();
    if (cell && idx >= 0 && static_cast<size_t>(idx) < m_bill.playerBills.size())
        cell->upateInfo(m_bill.playerBills[static_cast<size_t>(idx)], static_cast<int>(idx));
    return cell;
}
