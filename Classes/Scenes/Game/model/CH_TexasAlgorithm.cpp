// The evaluator looks every hand up instead of working it out. A hand without a flush
// is decided by how many cards of each rank it holds: those counts, three bits a rank,
// are summed from one number per card and looked up in a perfect hash table of every
// such multiset. A flush is decided by its suit's ranks alone, a direct index. Each
// entry holds the category and the ranks of the best five in order; the cards
// themselves are then the highest suits of those ranks not yet taken. The tables are
// filled once, from the direct evaluator, so both agree on every hand. Seven dealt
// distinct cards, the showdown's hand, take a path without a branch a card: any hidden,
// out-of-range or repeated value sends the hand to the general one.
#include "Scenes/Game/model/CH_TexasAlgorithm.h"

#include "Scenes/Game/model/TexasBitEvaluator.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int kCardCount = 52;
constexpr int kAceHighRank = 13;
constexpr int kAceHighBase = 52;

// An entry: the ranks of the best five (1 deuce .. 13 ace, 0 for an empty place),
// four bits each from the first place up, and the category above them.
constexpr int kEntryTypeShift = 20;
// A place of the picks that no card fills.
constexpr uint32_t kNoRank = 15;

// The number of a card: its rank counted in three bits (deuce lowest, so the sum of
// seven cards is the hand's count of each rank) and its suit counted in four bits from
// bit 48 (so one addition shows a suit of five).
constexpr int kSuitCountShift = 48;
constexpr uint64_t kRankCountMask = (uint64_t(1) << 39) - 1;
// Adding three to each suit's count sets the lane's top bit exactly at five or more
// (seven cards never carry out of a lane).
constexpr uint64_t kFlushBias = 0x3333;
constexpr uint64_t kFlushBits = 0x8888;
// The cards of suit 0 in the card mask (one bit a card, by value).
constexpr uint64_t kSuitZeroCards = 0x0001111111111111ull;
// Values 0..63 index the per-card tables; 52..63 are no card and carry this bit in the
// card mask, so that one test of the mask finds them.
constexpr int kIndexedValues = 64;
constexpr uint64_t kNoCardBit = uint64_t(1) << kCardCount;

// Rank in the ace-high coding, 0 for a value that is no card in either coding.
inline int compareRank(int card)
{
    if (card >= 0 && card < 4)
        return kAceHighRank;
    if (card >= 4 && card < kAceHighBase + 4)
        return card / 4;
    return 0;
}

// The nth highest suit of a rank's cards, by n times 16 plus the mask of its suits.
struct SuitsOfRank {
    uint8_t nth[4 * 16];

    constexpr SuitsOfRank()
        : nth {}
    {
        for (int suits = 0; suits < 16; ++suits) {
            int found = 0;
            for (int suit = 3; suit >= 0; --suit) {
                if (suits & (1 << suit))
                    nth[16 * found++ + suits] = static_cast<uint8_t>(suit);
            }
        }
    }
};
constexpr SuitsOfRank kSuitsOfRank;

struct CardNumbers {
    uint64_t number[kIndexedValues];
    uint64_t bit[kIndexedValues];

    constexpr CardNumbers()
        : number {}
        , bit {}
    {
        for (int card = 0; card < kIndexedValues; ++card) {
            if (card >= kCardCount) {
                bit[card] = kNoCardBit;
                continue;
            }
            const int rank = card / 4 == 0 ? kAceHighRank : card / 4;
            number[card]
                = (uint64_t(1) << (3 * (rank - 1))) | (uint64_t(1) << (kSuitCountShift + 4 * (card % 4)));
            bit[card] = uint64_t(1) << card;
        }
    }
};
constexpr CardNumbers kCardNumbers;

// The picks of a hand's five in one word: from bit 0 four bits a place, the place's rank
// in the table's coding (kNoRank for none); from bit 20 two bits for each place after
// the first, which card of that rank it takes (0 the highest suit; the first place
// always takes the highest); the category from bit 28. So each place is picked on its
// own, without waiting for the one before.
constexpr int kPickNthShift = 20;
constexpr int kPickTypeShift = 28;

// A perfect hash of a fixed set of rank counts: a multiply spreads the key, its top
// bits pick a bucket, whose displacement moves the key's slot to one no other key
// holds (hash and displace). Built once; a lookup is a multiply, two loads and an xor.
class RankTable {
public:
    void build(const std::vector<uint64_t>& keys, const std::vector<uint32_t>& entries);

