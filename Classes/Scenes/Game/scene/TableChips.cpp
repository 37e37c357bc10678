/*
 * Turns amounts into chip sprites and flies them from bets to pots and from pots to winners. An
 * amount is split by calculateChipsNumber, made into hidden sprites by createMoveChips and sent
 * off by showMoveChips, which either removes the chips on landing or leaves them as a stack. Bets
 * go in with moveBetChipsInPool, showPools draws the pots, and movePoolChipsToPlayer pays them out
 * view by view. When there are more pots than views, showPools and poolViewOf must fold them the
 * same way, or winnings would leave from the wrong view.
 */
#include "Scenes/Game/scene/TableChips.h"

#include "ClientCom/PlayMusic.h"
#include "Scenes/Game/model/GameData.h"
#include "Scenes/Game/model/GamePlayerManager.h"
#include "Scenes/Game/seats/PlayerView.h"
#include "base/TextFormat.h"
#include "common/TextTable.h"

#include "engine/base/Console.h"
#include "engine/base/Random.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Actions.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <climits>

using engine::Vec2;

namespace {

constexpr int kSoundOneChip = 4;
constexpr int kSoundFewChips = 5;
constexpr int kSoundManyChips = 6;
constexpr int kFewChips = 6;
// Each pot's payout waits for the one before: a tenth of a second a chip, and a second.
constexpr float kPayoutSecondsPerChip = 0.1f;
constexpr float kPayoutPause = 1.0f;
// A stack's chips jitter sideways by up to two units.
constexpr int kStackJitter = 4;
constexpr int kStackJitterShift = 2;
constexpr float kStackRise = 3;

// Server amounts added up without leaving int.
int addAmounts(int a, int b)
{
    // Added in 64 bits and then clamped: INT_MAX + 1 stays INT_MAX instead of overflowing, which
    // is undefined for int.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

// The float is there to fit the scheduler's callback form; its value does not matter here.
void openGate(float)
{
    if (GameData* model = GameData::peekInstance())
        model->SetCanHandleMsg(true);
}

} // namespace

// --- chips -------------------------------------------------------------------------------

TableChips::ChipCounts TableChips::calculateChipsNumber(int amount) const
{
    ChipCounts counts {};
    GameData* model = GameData::peekInstance();
    const long long unit = model ? model->GetMatchInfo()->smallBlind : 0;
    // Chip values are multiples of the small blind, so a blind of zero would mean dividing by
    // zero. With no model, no blind or nothing to show, all counts stay 0.
    if (unit <= 0 || amount <= 0)
        return counts;
    long long rest = amount;
    for (int kind = 0; kind < BetPool::kChipKinds; ++kind) {
        const long long value = unit * BetPool::chipValues[kind];
        // Each kind takes as many chips as fit and passes the rest on. With a blind of 10, a kind
        // worth 5 blinds takes 2 chips from 120 and leaves 20. What is smaller than the last
        // kind's value gets no chip.
        counts[static_cast<size_t>(kind)] = static_cast<int>(rest / value);
        rest %= value;
    }
    return counts;
}

std::vector<engine::Sprite*> TableChips::createMoveChips(int amount)
{
    std::vector<engine::Sprite*> chips;
    if (!m_views.stage)
        return chips;
    const ChipCounts counts = calculateChipsNumber(amount);
    for (int kind = 0; kind < BetPool::kChipKinds; ++kind) {
        for (int i = 0; i < counts[static_cast<size_t>(kind)]; ++i) {
            // Past the cap the sprites stand for less than the amount; they are a picture of it,
            // not its count. A sprite that can't be made ends the list early too, and the chips
            // made so far are still returned.
            if (static_cast<int>(chips.size()) >= kMaxChipsPerAmount)
                return chips;
            engine::Sprite* chip = engine::Sprite::create(BetPool::chipIcons[kind]);
            if (!chip)
                return chips;
            // NOTE: created at once, placed when it flies or is stacked.
            chip->setVisible(false);
            chip->setName(kChipName);
            // The stage owns the chips; the returned list holds plain pointers that are good only
            // while the chips stay on it.
            m_views.stage->addChild(chip);
            chips.push_back(chip);
        }
    }
    return chips;
}

float TableChips::showMoveChips(
    const std::vector<engine::Sprite*>& chips, const Vec2& start, const Vec2& end, bool vanish)
{
    const int count = static_cast<int>(chips.size());
    if (count == 0)
        return 0;
    // One chip, two to five, and six or more each have their own sound.
    PlayMusic::getInstance()->PlayActionInGame(
        count == 1 ? kSoundOneChip : (count < kFewChips ? kSoundFewChips : kSoundManyChips));
    const int flight
        = std::max(kMinFlightFrames, static_cast<int>(start.distance(end) / kFlightUnitsPerFrame));
    // The gap shrinks as chips are added, so the departures of a large pile spread over no more
    // than kGapShare frames in total.
    const float gap = std::min(kMaxGapFrames, kGapShare / static_cast<float>(count));
    for (int i = 0; i < count; ++i) {
        engine::Sprite* chip = chips[static_cast<size_t>(i)];
        engine::Node* parent = chip->getParent();
        // Start and end come in world space and are converted for each chip, since a position
        // counts from the chip's own parent.
        const Vec2 from = parent ? parent->convertToNodeSpace(start) : start;
        Vec2 to = parent ? parent->convertToNodeSpace(end) : end;
        if (!vanish) {
            const int jitter = engine::Random::nextInt(0, kStackJitter);
            // Stacked chips climb 3 units each: the first lands 3 above the spot, the fifth 15.
            // The list's order is thus the stack's order from the bottom up.
            to += Vec2(
                static_cast<float>(jitter - kStackJitterShift), kStackRise * static_cast<float>(i + 1));
        }
        const float leave = static_cast<float>(i) * gap;
        const int land = static_cast<int>(static_cast<float>(flight) + leave);
        chip->stopAllActions();
        chip->setPosition(from);
        chip->setOpacity(255);
        chip->setVisible(true);
        // The name tells a chip in the air from one at rest; it goes back to kChipName on landing,
        // or at once if no timeline can be made.
        chip->setName(kFlyingChipName);
        engine::ActionTimeline* timeline = engine::ActionTimeline::create();
        if (!timeline) {
            chip->setName(kChipName); // it stays where it is
            continue;
        }
        timeline->addKeyFrame("", engine::TrackProperty::POSITION,
            engine::KeyFrame::position(static_cast<int>(leave), from, engine::Tween::QUAD_OUT));
        timeline->addKeyFrame("", engine::TrackProperty::POSITION,
            engine::KeyFrame::position(land, to, engine::Tween::QUAD_OUT));
        if (vanish) {
            // The first opacity key holds the chip solid until kFadeFrames before landing, so it
            // fades only at the end of its way.
            timeline->addKeyFrame(
                "", engine::TrackProperty::OPACITY, engine::KeyFrame::opacity(land - kFadeFrames, 255));
            timeline->addKeyFrame("", engine::TrackProperty::OPACITY, engine::KeyFrame::opacity(land, 0));
        }
        timeline->setDuration(land);
        chip->runAction(timeline);
        timeline->gotoFrameAndPlay(0, false);
        if (vanish)
            timeline->setLastFrameCallFunc([chip] { chip->removeFromParent(); });
        else
            timeline->setLastFrameCallFunc([chip] { chip->setName(kChipName); });
    }
    // Frames to seconds at 60 a second. The last chip leaves after count - 1 gaps but count gaps
    // are added, so the result lies up to one gap past the final landing.
    return (static_cast<float>(flight) + static_cast<float>(count) * gap) / 60.0f;
}

std::vector<engine::Sprite*>& TableChips::betChips(int seat)
{
    if (seat < 0 || seat >= TableViews::kSeats || !m_views.betChips) {
        // Callers may read or fill the returned list without checking the seat. It is emptied on
        // each such call, so nothing left by one bad seat shows up for the next.
        m_noSeat.clear();
        return m_noSeat;
    }
    return m_views.betChips[seat];
}

int TableChips::localIdxOf(int seat) const
{
    const PlayerView* view = m_views.seat(seat);
    // -1 stands for a seat without a view and is no valid index; moveBetChipsInPool tests for it
    // before using its labels.
    return view ? view->getLocalIdx() : -1;
}

Vec2 TableChips::localSpot(const std::vector<Vec2>* list, int seat) const
{
    Vec2 spot;
    // The position lists run by local index, not by the model's seat number, hence the translation
    // first.
    TableViews::at(list, localIdxOf(seat), spot);
    return spot;
}

// --- pots --------------------------------------------------------------------------------

void TableChips::moveBetChipsInPool()
{
    GameData* model = GameData::getInstance();
    GamePlayerManager* players = model->GetPlayerManager();
    // Bets fly to the newest pot's view, counted from 1: with no pot yet the target is 1, which is
    // pools[0]. The limit applied below keeps target - 1 from going past kBetTargetPools.
    int target = std::max(1, static_cast<int>(model->GetPoolChips().size()));
    for (int seat = 0; seat < m_views.seatCount && seat < TableViews::kSeats; ++seat) {
        PlayerView* view = m_views.seats[seat];
        if (view)
            view->hidePlayerStatus();
        std::vector<engine::Sprite*>& stack = betChips(seat);
        if (!stack.empty()) {
            target = std::min(target, kBetTargetPools);
            BetPool* pool = m_views.pools[target - 1];
            if (pool) {
                // The chip laid last leaves first.
                std::vector<engine::Sprite*> leaving(stack.rbegin(), stack.rend());
                showMoveChips(
                    leaving, localSpot(m_views.betChipPositions, seat), pool->getBetPosition(), true);
            }
            const int local = localIdxOf(seat);
            if (local >= 0 && local < TableViews::kSeats && m_views.betLabels[local])
                m_views.betLabels[local]->setVisible(false);
        }
        // The flown chips remove themselves on landing, so the stack has to forget them now; the
        // next round's bets then start from an empty list.
        stack.clear();
        if (players) {
            const int bet = players->getPlayerGameInfoByIndex(seat).roundBet;
            if (bet != 0)
                engine::log("player.CurRoundBet = %d", bet);
            players->updateCurRoundBet(seat, 0);
        }
    }
    model->SetCanHandleMsg(false);
    if (m_views.stage)
        m_views.stage->schedule(openGate, kDelayHandleSeconds, kDelayHandleKey);
}

void TableChips::showPools(std::vector<int> pots)
{
    // The oldest pots share the first view, so the newest three keep their own.
    while (pots.size() > TableViews::kPools) {
        // The list is the function's own copy, so folding leaves the caller's pots alone. With
        // four views, pots of 10, 20, 30, 40 and 50 become 30, 30, 40 and 50.
        pots[1] = addAmounts(pots[0], pots[1]);
        pots.erase(pots.begin());
    }
    // Clears views left from a longer list, which the loop below would not reach.
    hidePools();
    for (size_t i = 0; i < pots.size(); ++i) {
        BetPool* pool = m_views.pools[i];
        if (!pool)
            continue;
        pool->setVisible(pots[i] > 0);
        pool->setChipsNumber(calculateChipsNumber(pots[i]), pots[i]);
    }
}

void TableChips::hidePools()
{
    for (BetPool* pool : m_views.pools) {
        if (pool)
            pool->setVisible(false);
    }
}

void TableChips::setPoolTotalChips(int total)
{
    engine::Label* label = m_views.potTotalLabel;
    if (!label)
        return;
    label->setVisible(total > 0);
    label->setString(formatText(TextTable::getInstance()->getTextByID("GAME_BOTTOM_POOL_FORMAT"), total));
}

int TableChips::poolViewOf(int pot, int potCount)
{
    if (potCount <= TableViews::kPools)
        return pot;
    // Mirrors the folding in showPools: with four views and five pots, pots 0 and 1 both give view
    // 0, pot 2 gives view 1 and pot 4 gives view 3.
    return std::max(0, pot - (potCount - TableViews::kPools));
}

void TableChips::movePoolChipsToPlayer()
{
    if (m_views.potTotalLabel)
        m_views.potTotalLabel->setVisible(false);
    GameData* model = GameData::getInstance();
    const std::vector<Settlement> lines = *model->GetSettlement();
    // Every pot the settlement pays from is flown, from the view it is shown in.
    int potCount = static_cast<int>(model->GetPoolChips().size());
    for (const Settlement& line : lines) {
        // Searches from the top pot down to those already counted. With one pot in the model and a
        // win in potWins[2], potCount becomes 3. It can only grow from line to line.
        for (int pot = Settlement::kPotCount - 1; pot >= potCount; --pot) {
            if (line.potWins[pot] > 0) {
                potCount = pot + 1;
                break;
            }
        }
    }
    const int viewCount = std::min(potCount, TableViews::kPools);
    float delay = 0;
    for (int view = 0; view < viewCount; ++view) {
        BetPool* pool = m_views.pools[view];
        int last = 0;
        for (const Settlement& line : lines) {
            int won = 0;
            for (int pot = 0; pot < potCount; ++pot) {
                // Wins from pots folded into one view are added up, so a seat gets a single flight
                // from that view.
                if (poolViewOf(pot, potCount) == view && line.potWins[pot] > 0)
                    won = addAmounts(won, line.potWins[pot]);
            }
            if (won <= 0)
                continue;
            // The chips are made now but stay hidden until their delay is over, when showMoveChips
            // places them.
            std::vector<engine::Sprite*> chips = createMoveChips(won);
            last = static_cast<int>(chips.size());
            Vec2 seatSpot;
            if (!pool || !TableViews::at(m_views.seatPositions, localIdxOf(line.seat), seatSpot)) {
                // Without a pool or a seat spot no flight will ever remove these chips, so they
                // are taken off the stage here.
                for (engine::Sprite* chip : chips)
                    chip->removeFromParent();
                continue;
            }
            // Winners sharing a view get the same delay and are paid together, since delay grows
            // only after all lines are done.
            runAction(engine::Sequence::create(
                engine::DelayTime::create(delay), engine::CallFunc::create([this, pool, chips, seatSpot] {
                    pool->setVisible(false);
                    showMoveChips(chips, pool->getBetPosition(), seatSpot, true);
                })));
        }
        // After 12 chips the next view waits another 1.2 + 1.0 = 2.2 seconds. A view that pays
        // nobody still adds the one-second pause.
        delay += static_cast<float>(last) * kPayoutSecondsPerChip + kPayoutPause;
    }
}

// --- seats -------------------------------------------------------------------------------

void TableChips::showUserActionTag(int seat, int status, int)
{
    if (PlayerView* view = m_views.seat(seat))
        view->showPlayerStatus(status);
}
