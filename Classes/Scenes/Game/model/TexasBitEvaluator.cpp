// The direct evaluation works on bit sets of the cards (per suit a 14-bit rank mask, bit
// r for rank r, 1 deuce .. 13 ace), so the flush step, the rank scan and the selection
// are a few bit operations each.
#include "Scenes/Game/model/TexasBitEvaluator.h"

#include "Scenes/Game/model/CH_TexasAlgorithm.h"

#include <cstdint>

namespace {

constexpr int kBestCount = CH_TexasAlgorithm::kBestCount;

constexpr int kCardCount = 52;
constexpr int kAceHighRank = 13;
constexpr uint32_t kWheelRanks = (1u << kAceHighRank) | 0x1Eu; // ace, 2, 3, 4, 5
constexpr uint32_t kLowFourRanks = 0x1Eu; // 2, 3, 4, 5
constexpr uint32_t kAllRanks = 0x3FFEu; // 1 .. 13

// Findings of the rank scan.
constexpr uint16_t kFlagFour = 0x0001;
constexpr uint16_t kFlagThree = 0x0004;
constexpr uint16_t kFlagSecondPair = 0x0008;
constexpr uint16_t kFlagPair = 0x0010;
constexpr uint16_t kFlagRun = 0x0020;
constexpr uint16_t kFlagWheel = 0x0040;
constexpr uint16_t kFlagHighCard = 0x0080;
constexpr uint16_t kFlagSecondThree = 0x0200;

inline int highestBit(uint32_t bits)
{
    return 31 - __builtin_clz(bits);
}

// The number of set bits of each 16-bit lane, in that lane (a portable popcount:
// without the instruction in the target the builtin is a library call).
inline uint64_t laneCounts(uint64_t bits)
{
    bits = bits - ((bits >> 1) & 0x5555555555555555ull);
    bits = (bits & 0x3333333333333333ull) + ((bits >> 2) & 0x3333333333333333ull);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return (bits + (bits >> 8)) & 0x00FF00FF00FF00FFull;
}

inline bool hasTwoBits(uint32_t bits)
{
    return (bits & (bits - 1)) != 0;
}

inline bool isDealtCard(int card)
{
    return card >= 0 && card < kCardCount;
}

// Low ends of five consecutive ranks.
inline uint32_t runStarts(uint32_t ranks)
{
    return ranks & (ranks >> 1) & (ranks >> 2) & (ranks >> 3) & (ranks >> 4);
}

// Rank of the highest card of the best straight in ranks (4 for the wheel), or 0.
inline int straightTop(uint32_t ranks)
{
    const uint32_t starts = runStarts(ranks);
    if (starts)
        return highestBit(starts) + 4;
    if ((ranks & kWheelRanks) == kWheelRanks)
        return 4;
    return 0;
}

inline int highestBit64(uint64_t bits)
{
    return 63 - __builtin_clzll(bits);
}

// The four bits of a rank in a set by ace-high value.
inline uint64_t rankNibble(int rank)
{
    return uint64_t(0xF) << (rank * 4);
}

// Each card as a bit of two 64-bit sets: by suit (16 bits a suit, bit r for rank r
// in the ace-high coding, so one shift gives a suit's ranks) and by its ace-high
// value (so the highest bits are the highest cards, the higher suit first).
struct CardBits {
    uint64_t bySuit[kCardCount];
    uint64_t byValue[kCardCount];

    constexpr CardBits()
        : bySuit {}
        , byValue {}
    {
        for (int card = 0; card < kCardCount; ++card) {
            const int rank = card / 4 == 0 ? kAceHighRank : card / 4;
            bySuit[card] = uint64_t(1) << ((card % 4) * 16 + rank);
            byValue[card] = uint64_t(1) << (rank * 4 + card % 4);
        }
    }
};
constexpr CardBits kCardBits;

// The hand as buckets: the ranks each suit holds, each rank's cards, and the ranks
// by how many cards they hold.
struct CardMap {
    uint32_t suitRanks[4];
    uint64_t byValue;
    int flushSuit; // the suit with five cards or more, -1 for none
    uint32_t anyRanks;
    uint32_t twoOrMore;
    uint32_t threeOrMore;
    uint32_t fourRanks;

