// The pop-up a tap on a player opens at the table: avatar, nickname and id, the player's
// hold'em statistics with the style-analysis button, and a horizontal list of emotes: the
// self emotes on the own profile, the magic emotes with their prices on another player's.
// Opened from a seat (with its seat number), from the host's head block or the table chat
// (seat -1: no emote list). Each owner keeps its own panel as a child and refills it.
//
// Touches while shown: the panel's widgets first; every other touch is swallowed, and one
// that ends outside "BACKGROUND" hides the panel. The back key hides it. Main thread only.
#pragma once

#include "Scenes/Game/model/GamePlayer.h"
#include "Scenes/Home/model/AccountRecords.h"
#include "base/KeyboardDispatcherDelegate.h"
#include "common/MessageListeners.h"

#include "engine/scene/LayerColor.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"

#include <vector>

class AvartarView;
class UserPreferencePage;

namespace engine {
class EventListenerTouchOneByOne;
class Label;
namespace ui {
class Button;
class LoadingBar;
class Text;
class Widget;
} // namespace ui
} // namespace engine

class PlayerInteractivePanel : public engine::LayerColor,
                               public engine::extension::TableViewDataSource,
                               public engine::extension::TableViewDelegate,
                               public KeyboardDispatcherDelegate {
public:
    static constexpr const char* kLayout = "UIPlayerInfo.csb";
    // Another player's style analysis costs diamonds: more than this many are needed.
    static constexpr int kAnalysisDiamondFloor = 9;
    // The style analysis page: one of the scene's, made on first use and shared by the
    // scene's panels, above every view and panel of the table (a panel inside the head
    // block or the chat log would keep a page of its own under the views drawn after them).
    static constexpr int kPreferencePageZOrder = 512;
    static constexpr const char* kPreferencePageName = "UserPreferencePage";

    ENGINE_CREATE_FUNC(PlayerInteractivePanel)
    bool init() override;
    bool onKeyReleased() override;

    void show();
    void hide();
    // Fills the panel for the member; seat -1: opened without a seat (no emotes).
    void setPlayer(const PlayerBaseInfo& member, int seat);
    // While the panel is shown: the style analysis page over the table, filled from the
    // kept statistics record.
    void showUserPreferencePage();

    // --- the emote list ------------------------------------------------------------------
    engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
    void tableCellTouched(
        engine::extension::TableView* table, engine::extension::TableViewCell* cell) override;
    void tableCellWillRecycle(
        engine::extension::TableView* table, engine::extension::TableViewCell* cell) override;

    // --- what the owners and the tests look at ---------------------------------------------
    const PlayerBaseInfo& getPlayer() const { return m_player; }
    int getSeat() const { return m_seat; }
    bool isOwnProfile() const { return m_ownProfile; }
    bool isPoker() const { return m_poker; }
    const tagAccountStatistic& getStatistic() const { return m_statistic; }
    engine::extension::TableView* getEmoteList() const { return m_emoteList; }
    engine::LayerColor* getWatcherCover() const { return m_watcherCover; }
    engine::Node* getBackground() const { return m_background; }
    AvartarView* getAvatar() const { return m_avatar; }
    UserPreferencePage* getPreferencePage() const;

protected:
    PlayerInteractivePanel() = default;
    ~PlayerInteractivePanel() override;

private:
    bool initUI();
    void initEvent();
    void onStatistic(const tagAccountStatistic* statistic);
    void onAnalysisButton();
    void onEmoteChosen(ssize_t index);

    PlayerBaseInfo m_player;
    int m_seat = -1;
    bool m_ownProfile = false;
    bool m_poker = false;
    bool m_hasStatistic = false;
    tagAccountStatistic m_statistic;
    // One node per self emote, made once, lent to the cells (retained here).
    std::vector<engine::Node*> m_selfEmoteNodes;

    engine::Node* m_background = nullptr;
    engine::ui::Text* m_nickname = nullptr;
    engine::ui::Text* m_userId = nullptr;
    engine::ui::Text* m_hands = nullptr;
    engine::ui::Text* m_betRate = nullptr;
    engine::ui::Text* m_winRate = nullptr;
    engine::ui::LoadingBar* m_winRateBar = nullptr;
    engine::ui::Button* m_analysisButton = nullptr;
    // The captions and decoration shown with the statistics only.
    std::vector<engine::Node*> m_statisticNodes;
    AvartarView* m_avatar = nullptr;
    engine::extension::TableView* m_emoteList = nullptr;
    engine::LayerColor* m_watcherCover = nullptr;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr; // the dispatcher holds it
    MessageListeners m_listeners; // "WinLostInfo", "RequestStatisicSucessNotify"
};
