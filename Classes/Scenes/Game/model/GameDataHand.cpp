// The table model's messages of one hand: state, deal, turns, actions, pots, public cards,
// settlement and showdown; the own actions, the pre-selected ones and the paid look at
// undealt cards. Hidden cards (-1) never reach the evaluator: a hand with one is not named.
#include "ClientCom/PlayMusic.h"
#include "Net/Net/QMessage.h"
#include "Scenes/Game/model/CH_TexasAlgorithm.h"
#include "Scenes/Game/model/GameData.h"
#include "Scenes/Game/model/GameDataInternal.h"
#include "Scenes/Game/scene/GameScene.h"
#include "Scenes/Home/model/AnalyticsReports.h"
#include "common/EventNames.h"
#include "engine/base/Console.h"
#include "engine/scene/ActionComposites.h"
#include "engine/scene/ActionInstants.h"
#include "engine/scene/ActionIntervals.h"

#include <algorithm>

using QSystem::Net::QMessage;
using namespace gamemsg;
using namespace gamewire;

namespace {

// The wait between the bets starting to move into the pool and the pots being shown.
constexpr float kPoolsDelaySeconds = 0.1f;
// Given for a hand that cannot be named. It lies below every real category, so comparisons with
// kGreatCategory treat it as an ordinary hand.
constexpr int kCategoryNone = -1;
constexpr int kGreatCategory = 5; // above it: full house and better
// The one refusal of a paid card look that is shown to the player.
constexpr int kNoMoney = 1001;

// What an action does to the seat that took it: the status it leaves and the sound it plays.
struct ActionEffect {
    int status;
    int sound; // -1: none
};

// Action codes and seat statuses are numbered differently and must not be mixed: a fold is action
// 4 but status 6, an all-in is action 3 but status 5.
ActionEffect effectOf(int actionCode)
{
    switch (actionCode) {
    case 0:
        return { GameData::kStatusChecked, 10 };
    case 1:
        return { GameData::kStatusCalled, 8 };
    case 2:
        return { GameData::kStatusRaised, 7 };
    case 3:
        return { GameData::kStatusAllIn, 11 };
    case 4:
        return { GameData::kStatusFolded, 9 };
    default:
        return { GameData::kStatusToAct, -1 }; // 5, 6 and codes the server never sends
    }
}

// The 52 cards are numbered 0 to 51, so the hidden card -1 and any wild number from the wire both
// fail.
bool isKnownCard(int card)
{
    return card >= 0 && card <= 51;
}

// The category of the cards that are known: both hole cards, then the public cards dealt
// in order (a street of 3, 4 or 5 of them); none when a hole card is hidden.
int categoryOfKnown(const int* holeAndPublic, int publicCount)
{
    if (!isKnownCard(holeAndPublic[0]) || !isKnownCard(holeAndPublic[1]))
        return kCategoryNone;
    // Counting stops at the first hidden card, even if known ones follow: public cards 12, 30, -1,
    // 7, 8 give known = 2.
    int known = 0;
    while (known < publicCount && isKnownCard(holeAndPublic[2 + known]))
        ++known;
    // Fewer than three public cards are no street and are ignored, leaving the two hole cards.
    // With four known the count is 2 + 4 = 6.
    const int count = known >= 3 ? 2 + known : 2;
    return evaluateHandType(holeAndPublic, count);
}

} // namespace

void GameData::NotifyInningSate(QMessage& message)
{
    ReceivedMessage received(message, "NotifyInningSate");
    WireReader& in = received.in();
    int state = 0;
    int banker = -1;
    in >> state >> banker;
    if (received.cutShort("body"))
        return;
    inningStatus = state;
    // A button seat outside the table becomes -1, but the new state is still taken.
    bankerSeat = seatOrNone(banker, "NotifyInningSate");
    // Raised before the reset below, so a listener that runs during the dispatch still finds the
    // own status and the cards marked for showing as the hand left them.
    DispatchCustomEvent(events::kInningStateUpdate, nullptr);
    if (state == 0) {
        willShowCards.clear();
        selfStatus = kStatusOut;
    }
}

