// The evaluator looks every hand up instead of working it out. Each value 0..63 has two
// precomputed words, and a hand is their sums, one addition a card for each:
// - its key: bits 0..15 count each suit in four bits, started at three so that a suit of five
//   or more sets its lane's top bit (one mask finds a flush); from bit 16 the sum of each card's
//   rank weight. The weights make every multiset of a given number of ranks (at most seven, at
//   most four of a rank) sum to its own value, so the sum stands for the hand's count of each
//   rank;
// - its cards: bit v for the card v, nothing for the values 52..63 that are no card, so seven
//   dealt distinct cards set seven bits and a repeat or a non-card fewer: one count checks the
//   hand.
// A hand without a flush is decided by its rank counts: the rank sum indexes a table of every
// multiset of that many ranks through a compressing offset table (row displacement: the sum's
// low bits pick a row, whose offset moves the row's columns, the sum's high bits, into slots no
// other row takes). A flush is decided by its suit's ranks alone, a direct index. Either gives
// the category and one of the few thousand best fives there are, each place as a rank and which
// of its cards (0 the highest suit) the place takes; the cards are then picked from the hand's
// bits by rank, without sorting. The tables are filled once, at the first use, from the direct
// evaluator, so both agree on every hand; hands with hidden, out-of-range or repeated values, or
// of fewer than five cards, go to the direct evaluator itself.
#include "Scenes/Game/model/CH_TexasAlgorithm.h"

#include "Scenes/Game/model/TexasBitEvaluator.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

namespace {

constexpr int kCardCount = 52;
constexpr int kRankCount = 13;
constexpr int kAceHighBase = 52;
constexpr int kBestCount = CH_TexasAlgorithm::kBestCount;
constexpr int kMaxCards = CH_TexasAlgorithm::kMaxCards;
constexpr int kFewestLookedUp = 5;

// Values 0..63 index the per-card words; 52..63 are no card.
constexpr unsigned kIndexedValues = 64;

// The weight of each rank (table coding, the ace first). Found by a greedy search: each weight
// is the smallest above the one before that keeps the sums of every multiset of n of these
// ranks apart, for each n up to seven. The ace's 0 is no loss: with n fixed, its count is the
// rest. The largest sum of seven is 7,825,759, 23 bits.
constexpr uint32_t kRankWeight[kRankCount]
    = { 0, 1, 5, 22, 98, 453, 2031, 8698, 22854, 83661, 262349, 636345, 1479181 };
constexpr int kRankSumShift = 16;
constexpr uint64_t kSuitCountStart = 0x3333;
constexpr uint64_t kFlushLanes = 0x8888;

// Bits of the rank sum that pick the row of its table, by number of cards: about six
// multisets a row, which the packing fits into one slot per multiset, or nearly.
constexpr int kRowBits[kMaxCards + 1] = { 0, 0, 0, 0, 0, 10, 12, 13 };

// A rank table's value: the category above the index of the five.
constexpr int kFiveIndexBits = 13;
constexpr uint32_t kFiveIndexMask = (1u << kFiveIndexBits) - 1;
constexpr int kFiveLimit = 1 << kFiveIndexBits;

// A card's two words side by side, so that one vector addition adds both: the key, and the
// card's bit.
typedef uint64_t CardWords __attribute__((vector_size(16)));

// One of the best fives: each place as which of its rank's cards it takes (0 the highest suit)
// times 64, plus four times the rank, which is both the shift of the rank's four bits in the
// hand's cards and the value of the rank's card of suit 0.
constexpr int kPlaceNthShift = 6;
constexpr unsigned kPlaceRankBits = (1u << kPlaceNthShift) - 1;
struct Five {
    uint8_t place[kBestCount];
    uint8_t category;
    uint8_t unused[2];
};

// Every multiset of one number of ranks, by rank sum, as a row-displacement table: row = the
// sum's low bits, column = the rest; the row's start plus the column is the multiset's slot.
struct RankTable {
    std::vector<int32_t> rowStart;
    std::vector<uint16_t> values; // category << kFiveIndexBits | index of the five
    std::vector<uint8_t> categories; // the category alone, for the lookups of the category