    uint32_t slot(uint64_t key) const
    {
        const uint64_t spread = key * multiplier;
        return (static_cast<uint32_t>(spread >> 32) ^ displacement[spread >> bucketShift]) & slotMask;
    }
    int category(uint64_t key) const { return categories[slot(key)]; }
    uint32_t picks(uint64_t key) const { return entries[slot(key)]; }

private:
    bool tryMultiplier(const std::vector<uint64_t>& keys, const std::vector<uint32_t>& values);

    uint64_t multiplier = 0;
    int bucketShift = 64;
    uint32_t slotMask = 0;
    std::vector<uint16_t> displacement;
    // The category alone, for the lookups of the category: a quarter of the size.
    std::vector<uint8_t> categories;
    std::vector<uint32_t> entries; // the picks
};

void RankTable::build(const std::vector<uint64_t>& keys, const std::vector<uint32_t>& values)
{
    // About three keys a bucket and a table a fifth empty or more: the seven cards'
    // 49,205 rank counts fit 65,536 slots, whose categories take 64 KB.
    int slotBits = 1;
    while ((size_t(1) << slotBits) * 4 < keys.size() * 5)
        ++slotBits;
    const int bucketBits = std::max(1, slotBits - 2);
    slotMask = (uint32_t(1) << slotBits) - 1;
    bucketShift = 64 - bucketBits;
    // A fixed sequence of odd multipliers, so that every run builds the same table.
    uint64_t seed = 0x9E3779B97F4A7C15ull;
    for (;;) {
        seed += 0x9E3779B97F4A7C15ull;
        uint64_t mixed = seed;
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ull;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBull;
        multiplier = (mixed ^ (mixed >> 31)) | 1;
        if (tryMultiplier(keys, values))
            return;
    }
}

bool RankTable::tryMultiplier(const std::vector<uint64_t>& keys, const std::vector<uint32_t>& values)
{
    const size_t bucketCount = size_t(1) << (64 - bucketShift);
    std::vector<std::vector<uint32_t>> buckets(bucketCount);
    for (uint32_t i = 0; i < keys.size(); ++i)
        buckets[(keys[i] * multiplier) >> bucketShift].push_back(i);
    std::vector<uint32_t> order(bucketCount);
    for (uint32_t i = 0; i < bucketCount; ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
        [&](uint32_t a, uint32_t b) { return buckets[a].size() > buckets[b].size(); });

    displacement.assign(bucketCount, 0);
    std::vector<bool> taken(size_t(slotMask) + 1, false);
    std::vector<uint32_t> bases;
    for (uint32_t bucket : order) {
        const std::vector<uint32_t>& members = buckets[bucket];
        if (members.empty())
            break;
        bases.clear();
        for (uint32_t i : members)
            bases.push_back(static_cast<uint32_t>((keys[i] * multiplier) >> 32) & slotMask);
        bool placed = false;
        for (uint32_t shift = 0; shift <= slotMask && !placed; ++shift) {
            placed = true;
            for (size_t m = 0; m < bases.size() && placed; ++m) {
                const uint32_t at = bases[m] ^ shift;
                placed = !taken[at] && std::count(bases.begin(), bases.begin() + m, bases[m]) == 0;
            }
            if (placed) {
                for (uint32_t base : bases)
                    taken[base ^ shift] = true;
                displacement[bucket] = static_cast<uint16_t>(shift);
            }
        }
        if (!placed)
            return false; // two keys of the bucket share a slot: another multiplier
    }
    categories.assign(size_t(slotMask) + 1, 0);
    entries.assign(size_t(slotMask) + 1, 0);
    for (uint32_t i = 0; i < keys.size(); ++i) {
        const uint32_t value = values[i];
        uint32_t picked = (value >> kEntryTypeShift) << kPickTypeShift;
        for (int place = 0; place < CH_TexasAlgorithm::kBestCount; ++place) {
            const uint32_t rank = (value >> (4 * place)) & 0xF;
            uint32_t nth = 0; // an empty place takes nothing
            for (int before = 0; before < place && rank != 0; ++before)
                nth += ((value >> (4 * before)) & 0xF) == rank ? 1 : 0;
            picked |= (rank == 0 ? kNoRank : rank == kAceHighRank ? 0 : rank) << (4 * place);
            if (place > 0)
                picked |= nth << (kPickNthShift + 2 * (place - 1));
        }
        const uint32_t at = slot(keys[i]);
        entries[at] = picked;
        categories[at] = static_cast<uint8_t>(value >> kEntryTypeShift);
    }
    return true;
}