void GameData::NotfiyFapaiStatus(QMessage& message)
{
    ReceivedMessage received(message, "NotfiyFapaiStatus");
    WireReader& in = received.in();
    // All seats are read into a local table first, so a cut frame cannot leave half of the seats
    // from the new hand and half from the old.
    HandSeat read[GamePlayerManager::kSeatCount];
    for (HandSeat& entry : read)
        in >> entry.dealtIn >> entry.playerId;
    if (received.cutShort("body"))
        return;
    for (int seat = 0; seat < GamePlayerManager::kSeatCount; ++seat) {
        handSeats[seat] = read[seat];
        // A seat that is not dealt in is registered with player id 0, whatever id the frame
        // carries for it.
        players->setGamePlayrID(seat, read[seat].dealtIn ? read[seat].playerId : 0);
    }
    // Someone watching gets the deal shown with hidden cards. A player who is dealt in is left to
    // NotifyHandCards, which shows it with the real ones.
    if (!IsSitDown() || !IsInGameOfSeat(selfSeat))
        scene->showFaPaiAction(-1, -1);
}

void GameData::NotifyHandCards(QMessage& message)
{
    ReceivedMessage received(message, "NotifyHandCards");
    WireReader& in = received.in();
    int cards[2] = { -1, -1 };
    in >> cards[0] >> cards[1];
    if (received.cutShort("body"))
        return;
    selfCards[0] = cards[0];
    selfCards[1] = cards[1];
    scene->showFaPaiAction(cards[0], cards[1]);
    // From here the local player counts as being in the hand: IsContinueGame is false while the
    // status is still kStatusOut.
    selfStatus = kStatusToAct;
    // The last hand's board must go, or getSelfCardType would rate the new hole cards together
    // with old public cards.
    std::fill(std::begin(publicCards), std::end(publicCards), -1);
}

// The round is only stored here. NotifyPubCards passes it to the scene and getSelfCardType derives
// the street from it.
void GameData::NotifyCurRound(QMessage& message)
{
    ReceivedMessage received(message, "NotifyCurRound");
    WireReader& in = received.in();
    int round = 0;
    in >> round;
    if (!received.cutShort("body"))
        curRound = round;
}

// Moves the turn to a seat. On the own turn a pre-selected action is played at once, or else the
// action buttons come up; on another's turn the buttons go and the pre-selection may be offered.
void GameData::NotifyCurOpertaionIndex(QMessage& message)
{
    ReceivedMessage received(message, "NotifyCurOpertaionIndex");
    WireReader& in = received.in();
    int seat = -1;
    int price = -1;
    in >> seat >> price;
    if (received.cutShort("body") || !checkServerSeat(seat, "NotifyCurOpertaionIndex"))
        return;
    waitOpSeat = seat;
    addTimePrice = price;
    scene->startCountDown(seat);
    // While the player is not seated selfSeat is -1, which no checked seat can equal, so a watcher
    // falls through to the other branch.
    if (seat == selfSeat) {
        if (autoOperation == kActionNone)
            scene->waitSelfOperation();
        else
            DoAutoOperation();
        // Hidden in both cases, since pre-selecting makes no sense once the turn has come.
        scene->hideAutoOperation();
        return;
    }
    scene->hideActionBtn();
    CheckShowAutoOperation();
}

// Only logs the outcome; the table itself changes when NotifyPlayerOperation arrives.
void GameData::ResponseOperationResult(QMessage& message)
{
    ReceivedReply received(message, "ResponseOperationResult");
    if (!received)
        return;
    const int result = received.result();
    engine::log(result == 0 ? "用户操作成功" : "用户操作失败!");
}