    bool build(int rowBits, const std::vector<uint32_t>& sums, const std::vector<uint16_t>& entries);

private:
    bool place(const std::vector<std::vector<std::pair<uint32_t, uint16_t>>>& rows,
        const std::vector<uint32_t>& order, size_t slots);
};

bool RankTable::build(int rowBits, const std::vector<uint32_t>& sums, const std::vector<uint16_t>& entries)
{
    const uint32_t rowCount = 1u << rowBits;
    std::vector<std::vector<std::pair<uint32_t, uint16_t>>> rows(rowCount);
    for (size_t i = 0; i < sums.size(); ++i)
        rows[sums[i] & (rowCount - 1)].emplace_back(sums[i] >> rowBits, entries[i]);
    for (std::vector<std::pair<uint32_t, uint16_t>>& columns : rows) {
        std::sort(columns.begin(), columns.end());
        for (size_t i = 1; i < columns.size(); ++i) {
            if (columns[i].first == columns[i - 1].first)
                return false; // two multisets with one sum
        }
    }
    // The fullest rows first.
    std::vector<uint32_t> order(rowCount);
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(
        order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return rows[a].size() > rows[b].size(); });
    // A table about a tenth larger than the multisets, grown until every row finds a place.
    for (size_t slots = sums.size() + sums.size() / 10 + 64;; slots += sums.size() / 10) {
        if (place(rows, order, slots))
            return true;
    }
}

bool RankTable::place(const std::vector<std::vector<std::pair<uint32_t, uint16_t>>>& rows,
    const std::vector<uint32_t>& order, size_t slots)
{
    // The slots taken, a bit each, so that 64 places of a row are tried at once; the bits past
    // the table are set, so that no column lands there, and reach a row's width past its end.
    size_t width = 0;
    for (const auto& columns : rows)
        width = columns.empty() ? width
                                : std::max<size_t>(width, columns.back().first - columns.front().first + 1);
    std::vector<uint64_t> taken((slots + width) / 64 + 2, 0);
    for (size_t slot = slots; slot < taken.size() * 64; ++slot)
        taken[slot / 64] |= uint64_t(1) << (slot % 64);
    const auto takenFrom = [&](size_t slot) {
        const size_t word = slot / 64, bit = slot % 64;
        return taken[word] >> bit | (taken[word + 1] << 1) << (63 - bit);
    };
    rowStart.assign(rows.size(), 0);
    values.assign(slots, 0);
    categories.assign(slots, 0);
    // Each row is tried from a place of its own (a fixed scatter, so every build is the same)
    // upward, round the table: while it is far from full, the first few tries fit.
    uint32_t scatter = 0x9E3779B9u;
    for (uint32_t row : order) {
        const std::vector<std::pair<uint32_t, uint16_t>>& columns = rows[row];
        if (columns.empty())
            break;
        scatter = scatter * 1664525u + 1013904223u;
        size_t slot = scatter % slots;
        bool found = false;
        for (size_t tried = 0; tried <= slots && !found; tried += 64) {
            uint64_t blocked = 0;
            for (size_t i = 0; i < columns.size() && ~blocked; ++i)
                blocked |= takenFrom(slot + columns[i].first - columns.front().first);
            if (~blocked) {
                slot += static_cast<size_t>(__builtin_ctzll(~blocked));
                found = true;
            } else {
                slot = slot + 64 < slots ? slot + 64 : slot + 64 - slots;
            }
        }
        if (!found)
            return false;
        for (const auto& column : columns) {
            const size_t at = slot + column.first - columns.front().first;
            taken[at / 64] |= uint64_t(1) << (at % 64);
            values[at] = column.second;
            categories[at] = static_cast<uint8_t>(column.second >> kFiveIndexBits);
        }
        rowStart[row] = static_cast<int32_t>(static_cast<int64_t>(slot) - columns.front().first);
    }
    return true;
}

struct Tables {
    // Read a card at a time: the key (rank weight and suit count) and the card's bit.
    CardWords card[kIndexedValues];
    // By place and the suits the hand holds of the place's rank: the card the place takes.
    int8_t pick[1 << 8][16];
    RankTable byCount[kMaxCards + 1]; // for 5, 6 and 7 cards
    // By the flush suit's ranks (bit 0 the ace, bit 1 the deuce .. bit 12 the king): the five,
    // whose places then take that suit.
    uint16_t flush[1 << kRankCount];
    Five fives[kFiveLimit];
    // Whether every table was filled and checked; the lookups are used only then.
    bool complete = false;

    Tables();

private:
    bool fill();
};

Tables::Tables()
    : card {}
    , pick {}
    , flush {}
    , fives {}
{
    complete = fill();
}

