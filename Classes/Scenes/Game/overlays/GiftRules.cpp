#include "Scenes/Game/overlays/GiftRules.h"

#include <string>

namespace giftrules {

namespace {

bool knownMoney(int moneyType)
{
    return moneyType == kMoneyDiamonds || moneyType == kMoneyTickets;
}

} // namespace

std::vector<GiftCfg> offeredGifts(const std::vector<GiftCfg>& rows, std::vector<std::string>* dropped)
{
    std::vector<GiftCfg> offered;
    for (const GiftCfg& row : rows) {
        // NOTE: a currency the picker does not know cannot be checked against a balance
        // nor shown with an icon; such a gift is not offered rather than paid in tickets.
        if (!knownMoney(row.MONEY_TYPE)) {
            if (dropped)
                dropped->push_back("gift " + std::to_string(row.ID) + ": unknown money type "
                    + std::to_string(row.MONEY_TYPE));
            continue;
        }
        if (static_cast<int>(offered.size()) >= kMaxGifts) {
            if (dropped)
                dropped->push_back("gift " + std::to_string(row.ID) + ": no button left (at most "
                    + std::to_string(kMaxGifts) + ")");
            continue;
        }
        offered.push_back(row);
    }
    return offered;
}

int countAt(int countIndex)
{
    if (countIndex < 0 || countIndex >= kCountChoices)
        return kCounts[0];
    return kCounts[countIndex];
}

long long cost(int price, int countIndex)
{
    return static_cast<long long>(price) * countAt(countIndex);
}

std::string refusal(const GiftCfg& gift, int countIndex, int diamonds, int tickets)
{
    const long long needed = cost(gift.MONEY_COUNT, countIndex);
    if (gift.MONEY_TYPE == kMoneyDiamonds)
        return diamonds < needed ? "gift_not_enough_diamond" : std::string();
    return tickets < needed ? "gift_not_enough_tickets" : std::string();
}

std::string toString(int value)
{
    return std::to_string(value);
}

} // namespace giftrules
