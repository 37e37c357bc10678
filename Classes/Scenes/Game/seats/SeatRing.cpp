/*
 * Places a resting seat from the table layout's coordinates and a travelling one by its angle on a
 * circle, with nothing kept between calls.
 */
#include "Scenes/Game/seats/SeatRing.h"

#include "Scenes/Game/scene/TableLayout.h"

#include <cmath>

namespace seatring {

namespace {

// The constants the ring has always been computed with.
constexpr double kFullTurn = 6.2831850;
constexpr double kBottom = 4.7123888;

} // namespace

bool seatPosition(int seatCount, int localIdx, engine::Vec2& out)
{
    const SeatLayout* layout = getSeatLayout(seatCount);
    if (!layout || !layout->hasSeat(localIdx))
        return false;
    out = layout->seats[localIdx];
    return true;
}

float arcAngle(int localIdx, int positions)
{
    if (positions <= 0)
        return static_cast<float>(kBottom);
    return static_cast<float>(localIdx * kFullTurn / positions + kBottom);
}

engine::Vec2 arcPoint(int localIdx, int positions)
{
    const double angle = arcAngle(localIdx, positions);
    // Subtracting the cosine makes growing positions run clockwise: position 0 lies at (360, 418),
    // and the next ones move to the left of it.
    return engine::Vec2(static_cast<float>(kArcCentre.x - kArcRadius * std::cos(angle)),
        static_cast<float>(kArcCentre.y + kArcRadius * std::sin(angle)));
}

int arcSteps(int from, int to, int positions, ArcMoveBy::MoveDirection direction)
{
    if (positions <= 0)
        return 0;
    const int steps = direction == ArcMoveBy::Clockwise ? to - from : from - to;
    // The remainder of a negative number is negative in C++, hence the second one: 7 to 2
    // clockwise of 9 gives -5, then 4.
    return ((steps % positions) + positions) % positions;
}

int sitSide(int localIdx)
{
    return localIdx == 0 ? 0 : 2;
}

} // namespace seatring
