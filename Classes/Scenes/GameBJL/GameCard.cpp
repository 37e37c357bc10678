/*
 * Puts the model's dealt cards on the table, driven by two hub events. start builds the cards and
 * connects; gameState then clears them or places the cards dealt so far, and sendCard flies in one
 * new card. Both handlers read the model, as the events carry no data, so the model must be
 * updated before it fires. The slot number ties a card to its place, and the animation callbacks
 * look the card up again when they run.
 */
#include "Scenes/GameBJL/GameCard.h"

#include "ClientCom/AudioManager.h"
#include "Scenes/GameBJL/Card.h"
#include "Scenes/GameBJL/GameLayer.h"
#include "Scenes/GameBJL/GameModel.h"
#include "Scenes/GameBJL/GameModelEvent.h"

#include "engine/base/Console.h"

#include <new>

namespace {

constexpr int kPlayerSide = 1;
constexpr int kBankerSide = 2;
// The third card of a side lies sideways.
bool liesSideways(int slot)
{
    return slot == 2 || slot == 5;
}

} // namespace

GameCard* GameCard::create()
{
    GameCard* cards = new (std::nothrow) GameCard();
    if (cards)
        cards->autorelease();
    return cards;
}

GameCard::~GameCard()
{
    // The connected callbacks capture this, so they must be gone before the object is, even when
    // end was not called.
    GameModelEvent* hub = GameModelEvent::getInstance();
    hub->gameState.disconnect(this);
    hub->sendCard.disconnect(this);
    clearCards();
}

void GameCard::start()
{
    Controller::start();
    // The cards must exist before clear, which blanks and hides them, and before the events that
    // address them are connected.
    initCards();
    clear();
    GameModelEvent* hub = GameModelEvent::getInstance();
    hub->gameState.connect(
        this, [this] { onGameState(); }, 0, ED_RECV_DELIVER);
    hub->sendCard.connect(
        this, [this] { onSendCard(); }, 0, ED_RECV_DELIVER);
}

void GameCard::end()
{
    Controller::end();
    clear();
    clearCards();
    GameModelEvent* hub = GameModelEvent::getInstance();
    hub->gameState.disconnect(this);
    hub->sendCard.disconnect(this);
}

void GameCard::update(float dt)
{
    Controller::update(dt);
    for (Card* card : cards)
        card->update(dt);
}

Card* GameCard::getCard(int slot) const
{
    // A slot of -1, which onSendCard passes for an unknown side, gives null, as does a slot past
    // the cards that could be made.
    return slot >= 0 && static_cast<size_t>(slot) < cards.size() ? cards[static_cast<size_t>(slot)] : nullptr;
}

void GameCard::initCards()
{
    clearCards();
    for (int i = 0; i < kSlots; ++i) {
        Card* card = Card::create("poker_Panel");
        if (!card)
            continue;
        // The vector holds plain pointers, so this reference keeps the card alive until clearCards
        // gives it back.
        card->retain();
        cards.push_back(card);
    }
}

void GameCard::clearCards()
{
    for (Card* card : cards) {
        card->destroy();
        card->release();
    }
    cards.clear();
}

void GameCard::clear()
{
    if (GameLayer* table = GameLayer::peekInstance())
        table->showCardPanel(false);
    resetCards();
}

void GameCard::resetCards()
{
    for (Card* card : cards) {
        card->setState(Card::STATE_BLANK);
        card->setValue(0);
        card->setPosition(engine::Vec2(0, 0));
        card->setVisible(false);
    }
}

void GameCard::onGameState()
{
    GameModel* model = GameModel::peekInstance();
    if (!model)
        return;
    if (model->_gameState == GameModel::kStateWaiting) {
        clear();
        return;
    }
    if (model->_gameState != GameModel::kStateDealing)
        return;
    if (GameLayer* table = GameLayer::peekInstance())
        table->showCardPanel(true);
    // The cards dealt before the player came in: at their places at once, without sound.
    auto place = [this](const std::vector<int>& values, int firstSlot) {
        for (size_t i = 0; i < values.size() && i < 3; ++i) {
            const int slot = firstSlot + static_cast<int>(i);
            Card* card = getCard(slot);
            if (!card)
                continue;
            card->setState(Card::STATE_FACE_UP);
            card->setValue(values[i]);
            card->setVisible(true);
            // The callback keeps the slot, not the card, because clearCards may have emptied the
            // vector by the time it runs.
            card->sendAction(
                [this, slot] {
                    if (liesSideways(slot))
                        if (Card* turned = getCard(slot))
                            turned->rotateAction(nullptr, slot, false);
                },
                slot, false);
        }
    };
    place(model->_playerCard, 0);
    place(model->_bankerCard, 3);
}

void GameCard::onSendCard()
{
    GameModel* model = GameModel::peekInstance();
    if (!model || model->_gameState != GameModel::kStateDealing)
        return;
    int slot = -1;
    // The model has already added the card, so the list size gives its slot: a player's second
    // card is 2 - 1 = 1, a banker's first is 1 + 2 = 3. An empty banker list would give 2, the
    // player's third slot, and is refused below.
    if (model->_cardSide == kPlayerSide)
        slot = static_cast<int>(model->_playerCard.size()) - 1;
    else if (model->_cardSide == kBankerSide)
        slot = static_cast<int>(model->_bankerCard.size()) + 2;
    // A card of no side would be dealt over a slot that holds another card.
    Card* card = model->_cardSide == kBankerSide && slot < 3 ? nullptr : getCard(slot);
    if (!card) {
        engine::log("GameCard: no slot for a card of side %d", model->_cardSide);
        return;
    }
    // The steps form a chain: the card flies in face down, is turned on arrival, and in slots 2
    // and 5 is rotated once the turn is done.
    card->setState(Card::STATE_FACE_DOWN);
    card->setValue(model->_cardValue);
    card->setVisible(true);
    card->sendAction(
        [this, slot] {
            Card* arrived = getCard(slot);
            if (!arrived)
                return;
            AudioManager::getInstance()->playSound("turn_card");
            arrived->turnAction(
                [this, slot] {
                    if (!liesSideways(slot))
                        return;
                    if (Card* turned = getCard(slot))
                        turned->rotateAction(nullptr, slot, true);
                },
                true);
        },
        slot, true);
    AudioManager::getInstance()->playSound("send_card");
}
