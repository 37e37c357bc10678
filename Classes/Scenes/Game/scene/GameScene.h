// The poker table scene (scene 3): every view of the table (seat views, hole cards, action
// bar, pots, chips, public cards and the overlays it opens) and the table's display state
// (seat layout, turn countdown, end-of-match warning). The table model keeps the match and
// the hand; it calls the operations below from its handlers or raises the named events the
// scene listens to. The scene registers with the model when it is made; on the stage it
// lets the model's in-table handlers listen, counts the turn down on the wall clock and
// warns before the match ends. Main thread only.
//
// Files: GameScene.cpp (frame, layout, events, stage, per-frame steps, voice channel),
// GameSceneSeats.cpp (match state and seating), GameSceneButtons.cpp (table buttons and
// overlays). The deal, the chips and pots and the public cards and results have files of
// their own and their section below.
#pragma once

#include "Scenes/Game/controls/InterfaceDelegate.h"
#include "Scenes/Game/overlays/TimeWarningTrigger.h"
#include "base/KeyboardDispatcherDelegate.h"
#include "common/MessageListeners.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Scene.h"

#include <string>
#include <utility>
#include <vector>

class BetPool;
class BringChipsView;
class CardDealer;
class ChatEditView;
class ChatView;
class GameInvPage;
class GameShareLayer;
class GameWaitPage;
class HandCards;
class InteractiveLayer;
class PlayerHeadView;
class PlayerInteractivePanel;
class PlayerView;
class RecordDetailPage;
class MatchCommissionPage;
class ShowdownBoard;
class TableChips;
struct TableViews;
struct tagMatchBillInfo;

namespace engine {
class EventCustom;
class EventListenerTouchOneByOne;
class Label;
class Sprite;
namespace ui {
class Button;
}
} // namespace engine

class GameScene : public engine::Scene, public InterfaceDelegate, public KeyboardDispatcherDelegate {
public:
    static constexpr int kSeatViews = 9;
    static constexpr int kPublicCards = 5;
    static constexpr int kPotViews = 4;
    static constexpr int kChipKinds = 7;
    // The local player's warning sound in the last milliseconds of the own turn.
    static constexpr long long kTurnWarnMilliseconds = 3000;

    ENGINE_CREATE_FUNC(GameScene)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // The end-of-match clock and the scoreboard's time text, every frame.
    void update(float dt) override;
    // The turn countdown and the seats' own timers, every frame while on the stage.
    void loopCheck(float dt);
    // The back key: hides the hand-type chart; always consumed, so it never leaves the table.
    bool onKeyReleased() override;

    // The wall clock in milliseconds, which the turn countdown runs on.
    static long long MillisecondTime();
    bool isSelf(int playerId) const;
    bool isSeatIdxOfSelf(int seat) const;
    bool isMatchOwner() const;
    bool isInningRunning() const;
    void showTypePrompt();
    void hideTypePrompt();
    void onEnterBackground(engine::EventCustom* event);
    void onEnterForeground(engine::EventCustom* event);
    void setUpAgora();
    // The voice plugin's results; nothing registers the scene for them.
    void onOpenSuccessed();
    void onOpenFailed();

    // --- match state and seating (GameSceneSeats.cpp) --------------------------------------
    void updateMatchInfo();
    void updateMatchState();
    void updateInningState();
    void setInningWait();
    void setInningStart();
    void setInningFinal();
    void reset();
    void resetGame();
    // Rebuilds the whole table from the table model.
    virtual void setSnapshot();
    void updateDeskPlayer();
    void onPlayerSit(engine::EventCustom* event);
    void onPlayerStandUp(engine::EventCustom* event);
    void onSelfSitdown(int seat, bool animate);
    void onSelfStandUp();
    void onSelfGetCard();
    void onPlayerMove(engine::EventCustom* event);
    void updatePlayerBetChipsUI();
    void setBankerIndex(int seat);
    void onSelectSit(int seat);
    void onClickedPlayer(int seat);
    virtual void updatePlayerChips(int seat, int chips);
    virtual void updatePlayerState(int seat);
    virtual void showPlayerBetAction(int seat, int amount, int roundBet);
    // kind 0: a self emote on the to-seat; any other kind flies from one seat to the other.
    virtual void performanceEmote(int fromSeat, int toSeat, int emoteId, int kind);
    virtual void addThinkTime(int seat, int milliseconds);
    virtual void waitSelfOperation();
    virtual void onPlayerDiscard(int seat);
    void backToHome();

