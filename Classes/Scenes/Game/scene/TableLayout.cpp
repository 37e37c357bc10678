/*
 * Maps a seat count to one of two constant records, and a money type to an icon name; unknown keys
 * give null or an empty string.
 */
#include "Scenes/Game/scene/TableLayout.h"

namespace {

constexpr SeatLayout kNineSeats { 9, SEAT_POS_9, BET_POS_9, DEALER_POS_9 };
constexpr SeatLayout kSixSeats { 6, SEAT_POS_6, BET_POS_6, DEALER_POS_6 };

} // namespace

const SeatLayout* getSeatLayout(int seatCount)
{
    switch (seatCount) {
    case 9:
        return &kNineSeats;
    case 6:
        return &kSixSeats;
    default:
        return nullptr;
    }
}

const char* getGiftMoneyIcon(int moneyType)
{
    constexpr int count = sizeof GIFT_MONEY_ICONS / sizeof GIFT_MONEY_ICONS[0];
    if (moneyType < 1 || moneyType > count)
        return "";
    // Types count from 1, entries from 0: type 2 reads entry 1.
    return GIFT_MONEY_ICONS[moneyType - 1];
}
