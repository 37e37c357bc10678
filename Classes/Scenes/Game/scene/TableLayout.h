// Where things stand at the poker table in the 720 x 1280 design area (y up): each seat,
// its bet chips and the dealer button at tables of nine and of six seats, indexed by the
// local seat (0 the bottom centre, the signed-in player's place), the shift of the
// player's own place, and the gift list's currency icons. Constant for the whole run: a
// user that moves entries copies a table first.
#pragma once

#include "engine/math/Vec2.h"

// The downward shift of the player's own place.
inline constexpr engine::Vec2 SELF_SEAT_OFFSET { 0, -54 };

// Nine seats, clockwise from the bottom centre: 1-3 up the left, 4-5 along the top, 6-8
// down the right.
inline constexpr engine::Vec2 SEAT_POS_9[9] = {
    { 360, 268 },
    { 73, 429 },
    { 73, 676 },
    { 73, 921 },
    { 257, 1122 },
    { 463, 1122 },
    { 647, 921 },
    { 647, 676 },
    { 647, 429 },
};
inline constexpr engine::Vec2 BET_POS_9[9] = {
    { 455, 243 },
    { 165, 403 },
    { 165, 644 },
    { 165, 894 },
    { 240, 1013 },
    { 440, 1013 },
    { 555, 894 },
    { 555, 644 },
    { 555, 403 },
};
inline constexpr engine::Vec2 DEALER_POS_9[9] = {
    { 201, 77 },
    { 147, 365 },
    { 147, 605 },
    { 147, 855 },
    { 328, 1058 },
    { 540, 1058 },
    { 573, 855 },
    { 573, 605 },
    { 573, 365 },
};

// Six seats: 0 the bottom centre, 54 below the nine-seat one (SELF_SEAT_OFFSET), and 1-5
// in a column on the right, top to bottom.
inline constexpr engine::Vec2 SEAT_POS_6[6] = {
    { 360, 214 },
    { 633, 1059 },
    { 633, 882 },
    { 633, 706 },
    { 633, 531 },
    { 633, 353 },
};
inline constexpr engine::Vec2 BET_POS_6[6] = {
    { 403, 189 },
    { 541, 1033 },
    { 541, 846 },
    { 541, 670 },
    { 541, 495 },
    { 541, 327 },
};
inline constexpr engine::Vec2 DEALER_POS_6[6] = {
    { 201, 23 },
    { 559, 995 },
    { 559, 817 },
    { 559, 642 },
    { 559, 466 },
    { 559, 289 },
};

// The bottom seat's own places while the local player holds cards: the seat view left of
// the hole cards, its bet chips above them.
inline constexpr engine::Vec2 HOLDING_SEAT_POS { 252, 91 };
inline constexpr engine::Vec2 HOLDING_BET_POS { 404, 189 };
inline constexpr engine::Vec2 HAND_CARDS_POS { 386, 94 };
// The bottom seat once the local player stands up: the nine-seat places, at any table.
inline constexpr engine::Vec2 STANDING_SEAT_POS = SEAT_POS_9[0];
inline constexpr engine::Vec2 STANDING_BET_POS = BET_POS_9[0];
// A bet label stands this far beside its bet-chip spot: right of it at the bottom seat,
// left of it elsewhere.
inline constexpr engine::Vec2 BET_LABEL_OFFSET { 23, 0 };

// The lower edge of the host's head block across the top of the screen (its picture, 110
// high, centred at y 1222): what a seat shows above its avatar stays below it.
inline constexpr float HEAD_BLOCK_BOTTOM = 1167;

// Indexed by a gift's money type - 1 (1 diamonds, 2 tickets).
inline constexpr const char* GIFT_MONEY_ICONS[2] = { "gift_icon_zs.png", "gift_icon_piao.png" };

// The three tables of one seat count.
struct SeatLayout {
    int seatCount;
    const engine::Vec2* seats;
    const engine::Vec2* bets;
    const engine::Vec2* dealers;

    // A local seat index from a message is looked up only when this holds.
    constexpr bool hasSeat(int seat) const { return seat >= 0 && seat < seatCount; }
};

// The tables of a match of 9 or 6 seats; null for any other count, which the server
// must not send.
const SeatLayout* getSeatLayout(int seatCount);
// The currency icon of a money type; an empty name for a type with no icon.
const char* getGiftMoneyIcon(int moneyType);
