// The table's money as chips: an amount broken into chip pictures, chips flying across the
// table (a seat's bet to its spot, the bets into a pot at the end of a betting round, the
// pots to the winners), the chips lying on each seat's bet spot, the four pot views with
// the total, and the action bubble over a seat.
//
// A flight is a frame timeline per chip (frames of 1/60 s): with c chips,
//   flight F = max(20, distance / 40)   gap g = min(3, 50 / c)
//   chip i leaves at frame i x g and lands at frame F + i x g; all landed after F + c x g
// and, when the chips vanish, each fades out over its last 5 frames. A chip in flight is
// named "flying_chip" (a picture of the table at rest waits for none to be shown), a chip
// made or stacked "table_chip".
// Main thread only; a child of the scene (its timers die with it), the chips are the
// scene's children.
#pragma once

#include "Scenes/Game/scene/BetPool.h"
#include "Scenes/Game/scene/TableViews.h"

#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

#include <vector>

namespace engine {
class Sprite;
}

class TableChips : public engine::Node {
public:
    using ChipCounts = BetPool::ChipCounts;
    static constexpr int kMinFlightFrames = 20;
    static constexpr float kFlightUnitsPerFrame = 40;
    static constexpr float kMaxGapFrames = 3;
    static constexpr float kGapShare = 50;
    static constexpr int kFadeFrames = 5;
    static constexpr const char* kChipName = "table_chip";
    static constexpr const char* kFlyingChipName = "flying_chip";
    // Chips drawn for one amount at most (as in a pot's stack).
    static constexpr int kMaxChipsPerAmount = BetPool::kMaxChips;
    // The round's end holds the message gate and reopens it on this timer.
    static constexpr const char* kDelayHandleKey = "Delay_Handle_Msg";
    static constexpr float kDelayHandleSeconds = 2.0f;
    // Bets go to the third pot view at most.
    static constexpr int kBetTargetPools = 3;

    ENGINE_CREATE_FUNC(TableChips)

    void setViews(const TableViews& views) { m_views = views; }

    // --- chips ---------------------------------------------------------------------------
    // Counts per kind for an amount, in units of the match's small blind; a rest below one
    // small blind is not shown.
    ChipCounts calculateChipsNumber(int amount) const;
    // New chip sprites for an amount, largest kind first, added to the stage (hidden until
    // they fly or are stacked).
    std::vector<engine::Sprite*> createMoveChips(int amount);
    // Flies the chips from start to end (world points); with vanish they fade out and go
    // when they land, without they stay stacked at the end. The seconds until the last
    // lands; 0 (nothing flies, nothing sounds) for no chips.
    float showMoveChips(const std::vector<engine::Sprite*>& chips, const engine::Vec2& start,
        const engine::Vec2& end, bool vanish);

    // The chips on a seat's bet spot this round (server seat 0..8); an empty list for any
    // other seat or without the scene's lists.
    std::vector<engine::Sprite*>& betChips(int seat);

    // --- pots ----------------------------------------------------------------------------
    // Every bet stack into the newest pot view, the street's bets cleared; the message gate
    // held until the "Delay_Handle_Msg" timer.
    void moveBetChipsInPool();
    void showPools(std::vector<int> pots);
    void hidePools();
    void setPoolTotalChips(int total);
    // The settlement's pots to their winners, one pot after another.
    void movePoolChipsToPlayer();
    // The view a pot of the model's list stands in when there are potCount pots: the
    // oldest share view 0 once there are more than four.
    static int poolViewOf(int pot, int potCount);

    // --- seats ---------------------------------------------------------------------------
    void showUserActionTag(int seat, int status, int ignored);

protected:
    TableChips() = default;

private:
    engine::Vec2 localSpot(const std::vector<engine::Vec2>* list, int seat) const;
    int localIdxOf(int seat) const;

    TableViews m_views;
    std::vector<engine::Sprite*> m_noSeat;
};
