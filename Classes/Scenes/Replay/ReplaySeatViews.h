// The three small views of the replay table: one seat (avatar, name, chips, hole cards,
// action bubble, bet and result), the chips collected in the middle, and the five
// community cards. They hold no game logic: the replay screen places them and tells them
// what to show. Main thread only.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"

#include <string>

class AvartarView;
struct tagTexasBeginPlayerInfo;
struct tagTexasEndPlayerInfo;
struct tagTexasOperInfo;

namespace engine {
class Label;
class Sprite;
} // namespace engine

// The bubble picture of an action 0..4 (check, call, raise, all-in, fold); empty for any
// other action, which shows no bubble.
std::string replayBubblePicture(int action);

// Where a seat stands on the table, for the few of its marks that the table's edges or a
// close neighbour would cut or cover at their usual places.
enum class ReplaySeatPlace {
    Free, // room all round
    LeftEdge, // at the screen's left edge: the dealer mark and the bet come inwards
    RightEdge, // at the screen's right edge: the second hole card comes inwards
    Column, // in a column of seats close above one another: the bet stands left of the avatar
};

class ReplayPlayer : public engine::Node {
public:
    ENGINE_CREATE_FUNC(ReplayPlayer)

    bool init() override;

    void reset();
    void standup();
    void sitdown(const tagTexasBeginPlayerInfo& player);
    void showBanker();
    void setPlace(ReplaySeatPlace place);
    void showBubble(int action);
    void doOperation(const tagTexasOperInfo& operation);
    void setBetChips(long long amount);
    void roundEnd();
    void showCard(int card1, int card2);
    void showResult(const tagTexasEndPlayerInfo& end, bool showdown, int card1, int card2);

    long long getRoundBet() const { return m_roundBet; }

protected:
    ReplayPlayer() = default;

private:
    void initUI();
    void placeBet();

    AvartarView* m_avatar = nullptr;
    engine::Sprite* m_holeCard1 = nullptr;
    engine::Sprite* m_holeCard2 = nullptr;
    engine::Sprite* m_dealerMark = nullptr;
    engine::Sprite* m_bubble = nullptr;
    engine::Sprite* m_betIcon = nullptr;
    engine::Label* m_nameLabel = nullptr;
    engine::Label* m_chipsLabel = nullptr;
    engine::Label* m_betLabel = nullptr;
    long long m_roundBet = 0; // a round's 32-bit bets add up past int
    ReplaySeatPlace m_place = ReplaySeatPlace::Free;
    engine::Sprite* m_emptySeat = nullptr;
    engine::Sprite* m_upperPlate = nullptr;
    engine::Label* m_upperLabel = nullptr;
    engine::Sprite* m_lowerPlate = nullptr;
    engine::Label* m_lowerLabel = nullptr;
    engine::Sprite* m_showCard1 = nullptr;
    engine::Sprite* m_showCard2 = nullptr;
    engine::Sprite* m_winMark = nullptr;
};

class PoolView : public engine::Node {
public:
    ENGINE_CREATE_FUNC(PoolView)

    bool init() override;
    // Shown with the value when it is above 0, hidden otherwise.
    void setChipsValue(int value);

protected:
    PoolView() = default;

private:
    engine::Label* m_numberLabel = nullptr;
};

class PublicCardView : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(PublicCardView)

    bool init() override;
    // Exactly 5 card values; -1 hides that card.
    void updateCards(const int* cards);

protected:
    PublicCardView() = default;

private:
    engine::Sprite* m_cards[5] = {};
};
