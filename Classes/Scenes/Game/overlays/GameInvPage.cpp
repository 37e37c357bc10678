/*
 * Shows the friend list as rows with a mark each, and passes the marked account ids on when the
 * option button is released. The page owns the data: m_friends and m_selected are parallel by row
 * number, and a cell is a view that tableCellAtIndex refills from them whenever the table asks for
 * a row. A touch flips the page's mark first and then the visible row. init sizes the marks and
 * builds the list before updateFriendList, which copies the friends and triggers the reload.
 */
#include "Scenes/Game/overlays/GameInvPage.h"

#include "Scenes/Game/model/GameData.h"
#include "Scenes/Home/model/HomeData.h"
#include "base/Display.h"
#include "base/WidgetFactory.h"
#include "common/TextTable.h"
#include "network/AvartarView.h"

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <new>
#include <string>

namespace {

const engine::Color4B kCream(255, 249, 227, 255);
constexpr float kRowMiddle = 75;

} // namespace

// --- one row ---------------------------------------------------------------------------

bool InvCell::init()
{
    if (!engine::extension::TableViewCell::init())
        return false;
    initUI();
    initEvent();
    return true;
}

void InvCell::initUI()
{
    // The row's parts hang on the background picture when there is one, otherwise on the cell
    // itself, so a missing picture costs the backdrop but not the row's contents.
    engine::Node* holder = this;
    m_background = createRowBackground("bg_h150.png");
    if (m_background) {
        addChild(m_background);
        holder = m_background;
    }
    m_avatar = AvartarView::create();
    if (m_avatar) {
        m_avatar->setName("avatar");
        m_avatar->setPosition(engine::Vec2(150, kRowMiddle));
        holder->addChild(m_avatar);
    }
    // The text is a placeholder; updateInfo replaces it when the page fills the row.
    m_name = createLabel(
        "好友昵称", kCream, kSystemFont, 30, engine::Vec2(0, 0.5f), engine::Vec2(210, kRowMiddle));
    if (m_name) {
        m_name->setName("name");
        holder->addChild(m_name);
    }
    m_radio = engine::Sprite::create("icon_radio.png");
    if (m_radio) {
        m_radio->setName("radio");
        m_radio->setPosition(engine::Vec2(55, kRowMiddle));
        holder->addChild(m_radio);
    }
}

void InvCell::updateInfo()
{
    const UserInfo* info = HomeData::getInstance()->getPlayerInfoByID(static_cast<int>(m_accountId));
    // NOTE: a friend whose profile has not come yet still gets a row of its own: the
    // default picture and the account id, so rows can be told apart and marked.
    if (m_avatar)
        m_avatar->setAvartarInfo(info ? info->photoId : 0, false);
    if (m_name)
        m_name->setString(info ? info->nickName : std::to_string(m_accountId));
}

void InvCell::setSelected(bool selected)
{
    // This is a copy for display; the lasting mark is in the page's m_selected, because a cell is
    // reused for other rows.
    m_selected = selected;
    if (m_radio)
        m_radio->setTexture(selected ? "icon_radio_checked.png" : "icon_radio.png");
}

// --- the page --------------------------------------------------------------------------

GameInvPage::~GameInvPage()
{
    // The list holds plain pointers to this page as data source and delegate. They are cleared
    // here because the list, a child, can outlive this part of the object during destruction.
    m_listeners.removeAll();
    if (m_list) {
        m_list->setDataSource(nullptr);
        m_list->setDelegate(nullptr);
    }
}

bool GameInvPage::init()
{
    if (!TitleWithBackLayer::init(TextTable::getInstance()->getTextByID("GAME_INV_TITLE")))
        return false;
    // Must come before updateFriendList, which enlarges this vector but never shrinks or clears
    // it.
    m_selected.assign(kSelectionFlags, 0);
    initUI();
    initEvent();
    updateFriendList();
    return true;
}

void GameInvPage::initUI()
{
    m_list = engine::extension::TableView::create(this, engine::Size(Display::width, kListHeight));
    if (m_list) {
        m_list->setName("inv_list");
        m_list->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
        m_list->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
        m_list->setPosition(engine::Vec2::ZERO);
        addChild(m_list);
    }
    if (m_optionButton)
        m_optionButton->setTitleText(TextTable::getInstance()->getTextByID("GAME_INV_BTN"));
}

void GameInvPage::initEvent()
{
    if (m_list)
        m_list->setDelegate(this);
    if (m_optionButton) {
        m_optionButton->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                onClickedInv(sender, type);
            });
    }
}

void GameInvPage::updateFriendList()
{
    // From here on row numbers refer to this copy. With 30 friends the 1000 marks stay as they
    // are; with 1200 the vector grows to 1200, the new ones unmarked.
    m_friends = HomeData::getInstance()->GetFriendList();
    // NOTE: more friends than the starting marks: every row still gets a mark of its own
    // rather than one past the end.
    if (m_selected.size() < m_friends.size())
        m_selected.resize(m_friends.size(), 0);
    if (m_list)
        m_list->reloadData();
}

std::vector<unsigned int> GameInvPage::markedAccountIds() const
{
    std::vector<unsigned int> marked;
    // The walk goes over the friends, not the marks, since there are usually more marks than rows.
    for (size_t row = 0; row < m_friends.size(); ++row) {
        if (isMarked(row))
            marked.push_back(m_friends[row]);
    }
    return marked;
}

void GameInvPage::onClickedInv(engine::Ref*, engine::ui::Widget::TouchEventType type)
{
    // The listener also reports the start and movement of a touch; acting on the end alone sends
    // one request per press. An empty selection is passed on as an empty list.
    if (type != engine::ui::Widget::TouchEventType::ENDED)
        return;
    HomeData::getInstance()->RequestInvFriendInMatch(
        markedAccountIds(), GameData::getInstance()->GetMatchInfo()->matchId);
}

engine::Size GameInvPage::tableCellSizeForIndex(engine::extension::TableView*, ssize_t)
{
    return engine::Size(kRowWidth, kRowHeight);
}

engine::extension::TableViewCell* GameInvPage::tableCellAtIndex(
    engine::extension::TableView* table, ssize_t idx)
{
    // A recycled cell still carries the account, picture and mark of its former row, so all three
    // are set again below. With no cell free for reuse, a new one is made.
    InvCell* cell = dynamic_cast<InvCell*>(table->dequeueCell());
    if (!cell)
        cell = InvCell::create();
    if (!cell || idx < 0 || static_cast<size_t>(idx) >= m_friends.size())
        return cell;
    cell->setAccountID(m_friends[static_cast<size_t>(idx)]);
    cell->updateInfo();
    cell->setSelected(isMarked(static_cast<size_t>(idx)));
    return cell;
}

ssize_t GameInvPage::numberOfCellsInTableView(engine::extension::TableView*)
{
    return static_cast<ssize_t>(m_friends.size());
}

void GameInvPage::tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell* cell)
{
    InvCell* row = dynamic_cast<InvCell*>(cell);
    if (!row || row->getIdx() < 0 || static_cast<size_t>(row->getIdx()) >= m_selected.size())
        return;
    // A reference into the page's marks, so the flip survives the row scrolling out of view; the
    // cell is then redrawn to match.
    unsigned char& flag = m_selected[static_cast<size_t>(row->getIdx())];
    flag = flag ? 0 : 1;
    row->setSelected(flag != 0);
}