// The five the direct evaluator gives as places, and whether every place is a card that the
// pick gives back from the hand's bits.
bool fiveOf(const int* best, int category, uint64_t handBits, const int8_t (&pick)[1 << 8][16], Five& five)
{
    five = Five {};
    five.category = static_cast<uint8_t>(category);
    for (int place = 0; place < kBestCount; ++place) {
        const int card = best[place] >= kAceHighBase ? best[place] - kAceHighBase : best[place];
        if (card < 0 || card >= kCardCount)
            return false;
        int nth = 0;
        for (int before = 0; before < place; ++before)
            nth += five.place[before] % 64 == card / 4 * 4 ? 1 : 0;
        five.place[place] = static_cast<uint8_t>(nth << kPlaceNthShift | card / 4 * 4);
        const unsigned placed = five.place[place];
        if (pick[placed][(handBits >> (placed & kPlaceRankBits)) & 0xF] != card)
            return false;
    }
    return true;
}

bool Tables::fill()
{
    for (int value = 0; value < kCardCount; ++value) {
        card[value] = CardWords { uint64_t(kRankWeight[value / 4]) << kRankSumShift
                | uint64_t(1) << (4 * (value % 4)),
            uint64_t(1) << value };
    }
    for (unsigned placed = 0; placed < (1u << 8); ++placed) {
        const int rankCard = static_cast<int>(placed & kPlaceRankBits);
        const int nth = static_cast<int>(placed >> kPlaceNthShift);
        for (int suits = 0; suits < 16; ++suits) {
            int found = 0;
            pick[placed][suits] = -1;
            for (int suit = 3; suit >= 0 && rankCard % 4 == 0 && rankCard < kCardCount; --suit) {
                if ((suits & (1 << suit)) && found++ == nth)
                    pick[placed][suits] = static_cast<int8_t>(rankCard + suit);
            }
        }
    }

    std::map<uint64_t, uint16_t> fiveIndex;
    const auto indexOf = [&](const Five& five) -> int {
        uint64_t packed = five.category;
        for (int place = 0; place < kBestCount; ++place)
            packed = packed << 8 | five.place[place];
        const auto found = fiveIndex.find(packed);
        if (found != fiveIndex.end())
            return found->second;
        const int index = static_cast<int>(fiveIndex.size());
        if (index >= kFiveLimit)
            return -1;
        fives[index] = five;
        fiveIndex.emplace(packed, static_cast<uint16_t>(index));
        return index;
    };

    // Every multiset of five to seven ranks, at most four of a rank, dealt to the suits in
    // turn so that no suit holds five.
    std::vector<uint32_t> sums[kMaxCards + 1];
    std::vector<uint16_t> entries[kMaxCards + 1];
    int counts[kRankCount] = {};
    bool right = true;
    const auto visit = [&](auto&& self, int rank, int total) -> void {
        if (rank == kRankCount) {
            if (total < kFewestLookedUp)
                return;
            int cards[kMaxCards];
            int dealt = 0;
            uint64_t key = 0, bits = 0;
            for (int r = 0; r < kRankCount; ++r) {
                for (int n = 0; n < counts[r]; ++n, ++dealt) {
                    cards[dealt] = r * 4 + dealt % 4;
                    key += card[cards[dealt]][0];
                    bits |= card[cards[dealt]][1];
                }
            }
            int best[kBestCount];
            const int category = texasbits::evaluate(cards, total, best);
            Five five;
            const int index = fiveOf(best, category, bits, pick, five) ? indexOf(five) : -1;
            right = right && index >= 0 && category < 8;
            sums[total].push_back(static_cast<uint32_t>(key >> kRankSumShift));
            entries[total].push_back(
                static_cast<uint16_t>(category << kFiveIndexBits | (index & kFiveIndexMask)));
            return;
        }
        for (int n = 0; n <= 4 && total + n <= kMaxCards; ++n) {
            counts[rank] = n;
            self(self, rank + 1, total + n);
        }
        counts[rank] = 0;
    };
    visit(visit, 0, 0);
    for (int count = kFewestLookedUp; count <= kMaxCards && right; ++count)
        right = byCount[count].build(kRowBits[count], sums[count], entries[count]);

    // Suits of five to seven cards; the rest are never looked up.
    for (uint32_t ranks = 0; ranks < (1u << kRankCount) && right; ++ranks) {
        int cards[kRankCount];
        int count = 0;
        uint64_t bits = 0;
        for (int rank = 0; rank < kRankCount; ++rank) {
            if (ranks & (1u << rank)) {
                cards[count++] = rank * 4;
                bits |= card[rank * 4][1];
            }
        }
        if (count < kFewestLookedUp || count > kMaxCards)
            continue;
        int best[kBestCount];
        const int category = texasbits::evaluate(cards, count, best);
        Five five;
        const int index = fiveOf(best, category, bits, pick, five) ? indexOf(five) : -1;
        right = index >= 0;
        flush[ranks] = static_cast<uint16_t>(index);
    }
    return right;
}