// Applies one action of any seat, the own one included: first to the model and the registry, then
// to the scene, which is given values read back from them.
void GameData::NotifyPlayerOperation(QMessage& message)
{
    ReceivedMessage received(message, "NotifyPlayerOperation");
    WireReader& in = received.in();
    int seat = -1;
    int action = 0;
    int amount = 0;
    int chipsLeft = 0;
    int unused = 0;
    int poolTotal = 0;
    in >> seat >> action >> amount >> chipsLeft >> unused >> poolTotal;
    if (received.cutShort("body") || !checkServerSeat(seat, "NotifyPlayerOperation"))
        return;
    poolTotalChips = poolTotal;
    // Only the action of the seat being waited for ends the countdown; one from another seat
    // leaves it running.
    if (seat == waitOpSeat)
        scene->stopCountDown();
    const bool own = IsSitDown() && seat == selfSeat;
    // Once the own action is in, a leftover pre-selection must not be carried over to a later
    // turn.
    if (own) {
        RequestCancelAutoOperation();
        scene->hideAutoOperation();
    }
    const ActionEffect effect = effectOf(action);
    if (effect.sound >= 0)
        PlayMusic::getInstance()->PlayActionInGame(effect.sound);
    if (own)
        selfStatus = effect.status;
    // Must come before the bet is shown below, because that call reads the seat's roundBet back
    // from the registry.
    players->onOperation(seat, effect.status, amount, chipsLeft);

    if (own)
        scene->hideActionBtn();
    if (action == kActionFold)
        scene->onPlayerDiscard(seat);
    // A check or a fold carries no amount, so no chips are moved for it.
    if (amount != 0)
        scene->showPlayerBetAction(seat, amount, players->getPlayerGameInfoByIndex(seat).roundBet);
    scene->updatePlayerChips(seat, chipsLeft);
    scene->showUserActionTag(seat, action, amount);
    scene->setPoolTotalChips(poolTotalChips);
}

void GameData::NotifyInningRound(QMessage& message)
{
    ReceivedMessage received(message, "NotifyInningRound");
    WireReader& in = received.in();
    int unused = 0;
    int count = 0;
    in >> unused >> count;
    if (received.cutShort("body"))
        return;
    count = received.boundedCount(count);
    std::vector<int> read;
    int readCount = 0;
    for (; readCount < count; ++readCount) {
        int pool = 0;
        in >> pool;
        if (received.cutShort("body"))
            break; // the pots read so far stand
        // Pots past the ninth are still read, to get the true number for the log line, but are not
        // kept: of 11 pots, nine are stored and 11 is logged.
        if (readCount < kMaxPools)
            read.push_back(pool);
    }
    if (readCount > kMaxPools)
        received.logBad(std::to_string(readCount) + " pots; the table keeps nine");
    pools = read;

    scene->moveBetChipsInPool();
    // The pots appear a moment after the chips set off. The callback fetches them when it runs, so
    // if another frame has replaced them by then, the newer ones are shown.
    GameScene* target = scene;
    target->runAction(engine::Sequence::create(engine::DelayTime::create(kPoolsDelaySeconds),
        engine::CallFunc::create([target] {
            // NOTE: the scene runs its own actions, so it is alive here.
            target->showPools(GameData::getInstance()->GetPoolChips());
        }),
        nullptr));
}

void GameData::NotifyPubCards(QMessage& message)
{
    ReceivedMessage received(message, "NotifyPubCards");
    WireReader& in = received.in();
    int cards[kPublicCardCount] = { -1, -1, -1, -1, -1 };
    for (int& card : cards)
        in >> card;
    if (received.cutShort("body"))
        return;
    // The frame always brings five places and replaces the whole board, so the cards of earlier
    // streets must be in it again.
    std::copy(std::begin(cards), std::end(cards), std::begin(publicCards));
    scene->showDealingPubCard(std::vector<int>(std::begin(cards), std::end(cards)), curRound);
    // New public cards open a new betting round, so every seat's bet for the round starts again
    // from 0.
    for (int seat = 0; seat < GamePlayerManager::kSeatCount; ++seat)
        players->updateCurRoundBet(seat, 0);
    // Having checked, called or raised holds for one street only, so the player is to act again.
    // Out, all-in and folded last and are left alone.
    if (selfStatus == kStatusChecked || selfStatus == kStatusCalled || selfStatus == kStatusRaised)
        selfStatus = kStatusToAct;
}

