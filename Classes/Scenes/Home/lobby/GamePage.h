// The lobby's games tab: the hold'em matches the player created (a list read from the lobby
// model each time it asks), the join by a six-digit invitation code, and the buttons that
// open the table creation pages. When the lobby offers baccarat rooms (its create-room
// callback is set), the public button opens the game-kind chooser (hold'em: the public
// table; baccarat: the room page) and closes it again; the private button and hiding the
// tab close it too. Every show asks the server for the created list again. Main thread only.
//
// Names, for finding them: "create_private_btn", "create_public_btn", "Button_1",
// "code_box", "created_list", the chooser "UIGameSelector" with "pokeBtn" and "baccaratBtn".
#pragma once

#include "common/MessageListeners.h"

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"

#include <functional>
#include <string>

namespace engine::ui {
class Button;
class EditBox;
class ImageView;
class Text;
} // namespace engine::ui

namespace kbz {

// One row of the created list.
class GameCell : public engine::extension::TableViewCell {
public:
    static constexpr const char* kLayout = "myMatchListItem.csb";

    ENGINE_CREATE_FUNC(GameCell)
    bool init() override;

    // Keeps the id (the wire's 64-bit one, never cut) and fills the row from the lobby's
    // cached record; without a record the row stays as it was.
    void setMatchID(long long matchId);
    long long getMatchID() const { return m_matchId; }

    // Whole minutes since t (seconds since the epoch), by the cells' clock.
    static long long _getMinutesForm(long long t);
    // "time_text": the hours left and the length, as "%.1fH/%dH" or "%.1fH/%.1fH".
    static std::string timeText(int durationMinutes, long long startTime);
    // Tests: the clock in seconds (null: the system's).
    static void setClock(std::function<long long()> clock);

protected:
    GameCell() = default;

private:
    engine::Node* m_root = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_blinds = nullptr;
    engine::ui::Text* m_people = nullptr;
    engine::ui::Text* m_time = nullptr;
    engine::ui::Text* m_createTime = nullptr;
    long long m_matchId = 0;
};

class GamePage : public engine::Layer,
                 public engine::extension::TableViewDataSource,
                 public engine::extension::TableViewDelegate {
public:
    static constexpr const char* kLayout = "homeGame.csb";
    static constexpr const char* kSelectorLayout = "UIGameSelector.csb";
    static constexpr float kRowWidth = 720;
    static constexpr float kRowHeight = 134;
    static constexpr int kCodeLength = 6;

    ENGINE_CREATE_FUNC(GamePage)
    bool init() override;

    void show();
    void hide();
    void setNewPrivateMatchBtnCallback(std::function<void()> callback) { m_newPrivate = std::move(callback); }
    void setNewPublicMatchBtnCallback(std::function<void()> callback) { m_newPublic = std::move(callback); }
    void setCreateBaccaratPageCallback(std::function<void()> callback)
    {
        m_createBaccarat = std::move(callback);
    }
    // The player's own matches; stored, and called by nothing on this page.
    void setshowMyMatchListPageBtnCallback(std::function<void()> callback)
    {
        m_showMyMatches = std::move(callback);
    }
    bool hasMyMatchListPageCallback() const { return static_cast<bool>(m_showMyMatches); }
    void onClickedJoin(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // A typed invitation code: six characters that read back as the same decimal number.
    static bool isValidCode(const std::string& text, int& code);

    engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
    void tableCellTouched(
        engine::extension::TableView* table, engine::extension::TableViewCell* cell) override;

    // What the tests look at.
    engine::extension::TableView* getList() const { return m_list; }
    engine::ui::EditBox* getCodeBox() const { return m_codeBox; }
    engine::Node* getSelector() const { return m_selector; }
    size_t getReloadCount() const { return m_reloads; }

protected:
    GamePage() = default;
    ~GamePage() override;

private:
    bool initUI();
    void initEvent();
    void reload();

    engine::Node* m_root = nullptr;
    engine::Node* m_selector = nullptr;
    engine::ui::Button* m_pokeButton = nullptr;
    engine::ui::Button* m_baccaratButton = nullptr;
    engine::ui::Button* m_joinButton = nullptr;
    engine::ui::Button* m_privateButton = nullptr;
    engine::ui::Button* m_publicButton = nullptr;
    engine::ui::EditBox* m_codeBox = nullptr;
    engine::extension::TableView* m_list = nullptr;
    std::function<void()> m_newPrivate;
    std::function<void()> m_newPublic;
    std::function<void()> m_createBaccarat;
    std::function<void()> m_showMyMatches;
    MessageListeners m_listeners;
    size_t m_reloads = 0;
};

} // namespace kbz