    CardMap(uint64_t bySuit, uint64_t byValue);
    // The card of the highest suit of a non-empty rank, in the ace-high coding.
    int first(int rank) const { return highestBit64(byValue & rankNibble(rank)); }
};

inline CardMap::CardMap(uint64_t bySuit, uint64_t values)
    : byValue(values)
    , flushSuit(-1)
{
    // Seven cards hold at most one suit of five or more.
    const uint64_t counts = laneCounts(bySuit);
    for (int suit = 0; suit < 4; ++suit) {
        suitRanks[suit] = static_cast<uint32_t>(bySuit >> (suit * 16)) & 0xFFFFu;
        if (((counts >> (suit * 16)) & 0xFFu) >= 5)
            flushSuit = suit;
    }
    const uint32_t s0 = suitRanks[0], s1 = suitRanks[1];
    const uint32_t s2 = suitRanks[2], s3 = suitRanks[3];
    const uint32_t both01 = s0 & s1, both23 = s2 & s3;
    const uint32_t either01 = s0 | s1, either23 = s2 | s3;
    anyRanks = either01 | either23;
    twoOrMore = both01 | both23 | (either01 & either23);
    threeOrMore = (both01 & either23) | (both23 & either01);
    fourRanks = both01 & both23;
}

// One evaluation: the flush step, then the rank scan, then the selection of the five.
struct Evaluation {
    int* best;
    int type = kTexasHighCard;
    uint16_t flags = 0;