// The frame has two parts, the settlement lines and then the cards of the hand. The lines are
// stored even when the cards are missing, but the table shows the result only when both are there.
void GameData::NotifyInningFinalChips(QMessage& message)
{
    ReceivedMessage received(message, "NotifyInningFinalChips");
    WireReader& in = received.in();
    int count = 0;
    in >> count;
    count = received.boundedCount(count);
    std::vector<Settlement> lines;
    bool cut = false;
    for (int i = 0; i < count && !cut; ++i) {
        Settlement line;
        in >> line.playerId >> line.seat >> line.chips >> line.winChips;
        for (int& won : line.potWins)
            in >> won;
        // The record that was cut is dropped and ends the loop; the complete ones before it are
        // kept.
        cut = received.cutShort("record");
        if (!cut)
            lines.push_back(line);
    }
    settlement = lines;
    if (cut || received.cutShort("body"))
        return; // without the hand's cards nothing is shown
    tagTexasInningStatus cards;
    cards.Init();
    in.record([&](QSystem::Text::ByteStream& stream) { cards.UnSerializeAll(stream); });
    if (received.cutShort("body"))
        return;
    settleHands(settlement, cards);
}

// Shows the end of a hand in two steps: every settled seat gets its chips and, if it is another
// player's, its cards and category; then the own hand is rated from the model's own cards.
void GameData::settleHands(const std::vector<Settlement>& lines, const tagTexasInningStatus& cards)
{
    for (int i = 0; i < kPublicCardCount; ++i) {
        // The first hidden card gives the number of undealt ones: if the hand ended after the
        // flop, i is 3 and 5 - 3 = 2 cards are offered for a look. With a full board the call is
        // not made.
        if (cards.publicCards[i] == -1) {
            scene->seeHideCard(kPublicCardCount - i);
            break;
        }
    }
    scene->movePoolChipsToPlayer();

    bool selfWon = false;
    for (const Settlement& line : lines) {
        if (!GamePlayerManager::isSeat(line.seat) || line.seat >= tableSeatCount()) {
            logFault(
                "NotifyInningFinalChips", " settlement seat %d outside the table; line skipped", line.seat);
            continue;
        }
        // The player must still be the one registered at that seat; otherwise the line's chips and
        // cards would be shown on somebody else.
        if (line.playerId == 0 || line.playerId != players->getSeatPlayerId(line.seat))
            continue;
        const bool own = IsSelf(line.playerId);
        if (!own) {
            const tagTexasInningStatus::Seat& seat = cards.seats[line.seat];
            int seven[7] = { seat.card1, seat.card2 };
            std::copy(std::begin(cards.publicCards), std::end(cards.publicCards), seven + 2);
            // If either hole card is hidden this is -1, so the seat's result comes without a named
            // hand.
            const int category = categoryOfKnown(seven, kPublicCardCount);
            scene->setPlayerGameResult(line.seat, seat.card1, seat.card2, category, line.winChips);
        }
        players->updateChips(line.playerId, line.chips);
        scene->updatePlayerChips(line.seat, line.chips);
        if (own)
            selfWon = line.winChips > 0;
    }

    int category = kCategoryNone;
    // The own hand is rated only with the last public card on the table; a hand that ended earlier
    // keeps category -1.
    if (IsSitDown() && IsInGameOfSeat(selfSeat) && isKnownCard(publicCards[4]) && isKnownCard(selfCards[0])
        && isKnownCard(selfCards[1])) {
        std::vector<int> seven = { selfCards[0], selfCards[1] };
        seven.insert(seven.end(), std::begin(publicCards), std::end(publicCards));
        bool allKnown = std::all_of(seven.begin(), seven.end(), isKnownCard);
        if (allKnown) {
            // The five best cards are taken from the front of this copy after the call, while
            // seven keeps the hole cards first and the board after them for the highlight.
            std::vector<int> work = seven;
            category = evaluateBestHand(work.data());
            const std::vector<int> best(work.begin(), work.begin() + CH_TexasAlgorithm::kBestCount);
            scene->highlightGreatCard(seven, best);
            // The large win view is for a won hand of category 6 or higher, while the highlight
            // above is shown even for a lost one.
            if (category > kGreatCategory && selfWon)
                scene->showWinView(category, best);
        }
    }
    // Covers every other win, including one without a showdown, where the category is still -1. A
    // won hand therefore gets one of the two views and never both.
    if (selfWon && category <= kGreatCategory)
        scene->showSelfWin();
}

