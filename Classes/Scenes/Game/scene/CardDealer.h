// The deal at the start of a hand: card backs fly from the dealer's point to every seat
// dealt into the hand, one card a seat in each of two passes in seat order, and the local
// player's two cards fly to his hole cards and turn face up on the way. The table model's
// message gate is closed while the cards fly.
//
// Timing on the frame clock (n counts the steps scheduled so far in this deal):
//   another seat, per pass   card after n x 0.1 s, its trail after (n + 1) x 0.1 s; n += 2
//   the local seat, per pass its card after n x 0.1 s; n += 1
//   each flight              0.2 s (the own card 0.5 s: face shown at 0.4 s, landed at 0.5 s)
//   gate reopens             n x 0.1 + 0.2 s after the start
// Main thread only; a child of the scene, whose waits die with it.
#pragma once

#include "Scenes/Game/scene/TableViews.h"

#include "engine/scene/Node.h"

#include <functional>

class CardDealer : public engine::Node {
public:
    // Half the design width, 0.8 of the design height.
    static const engine::Vec2 kOrigin;
    static constexpr float kStepSeconds = 0.1f;
    static constexpr float kFlightSeconds = 0.2f;
    static constexpr float kCardScale = 0.34f;
    static constexpr float kOwnCardScale = 0.4f;
    static constexpr int kStartOpacity = 100;
    static constexpr int kShadowOpacity = 50;
    // The first card goes to the seat standing at this place on screen.
    static constexpr int kFirstLocalIdx = 5;
    static constexpr const char* kCardBack = "poker_back.png";

    ENGINE_CREATE_FUNC(CardDealer)

    void setViews(const TableViews& views) { m_views = views; }
    // The table's step when the local player is dealt in (his seat moves beside the cards).
    void setSelfGetCardCallback(std::function<void()> callback) { m_selfGetCard = std::move(callback); }

    // The whole deal; the own two cards, or -1, -1 when the local player is not dealt in.
    void showFaPaiAction(int card1, int card2);
    // One own card (index 0 or 1) to the hole cards, its face shown mid-flight.
    void sendCardToSelf(int index, int card);

    // The seat the deal starts at: the lowest seat number at local position 5; 0 when none.
    int firstSeat() const;

protected:
    CardDealer() = default;

private:
    void dealToSeat(int seat, int pass, int& step);
    void dealToSelf(int pass, int card, int& step);
    engine::Vec2 toStage(const engine::Vec2& world) const;

    TableViews m_views;
    std::function<void()> m_selfGetCard;
};
