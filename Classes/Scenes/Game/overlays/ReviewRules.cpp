#include "Scenes/Game/overlays/ReviewRules.h"

#include "Scenes/Game/seats/PokerFunctions.h"
#include "base/TextFormat.h"
#include "common/TextTable.h"

#include <algorithm>

namespace review {

int pageTarget(int current, int step, int handCount)
{
    // Widened: a step of a thousand from a hand near the int limit must not wrap.
    long long target = static_cast<long long>(current) + step;
    if (target < 1)
        target = 1;
    if (target > handCount)
        target = handCount;
    return static_cast<int>(target);
}

namespace {

CardLook cardLook(int card, bool visible, const ReviewInfo& line)
{
    CardLook look;
    look.picture = getPokerImageName(card);
    look.visible = visible;
    const bool best
        = std::find(std::begin(line.bestCards), std::end(line.bestCards), card) != std::end(line.bestCards);
    look.grey = line.cardType != -1 && !best;
    return look;
}

} // namespace

LineLook lineLook(const ReviewInfo& line, unsigned int selfId)
{
    LineLook look;
    const bool self = static_cast<unsigned int>(line.playerId) == selfId;
    // Both hole cards follow the first board card, not their own values: in a hand that
    // ended before the flop another player's cards (faces or backs) are not shown at all.
    const bool flopDealt = line.publicCards[0] != -1;
    look.hole[0] = cardLook(line.card1, flopDealt || self, line);
    look.hole[1] = cardLook(line.card2, flopDealt || self, line);
    for (size_t j = 0; j < look.board.size(); ++j)
        look.board[j] = cardLook(line.publicCards[j], line.publicCards[j] != -1, line);

    TextTable* texts = TextTable::getInstance();
    look.category = line.folded ? texts->getTextByID("GAME_REVIEW_DISCARD") : getHandTypeText(line.cardType);
    look.chips = (line.winChips > 0 ? "+" : "") + std::to_string(line.winChips);
    look.chipsColour = line.winChips >= 0 ? kWinColour : kLossColour;
    look.fee = formatText(texts->getTextByID("REVIEW_FEE_FORMAT"), line.fee);
    look.nameColour = self ? kSelfNameColour : kNameColour;
    return look;
}

} // namespace review
