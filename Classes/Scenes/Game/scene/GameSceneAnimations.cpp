// The table scene's deal, chips and pots, and public cards and results: the pot views made
// in initUI's turn, and the three animators (CardDealer, TableChips, ShowdownBoard), each a
// child of the scene given the table's views on first use, to which the table model's
// calls are forwarded.
#include "Scenes/Game/scene/GameScene.h"

#include "Scenes/Game/overlays/GameWinView.h"
#include "Scenes/Game/scene/BetPool.h"
#include "Scenes/Game/scene/CardDealer.h"
#include "Scenes/Game/scene/ShowdownBoard.h"
#include "Scenes/Game/scene/TableChips.h"
#include "Scenes/Game/scene/TableViews.h"

#include "engine/base/Console.h"

#include <string>

using engine::Vec2;

namespace {

// Indexed like betPools. Pot 0 stands alone at y 828 and pots 1 to 3 share the row at y 768, 135
// points apart (180, 315, 450). The spots are in tableTopNode's points, since initBetPools adds
// the views there and not to the scene itself.
const Vec2 kPoolSpots[GameScene::kPotViews] = { { 300, 828 }, { 180, 768 }, { 315, 768 }, { 450, 768 } };

// Gives back the animator kept in field, making it on the first call. The field is a reference to
// the scene's own pointer, so the assignment here is what lets later calls find the same object.
// After a failed create it stays null: the caller gets null, and the next call tries again.
template <class T> T* made(GameScene* scene, T*& field, const TableViews& views, const char* name)
{
    if (!field) {
        field = T::create();
        if (!field) {
            engine::log("GameScene: the %s could not be made", name);
            return nullptr;
        }
        field->setName(name);
        scene->addChild(field);
        // Reached only in the call that makes the animator; the views passed by later calls are
        // not used. So whatever tableViews reads must be in place before the first forwarded call.
        field->setViews(views);
    }
    return field;
}

} // namespace

// Needs tableTopNode to exist already, as it is used without a check.
void GameScene::initBetPools()
{
    for (int i = 0; i < kPotViews; ++i) {
        betPools[i] = BetPool::create();
        if (!betPools[i]) {
            engine::log("GameScene: pot view %d could not be made", i);
            // The slot stays null and the other pots are still made; tableViews then passes that
            // null on in views.pools.
            continue;
        }
        betPools[i]->setName("pot_" + std::to_string(i));
        betPools[i]->setPosition(kPoolSpots[i]);
        tableTopNode->addChild(betPools[i]);
    }
}

// Gathers the pointers the animators work on, as they stand at the moment of the call. A view the
// scene has not made yet goes in as whatever its field holds then.
TableViews GameScene::tableViews()
{
    TableViews views;
    views.stage = this;
    for (int seat = 0; seat < kSeatViews; ++seat) {
        views.seats[seat] = playerViews[seat];
        views.betLabels[seat] = betLabels[seat];
    }
    views.handCards = handCards;
    for (int i = 0; i < kPublicCards; ++i)
        views.publicCards[i] = publicCards[i];
    views.seeTurnButton = seeTurnButton;
    views.seeRiverButton = seeRiverButton;
    for (int i = 0; i < kPotViews; ++i)
        views.pools[i] = betPools[i];
    views.potTotalLabel = potTotalLabel;
    views.betChips = betChips;
    // These two go in by address: onSelfGetCard and onSelfStandUp rewrite entry 0 of both tables
    // during play, and a reader through the pointer sees the new spots.
    views.seatPositions = &seatPositions;
    views.betChipPositions = &betChipPositions;
    views.seatCount = seatCount;
    return views;
}

CardDealer* GameScene::getCardDealer()
{
    // Leaves before the views are gathered and before the callback would be set a second time.
    if (cardDealer)
        return cardDealer;
    CardDealer* dealer = made(this, cardDealer, tableViews(), "card_dealer");
    // When the dealer reports the own cards, onSelfGetCard moves the bottom seat, its bet label
    // and its chip spot to their holding places.
    if (dealer)
        dealer->setSelfGetCardCallback([this] { onSelfGetCard(); });
    return dealer;
}

TableChips* GameScene::getTableChips()
{
    return made(this, tableChips, tableViews(), "table_chips");
}

