// The evaluator looks every hand up instead of working it out. Each value 0..63 has two
// precomputed words, and a hand is their sums, one vector addition a card (TexasHandLookup.h):
// - its key: from bit 0 the sum of each card's rank weight; from bit 48 four bits a suit that
//   count its cards, started at three so that five or more sets the lane's top bit (one mask
//   finds a flush). The weights make every multiset of a given number of ranks (at most seven,
//   at most four of a rank) sum to its own value, so the rank sum stands for the hand's count
//   of each rank;
// - its bits: 1 << v for the card v, nothing for the values 52..63 that are no card, so seven
//   dealt distinct cards set seven bits and a repeat or a non-card fewer: one count checks the
//   hand, after one mask has checked that every value indexes the words.
// A hand without a flush is decided by its rank counts: the rank sum indexes a table of every
// multiset of that many ranks through a compressing offset table (row displacement: the sum's
// low bits pick a row, whose start moves the row's columns, the sum's high bits, into slots no
// other row takes). A flush is decided by its suit's ranks alone, a direct index. Either gives
// the category and one of the few thousand best fives there are, each place as a rank and which
// of its cards (0 the highest suit) the place takes; the cards are then picked from the hand's
// bits by rank, without sorting. Where the processor deposits bits quickly, a seven-card five
// is read instead as the places of its cards among the hand's seven in value order (which the
// rank counts alone decide), each card one deposit into the hand's bits. The tables are filled
// once, at the first use, from the direct evaluator, so both agree on every hand; hands with
// hidden, out-of-range or repeated values, or of fewer than five cards, go to the direct
// evaluator itself. The seven-card roads
// (CH_TexasAlgorithm::calc_best_texas_card, evaluateHandType, evaluateBestHand) are inline in
// TexasHandLookup.h; everything else, and the tables, are here.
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

namespace texaslookup {

std::atomic<const Lookup*> readyLookup { nullptr };
std::atomic<const Lookup*> depositingLookup { nullptr };

} // namespace texaslookup

namespace {

using texaslookup::CardWords;
using texaslookup::Five;
using texaslookup::kFlushLanes;
using texaslookup::kPlaceRankBits;
using texaslookup::kSuitCountShift;
using texaslookup::kSuitCountStart;

constexpr int kCardCount = 52;
constexpr int kRankCount = 13;
static_assert(texaslookup::kFlushRankBits == kRankCount, "the flush tables are by ranks");
constexpr int kAceHighBase = 52;
constexpr int kBestCount = CH_TexasAlgorithm::kBestCount;
constexpr int kMaxCards = CH_TexasAlgorithm::kMaxCards;
constexpr int kFewestLookedUp = 5;
constexpr int kIndexedValues = 64;

// The weight of each rank (table coding, the ace first). Found by a greedy search: each weight
// is the smallest above the one before that keeps the sums of every multiset of n of these
// ranks apart, for each n up to seven. The ace's 0 is no loss: with n fixed, its count is the
// rest. The largest sum of seven is 7,825,759, 23 bits.
constexpr uint32_t kRankWeight[kRankCount]
    = { 0, 1, 5, 22, 98, 453, 2031, 8698, 22854, 83661, 262349, 636345, 1479181 };

// Bits of the rank sum that pick the row of its table, by number of cards: about six multisets
// a row, which the packing fits into little more than a slot a multiset.
constexpr int kRowBits[kMaxCards + 1] = { 0, 0, 0, 0, 0, 10, 12, texaslookup::kSevenRowBits };

// Enough for every best five: about seven and a half thousand.
constexpr int kFiveLimit = texaslookup::kFiveRoom;

// Every multiset of one number of ranks, by rank sum, as a row-displacement table: row = the
// sum's low bits, column = the rest; the row's start plus the column is the multiset's slot.
struct RankTable {
    std::vector<int32_t> rowStart;
    std::vector<uint8_t> category; // by slot
    std::vector<uint16_t> five; // by slot: the index of the five

