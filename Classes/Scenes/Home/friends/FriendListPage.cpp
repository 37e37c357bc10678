/*
 * Splits HomeData's friend list into special and normal friends and feeds both to one table as a
 * single run of rows, each section led by a header. updateFriendList rebuilds the two vectors
 * through the name filter and reloads the table, whose data source methods then turn an index into
 * a header or a friend. Cells are recycled between both kinds, so each fill has to set everything
 * the previous use may have left. A tapped row leads to the chat page, and its callback leads back
 * here to fill the information page. New chat messages reach the cells directly by event, without
 * a reload.
 */
#include "Scenes/Home/friends/FriendListPage.h"

#include "Scenes/Home/friends/FriendChatPage.h"
#include "Scenes/Home/friends/FriendInfoPage.h"
#include "Scenes/Home/friends/FriendSearchBar.h"
#include "Scenes/Home/lobby/HomeScene.h"
#include "Scenes/Home/model/HomeData.h"
#include "base/Display.h"
#include "base/TextFormat.h"
#include "base/WidgetFactory.h"
#include "common/ChatInfoManager.h"
#include "common/ConfigManager.h"
#include "common/EventNames.h"
#include "common/TextTable.h"
#include "network/AvartarView.h"

#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"

#include <new>

using engine::extension::TableView;

namespace {

const engine::Color4B kCream(255, 249, 227, 255);
const engine::Color4B kWhite(255, 255, 255, 255);

bool touchEnded(engine::ui::Widget::TouchEventType type)
{
    return type == engine::ui::Widget::TouchEventType::ENDED;
}

} // namespace

// --- one row ---------------------------------------------------------------------------

FriendCell::~FriendCell()
{
    // The handler captures this cell, so it must leave the dispatcher before the cell is gone. The
    // release then balances the retain in initEvent.
    if (m_listener) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(m_listener);
        m_listener->release();
    }
}

bool FriendCell::init()
{
    if (!engine::extension::TableViewCell::init())
        return false;
    initUI();
    initEvent();
    return true;
}

void FriendCell::initUI()
{
    m_rowBackground = engine::Sprite::create("fri_bglist.png");
    if (m_rowBackground) {
        m_rowBackground->setName("row_bg");
        m_rowBackground->setAnchorPoint(engine::Vec2(0.5f, 1));
        // Anchored at its top centre, so x at half the width puts the left edge at 0. The top at
        // 131 leaves one point free in a row of 132.
        m_rowBackground->setPosition(engine::Vec2(m_rowBackground->getContentSize().width / 2, 131));
        addChild(m_rowBackground);
        m_avatar = AvartarView::create();
        if (m_avatar) {
            m_avatar->setName("avatar");
            m_avatar->setPosition(engine::Vec2(77, 64));
            m_rowBackground->addChild(m_avatar);
        }
        m_nameLabel = createLabel("", kWhite, kSystemFont, 26, engine::Vec2(0, 0.5f), engine::Vec2(151, 86));
        if (m_nameLabel) {
            m_nameLabel->setName("name");
            m_rowBackground->addChild(m_nameLabel);
        }
        m_unreadDot = engine::Sprite::create("redcir.png");
        if (m_unreadDot) {
            m_unreadDot->setName("unread_dot");
            m_unreadDot->setPosition(engine::Vec2(630, 64));
            m_unreadDot->setVisible(false);
            m_rowBackground->addChild(m_unreadDot);
        }
    }
    // Every cell carries the parts of both a friend row and a header, because the table may reuse
    // it as either. upateInfo and showHeader switch which of them are visible.
    m_headerBackground = engine::Sprite::create("fri_titbg.png");
    if (m_headerBackground) {
        m_headerBackground->setName("header_bg");
        m_headerBackground->setAnchorPoint(engine::Vec2(0.5f, 0));
        m_headerBackground->setPosition(engine::Vec2(360, 0));
        addChild(m_headerBackground);
    }
    m_headerLabel = engine::Label::createWithSystemFont("A", kSystemFont, 24);
    if (m_headerLabel) {
        m_headerLabel->setName("header");
        m_headerLabel->setTextColor(kCream);
        m_headerLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
        m_headerLabel->setPosition(engine::Vec2(28, 30));
        addChild(m_headerLabel);
    }
}

