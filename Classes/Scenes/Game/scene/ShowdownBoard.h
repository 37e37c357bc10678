// The table from the flop to the end of a hand: the public cards turning over, the other
// players' cards at the showdown or when a player shows them, each seat's result, the
// local player's best five picked out, his win banner or the big-hand celebration, and the
// paid look at the public cards a hand ended without.
//
// Timing on the frame clock (the message gate is held meanwhile):
//   flop        flip card turns to 100 degrees (0.3 s), shows the third card, turns on to
//               360 (0.2 s), waits 0.5 s; the three cards fan out from the first (0.5 s);
//               the gate reopens 1.5 s after the start
//   turn/river  the same flip with a 0.3 s wait; the card shows and the gate reopens at 0.8 s
// The turning card is named "turning_card" for as long as it lives (a picture of the table
// at rest waits for none to be shown: the board's own cards are hidden under it meanwhile),
// and while the flop fans out the board holds an empty node named "fanning_cards" (the
// three cards lie on each other then), so that such a picture waits for the fan as well.
// Main thread only; a child of the scene, whose waits die with it.
#pragma once

#include "Scenes/Game/scene/TableViews.h"

#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

#include <functional>
#include <utility>
#include <vector>

class GameWinView;

class ShowdownBoard : public engine::Node {
public:
    enum Street : int { kFlop = 2, kTurn = 3, kRiver = 4 };
    static constexpr float kFlipCardScale = 0.62f;
    static constexpr const char* kBackPicture = "poker_back_2.png";
    static constexpr const char* kTurningCardName = "turning_card";
    static constexpr const char* kFanningName = "fanning_cards";
    static constexpr const char* kWinBanner = "youwin.png";
    static constexpr const char* kWinBannerName = "self_win";
    static constexpr int kBannerDepth = 255;
    static constexpr int kWinViewDepth = 256;
    static constexpr float kBannerSeconds = 3.6f;

    ENGINE_CREATE_FUNC(ShowdownBoard)

    // Takes the views and the public cards' places as they stand now.
    void setViews(const TableViews& views);

    void showDealingPubCard(const std::vector<int>& fiveCards, int street);
    // Ends the board's flips and fan-out where they stand, their last steps never run: a new
    // hand's wait or start hides the board, and a flip of the hand before, still turning
    // when the next hand's notices came (they are handled on arrival), would show its cards
    // over that hand.
    void stopShows();
    // Nine pairs, one per seat.
    void showPlayersCards(const std::vector<std::pair<int, int>>& cards);
    void showPlayerHandCards(int seat, int card1, int card2);
    void setPlayerGameResult(int seat, int card1, int card2, int category, int won);
    // The own two cards then the five public cards; greys those outside the best five.
    void highlightGreatCard(const std::vector<int>& sevenCards, const std::vector<int>& bestFive);
    // The win banner; one still shown from the hand before gives way to it.
    void showSelfWin();
    void showWinView(int category, const std::vector<int>& bestFive);
    void hideWinView();
    // kind: 5 - the place of the first public card never dealt.
    void seeHideCard(int kind);
    void onGetHideCard(int place, int card);

    // The celebration, made by its first showing; null until then.
    GameWinView* getWinView() const { return m_winView; }

protected:
    ShowdownBoard() = default;

private:
    // The turning card over public card place, showing face at the half turn, then done().
    void flip(int place, int face, float hold, std::function<void()> done);

    TableViews m_views;
    engine::Vec2 m_places[TableViews::kPublicCards];
    GameWinView* m_winView = nullptr;
};