    void flushStep(const CardMap& map);
    void rankScan(const CardMap& map);
    void select(const CardMap& map);
};

void Evaluation::flushStep(const CardMap& map)
{
    if (map.flushSuit < 0)
        return;
    const int suit = map.flushSuit;
    const uint32_t ranks = map.suitRanks[suit];
    const int top = straightTop(ranks);
    if (top) {
        for (int place = 0; place < kBestCount; ++place) {
            const int rank = top - place;
            best[place] = (rank > 0 ? rank : kAceHighRank) * 4 + suit;
        }
        type = top == kAceHighRank ? kTexasRoyalFlush : kTexasStraightFlush;
        return;
    }
    if (type <= kTexasStraight) {
        uint32_t left = ranks;
        for (int place = 0; place < kBestCount; ++place) {
            const int rank = highestBit(left);
            left &= ~(1u << rank);
            best[place] = rank * 4 + suit;
        }
        type = kTexasFlush;
    }
}

void Evaluation::rankScan(const CardMap& map)
{
    // The scan runs upward and stops at the first rank of four, so only the ranks
    // below it add findings.
    uint32_t scanned = kAllRanks;
    uint16_t found = 0;
    if (map.fourRanks) {
        found |= kFlagFour;
        scanned = (1u << __builtin_ctz(map.fourRanks)) - 1;
    }
    const uint32_t threes = map.threeOrMore & ~map.fourRanks & scanned;
    if (threes)
        found |= hasTwoBits(threes) ? (kFlagThree | kFlagSecondThree) : kFlagThree;
    const uint32_t pairs = map.twoOrMore & ~map.threeOrMore & scanned;
    if (pairs)
        found |= hasTwoBits(pairs) ? (kFlagPair | kFlagSecondPair) : kFlagPair;
    const uint32_t present = map.anyRanks & scanned;
    if (runStarts(present))
        found |= kFlagRun;
    if ((present & kLowFourRanks) == kLowFourRanks && (map.anyRanks & (1u << kAceHighRank)))
        found |= kFlagWheel;
    found |= kFlagHighCard;
    flags = found;
}

void Evaluation::select(const CardMap& map)
{
    int place = 0;
    const auto start = [&](int section) {
        type = section;
        place = 0;
        for (int i = 0; i < kBestCount; ++i)
            best[i] = -1;
    };
    // The cards of a rank from the highest suit down.
    const auto putRank = [&](int rank, int cards) {
        uint64_t left = map.byValue & rankNibble(rank);
        for (; left && cards > 0; --cards) {
            const int card = highestBit64(left);
            left &= ~(uint64_t(1) << card);
            best[place++] = card;
        }
    };
    // The first card of each of the highest ranks other than those given, until
    // the five are full.
    const auto putHighest = [&](uint64_t skipped) {
        uint64_t left = map.byValue & ~skipped;
        while (left && place < kBestCount) {
            const int card = highestBit64(left);
            left &= ~rankNibble(card / 4);
            best[place++] = card;
        }
    };
    const uint16_t found = flags;
    const uint32_t exactlyTwo = map.twoOrMore & ~map.threeOrMore;
    const uint32_t exactlyThree = map.threeOrMore & ~map.fourRanks;

    // The sections run from four of a kind down, each only when its findings are
    // set, and each gives way to a higher category already found (so a flush or a
    // straight flush from the flush step is never lowered). A section that runs
    // sets its own category, which every later section gives way to, so the first
    // section whose findings are set decides: picked at once, one branch instead
    // of seven.
    int section = -1;
    if (found & kFlagFour)
        section = kTexasFourOfAKind;
    else if (((found & kFlagThree) && (found & kFlagPair)) || (found & kFlagSecondThree))
        section = kTexasFullHouse;
    else if (found & (kFlagRun | kFlagWheel))
        section = kTexasStraight;
    else if (found & kFlagThree)
        section = kTexasThreeOfAKind;
    else if (found & kFlagSecondPair)
        section = kTexasTwoPairs;
    else if (found & kFlagPair)
        section = kTexasOnePair;
    else if (found & kFlagHighCard)
        section = kTexasHighCard;
    if (section < 0 || type > section)
        return;

    start(section);
    switch (section) {
    case kTexasFourOfAKind: {
        const int rank = highestBit(map.fourRanks);
        putRank(rank, 4);
        putHighest(rankNibble(rank));
        break;
    }
    case kTexasFullHouse: {
        const int three = highestBit(exactlyThree);
        const uint32_t others = map.twoOrMore & ~(1u << three);
        putRank(three, 3);
        if (others)
            putRank(highestBit(others), 2);
        break;
    }
    case kTexasStraight: {
        const int top = straightTop(map.anyRanks);
        for (int i = 0; top && i < kBestCount; ++i) {
            const int rank = top - i;
            best[place++] = map.first(rank > 0 ? rank : kAceHighRank);
        }
        break;
    }
    case kTexasThreeOfAKind: {
        const int three = highestBit(exactlyThree);
        putRank(three, 3);
        putHighest(rankNibble(three));
        break;
    }
    case kTexasTwoPairs: {
        const int high = highestBit(exactlyTwo);
        const int low = highestBit(exactlyTwo & ~(1u << high));
        putRank(high, 2);
        putRank(low, 2);
        putHighest(rankNibble(high) | rankNibble(low));
        break;
    }
    case kTexasOnePair: {
        const int pair = highestBit(exactlyTwo);
        putRank(pair, 2);
        putHighest(rankNibble(pair));
        break;
    }
    default:
        putHighest(0);
        break;
    }
}

} // namespace

namespace texasbits {

int evaluate(const int* cards, int count, int* best)
{
    if (!cards || count < 0)
        count = 0;
    if (count > CH_TexasAlgorithm::kMaxCards)
        count = CH_TexasAlgorithm::kMaxCards;
    // The set of cards leaves out hidden ones and counts a repeated card once.
    uint64_t bySuit = 0;
    uint64_t byValue = 0;
    for (int i = 0; i < count; ++i) {
        if (isDealtCard(cards[i])) {
            bySuit |= kCardBits.bySuit[cards[i]];
            byValue |= kCardBits.byValue[cards[i]];
        }
    }
    const CardMap map(bySuit, byValue);
    Evaluation evaluation { best };
    for (int place = 0; place < kBestCount; ++place)
        best[place] = -1;
    evaluation.flushStep(map);
    evaluation.rankScan(map);
    evaluation.select(map);
    return evaluation.type;
}

} // namespace texasbits