    // Each entry is the category above the index of the five (16 bits).
    bool build(int rowBits, const std::vector<uint32_t>& sums, const std::vector<uint32_t>& entries);

private:
    using Row = std::vector<std::pair<uint32_t, uint32_t>>; // column, entry
    bool place(const std::vector<Row>& rows, const std::vector<uint32_t>& order, size_t slots);
};

bool RankTable::build(int rowBits, const std::vector<uint32_t>& sums, const std::vector<uint32_t>& entries)
{
    const uint32_t rowCount = 1u << rowBits;
    std::vector<Row> rows(rowCount);
    for (size_t i = 0; i < sums.size(); ++i)
        rows[sums[i] & (rowCount - 1)].emplace_back(sums[i] >> rowBits, entries[i]);
    for (Row& columns : rows) {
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

bool RankTable::place(const std::vector<Row>& rows, const std::vector<uint32_t>& order, size_t slots)
{
    // The slots taken, a bit each, so that 64 places of a row are tried at once; the bits past
    // the table are set, so that no column lands there, and reach a row's width past its end.
    size_t width = 0;
    for (const Row& columns : rows) {
        if (!columns.empty())
            width = std::max<size_t>(width, columns.back().first - columns.front().first + 1);
    }
    std::vector<uint64_t> taken((slots + width) / 64 + 2, 0);
    for (size_t slot = slots; slot < taken.size() * 64; ++slot)
        taken[slot / 64] |= uint64_t(1) << (slot % 64);
    const auto takenFrom = [&](size_t slot) {
        const size_t word = slot / 64, bit = slot % 64;
        return taken[word] >> bit | (taken[word + 1] << 1) << (63 - bit);
    };
    rowStart.assign(rows.size(), 0);
    category.assign(slots, 0);
    five.assign(slots, 0);
    // Each row is tried from a place of its own (a fixed scatter, so every build is the same)
    // upward, round the table: while it is far from full, the first few tries fit.
    uint32_t scatter = 0x9E3779B9u;
    for (uint32_t row : order) {
        const Row& columns = rows[row];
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
            category[at] = static_cast<uint8_t>(column.second >> 16);
            five[at] = static_cast<uint16_t>(column.second);
        }
        rowStart[row] = static_cast<int32_t>(static_cast<int64_t>(slot) - columns.front().first);
    }
    return true;
}

struct Tables {
    texaslookup::Lookup lookup; // the seven-card roads' part
    RankTable byCount[kMaxCards + 1]; // for 5, 6 and 7 cards
    std::vector<Five> fives;
    // Every seven-card rank sum with its spread (TexasHandLookup.h), until fillSeven has placed them.
    std::vector<std::pair<uint32_t, uint64_t>> sevenSpreads;
    // Whether every table was filled and checked; the lookups are used only then.
    bool complete = false;
    // Whether the spreads fit their room, so that the seven-card five may be deposited.
    bool spreadsFit = false;

    Tables();

private:
    bool fill();
    bool fillSeven();
};

Tables::Tables()
    : lookup {}
{
    complete = fill() && fillSeven();
}

// The card of the hand's bits that is k-th lowest.
int kthCard(uint64_t bits, int k)
{
    for (; k > 0; --k)
        bits &= bits - 1;
    return __builtin_ctzll(bits);
}

// A seven-card five as the places of its cards among the hand's cards in value order, which
// the rank counts alone decide: a rank's cards come after those of every lower rank, and its
// nth highest suit is its count less one less n places into them. Checked against the five
// the direct evaluator gave for the hand that was dealt.
bool spreadOf(const Five& five, const int* counts, uint64_t handBits, const int* best, uint64_t& spread)
{
    spread = uint64_t(five.category) << texaslookup::kSpreadCategoryShift;
    for (int place = 0; place < kBestCount; ++place) {
        const int rank = (five.place[place] & kPlaceRankBits) / 4;
        const int nth = five.place[place] / 64;
        const int k = std::accumulate(counts, counts + rank, 0) + counts[rank] - 1 - nth;
        const int card = best[place] >= kAceHighBase ? best[place] - kAceHighBase : best[place];
        if (k < 0 || k >= kMaxCards || kthCard(handBits, k) != card)
            return false;
        spread |= (uint64_t(1) << k) << (8 * place);
    }
    return true;
}

// The five the direct evaluator gives as places, and whether every place is a card that the
// pick gives back from the hand's bits.
bool fiveOf(const int* best, int category, uint64_t handBits, const texaslookup::Lookup& lookup, Five& five)
{
    five = Five {};
    five.category = static_cast<uint8_t>(category);
    for (int place = 0; place < kBestCount; ++place) {
        const int card = best[place] >= kAceHighBase ? best[place] - kAceHighBase : best[place];
        if (card < 0 || card >= kCardCount)
            return false;
        int nth = 0;
        for (int before = 0; before < place; ++before)
            nth += (five.place[before] & kPlaceRankBits) == card / 4 * 4 ? 1 : 0;
        five.place[place] = static_cast<uint8_t>(nth * 64 + card / 4 * 4);
        const uint32_t placed = five.place[place];
        const uint64_t suits = (handBits >> (placed & kPlaceRankBits)) & 0xF;
        if (lookup.pick[suits * 256 + placed] != card)
            return false;
    }
    return true;
}

bool Tables::fill()
{
    for (int value = 0; value < kCardCount; ++value) {
        lookup.card[value] = CardWords { uint64_t(kRankWeight[value / 4])
                | uint64_t(1) << (kSuitCountShift + 4 * (value % 4)),
            uint64_t(1) << value };
        lookup.firstCard[value] = lookup.card[value] + CardWords { kSuitCountStart, 0 };
    }
    for (uint32_t placed = 0; placed < 256; ++placed) {
        const int rankCard = static_cast<int>(placed & kPlaceRankBits);
        const int nth = static_cast<int>(placed / 64);
        for (int suits = 0; suits < 16; ++suits) {
            int8_t& card = lookup.pick[suits * 256 + placed];
            card = -1;
            int found = 0;
            for (int suit = 3; suit >= 0 && rankCard % 4 == 0 && rankCard < kCardCount; --suit) {
                if ((suits & (1 << suit)) && found++ == nth)
                    card = static_cast<int8_t>(rankCard + suit);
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
        if (fives.size() >= static_cast<size_t>(kFiveLimit))
            return -1;
        fiveIndex.emplace(packed, static_cast<uint16_t>(fives.size()));
        fives.push_back(five);
        return static_cast<int>(fives.size()) - 1;
    };

    // Every multiset of five to seven ranks, at most four of a rank, dealt to the suits in
    // turn so that no suit holds five.
    std::vector<uint32_t> sums[kMaxCards + 1];
    std::vector<uint32_t> entries[kMaxCards + 1];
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
                    key += lookup.card[cards[dealt]][0];
                    bits |= lookup.card[cards[dealt]][1];
                }
            }
            int best[kBestCount];
            const int category = texasbits::evaluate(cards, total, best);
            Five five;
            const int index = fiveOf(best, category, bits, lookup, five) ? indexOf(five) : -1;
            right = right && index >= 0;
            if (right && total == kMaxCards) {
                uint64_t spread;
                right = spreadOf(five, counts, bits, best, spread);
                sevenSpreads.emplace_back(static_cast<uint32_t>(key), spread);
            }
            sums[total].push_back(static_cast<uint32_t>(key));
            entries[total].push_back(
                static_cast<uint32_t>(category) << 16 | static_cast<uint32_t>(index & 0xFFFF));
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
                bits |= lookup.card[rank * 4][1];
            }
        }
        if (count < kFewestLookedUp || count > kMaxCards)
            continue;
        int best[kBestCount];
        const int category = texasbits::evaluate(cards, count, best);
        Five five;
        const int index = fiveOf(best, category, bits, lookup, five) ? indexOf(five) : -1;
        right = index >= 0;
        lookup.flushFive[ranks] = static_cast<uint16_t>(index);
        lookup.flushCategory[ranks] = static_cast<uint8_t>(category);
    }
    return right;
}