// The entry of a hand as the direct evaluator sees it.
uint32_t entryOf(const int* cards, int count)
{
    int best[CH_TexasAlgorithm::kBestCount];
    const int type = texasbits::evaluate(cards, count, best);
    uint32_t entry = static_cast<uint32_t>(type) << kEntryTypeShift;
    for (int place = 0; place < CH_TexasAlgorithm::kBestCount; ++place) {
        if (best[place] >= 0)
            entry |= static_cast<uint32_t>(best[place] / 4) << (4 * place);
    }
    return entry;
}

struct Tables {
    RankTable sevenCards; // every hand of seven distinct cards without a flush
    RankTable fewerCards; // hands of none to six cards
    // By the suit's ranks in the table's coding: bit 0 the ace, bit 1 the deuce .. bit 12
    // the king.
    uint32_t flush[1 << kAceHighRank];
    uint8_t flushCategory[1 << kAceHighRank];

    Tables();
};

Tables::Tables()
{
    // Every multiset of ranks of at most seven cards and at most four of a rank, dealt
    // to the suits in turn so that no suit holds five.
    std::vector<uint64_t> keys[2];
    std::vector<uint32_t> values[2];
    int counts[kAceHighRank] = {};
    int cards[CH_TexasAlgorithm::kMaxCards];
    const auto visit = [&](auto&& self, int rank, int total) -> void {
        if (rank == kAceHighRank) {
            int dealt = 0;
            uint64_t key = 0;
            for (int r = 0; r < kAceHighRank; ++r) {
                for (int n = 0; n < counts[r]; ++n, ++dealt) {
                    const int tableRank = r + 1 == kAceHighRank ? 0 : r + 1;
                    cards[dealt] = tableRank * 4 + dealt % 4;
                    key += kCardNumbers.number[cards[dealt]];
                }
            }
            const int which = total == CH_TexasAlgorithm::kMaxCards ? 0 : 1;
            keys[which].push_back(key & kRankCountMask);
            values[which].push_back(entryOf(cards, total));
            return;
        }
        for (int n = 0; n <= 4 && total + n <= CH_TexasAlgorithm::kMaxCards; ++n) {
            counts[rank] = n;
            self(self, rank + 1, total + n);
        }
        counts[rank] = 0;
    };
    visit(visit, 0, 0);
    sevenCards.build(keys[0], values[0]);
    fewerCards.build(keys[1], values[1]);

    // Suits of five to seven cards; the rest are never looked up.
    for (uint32_t ranks = 0; ranks < (1u << kAceHighRank); ++ranks) {
        int count = 0;
        for (int tableRank = 0; tableRank < kAceHighRank; ++tableRank) {
            if (ranks & (1u << tableRank))
                cards[count++ % CH_TexasAlgorithm::kMaxCards] = tableRank * 4;
        }
        flush[ranks] = count >= 5 && count <= CH_TexasAlgorithm::kMaxCards ? entryOf(cards, count) : 0;
        flushCategory[ranks] = static_cast<uint8_t>(flush[ranks] >> kEntryTypeShift);
    }
}

const Tables& tables()
{
    static const Tables built;
    return built;
}

// A hand as the lookups take it: the sum of its cards' numbers, the mask of its cards
// and how many there are.
struct Hand {
    uint64_t sum = 0;
    uint64_t cards = 0;
    int count = 0;
};

template <int Count> inline void collectCards(const int* cards, Hand& hand)
{
    // Hidden and out-of-range values are left out; a repeated card counts once.
    for (int i = 0; i < Count; ++i) {
        const int card = cards[i];
        if (static_cast<unsigned>(card) >= static_cast<unsigned>(kCardCount))
            continue;
        const uint64_t bit = uint64_t(1) << card;
        if (hand.cards & bit)
            continue;
        hand.cards |= bit;
        hand.sum += kCardNumbers.number[card];
        ++hand.count;
    }
}

