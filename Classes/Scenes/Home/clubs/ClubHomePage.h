// Tab 1 of the lobby: the signed-in player's clubs, one ClubCell2 a row, or, without a club,
// an empty-state picture with a join and a create button. A row opens the club's chat, its
// join-request button the club's pending requests; the title bar's menu holds the same join
// (club search) and create entries. Every show asks for the club list again; the page stays
// subscribed while hidden, so the list is also refreshed in the background. Main thread only.
//
// Widget names (layout "UIClubPage.csb"): "BACKGROUND" with "IMAGE_CLUB",
// "BUTTON_JOIN_CLUB", "BUTTON_CREATE_CLUB", "TITLEBG" (with "BUTTON_MENU") and
// "MENU_BACKGROUN" (with "MENU_JOIN_CLUB", "MENU_CREATE_CLUB"); the table is "club_table".
#pragma once

#include "common/MessageListeners.h"

#include "engine/scene/Layer.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"

class HomeScene;
namespace engine {
class EventListenerTouchOneByOne;
}
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class ClubHomePage : public engine::Layer,
                     public engine::extension::TableViewDataSource,
                     public engine::extension::TableViewDelegate {
public:
    static constexpr const char* kLayout = "UIClubPage.csb";
    static constexpr float kTableWidth = 720;
    static constexpr float kTableHeight = 1082;
    static constexpr float kTableY = 88;
    static constexpr float kRowHeight = 165;

    ENGINE_CREATE_FUNC(ClubHomePage)
    bool init() override;

    // Visible, and the club list asked for.
    void show();
    void hide();
    void freshPage();
    void showMenu();
    void hideMenu();
    void setOwner(HomeScene* owner) { m_owner = owner; }

    engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
    void tableCellTouched(
        engine::extension::TableView* table, engine::extension::TableViewCell* cell) override;

    // What the tests look at.
    engine::extension::TableView* getTable() const { return m_table; }
    engine::Node* getMenuPanel() const { return m_menuPanel; }
    engine::ui::Button* getMenuButton() const { return m_menuButton; }
    engine::Node* getEmptyPicture() const { return m_emptyPicture; }
    engine::ui::Button* getJoinButton() const { return m_joinButton; }
    engine::ui::Button* getCreateButton() const { return m_createButton; }

protected:
    ClubHomePage() = default;
    ~ClubHomePage() override;

private:
    bool initUI();
    void initEvent();
    void openSearch();
    void openCreate();

    HomeScene* m_owner = nullptr;
    engine::Node* m_emptyPicture = nullptr;
    engine::ui::Button* m_joinButton = nullptr;
    engine::ui::Button* m_createButton = nullptr;
    engine::ui::Button* m_menuButton = nullptr;
    engine::Node* m_menuPanel = nullptr;
    engine::ui::Text* m_menuJoin = nullptr;
    engine::ui::Text* m_menuCreate = nullptr;
    engine::extension::TableView* m_table = nullptr;
    engine::EventListenerTouchOneByOne* m_menuListener = nullptr;
    MessageListeners m_listeners;
};
