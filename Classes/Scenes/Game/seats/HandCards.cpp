/*
 * Shows the local player's two cards as buttons, each with an eye mark, above a label naming the
 * hand's type. The setters store a card value, then showCard draws it from there; a touch passes
 * the same stored value to GameData. GameData holds which cards are chosen to be shown and the
 * hand's type, and this view only reflects them.
 */
#include "Scenes/Game/seats/HandCards.h"

#include "Scenes/Game/model/GameData.h"
#include "Scenes/Game/seats/PokerFunctions.h"
#include "base/LabelPresets.h"
#include "base/PageKit.h"

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <algorithm>

using engine::Vec2;
using TouchEventType = engine::ui::Widget::TouchEventType;

namespace {

constexpr float kCardScale = 0.7f;
const Vec2 kCardSpots[2] = { Vec2(0, 0), Vec2(78, 0) };
const Vec2 kEyeSpot(90, 135);
const engine::Color3B kGrey(166, 166, 166);
const engine::Color3B kWhite(255, 255, 255);

bool isChosenToShow(int card)
{
    // A local copy, so both iterators below belong to the same list.
    const std::vector<int> chosen = GameData::getInstance()->GetWillShowCards();
    return std::find(chosen.begin(), chosen.end(), card) != chosen.end();
}

} // namespace

bool HandCards::init()
{
    if (!Node::init())
        return false;
    const char* names[2] = { "card_1", "card_2" };
    const char* eyeNames[2] = { "eye_1", "eye_2" };
    for (int i = 0; i < 2; ++i) {
        engine::ui::Button* card = engine::ui::Button::create(getPokerImageName(kNoCard));
        engine::Sprite* eye = engine::Sprite::create("eye.png");
        if (!card || !eye)
            return false;
        card->setName(names[i]);
        card->setZoomScale(0);
        card->setPressedActionEnabled(false);
        card->setScale(kCardScale);
        card->setPosition(kCardSpots[i]);
        pagekit::onTouchEnded(card, [this, i] { onCardTouched(i); });
        addChild(card);
        eye->setName(eyeNames[i]);
        eye->setPosition(kEyeSpot);
        eye->setVisible(false);
        // As the card's child the eye hides and scales with it: at 0.7 its offset (90, 135)
        // becomes (63, 94.5) in this view.
        card->addChild(eye);
        m_buttons[i] = card;
        m_eyes[i] = eye;
    }
    m_typeLabel = createLabelCream22("", Vec2(39, -68), Vec2(0.5f, 0.5f));
    if (!m_typeLabel)
        return false;
    m_typeLabel->setName("card_type");
    addChild(m_typeLabel);
    return true;
}

void HandCards::showCard(int which)
{
    const std::string face = getPokerImageName(m_cards[which]);
    m_buttons[which]->loadTextures(face, face, "");
    m_buttons[which]->setVisible(true);
    // Looked up anew for each card drawn, so a new card doesn't keep the mark of the one before.
    m_eyes[which]->setVisible(isChosenToShow(m_cards[which]));
}

void HandCards::setHandCard1(int card)
{
    m_cards[0] = card;
    if (card == kNoCard)
        m_buttons[0]->setVisible(false);
    else
        showCard(0);
}

void HandCards::setHandCard2(int card)
{
    m_cards[1] = card;
    // Without a second card the type label stays as it was; with one, the hand is complete and its
    // type is read from GameData.
    if (card == kNoCard) {
        m_buttons[1]->setVisible(false);
        return;
    }
    showCard(1);
    m_typeLabel->setVisible(true);
    updateCardType();
}

void HandCards::setHandPoker(int card1, int card2)
{
    m_cards[0] = card1;
    m_cards[1] = card2;
    if (card1 != kNoCard) {
        showCard(0);
        // Hidden first, then shown again below if there is a second card: (card, kNoCard) leaves
        // one card visible. With kNoCard for both, neither button changes, though the view itself
        // is shown.
        m_buttons[1]->setVisible(false);
    }
    if (card2 != kNoCard)
        showCard(1);
    setVisible(true);
}

void HandCards::setCartType(int category)
{
    // Setting a type also undoes an earlier setCardTypeVisible(false).
    m_typeLabel->setVisible(true);
    m_typeLabel->setString(getHandTypeText(category));
}

void HandCards::updateCardType()
{
    setCartType(GameData::getInstance()->getSelfCardType());
}

void HandCards::setCardTypeVisible(bool visible)
{
    m_typeLabel->setVisible(visible);
}

void HandCards::setCard1Gray(bool gray)
{
    // The colour tints the picture, so white brings back its own colours.
    m_buttons[0]->setColor(gray ? kGrey : kWhite);
}

void HandCards::setCard2Gray(bool gray)
{
    m_buttons[1]->setColor(gray ? kGrey : kWhite);
}

Vec2 HandCards::getHandCardPosition(int which) const
{
    const engine::ui::Button* card = m_buttons[which == 0 ? 0 : 1];
    // The button's position is in this view's space, hence this view converts it. Any index but 0
    // means the second card.
    return convertToWorldSpace(card->getPosition());
}

void HandCards::onCardTouched(int which)
{
    // The eye follows the state GameData returns instead of flipping by itself, so the two can't
    // drift apart.
    const bool shown = GameData::getInstance()->SwitchShowHandCard(m_cards[which]) != 0;
    m_eyes[which]->setVisible(shown);
}