    // --- table buttons and overlays (GameSceneButtons.cpp) ---------------------------------
    void onBtnReview() override;
    void onBtnStatistic() override;
    void onBtnMenu() override;
    void onBtnStart() override;
    void onBtnChat() override;
    void onBtnBring() override;
    void onBtnStandup() override;
    void onBtnType() override;
    void onBtnEnd() override;
    void onBtnQuit() override;
    void onBtnHost() override;
    void onBtnShare() override;
    void onBtnInv() override;
    void onBtnRequest() override;
    void onBtnGift() override;
    void showStatistics();
    void showReview();
    void showChatEditView();
    void sendTextChat(const std::string& text);
    void showBringChipsView();
    void showPlayerInteractivePanel();
    void showGameWaitPage();
    virtual void hideGameWaitPage();
    void showGameInvPage();
    void hideGameInvPage();
    void showBillPage(const tagMatchBillInfo& bill);
    void showMatchCommissionPage(int billId);
    // Nothing at the table opens the store.
    void showStore();

    // --- the turn ---------------------------------------------------------------------------
    // The countdown ring of the seat to act, on the wall clock (the match's think time).
    virtual void startCountDown(int seat);
    // Nothing when no countdown runs.
    virtual void stopCountDown();
    virtual void showAutoOperation();
    virtual void hideAutoOperation();
    virtual void hideActionBtn();

    // --- the deal, the chips and pots, the public cards and the results --------------------
    // CardDealer, TableChips and ShowdownBoard animate these on the table's views
    // (GameSceneAnimations.cpp); the scene forwards.
    // The deal: the two own cards, or -1, -1 for backs only.
    virtual void showFaPaiAction(int card1, int card2);
    virtual void showUserActionTag(int seat, int actionCode, int amount);
    virtual void setPoolTotalChips(int chips);
    virtual void moveBetChipsInPool();
    virtual void showPools(const std::vector<int>& pools);
    virtual void movePoolChipsToPlayer();
    virtual void showDealingPubCard(const std::vector<int>& fiveCards, int round);
    // 2: turn and river were not dealt; 1: the river was not.
    virtual void seeHideCard(int hiddenCount);
    virtual void onGetHideCard(int cardIndex, int card);
    // Category -1 when the seat's cards were not shown.
    virtual void setPlayerGameResult(int seat, int card1, int card2, int cardType, int winChips);
    virtual void highlightGreatCard(const std::vector<int>& sevenCards, const std::vector<int>& bestFive);
    virtual void showWinView(int cardType, const std::vector<int>& bestFive);
    virtual void showSelfWin();
    // Nine card pairs, seats 0..8.
    virtual void showPlayersCards(const std::vector<std::pair<int, int>>& cards);
    virtual void showPlayerHandCards(int seat, int card1, int card2);
    // Called by the seating (GameSceneSeats.cpp): the pot views hidden (between hands, at a
    // reset), the celebration hidden (between hands), chip sprites for an amount (children
    // of the scene, largest kind first) and their flight (its seconds; vanish: the chips go
    // when they land).
    void hidePools();
    void hideWinView();
    std::vector<engine::Sprite*> createMoveChips(int amount);
    float showMoveChips(
        const std::vector<engine::Sprite*>& chips, engine::Vec2 start, engine::Vec2 end, bool vanish);
    // The three, made and given the views on first use.
    CardDealer* getCardDealer();
    TableChips* getTableChips();
    ShowdownBoard* getShowdownBoard();
    BetPool* getBetPool(int index) const
    {
        return index >= 0 && index < kPotViews ? betPools[index] : nullptr;
    }
    // --- end of the deal, chips and board section ------------------------------------------

    // --- what tests look at --------------------------------------------------------------
    PlayerView* getPlayerView(int seat) const;
    engine::Label* getBetLabel(int localIdx) const;
    const std::vector<engine::Sprite*>& getBetChips(int seat) const;
    engine::Vec2 getSeatPosition(int localIdx) const;
    engine::Vec2 getBetChipPosition(int localIdx) const;
    engine::Vec2 getDealerPosition(int localIdx) const;
    int getSeatCount() const { return seatCount; }
    int getSelfSeat() const { return selfSeat; }
    int getCountdownSeat() const { return countdownSeat; }
    bool isTimeWarningShown() const { return timeWarningShown; }
    InteractiveLayer* getInteractiveLayer() const { return interactiveLayer; }
    HandCards* getHandCards() const { return handCards; }
    BringChipsView* getBringChipsView() const { return bringChipsView; }
    ChatEditView* getChatEditView() const { return chatEditView; }
    PlayerInteractivePanel* getInteractivePanel() const { return interactivePanel; }

protected:
    GameScene() = default;
    ~GameScene() override;