void FriendCell::initEvent()
{
    m_listener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        events::kReceivedNewFriendChat, [this](engine::EventCustom* event) {
            const int* groupId = static_cast<const int*>(event ? event->getUserData() : nullptr);
            // Every cell hears every message and picks out its own friend's. The header check is
            // needed because showHeader leaves m_row as it was, so a recycled cell may still hold
            // a friend's id.
            if (groupId && !m_isHeader && *groupId == m_row.accountId)
                showMsgTip();
        });
    if (m_listener)
        m_listener->retain();
}

void FriendCell::upateInfo(const FriendCellInfo& row)
{
    // The unread dot isn't touched here. The caller must set or hide it afterwards, or a recycled
    // cell would show the state of its former friend.
    m_row = row;
    m_isHeader = false;
    if (m_avatar)
        m_avatar->setAvartarInfo(row.photoId, false);
    if (m_nameLabel)
        m_nameLabel->setString(row.name);
    if (m_rowBackground)
        m_rowBackground->setVisible(true);
    if (m_headerBackground)
        m_headerBackground->setVisible(false);
    if (m_headerLabel)
        m_headerLabel->setVisible(false);
}

void FriendCell::showHeader(const std::string& text)
{
    // Also stops the chat handler from lighting the dot while the cell serves as a header.
    m_isHeader = true;
    if (m_rowBackground)
        m_rowBackground->setVisible(false);
    if (m_headerBackground)
        m_headerBackground->setVisible(true);
    if (m_headerLabel) {
        m_headerLabel->setVisible(true);
        m_headerLabel->setString(text);
    }
}

void FriendCell::showMsgTip()
{
    if (m_unreadDot)
        m_unreadDot->setVisible(true);
}

void FriendCell::hideMsgTip()
{
    if (m_unreadDot)
        m_unreadDot->setVisible(false);
}

bool FriendCell::isMsgTipShown() const
{
    return m_unreadDot && m_unreadDot->isVisible();
}

// --- the page --------------------------------------------------------------------------

FriendListPage::~FriendListPage()
{
    m_listeners.removeAll();
    // The table is reference counted and may outlive this page, while it calls back through these
    // two pointers. Clearing them keeps it from reaching a destroyed object.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
}

bool FriendListPage::init()
{
    if (!TitleWithBackLayer::init(TextTable::getInstance()->getTextByID("FRIENDLIST_MYFRIEND")))
        return false;
    initUI();
    initEvent();
    // Comes last because it reads the search box and reloads the table, both made in initUI. It
    // shows whatever friends HomeData already holds.
    updateFriendList();
    return true;
}

void FriendListPage::initUI()
{
    TextTable* texts = TextTable::getInstance();
    m_searchBox = addFriendSearchBar(
        this, texts->getTextByID("FRIENDLIST_USERNAME"), this, [this] { updateFriendList(); });
    if (auto* newFriends = engine::Sprite::create("fri_bgnew.png")) {
        newFriends->setPosition(engine::Vec2(360, 1018));
        addChild(newFriends);
        if (auto* icon = engine::Sprite::create("fri_iconnew.png")) {
            icon->setPosition(engine::Vec2(63, 55));
            newFriends->addChild(icon);
        }
        if (engine::Label* caption = createLabel(texts->getTextByID("FRIENDLIST_NEWFRIEND"), kWhite,
                kSystemFont, 28, engine::Vec2(0, 0.5f), engine::Vec2(109, 55)))
            newFriends->addChild(caption);
        if (auto* button = engine::ui::Button::create("new.png")) {
            button->setName("new_friends");
            button->setPosition(engine::Vec2(361, 55));
            button->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
                // The callback is looked up at the tap, so it may be set or replaced after the
                // page is created.
                if (touchEnded(type) && m_newFriendCallback)
                    m_newFriendCallback();
            });
            newFriends->addChild(button);
        }
        m_newFriendsDot = engine::Sprite::create("redcir.png");
        if (m_newFriendsDot) {
            m_newFriendsDot->setName("new_friends_dot");
            m_newFriendsDot->setPosition(engine::Vec2(630, 55));
            m_newFriendsDot->setVisible(false);
            newFriends->addChild(m_newFriendsDot);
        }
    }
    m_table = TableView::create(this, engine::Size(Display::width, 950));
    if (m_table) {
        m_table->setName("friend_list");
        m_table->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
        // Puts index 0, the header of the special friends, at the top.
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        m_table->setPosition(engine::Vec2(0, 4));
        m_table->setDelegate(this);
        addChild(m_table);
    }
    if (m_optionButton) {
        m_optionButton->loadTextureNormal("fri_iconadd.png");
        m_optionButton->setScale9Enabled(true);
        m_optionButton->setContentSize(engine::Size(120, 60));
        // Its right edge on the screen's (at 725 the last 5 points were cut off).
        m_optionButton->setPosition(engine::Vec2(720, 30));
        m_optionButton->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (touchEnded(type) && m_addFriendCallback)
                m_addFriendCallback();
        });
    }
}