// The number of set bits. Before x86-64-v2 the processor may lack the instruction, so there
// the compiler is not allowed it; the lookups are then used only on a processor that has it,
// checked once (processorCountsBits).
inline int countBits(uint64_t bits)
{
#if defined(__x86_64__) && !defined(__POPCNT__)
    uint64_t count;
    asm("popcnt %1, %0" : "=r"(count) : "rm"(bits) : "cc");
    return static_cast<int>(count);
#else
    return __builtin_popcountll(bits);
#endif
}

bool processorCountsBits()
{
#if defined(__x86_64__) && !defined(__POPCNT__)
    return __builtin_cpu_supports("popcnt");
#else
    return true;
#endif
}

// Set once the tables are built, checked and usable here; until then (and for good where they
// are not) every hand goes to the direct evaluator.
std::atomic<const Tables*> lookupTables { nullptr };

const Tables* prepareTables()
{
    // Never freed: a hand evaluated while the program ends still finds them.
    static const Tables* const built = new Tables;
    if (built->complete && processorCountsBits()) {
        lookupTables.store(built, std::memory_order_release);
        return built;
    }
    return nullptr;
}

// A hand as the lookups take it: the sums of its cards' two words.
struct Hand {
    uint64_t key;
    uint64_t bits;
};

// Count values that are all dealt and distinct, summed; false for any other. The values are
// checked first, all at once, so that no words are read for a value past the table.
template <int Count> inline bool sumCards(const Tables& tables, const int* cards, Hand& hand)
{
    // Two values a word: every one is below 64 when no bit above its six low ones is set.
    uint64_t joined = Count % 2 ? static_cast<unsigned>(cards[Count - 1]) : 0;
    for (int i = 0; i + 1 < Count; i += 2) {
        uint64_t pair;
        std::memcpy(&pair, cards + i, sizeof pair);
        joined |= pair;
    }
    if (joined & ~(uint64_t(kIndexedValues - 1) << 32 | (kIndexedValues - 1)))
        return false;
    CardWords sum = { kSuitCountStart, 0 };
    for (int i = 0; i < Count; ++i)
        sum += tables.card[static_cast<unsigned>(cards[i])];
    hand.key = sum[0];
    hand.bits = sum[1];
    return countBits(hand.bits) == Count;
}

// The slot of a hand's rank sum in its table.
template <int Count> inline uint32_t rankSlot(const RankTable& table, uint64_t key)
{
    constexpr int rowBits = kRowBits[Count];
    const uint32_t rankSum = static_cast<uint32_t>(key >> kRankSumShift);
    return (rankSum >> rowBits) + static_cast<uint32_t>(table.rowStart[rankSum & ((1u << rowBits) - 1)]);
}

inline int flushSuit(uint64_t key)
{
    return __builtin_ctzll(key & kFlushLanes) / 4;
}

// The suit's ranks, bit 0 the ace: every fourth bit of the hand's bits gathered, the gaps
// closed in halves.
inline uint32_t suitRanks(uint64_t bits, int suit)
{
    bits = (bits >> suit) & 0x0001111111111111ull;
    bits = (bits | bits >> 3) & 0x0303030303030303ull;
    bits = (bits | bits >> 6) & 0x000F000F000F000Full;
    bits = (bits | bits >> 12) & 0x000000FF000000FFull;
    return static_cast<uint32_t>(bits | bits >> 24) & 0x1FFFu;
}

// A flush is rare (one hand in thirty of seven cards): apart, so that the usual road is short.
__attribute__((noinline)) int flushCategory(const Tables& tables, const Hand& hand)
{
    return tables.fives[tables.flush[suitRanks(hand.bits, flushSuit(hand.key))]].category;
}

template <int Count> inline int categoryOf(const Tables& tables, const Hand& hand)
{
    if (hand.key & kFlushLanes)
        return flushCategory(tables, hand);
    const RankTable& table = tables.byCount[Count];
    return table.categories[rankSlot<Count>(table, hand.key)];
}

template <int Count> inline int bestOf(const Tables& tables, const Hand& hand, int* best)
{
    if (hand.key & kFlushLanes) {
        const int suit = flushSuit(hand.key);
        const Five& five = tables.fives[tables.flush[suitRanks(hand.bits, suit)]];
        for (int place = 0; place < kBestCount; ++place)
            best[place] = five.place[place] + suit;
        return five.category;
    }
    const RankTable& table = tables.byCount[Count];
    const Five& five = tables.fives[table.values[rankSlot<Count>(table, hand.key)] & kFiveIndexMask];
    for (int place = 0; place < kBestCount; ++place) {
        const unsigned placed = five.place[place];
        best[place] = tables.pick[placed][(hand.bits >> (placed & kPlaceRankBits)) & 0xF];
    }
    return five.category;
}