template <int Count> uint32_t rankSlot(const RankTable& table, uint64_t key);
bool processorDepositsQuickly();

// The seven-card table and the fives as the inline roads read them, in the lookup's own arrays.
bool Tables::fillSeven()
{
    const RankTable& seven = byCount[kMaxCards];
    if (seven.rowStart.size() != static_cast<size_t>(texaslookup::kSevenRows)
        || seven.category.size() > static_cast<size_t>(texaslookup::kSevenSlotRoom)
        || fives.size() > static_cast<size_t>(texaslookup::kFiveRoom))
        return false;
    for (int row = 0; row < texaslookup::kSevenRows; ++row) {
        // An empty row keeps a start of zero, which no hand reads.
        const int64_t start = seven.rowStart[row] + int64_t(texaslookup::kSevenRowBias);
        if (start < 0 || start > UINT16_MAX)
            return false;
        lookup.sevenRowStart[row] = static_cast<uint16_t>(start);
    }
    std::copy(seven.category.begin(), seven.category.end(), lookup.sevenCategory);
    std::copy(seven.five.begin(), seven.five.end(), lookup.sevenFive);
    std::copy(fives.begin(), fives.end(), lookup.fives);

    std::map<uint64_t, int> spreadIndex;
    for (const auto& [rankSum, spread] : sevenSpreads) {
        const int index = spreadIndex.emplace(spread, static_cast<int>(spreadIndex.size())).first->second;
        if (index >= texaslookup::kSpreadRoom)
            return true; // the pick road alone
        std::memcpy(lookup.spreads[index], &spread, sizeof spread);
        lookup.sevenSpread[rankSlot<kMaxCards>(seven, rankSum)] = static_cast<uint8_t>(index);
    }
    spreadsFit = true;
    return true;
}