void FriendListPage::initEvent()
{
    // HomeData's list has changed, so both sections are rebuilt from it, with the filter still
    // applied.
    m_listeners.add(events::kUserFriendListBack, [this](engine::EventCustom*) { updateFriendList(); });
    // A new application lights the dot without a look at the list; updateNewFriendTip later
    // decides from the list whether it stays.
    m_listeners.add(events::kFriendApplyNewMessage, [this](engine::EventCustom*) {
        if (m_newFriendsDot)
            m_newFriendsDot->setVisible(true);
    });
    // Coming back from another page is a moment when applications may have been dealt with, so the
    // dot is worked out again.
    m_listeners.add(
        events::kEventTitlewithbacklayerBack, [this](engine::EventCustom*) { updateNewFriendTip(); });
}

void FriendListPage::show()
{
    TitleWithBackLayer::show();
    if (m_searchBox)
        m_searchBox->setText("");
    updateNewFriendTip();
}

void FriendListPage::hide()
{
    TitleWithBackLayer::hide();
}

void FriendListPage::updateFriendList()
{
    // The table reads these vectors by index, so any change to them has to end in the reload
    // below; otherwise its row count and cells no longer match them.
    m_specialFriends.clear();
    m_normalFriends.clear();
    const std::string filter = m_searchBox ? m_searchBox->getText() : std::string();
    for (const auto& info : HomeData::getInstance()->friendList) {
        // The braces fill the fields by position, so this order must follow the declaration of
        // FriendCellInfo.
        FriendCellInfo row { info->accountId, info->nickName, info->photoId, info->spareInt,
            info->specialFlag };
        // A plain, case-sensitive search for a part of the name: "an" keeps "Dan" but drops "Ann".
        // An empty filter keeps everyone. The counts in the headers come from the filtered
        // vectors.
        if (!filter.empty() && row.name.find(filter) == std::string::npos)
            continue;
        (row.kind == FriendCellInfo::kSpecial ? m_specialFriends : m_normalFriends).push_back(row);
    }
    if (m_table)
        m_table->reloadData();
}

void FriendListPage::updateNewFriendTip()
{
    bool waiting = false;
    // A single application with spareInt 0 is enough: values 1, 0 light the dot, values 1, 2 or an
    // empty list turn it off.
    for (const auto& apply : HomeData::getInstance()->friendApplyList)
        waiting = waiting || apply->spareInt == 0;
    if (m_newFriendsDot)
        m_newFriendsDot->setVisible(waiting);
}

void FriendListPage::editBoxReturn(engine::ui::EditBox* box)
{
    if (box == m_searchBox)
        updateFriendList();
}

bool FriendListPage::isHeaderRow(ssize_t idx) const
{
    // The second header follows the special friends: with 3 of them the headers are rows 0 and 4,
    // with none they are rows 0 and 1. tableCellAtIndex uses the same layout and must change along
    // with it.
    return idx == 0 || idx == static_cast<ssize_t>(m_specialFriends.size()) + 1;
}