void GameData::NotifyHandCard(QMessage& message)
{
    ReceivedMessage received(message, "NotifyHandCard");
    WireReader& in = received.in();
    // One pair for each seat, in seat order; -1 stands for a card that stays hidden.
    std::vector<std::pair<int, int>> cards(GamePlayerManager::kSeatCount, { -1, -1 });
    for (auto& pair : cards)
        in >> pair.first >> pair.second;
    if (!received.cutShort("body"))
        scene->showPlayersCards(cards);
}

void GameData::ResponseOpenHandCard(QMessage& message)
{
    ReceivedReply received(message, "ResponseOpenHandCard");
    if (received)
        engine::log("MSG_G2C_OPEN_HANDCARD_ACK:%d", received.result());
}

void GameData::NotifyOpenHandCard(QMessage& message)
{
    ReceivedMessage received(message, "NotifyOpenHandCard");
    WireReader& in = received.in();
    int seat = -1;
    int card1 = -1;
    int card2 = -1;
    in >> seat >> card1 >> card2;
    if (received.cutShort("body") || !checkServerSeat(seat, "NotifyOpenHandCard"))
        return;
    // A frame about the own seat is ignored, as the model has held those cards since
    // NotifyHandCards.
    if (seat != selfSeat)
        scene->showPlayerHandCards(seat, card1, card2);
}

void GameData::NotifyAddThinkTime(QMessage& message)
{
    ReceivedMessage received(message, "NotifyAddThinkTime");
    WireReader& in = received.in();
    int playerId = 0;
    int extra = 0;
    in >> playerId >> extra;
    if (received.cutShort("body") || playerId == 0)
        return;
    // The frame names a player and not a seat, so the seat is looked up; a player without a place
    // at the table, or an extra time of 0 or less, is ignored.
    const int seat = players->getPlayerPost(playerId);
    if (seat >= 0 && seat < matchInfo.seatCount && extra > 0)
        scene->addThinkTime(seat, extra);
}

// Clears the choice without telling the server, since the cancel came from there.
void GameData::NotifyCancelAutoOperator(QMessage&)
{
    autoOperation = kActionNone;
}

void GameData::ResponsePublicCard(QMessage& message)
{
    ReceivedReply received(message, "ResponsePublicCard");
    if (!received)
        return;
    WireReader& in = received.in();
    const int result = received.result();
    if (result == 0) {
        int index = -1;
        int card = -1;
        in >> index >> card;
        if (received.cutShort("body"))
            return;
        // The bought card goes to the scene only. It is not put into publicCards, so it never
        // counts in getSelfCardType or in the settlement.
        scene->onGetHideCard(index, card);
        analytics::onEvent("See Public Card", { { "Cost Chips", "50" } });
        return;
    }
    if (result == kNoMoney)
        showTableBox("GAME_ERROR_NOMONEY");
}

