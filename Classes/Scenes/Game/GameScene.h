// The poker table scene (scene 3). It registers itself with the table model when it is
// made and while it is on the stage lets the model's in-table handlers listen. The
// operations below are what the table model calls; the table's views fill them in, and
// until then they change nothing on screen.
#pragma once

#include "engine/scene/Scene.h"

#include <utility>
#include <vector>

class GameScene : public engine::Scene {
public:
    ENGINE_CREATE_FUNC(GameScene)
    // The engine's scene initialisation; false only when it fails.
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // --- the match and its seats ----------------------------------------------------------
    // Rebuilds the whole table from the table model.
    virtual void setSnapshot() { }
    virtual void hideGameWaitPage() { }
    virtual void updatePlayerState(int /*seat*/) { }

    // --- a hand ---------------------------------------------------------------------------
    virtual void startCountDown(int /*seat*/) { }
    virtual void stopCountDown() { }
    virtual void addThinkTime(int /*seat*/, int /*milliseconds*/) { }
    virtual void waitSelfOperation() { }
    virtual void showAutoOperation() { }
    virtual void hideAutoOperation() { }
    virtual void hideActionBtn() { }
    virtual void onPlayerDiscard(int /*seat*/) { }
    virtual void showPlayerBetAction(int /*seat*/, int /*amount*/, int /*roundBet*/) { }
    virtual void updatePlayerChips(int /*seat*/, int /*chips*/) { }

    // --- table extras ---------------------------------------------------------------------
    // kind 0: a self emote on the to-seat; any other kind flies from one seat to the other.
    virtual void performanceEmote(int /*fromSeat*/, int /*toSeat*/, int /*emoteId*/, int /*kind*/) { }

    // --- the deal, the chips and pots, the public cards and the results --------------------
    // CardDealer, TableChips and ShowdownBoard animate these; the scene forwards.
    // The deal: the two own cards, or -1, -1 for backs only.
    virtual void showFaPaiAction(int /*card1*/, int /*card2*/) { }
    virtual void showUserActionTag(int /*seat*/, int /*actionCode*/, int /*amount*/) { }
    virtual void setPoolTotalChips(int /*chips*/) { }
    virtual void moveBetChipsInPool() { }
    virtual void showPools(const std::vector<int>& /*pools*/) { }
    virtual void movePoolChipsToPlayer() { }
    virtual void showDealingPubCard(const std::vector<int>& /*fiveCards*/, int /*round*/) { }
    // 2: turn and river were not dealt; 1: the river was not.
    virtual void seeHideCard(int /*hiddenCount*/) { }
    virtual void onGetHideCard(int /*cardIndex*/, int /*card*/) { }
    // Category -1 when the seat's cards were not shown.
    virtual void setPlayerGameResult(
        int /*seat*/, int /*card1*/, int /*card2*/, int /*cardType*/, int /*winChips*/)
    {
    }
    virtual void highlightGreatCard(
        const std::vector<int>& /*sevenCards*/, const std::vector<int>& /*bestFive*/)
    {
    }
    virtual void showWinView(int /*cardType*/, const std::vector<int>& /*bestFive*/) { }
    virtual void showSelfWin() { }
    // Nine card pairs, seats 0..8.
    virtual void showPlayersCards(const std::vector<std::pair<int, int>>& /*cards*/) { }
    virtual void showPlayerHandCards(int /*seat*/, int /*card1*/, int /*card2*/) { }
    // --- end of the deal, chips and board section ------------------------------------------

protected:
    GameScene() = default;
    ~GameScene() override;
};