engine::Size FriendListPage::tableCellSizeForIndex(TableView*, ssize_t idx)
{
    return engine::Size(Display::width, isHeaderRow(idx) ? kHeaderHeight : kRowHeight);
}

ssize_t FriendListPage::numberOfCellsInTableView(TableView*)
{
    // The 2 stands for the headers, which remain when a section is empty: 3 special and 5 normal
    // friends make 10 rows, no friends at all make 2.
    return static_cast<ssize_t>(m_normalFriends.size() + m_specialFriends.size() + 2);
}

engine::extension::TableViewCell* FriendListPage::tableCellAtIndex(TableView* table, ssize_t idx)
{
    // With no cell to reuse, the cast yields null and a new one is created.
    auto* cell = dynamic_cast<FriendCell*>(table->dequeueCell());
    if (!cell)
        cell = FriendCell::create();
    if (!cell)
        return nullptr;
    TextTable* texts = TextTable::getInstance();
    const auto special = static_cast<ssize_t>(m_specialFriends.size());
    if (idx == 0) {
        cell->showHeader(
            formatText(texts->getTextByID("FRIENDLIST_SPECIAL"), static_cast<int>(m_specialFriends.size())));
        return cell;
    }
    if (idx == special + 1) {
        // The limit is read anew for each fill, so a changed VIP level appears with the next
        // reload.
        const VipCfg vip = ConfigManager::getInstance()->getCurrentVIPCfg();
        cell->showHeader(formatText(texts->getTextByID("FRIENDLIST_NORMAL"),
            static_cast<int>(m_normalFriends.size()), vip.friendUpbound));
        return cell;
    }
    // Both headers have returned above, so the subtractions can't go below zero. With 3 special
    // friends, rows 1 to 3 become special 0 to 2, and row 5 becomes normal 5 - 3 - 2 = 0.
    const FriendCellInfo& row = idx <= special ? m_specialFriends[static_cast<size_t>(idx - 1)]
                                               : m_normalFriends[static_cast<size_t>(idx - special - 2)];
    cell->upateInfo(row);
    // Both branches are needed, since a recycled cell may come with its dot lit or hidden.
    if (ChatInfoManager::getInstance()->friendChatMsgCnt(row.accountId) != 0)
        cell->showMsgTip();
    else
        cell->hideMsgTip();
    return cell;
}

void FriendListPage::tableCellTouched(TableView*, engine::extension::TableViewCell* touched)
{
    auto* cell = dynamic_cast<FriendCell*>(touched);
    // Headers are cells too and can be tapped, but have no friend to open.
    if (!cell || cell->isHeader() || !m_lobby)
        return;
    // Copied, so the chat gets this friend even if opening it makes the table reuse the cell.
    const FriendCellInfo row = cell->getRow();
    FriendChatPage* chat = m_lobby->showFriendChatPage();
    if (chat) {
        chat->updateInfo(row);
        // Set again on each tap, replacing the former callback. It captures this page, so the page
        // must outlive the chat page's use of it.
        chat->setShowCareerRecordPageCallback(
            [this](FriendCellInfo& shown) { showUserCareerRecordPage(shown); });
    }
    // Hides only the dot. The count behind it is cleared when the chat page hides, so a reload
    // before then can light the dot again.
    cell->hideMsgTip();
}

void FriendListPage::showUserCareerRecordPage(FriendCellInfo& row)
{
    if (!m_lobby)
        return;
    FriendInfoPage* info = m_lobby->showFriendInfoPage();
    if (!info)
        return;
    // The information page takes a club member record, so the row is carried over field by field;
    // kind becomes role, which decides the caption of the special button.
    stClubMebData member;
    member.role = row.kind;
    member.accountId = row.accountId;
    member.nickName = row.name;
    member.photoId = row.photoId;
    member.spareInt = row.extra;
    // Filled before it is shown, so the page doesn't open with the friend it held before.
    info->setFriendData(member);
    info->show();
}