// --- the local player's hand ------------------------------------------------------------

bool GameData::IsContinueGame() const
{
    return IsSitDown() && IsInGameOfSeat(selfSeat) && selfStatus != kStatusOut && selfStatus != kStatusAllIn
        && selfStatus != kStatusFolded;
}

void GameData::CheckShowAutoOperation()
{
    if (!IsContinueGame())
        return;
    const BetStatus bet = GetBetStatus();
    // Offered when a bet is still unanswered or the player has not acted on this street. After
    // calling 40 of 40 it stays away; a raise to 100 brings it back.
    if ((bet.maxBet > bet.selfBet || selfStatus == kStatusToAct) && scene)
        scene->showAutoOperation();
}

// Toggles one of two choices, fold or follow. Choosing the other one replaces the first, choosing
// the same one again cancels it, and the selection that then stands is returned.
int GameData::SwitchAutoOperation(bool fold)
{
    if (fold) {
        if (autoOperation != kActionFold) {
            autoOperation = kActionFold;
            RequestAutoOperation();
        } else {
            RequestCancelAutoOperation();
        }
        return autoOperation;
    }
    if (autoOperation == kActionFold || autoOperation == kActionNone) {
        const BetStatus bet = GetBetStatus();
        const int difference = bet.call();
        // With 500 chips, 0 to call is a check, 60 is a call, and 500 is already an all-in because
        // the comparison is strict. The choice is stored before the request, which takes no
        // argument.
        if (difference == 0)
            autoOperation = kActionCheck;
        else if (difference < bet.selfChips)
            autoOperation = kActionCall;
        else
            autoOperation = kActionAllIn;
        RequestAutoOperation();
    } else {
        RequestCancelAutoOperation();
    }
    return autoOperation;
}

void GameData::DoAutoOperation()
{
    // The follow takes what the bets ask now; a check chosen before a bet came, or a call
    // chosen before a raise past the chips, would spend chips the player never chose to:
    // that turn is the player's own again.
    const BetStatus bet = GetBetStatus();
    // An all-in holds against any bet. A call chosen at 40 with 300 chips fails once 600 is asked,
    // so the player gets the buttons instead.
    const bool stillChosen = autoOperation == kActionAllIn
        || (autoOperation == kActionCheck && bet.call() == 0)
        || (autoOperation == kActionCall && bet.call() < bet.selfChips);
    if (autoOperation == kActionFold)
        RequestGiveup();
    else if (stillChosen)
        RequestFollow();
    else if (scene)
        scene->waitSelfOperation();
    // A pre-selection is good for one turn, so it is cleared even when it was not carried out.
    autoOperation = kActionNone;
}

// Marks or unmarks one own card for showing and returns 1 if it is now marked, else 0. The list is
// changed first and the request sent after it.
int GameData::SwitchShowHandCard(int card)
{
    int result = 1;
    auto found = std::find(willShowCards.begin(), willShowCards.end(), card);
    if (found != willShowCards.end()) {
        willShowCards.erase(found);
        result = 0;
    } else {
        willShowCards.push_back(card);
    }
    RequestOpenHandCard();
    return result;
}

// Rates the hole cards with as many public cards as the round allows: round 1 counts 2 cards in
// all, round 2 counts 5, round 3 counts 6, and from round 4 on all 7.
int GameData::getSelfCardType() const
{
    int cards[7] = { selfCards[0], selfCards[1] };
    std::copy(std::begin(publicCards), std::end(publicCards), cards + 2);
    // The street comes from the server: a wild one must not overflow the count.
    const int count
        = curRound == 1 ? 2 : static_cast<int>(std::min(static_cast<long long>(curRound) + 3, 7LL));
    // The helper wants only the number of public cards, hence the 2 taken off; a negative round
    // from the wire ends at 0 instead of below it.
    return categoryOfKnown(cards, std::max(count - 2, 0));
}
