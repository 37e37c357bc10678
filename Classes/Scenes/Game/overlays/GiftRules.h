// The rules of the gift picker that hold without a screen: which configured gifts it offers
// and where each one sits on its two pages of eight, the six counts a player can send, what
// a send costs and which balance pays for it, and the decimal text the gift views share.
#pragma once

#include "common/ConfigRecords.h"

#include <string>
#include <vector>

namespace giftrules {

inline constexpr int kPages = 2;
inline constexpr int kSlotsPerPage = 8;
inline constexpr int kMaxGifts = kPages * kSlotsPerPage;
inline constexpr int kCounts[] = { 1, 10, 66, 186, 520, 1314 };
inline constexpr int kCountChoices = static_cast<int>(sizeof kCounts / sizeof kCounts[0]);

inline constexpr int kMoneyDiamonds = 1;
inline constexpr int kMoneyTickets = 2;

// The gifts the picker shows, in file order: the rows whose currency it knows, at most
// kMaxGifts (one per button). `dropped` gets one line for each row left out.
std::vector<GiftCfg> offeredGifts(
    const std::vector<GiftCfg>& rows, std::vector<std::string>* dropped = nullptr);

// The gift index of slot j (0..7) on page p (0..1).
constexpr int slotIndex(int page, int slot)
{
    return page * kSlotsPerPage + slot;
}
constexpr int pageOf(int index)
{
    return index / kSlotsPerPage;
}
constexpr int slotOf(int index)
{
    return index % kSlotsPerPage;
}

// The count of a count index; 1 for an index outside 0..5.
int countAt(int countIndex);

// price x count, in 64 bits: 1314 of a dear gift is more than an int holds.
long long cost(int price, int countIndex);

// Why a send is refused: the text id of the box, or empty when the balance pays for it.
// A balance equal to the cost is enough.
std::string refusal(const GiftCfg& gift, int countIndex, int diamonds, int tickets);

// The gift views' numbers: the value with "%d".
std::string toString(int value);

} // namespace giftrules
