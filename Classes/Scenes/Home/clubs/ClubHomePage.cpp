/*
 * Draws the club list that ClubData holds and passes taps on to the lobby scene that owns the
 * page. It keeps no copy of the clubs: row count, row content and touches each read the list anew,
 * so the table has to be reloaded whenever that list changes, which freshPage does. Opening the
 * page only sends a request; the change events redraw it later. Other pages are opened through the
 * owner, and without one a tap opens nothing.
 */
#include "Scenes/Home/clubs/ClubHomePage.h"

#include "Scenes/Home/clubs/ClubAskPage.h"
#include "Scenes/Home/clubs/ClubCell2.h"
#include "Scenes/Home/lobby/HomeScene.h"
#include "Scenes/Home/model/ClubData.h"
#include "base/PageKit.h"
#include "common/EventNames.h"

#include "engine/base/Console.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

// A pressed button barely grows.
constexpr float kButtonZoom = 0.01f;

} // namespace

ClubHomePage::~ClubHomePage()
{
    // The handlers capture this page, so they have to go before its members do.
    m_listeners.removeAll();
}

// initUI refuses a layout with a widget missing, so the later steps use the pointers unchecked.
// The closing freshPage shows a list that is already loaded, since the listeners react only to
// later changes.
bool ClubHomePage::init()
{
    if (!engine::Layer::init())
        return false;
    if (!initUI())
        return false;
    initEvent();
    hideMenu();
    freshPage();
    return true;
}

bool ClubHomePage::initUI()
{
    engine::Node* root = engine::CSLoader::createNode(kLayout);
    if (!root)
        return false;
    addChild(root);
    engine::Node* background = root->getChildByName("BACKGROUND");
    engine::Node* title = background ? background->getChildByName("TITLEBG") : nullptr;
    if (background) {
        m_emptyPicture = background->getChildByName("IMAGE_CLUB");
        m_joinButton = dynamic_cast<engine::ui::Button*>(background->getChildByName("BUTTON_JOIN_CLUB"));
        m_createButton = dynamic_cast<engine::ui::Button*>(background->getChildByName("BUTTON_CREATE_CLUB"));
        m_menuPanel = background->getChildByName("MENU_BACKGROUN");
    }
    m_menuButton = title ? dynamic_cast<engine::ui::Button*>(title->getChildByName("BUTTON_MENU")) : nullptr;
    if (m_menuPanel) {
        m_menuJoin = dynamic_cast<engine::ui::Text*>(m_menuPanel->getChildByName("MENU_JOIN_CLUB"));
        m_menuCreate = dynamic_cast<engine::ui::Text*>(m_menuPanel->getChildByName("MENU_CREATE_CLUB"));
    }
    // Background and title need no test of their own: without them the pointers looked up below
    // them stay null. A widget of the wrong type fails here too, because its dynamic_cast gives
    // null.
    if (!m_emptyPicture || !m_joinButton || !m_createButton || !m_menuButton || !m_menuPanel || !m_menuJoin
        || !m_menuCreate) {
        engine::log("ClubHomePage: \"%s\" lacks a named widget", kLayout);
        return false;
    }
    m_createButton->setZoomScale(kButtonZoom);
    m_joinButton->setZoomScale(kButtonZoom);
    m_menuJoin->setTouchEnabled(true);
    m_menuCreate->setTouchEnabled(true);
    // The table joins the same parent further down; the higher order keeps the open menu above its
    // rows.
    m_menuPanel->setLocalZOrder(1);

    // The table may call back into this page from here on, before init has ended. The data source
    // methods therefore rely on ClubData and not on widgets.
    m_table = engine::extension::TableView::create(this, engine::Size(kTableWidth, kTableHeight));
    if (!m_table)
        return false;
    m_table->setName("club_table");
    m_table->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    m_table->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setPosition(0, kTableY);
    m_table->setDelegate(this);
    m_table->reloadData();
    background->addChild(m_table);
    return true;
}

