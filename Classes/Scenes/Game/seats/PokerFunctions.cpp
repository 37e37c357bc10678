/*
 * Computes a card's picture name by arithmetic and finds a hand category's caption through a table
 * of text ids, keeping no state between calls.
 */
#include "Scenes/Game/seats/PokerFunctions.h"

#include "common/TextTable.h"

#include <cstdio>

namespace {

constexpr int kHiddenCard = -1;

// Text ids by the hand evaluator's category.
const char* const kHandTypeTextIds[] = {
    "TYPE_TEXAS_SINGLE",
    "TYPE_TEXAS_PAIR",
    "TYPE_TEXAS_DOUBLE_PAIR",
    "TYPE_TEXAS_THREE",
    "TYPE_TEXAS_SORT",
    "TYPE_TEXAS_SAME",
    "TYPE_TEXAS_GOURD",
    "TYPE_TEXAS_KINGKONG",
    "TYPE_TEXAS_SAME_SORT",
    "TYPE_TEXAS_SAME_SORT_EX",
};
constexpr int kHandTypeCount = sizeof kHandTypeTextIds / sizeof kHandTypeTextIds[0];
static_assert(kHandTypeCount == 10, "one text id per category 0..9");

} // namespace

std::string getPokerImageName(int card)
{
    if (card == kHiddenCard)
        return "poker_back_2.png";
    char name[48];
    // Four consecutive numbers share a rank: card 51 gives 51 / 4 + 1 = 13 and 51 % 4 = 3, hence
    // "poker_13_3.png", and card 0 gives "poker_1_0.png".
    std::snprintf(name, sizeof name, "poker_%d_%d.png", card / 4 + 1, card % 4);
    return name;
}

std::string getHandTypeText(int category)
{
    if (category < 0 || category >= kHandTypeCount)
        return std::string();
    return TextTable::getInstance()->getTextByID(kHandTypeTextIds[category]);
}