inline Hand collect(const int* cards, int count)
{
    Hand hand;
    if (!cards || count < 0)
        return hand;
    // Seven, the showdown's count, unrolled.
    switch (count) {
    case 0:
        break;
    case 1:
        collectCards<1>(cards, hand);
        break;
    case 2:
        collectCards<2>(cards, hand);
        break;
    case 3:
        collectCards<3>(cards, hand);
        break;
    case 4:
        collectCards<4>(cards, hand);
        break;
    case 5:
        collectCards<5>(cards, hand);
        break;
    case 6:
        collectCards<6>(cards, hand);
        break;
    default:
        collectCards<CH_TexasAlgorithm::kMaxCards>(cards, hand);
        break;
    }
    return hand;
}

// The suit holding five cards or more, -1 for none.
inline int flushSuit(const Hand& hand)
{
    const uint64_t lanes = ((hand.sum >> kSuitCountShift) + kFlushBias) & kFlushBits;
    return lanes ? __builtin_ctzll(lanes) / 4 : -1;
}

// The suit's ranks in the table's coding, bit 0 the ace: every fourth bit of the card
// mask gathered, the gaps closed in halves.
inline uint32_t suitRanks(uint64_t cards, int suit)
{
    uint64_t bits = (cards >> suit) & kSuitZeroCards;
    bits = (bits | bits >> 3) & 0x0303030303030303ull;
    bits = (bits | bits >> 6) & 0x000F000F000F000Full;
    bits = (bits | bits >> 12) & 0x000000FF000000FFull;
    return static_cast<uint32_t>(bits | bits >> 24) & 0x1FFFu;
}

// Seven values that are all dealt and distinct, as the lookups take them; false for any
// other seven. Each card is a load and an addition, with one test for the hand.
inline bool collectSeven(const int* cards, Hand& hand)
{
    const uint64_t* bit = kCardNumbers.bit;
    const uint64_t* number = kCardNumbers.number;
    unsigned values = 0;
    uint64_t sum = 0, added = 0, joined = 0;
    for (int i = 0; i < CH_TexasAlgorithm::kMaxCards; ++i) {
        // Negative values are large unsigned ones; any value past 63 shows in the
        // union of the values, checked once for the hand.
        const unsigned value = static_cast<unsigned>(cards[i]);
        values |= value;
        const unsigned at = value & (kIndexedValues - 1);
        sum += number[at];
        added += bit[at];
        joined |= bit[at];
    }
    // The sums are made here, card by card, not after the test: held back they would
    // keep fourteen loaded numbers in registers.
#if defined(__x86_64__) || defined(__aarch64__)
    asm("" : "+r"(sum), "+r"(added), "+r"(joined));
#endif
    hand.sum = sum;
    hand.cards = joined;
    hand.count = CH_TexasAlgorithm::kMaxCards;
    // A repeated bit carries, so the sum of the bits differs from their union.
    return values < static_cast<unsigned>(kIndexedValues) && added == joined && !(joined & kNoCardBit);
}

inline const RankTable& rankTableFor(const Tables& all, const Hand& hand)
{
    return hand.count == CH_TexasAlgorithm::kMaxCards ? all.sevenCards : all.fewerCards;
}

// The category and the best five (table coding) of a collected hand.
inline int bestOf(const Tables& all, const Hand& hand, bool seven, int* best)
{
    const int suit = flushSuit(hand);
    if (suit >= 0) {
        const uint32_t entry = all.flush[suitRanks(hand.cards, suit)];
        for (int place = 0; place < CH_TexasAlgorithm::kBestCount; ++place) {
            const int rank = static_cast<int>((entry >> (4 * place)) & 0xF);
            best[place] = (rank == kAceHighRank ? 0 : rank * 4) + suit;
        }
        return static_cast<int>(entry >> kEntryTypeShift);
    }

    // Each place takes the nth highest suit the hand holds of its rank; the mask gives
    // the suits of rank r in its nibble r.
    const uint64_t key = hand.sum & kRankCountMask;
    const uint32_t picks = seven ? all.sevenCards.picks(key) : rankTableFor(all, hand).picks(key);
    for (int place = 0; place < CH_TexasAlgorithm::kBestCount; ++place) {
        const uint32_t rank = (picks >> (4 * place)) & 0xFu;
        const uint32_t nth = place == 0 ? 0 : (picks >> (kPickNthShift + 2 * (place - 1))) & 3u;
        const uint32_t suits = static_cast<uint32_t>(hand.cards >> ((4 * rank) & 63)) & 0xFu;
        const int card = static_cast<int>(4 * rank + kSuitsOfRank.nth[16 * nth + suits]);
        // Seven cards fill every place.
        best[place] = seven || rank != kNoRank ? card : -1;
    }
    return static_cast<int>(picks >> kPickTypeShift);
}