// Pre-flop only a pocket pair counts; a hidden card pairs with nothing.
inline int pairOfTwo(const int* cards)
{
    const int a = cards[0];
    const int b = cards[1];
    return a >= 0 && a < kCardCount && b >= 0 && b < kCardCount && a != b && a / 4 == b / 4 ? kTexasOnePair
                                                                                            : kTexasHighCard;
}

int directBest(const int* cards, int count, int* best)
{
    int found[kBestCount];
    const int category = texasbits::evaluate(cards, count, found);
    CH_TexasAlgorithm::card_a_to_min(found, kBestCount);
    std::copy(found, found + kBestCount, best);
    return category;
}

// Five or six cards, and whatever the seven-card lookups do not take, apart so that the
// seven-card road keeps its registers. The first call builds the tables.
__attribute__((noinline)) int bestOfOthers(const int* cards, int count, int* best)
{
    const Tables* tables = lookupTables.load(std::memory_order_acquire);
    if (!tables)
        tables = prepareTables();
    Hand hand;
    if (tables && cards) {
        if (count >= kMaxCards && sumCards<kMaxCards>(*tables, cards, hand))
            return bestOf<kMaxCards>(*tables, hand, best);
        if (count == 6 && sumCards<6>(*tables, cards, hand))
            return bestOf<6>(*tables, hand, best);
        if (count == 5 && sumCards<5>(*tables, cards, hand))
            return bestOf<5>(*tables, hand, best);
    }
    return directBest(cards, count, best);
}

__attribute__((noinline)) int categoryOfOthers(const int* cards, int count)
{
    if (cards && count == 2)
        return pairOfTwo(cards);
    const Tables* tables = lookupTables.load(std::memory_order_acquire);
    if (!tables)
        tables = prepareTables();
    Hand hand;
    if (tables && cards) {
        if (count >= kMaxCards && sumCards<kMaxCards>(*tables, cards, hand))
            return categoryOf<kMaxCards>(*tables, hand);
        if (count == 6 && sumCards<6>(*tables, cards, hand))
            return categoryOf<6>(*tables, hand);
        if (count == 5 && sumCards<5>(*tables, cards, hand))
            return categoryOf<5>(*tables, hand);
    }
    int unused[kBestCount];
    return texasbits::evaluate(cards, count, unused);
}

} // namespace

int CH_TexasAlgorithm::calc_best_texas_card(const int* cards, int count)
{
    if (count >= kMaxCards && cards) {
        const Tables* tables = lookupTables.load(std::memory_order_acquire);
        Hand hand;
        if (tables && sumCards<kMaxCards>(*tables, cards, hand)) {
            card_type = bestOf<kMaxCards>(*tables, hand, best_cards);
            return card_type;
        }
    }
    if (cards && count == 2)
        return pairOfTwo(cards);
    card_type = bestOfOthers(cards, count, best_cards);
    return card_type;
}

int CH_TexasAlgorithm::card_compare(const int* cardsA, int typeA, const int* cardsB, int typeB)
{
    if (typeA != typeB)
        return typeA > typeB ? 1 : -1;
    if (!cardsA || !cardsB)
        return 0;
    // Rank in the ace-high coding, 0 for a value that is no card in either coding.
    const auto compareRank = [](int card) {
        if (card >= 0 && card < 4)
            return kRankCount;
        if (card >= 4 && card < kAceHighBase + 4)
            return card / 4;
        return 0;
    };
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
    if (count >= kMaxCards && cards) {
        const Tables* tables = lookupTables.load(std::memory_order_acquire);
        Hand hand;
        if (tables && sumCards<kMaxCards>(*tables, cards, hand))
            return categoryOf<kMaxCards>(*tables, hand);
    }
    return categoryOfOthers(cards, count);
}

int evaluateBestHand(int* cards)
{
    if (!cards)
        return kTexasHighCard;
    // Straight over the array: the seven values are all read before the first of the five is
    // written.
    const Tables* tables = lookupTables.load(std::memory_order_acquire);
    Hand hand;
    if (tables && sumCards<kMaxCards>(*tables, cards, hand))
        return bestOf<kMaxCards>(*tables, hand, cards);
    int best[kBestCount];
    const int category = bestOfOthers(cards, kMaxCards, best);
    std::copy(best, best + kBestCount, cards);
    return category;
}