bool processorCountsBits()
{
#if defined(__x86_64__) && !defined(__POPCNT__)
    return __builtin_cpu_supports("popcnt");
#else
    return true;
#endif
}

// Bit deposit in hardware and quick: BMI2, but not AMD's families 15h and 17h (up to the second
// Zen cores), which do it in microcode, many times slower than the pick it replaces.
bool processorDepositsQuickly()
{
#if defined(__x86_64__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("bmi2") && !__builtin_cpu_is("amdfam15h") && !__builtin_cpu_is("amdfam17h");
#else
    return false;
#endif
}

// Whether the seven-card fives are read by deposit, unless the tests ask for the pick.
bool readsFivesByDeposit(const Tables& all)
{
    return all.spreadsFit && processorDepositsQuickly();
}

// The tables, built at the first call (once, whichever thread comes first) and published to the
// inline roads; null where they cannot be used.
const Tables* tables()
{
    // Never freed: a hand evaluated while the program ends still finds them.
    static const Tables* const built = new Tables;
    static const bool usable = built->complete && processorCountsBits();
    if (!usable)
        return nullptr;
    if (!texaslookup::readyLookup.load(std::memory_order_relaxed)) {
        if (readsFivesByDeposit(*built))
            texaslookup::depositingLookup.store(&built->lookup, std::memory_order_release);
        texaslookup::readyLookup.store(&built->lookup, std::memory_order_release);
    }
    return built;
}

// Count values that are all dealt and distinct, summed; false for any other.
template <int Count> bool sumCards(const Tables& tables, const int* cards, uint64_t& key, uint64_t& bits)
{
    uint32_t joined = 0;
#pragma GCC unroll 7
    for (int i = 0; i < Count; ++i)
        joined |= static_cast<uint32_t>(cards[i]);
    if (joined >= kIndexedValues)
        return false;
    CardWords sum = { kSuitCountStart, 0 };
#pragma GCC unroll 7
    for (int i = 0; i < Count; ++i)
        sum += tables.lookup.card[static_cast<uint32_t>(cards[i])];
    key = sum[0];
    bits = sum[1];
    return texaslookup::countBits(bits) == Count;
}