    // --- the frame (GameScene.cpp) ---------------------------------------------------------
    // Builds every permanent widget in its order, place and depth; false when a view of the
    // table cannot be built.
    bool initUI();
    void initEvent();
    // The chips of a seat stacked at a bet-chip spot, 3 units apart with a small jitter.
    void stackChips(int seat, const engine::Vec2& spot);
    // Seat views of local positions at the match's seat count and above are not shown.
    bool isShownLocalIdx(int localIdx) const { return localIdx >= 0 && localIdx < seatCount; }
    PlayerView* seatView(int seat) const;

    engine::Sprite* backdropSprite = nullptr;
    engine::Node* tableTopNode = nullptr;
    engine::Label* matchTypeLabel = nullptr;
    engine::Label* matchNameLabel = nullptr;
    engine::Label* blindsLabel = nullptr;
    engine::Label* inviteCodeLabel = nullptr;
    engine::Label* potTotalLabel = nullptr;
    engine::Sprite* waitBanner = nullptr;
    engine::Sprite* authBanner = nullptr;
    engine::Label* authLabel = nullptr;
    PlayerView* playerViews[kSeatViews] = {};
    engine::Sprite* publicCards[kPublicCards] = {};
    BetPool* betPools[kPotViews] = {};
    // By local position; null at and above the seat count.
    engine::Label* betLabels[kSeatViews] = {};
    // By server seat.
    std::vector<engine::Sprite*> betChips[kSeatViews];
    HandCards* handCards = nullptr;
    InteractiveLayer* interactiveLayer = nullptr;
    PlayerHeadView* playerHeadView = nullptr;
    engine::Node* giftInfoView = nullptr;
    ChatView* chatView = nullptr;
    engine::Node* statisticsView = nullptr;
    ChatEditView* chatEditView = nullptr;
    BringChipsView* bringChipsView = nullptr;
    RecordDetailPage* recordDetailPage = nullptr;
    engine::Sprite* typePrompt = nullptr;
    engine::Sprite* dealerButton = nullptr;
    // Nothing builds the banner of a standing player's voice message.
    engine::Sprite* standVoiceBanner = nullptr;
    engine::Label* standVoiceLabel = nullptr;
    engine::ui::Button* seeTurnButton = nullptr;
    engine::ui::Button* seeRiverButton = nullptr;
    GameWaitPage* gameWaitPage = nullptr;
    GameInvPage* gameInvPage = nullptr;
    engine::Node* storeView = nullptr;
    engine::Node* reviewView = nullptr;
    PlayerInteractivePanel* interactivePanel = nullptr;
    engine::Node* gameWinView = nullptr;
    GameShareLayer* gameShareLayer = nullptr;
    MessageListeners listeners; // initEvent's named events, removed when leaving the stage
    engine::EventListenerTouchOneByOne* typePromptListener = nullptr; // the dispatcher holds it
    const char* chipIcons[kChipKinds] = { "icon_c_7.png", "icon_c_6.png", "icon_c_5.png", "icon_c_4.png",
        "icon_c_3.png", "icon_c_2.png", "icon_c_1.png" };
    int chipValues[kChipKinds] = { 2000, 1000, 200, 40, 10, 2, 1 };
    std::vector<engine::Vec2> seatPositions;
    std::vector<engine::Vec2> betChipPositions;
    std::vector<engine::Vec2> dealerPositions;
    int seatCount = 0;
    int selfSeat = -1;
    int countdownSeat = -1;
    bool countdownWarnPending = true;
    bool timeWarningShown = false;
    // When the end-of-match warning is due (120 s or 2 hands left, also after a long frame
    // that jumps past the moment). One per scene: a later snapshot, which clears
    // timeWarningShown, does not make it due again.
    TimeWarningTrigger timeWarning;
    long long countdownEnd = 0; // wall-clock milliseconds
    long long countdownDuration = 0;
    engine::Node* applyListPage = nullptr;
    MatchCommissionPage* commissionPage = nullptr;
    engine::Node* giftView = nullptr;

    // --- the deal, the chips and pots, the public cards and the results --------------------
    // The four pot views on the table top, made by initUI in their turn (after the see-card
    // buttons, before the seats), for the chips to fill.
    void initBetPools();
    // The views the three animate, as initUI built them.
    TableViews tableViews();

    CardDealer* cardDealer = nullptr;
    TableChips* tableChips = nullptr;
    ShowdownBoard* showdownBoard = nullptr;
};
