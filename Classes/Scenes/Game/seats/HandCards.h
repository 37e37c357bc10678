// The local player's two hole cards at the bottom of the table, the hand they make with
// the public cards so far under them, and an eye on each card the player chose to show
// the table after the hand; tapping a card turns that choice on or off (the table model
// keeps the list and tells the game server). Main thread only.
#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
namespace ui {
class Button;
}
} // namespace engine

class HandCards : public engine::Node {
public:
    static constexpr int kNoCard = -1;

    ENGINE_CREATE_FUNC(HandCards)
    bool init() override;

    // kNoCard hides the card (its eye and the type label stay as they are).
    void setHandCard1(int card);
    // A real card also shows the type label with the current hand.
    void setHandCard2(int card);
    void setHandPoker(int card1, int card2);
    void setCartType(int category);
    void updateCardType();
    void setCardTypeVisible(bool visible);
    void setCard1Gray(bool gray);
    void setCard2Gray(bool gray);
    // The world point of card 0's or card 1's anchor.
    engine::Vec2 getHandCardPosition(int which) const;

    int getCard1() const { return m_cards[0]; }
    int getCard2() const { return m_cards[1]; }
    engine::ui::Button* getCardButton(int which) const { return m_buttons[which == 0 ? 0 : 1]; }
    engine::Sprite* getEye(int which) const { return m_eyes[which == 0 ? 0 : 1]; }
    engine::Label* getTypeLabel() const { return m_typeLabel; }

protected:
    HandCards() = default;

private:
    // Face and eye of a real card.
    void showCard(int which);
    void onCardTouched(int which);

    int m_cards[2] = { kNoCard, kNoCard };
    engine::ui::Button* m_buttons[2] = {};
    engine::Sprite* m_eyes[2] = {};
    engine::Label* m_typeLabel = nullptr;
};
