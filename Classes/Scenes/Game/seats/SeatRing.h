// Where a seat view stands for its local position (0 the bottom seat, the others
// clockwise) at tables of nine and of six seats, and the circle the seats travel on when
// the ring turns: radius 250 round (360, 668), position i of n at the angle
// i * 2pi / n + 3pi / 2 (the bottom of the circle). Pure arithmetic, any thread.
#pragma once

#include "base/ArcMoveBy.h"
#include "engine/math/Vec2.h"

namespace seatring {

inline constexpr float kArcRadius = 250;
inline constexpr engine::Vec2 kArcCentre { 360, 668 };
// The card backs beside the avatar: right of it at the bottom seat, left of it elsewhere.
inline constexpr engine::Vec2 kCardsAtBottom { 35, -23 };
inline constexpr engine::Vec2 kCardsElsewhere { -35, -23 };
inline constexpr float kEaseSeconds = 0.2f; // onto the circle and off it
inline constexpr float kStepSeconds = 0.1f; // per position travelled on the circle

// The seat column of a table of 9 or 6 seats; false (and out untouched) for any other
// count or a position outside the table.
bool seatPosition(int seatCount, int localIdx, engine::Vec2& out);

// The arc angle and the arc point of position i of n.
float arcAngle(int localIdx, int positions);
engine::Vec2 arcPoint(int localIdx, int positions);

// Positions travelled from one to the other round a ring of n, in the direction asked
// for (1 clockwise, anything else anticlockwise); 0 when they are the same.
int arcSteps(int from, int to, int positions, ArcMoveBy::MoveDirection direction);

// 0 for the bottom seat, 2 for every other position, whatever the table.
int sitSide(int localIdx);

} // namespace seatring