inline int categoryOf(const Tables& all, const Hand& hand, bool seven)
{
    const int suit = flushSuit(hand);
    if (suit >= 0)
        return all.flushCategory[suitRanks(hand.cards, suit)];
    const uint64_t key = hand.sum & kRankCountMask;
    return seven ? all.sevenCards.category(key) : rankTableFor(all, hand).category(key);
}

// Hands with hidden, out-of-range or repeated values and hands of fewer cards, apart
// so that the seven-card path keeps its registers.
__attribute__((noinline)) int bestOfAny(const int* cards, int count, int* best)
{
    return bestOf(tables(), collect(cards, count), false, best);
}

// Pre-flop only a pocket pair counts; a hidden card pairs with nothing.
inline int pairOfTwo(const int* cards)
{
    const int a = cards[0];
    const int b = cards[1];
    return a >= 0 && a < kCardCount && b >= 0 && b < kCardCount && a != b && a / 4 == b / 4 ? kTexasOnePair
                                                                                            : kTexasHighCard;
}

__attribute__((noinline)) int categoryOfAny(const int* cards, int count)
{
    if (cards && count == 2)
        return pairOfTwo(cards);
    return categoryOf(tables(), collect(cards, count), false);
}

} // namespace

int CH_TexasAlgorithm::calc_best_texas_card(const int* cards, int count)
{
    if (cards && count == 2)
        return pairOfTwo(cards);
    if (cards && count >= kMaxCards) {
        // The tables first, so that their build at the first use comes before the
        // cards are held in registers.
        const Tables& all = tables();
        Hand hand;
        if (collectSeven(cards, hand)) {
            card_type = bestOf(all, hand, true, best_cards);
            return card_type;
        }
    }
    card_type = bestOfAny(cards, count, best_cards);
    return card_type;
}

int CH_TexasAlgorithm::card_compare(const int* cardsA, int typeA, const int* cardsB, int typeB)
{
    if (typeA != typeB)
        return typeA > typeB ? 1 : -1;
    if (!cardsA || !cardsB)
        return 0;
    for (int i = 0; i < kBestCount; ++i) {
        const int rankA = compareRank(cardsA[i]);
        const int rankB = compareRank(cardsB[i]);
        if (rankA != rankB)
            return rankA > rankB ? 1 : -1;
    }
    return 0;
}

bool CH_TexasAlgorithm::greater_flush_first(int a, int b)
{
    if (a % 4 == b % 4)
        return a > b;
    return a % 4 > b % 4;
}

void CH_TexasAlgorithm::card_a_to_max(int* cards, int count)
{
    for (int i = 0; cards && i < count; ++i) {
        if (cards[i] >= 0 && cards[i] < 4)
            cards[i] += kAceHighBase;
    }
}

void CH_TexasAlgorithm::card_a_to_min(int* cards, int count)
{
    for (int i = 0; cards && i < count; ++i) {
        if (cards[i] >= kAceHighBase && cards[i] < kAceHighBase + 4)
            cards[i] -= kAceHighBase;
    }
}

int evaluateHandType(const int* cards, int count)
{
    // The category alone: one lookup, no five picked.
    if (cards && count >= CH_TexasAlgorithm::kMaxCards) {
        const Tables& all = tables();
        Hand hand;
        if (collectSeven(cards, hand))
            return categoryOf(all, hand, true);
    }
    return categoryOfAny(cards, count);
}

int evaluateBestHand(int* cards)
{
    if (!cards)
        return kTexasHighCard;
    CH_TexasAlgorithm algorithm;
    algorithm.calc_best_texas_card(cards, CH_TexasAlgorithm::kMaxCards);
    algorithm.get_best_texas_card(cards);
    return algorithm.get_best_card_type();
}