template <int Count> uint32_t rankSlot(const RankTable& table, uint64_t key)
{
    constexpr int rowBits = kRowBits[Count];
    const uint32_t rankSum = static_cast<uint32_t>(key);
    return (rankSum >> rowBits) + static_cast<uint32_t>(table.rowStart[rankSum & ((1u << rowBits) - 1)]);
}

template <int Count> int categoryOf(const Tables& tables, uint64_t key, uint64_t bits)
{
    if (key & kFlushLanes)
        return texaslookup::categoryOfFlush(tables.lookup, key, bits);
    const RankTable& table = tables.byCount[Count];
    return table.category[rankSlot<Count>(table, key)];
}

template <int Count> int bestOf(const Tables& tables, uint64_t key, uint64_t bits, int* best)
{
    if (key & kFlushLanes)
        return texaslookup::bestOfFlush(tables.lookup, key, bits, best);
    const RankTable& table = tables.byCount[Count];
    const Five& five = tables.fives[table.five[rankSlot<Count>(table, key)]];
    const uint64_t shifted = bits << 8;
#pragma GCC unroll 5
    for (int place = 0; place < kBestCount; ++place) {
        const uint32_t placed = five.place[place];
        best[place] = tables.lookup.pick[((shifted >> (placed & kPlaceRankBits)) & 0xF00) | placed];
    }
    return five.category;
}

// Pre-flop only a pocket pair counts; a hidden card pairs with nothing.
int pairOfTwo(const int* cards)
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

} // namespace

namespace texaslookup {

bool depositFives(bool wanted)
{
    const Tables* all = tables();
    if (!all)
        return false;
    const bool deposits = wanted && readsFivesByDeposit(*all);
    texaslookup::depositingLookup.store(deposits ? &all->lookup : nullptr, std::memory_order_release);
    return deposits;
}

int flushBest(uint64_t key, uint64_t bits, int* best)
{
    return bestOfFlush(tables()->lookup, key, bits, best);
}

int categoryOfOthers(const int* cards, int count)
{
    if (cards && count == 2)
        return pairOfTwo(cards);
    const Tables* all = tables();
    uint64_t key, bits;
    if (all && cards) {
        if (count >= kMaxCards && sumCards<kMaxCards>(*all, cards, key, bits))
            return categoryOf<kMaxCards>(*all, key, bits);
        if (count == 6 && sumCards<6>(*all, cards, key, bits))
            return categoryOf<6>(*all, key, bits);
        if (count == 5 && sumCards<5>(*all, cards, key, bits))
            return categoryOf<5>(*all, key, bits);
    }
    int unused[kBestCount];
    return texasbits::evaluate(cards, count, unused);
}

int bestOfOthers(const int* cards, int count, int* best)
{
    const Tables* all = tables();
    uint64_t key, bits;
    if (all && cards) {
        if (count >= kMaxCards && sumCards<kMaxCards>(*all, cards, key, bits))
            return bestOf<kMaxCards>(*all, key, bits, best);
        if (count == 6 && sumCards<6>(*all, cards, key, bits))
            return bestOf<6>(*all, key, bits, best);
        if (count == 5 && sumCards<5>(*all, cards, key, bits))
            return bestOf<5>(*all, key, bits, best);
    }
    return directBest(cards, count, best);
}

int bestHandOfOthers(int* cards)
{
    if (!cards)
        return kTexasHighCard;
    int best[kBestCount];
    const int category = bestOfOthers(cards, kMaxCards, best);
    std::copy(best, best + kBestCount, cards);
    return category;
}

} // namespace texaslookup

void prepareHandEvaluator()
{
    tables();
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