void ClubHomePage::initEvent()
{
    // The condition ignores the point: with the menu open a touch anywhere counts, with it hidden
    // none does.
    m_menuListener = pagekit::swallowTouches(
        m_menuPanel, [this](const engine::Vec2&) { return m_menuPanel->isVisible(); });
    m_menuListener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        // The bounding box is in the coordinates of the panel's parent, so the touch is converted
        // to that space and not to the panel's own.
        const engine::Vec2 point = m_menuPanel->getParent()->convertToNodeSpace(touch->getLocation());
        if (!m_menuPanel->getBoundingBox().containsPoint(point))
            hideMenu();
    };

    for (const char* name :
        { events::kClubListChanged, events::kClubInfoChanged, events::kClubApplyListChanged })
        m_listeners.add(std::string(name), [this](engine::EventCustom*) { freshPage(); });

    m_menuButton->addClickEventListener([this](engine::Ref*) { showMenu(); });
    m_menuJoin->addClickEventListener([this](engine::Ref*) { openSearch(); });
    m_joinButton->addClickEventListener([this](engine::Ref*) { openSearch(); });
    m_menuCreate->addClickEventListener([this](engine::Ref*) { openCreate(); });
    m_createButton->addClickEventListener([this](engine::Ref*) { openCreate(); });
}

void ClubHomePage::openSearch()
{
    if (m_owner)
        m_owner->showSearchClubPage();
    hideMenu();
}

void ClubHomePage::openCreate()
{
    if (m_owner)
        m_owner->showClubCreatePage();
    hideMenu();
}

void ClubHomePage::show()
{
    setVisible(true);
    ClubData::getInstance()->RequestClubList();
}

void ClubHomePage::hide()
{
    setVisible(false);
}

// Switches between two looks. With no club the table and menu button are hidden and the picture
// and its two buttons shown; a single club reverses all five. The reload runs in both cases, so
// rows of clubs that are gone are dropped.
void ClubHomePage::freshPage()
{
    const bool hasClubs = !ClubData::getInstance()->GetClubList().empty();
    m_table->setVisible(hasClubs);
    m_menuButton->setVisible(hasClubs);
    m_emptyPicture->setVisible(!hasClubs);
    m_joinButton->setVisible(!hasClubs);
    m_createButton->setVisible(!hasClubs);
    m_table->reloadData();
}

void ClubHomePage::showMenu()
{
    m_menuPanel->setVisible(true);
}

void ClubHomePage::hideMenu()
{
    m_menuPanel->setVisible(false);
}

engine::Size ClubHomePage::tableCellSizeForIndex(engine::extension::TableView*, ssize_t)
{
    return { kTableWidth, kRowHeight };
}

// A recycled cell still holds its former club, so both the club and the callback are set on each
// use. An index past the list, such as 3 with three clubs, gets a cell that is not filled in.
engine::extension::TableViewCell* ClubHomePage::tableCellAtIndex(
    engine::extension::TableView* table, ssize_t idx)
{
    auto* cell = dynamic_cast<ClubCell2*>(table->dequeueCell());
    if (!cell)
        cell = ClubCell2::create();
    if (!cell)
        return nullptr;
    const std::vector<ClubInfo>& clubs = ClubData::getInstance()->GetClubList();
    if (idx < 0 || static_cast<size_t>(idx) >= clubs.size())
        return cell;
    cell->updateInfo(clubs[static_cast<size_t>(idx)].clubId);
    // The callback is handed the club id by the cell and captures no row index, so it stays right
    // when rows move.
    cell->setShowClubAskPageCallback([this](int clubId) {
        if (!m_owner)
            return;
        if (ClubAskPage* page = m_owner->showClubAskPage())
            page->SetClubInfo(clubId);
    });
    return cell;
}

ssize_t ClubHomePage::numberOfCellsInTableView(engine::extension::TableView*)
{
    return static_cast<ssize_t>(ClubData::getInstance()->GetClubList().size());
}

void ClubHomePage::tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell* cell)
{
    const std::vector<ClubInfo>& clubs = ClubData::getInstance()->GetClubList();
    // The list may have shrunk since the row was drawn, so the index is checked against the
    // present size.
    const ssize_t idx = cell->getIdx();
    if (idx < 0 || static_cast<size_t>(idx) >= clubs.size() || !m_owner)
        return;
    m_owner->showClubChatPage(clubs[static_cast<size_t>(idx)].clubId);
}