ShowdownBoard* GameScene::getShowdownBoard()
{
    return made(this, showdownBoard, tableViews(), "showdown_board");
}

// --- the deal ------------------------------------------------------------------------------

void GameScene::showFaPaiAction(int card1, int card2)
{
    // The pattern of the forwarders below: the getter makes the animator when needed, and if that
    // fails the call is dropped without further effect, apart from the log line.
    if (CardDealer* dealer = getCardDealer())
        dealer->showFaPaiAction(card1, card2);
}

// --- bets, chips and pots ------------------------------------------------------------------

void GameScene::showUserActionTag(int seat, int actionCode, int amount)
{
    if (TableChips* chips = getTableChips())
        chips->showUserActionTag(seat, actionCode, amount);
}

void GameScene::setPoolTotalChips(int chips)
{
    if (TableChips* table = getTableChips())
        table->setPoolTotalChips(chips);
}

void GameScene::moveBetChipsInPool()
{
    if (TableChips* chips = getTableChips())
        chips->moveBetChipsInPool();
}

void GameScene::showPools(const std::vector<int>& pools)
{
    if (TableChips* chips = getTableChips())
        chips->showPools(pools);
}

// Called by reset and setInningStart, so the chips animator can come into being here, with nothing
// yet to hide.
void GameScene::hidePools()
{
    if (TableChips* chips = getTableChips())
        chips->hidePools();
}

void GameScene::movePoolChipsToPlayer()
{
    if (TableChips* chips = getTableChips())
        chips->movePoolChipsToPlayer();
}

std::vector<engine::Sprite*> GameScene::createMoveChips(int amount)
{
    TableChips* chips = getTableChips();
    // Without an animator the result is an empty list, so setSnapshot and showPlayerBetAction can
    // append it to a seat's chips without a check.
    return chips ? chips->createMoveChips(amount) : std::vector<engine::Sprite*> {};
}

float GameScene::showMoveChips(const std::vector<engine::Sprite*>& chips, Vec2 start, Vec2 end, bool vanish)
{
    TableChips* table = getTableChips();
    return table ? table->showMoveChips(chips, start, end, vanish) : 0;
}

// --- public cards, showdown and results ----------------------------------------------------

void GameScene::showDealingPubCard(const std::vector<int>& fiveCards, int round)
{
    if (ShowdownBoard* board = getShowdownBoard())
        board->showDealingPubCard(fiveCards, round);
}

void GameScene::seeHideCard(int hiddenCount)
{
    if (ShowdownBoard* board = getShowdownBoard())
        board->seeHideCard(hiddenCount);
}

void GameScene::onGetHideCard(int cardIndex, int card)
{
    if (ShowdownBoard* board = getShowdownBoard())
        board->onGetHideCard(cardIndex, card);
}

void GameScene::setPlayerGameResult(int seat, int card1, int card2, int cardType, int winChips)
{
    if (ShowdownBoard* board = getShowdownBoard())
        board->setPlayerGameResult(seat, card1, card2, cardType, winChips);
}

void GameScene::highlightGreatCard(const std::vector<int>& sevenCards, const std::vector<int>& bestFive)
{
    if (ShowdownBoard* board = getShowdownBoard())
        board->highlightGreatCard(sevenCards, bestFive);
}

void GameScene::showWinView(int cardType, const std::vector<int>& bestFive)
{
    if (ShowdownBoard* board = getShowdownBoard()) {
        board->showWinView(cardType, bestFive);
        // Read after the show, so that the scene's pointer is the one the board holds once
        // showWinView has run.
        gameWinView = board->getWinView();
    }
}

// Makes the board if there is none. setInningWait calls this at its end, so from the first waiting
// state on a board is there, unless it could not be made.
void GameScene::hideWinView()
{
    if (ShowdownBoard* board = getShowdownBoard())
        board->hideWinView();
}

void GameScene::showSelfWin()
{
    if (ShowdownBoard* board = getShowdownBoard())
        board->showSelfWin();
}

void GameScene::showPlayersCards(const std::vector<std::pair<int, int>>& cards)
{
    if (ShowdownBoard* board = getShowdownBoard())
        board->showPlayersCards(cards);
}

void GameScene::showPlayerHandCards(int seat, int card1, int card2)
{
    if (ShowdownBoard* board = getShowdownBoard())
        board->showPlayerHandCards(seat, card1, card2);
}
