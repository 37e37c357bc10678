// The seven-card roads of the hand evaluator, inline so that a caller's loop keeps the tables
// at hand: the sums of the cards' two words, one vector addition a card, then one lookup for
// the category or three for the best five. The tables are built by CH_TexasAlgorithm.cpp at the
// first call, which also takes every other hand and tells how the words and tables are made.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace texaslookup {

// A card's two words side by side, so that one vector addition adds both: its key (its rank's
// weight from bit 0, one in its suit's four-bit count from bit 48) and its bit (1 << value).
typedef uint64_t CardWords __attribute__((vector_size(16)));

constexpr int kSuitCountShift = 48;
// Each suit's count starts at three, so that five or more sets the lane's top bit.
constexpr uint64_t kSuitCountStart = uint64_t(0x3333) << kSuitCountShift;
constexpr uint64_t kFlushLanes = uint64_t(0x8888) << kSuitCountShift;

// The seven-card table by rank sum: the sum's low bits pick the row, its high bits are the
// column; the row's start plus the column is the slot of the hand's rank counts.
constexpr int kSevenRowBits = 13;
constexpr uint32_t kSevenRowMask = (1u << kSevenRowBits) - 1;
constexpr int kSevenRows = 1 << kSevenRowBits;
// What the 16-bit row starts carry above the true ones, which may be below zero by up to a row's
// width; the reads take it off in their constant offset.
constexpr int kSevenRowBias = 1024;
// Room for the slots the packing takes (about a tenth more than the 49,205 rank counts) and
// for the few thousand best fives there are; a build that needs more keeps to the direct road.
constexpr int kSevenSlotRoom = 56 * 1024;
constexpr int kFiveRoom = 1 << 13;
// The seven-card fives as places among the hand's cards are only a few hundred.
constexpr int kSpreadRoom = 1 << 8;
// A spread's category is its top byte, which one shift takes out alone.
constexpr int kSpreadCategoryShift = 56;
constexpr int kFlushRankBits = 13;

// One of the best fives: each place as which of its rank's cards it takes (0 the highest suit)
// times 64, plus four times the rank in the table's coding, which is both where the rank's four
// bits start in the hand's bits and the value of the rank's card of suit 0.
struct Five {
    uint8_t place[5];
    uint8_t category;
    uint8_t unused[2];
};
constexpr int kPlaceRankBits = 0x3F;
// The seven-card road reads a five as one little-endian word.
static_assert(sizeof(Five) == 8, "a five is one word");
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "a five's first place is its word's low byte");

// What the inline roads read, filled once and then only read. The tables are members, not
// pointers, so that a road finds each at a fixed distance from the one address it loads.
struct Lookup {
    // By value; nothing for 52..63, which are no card. The first card's words also carry the
    // suit counts' start, which saves the sums an addition.
    CardWords firstCard[64];
    CardWords card[64];
    uint16_t sevenRowStart[kSevenRows]; // each row's start plus kSevenRowBias
    // By the suits the hand holds of a place's rank (times 256) and the place: the card.
    int8_t pick[16 * 256];
    uint8_t sevenCategory[kSevenSlotRoom]; // by slot
    uint16_t sevenFive[kSevenSlotRoom]; // by slot: the index of the five
    Five fives[kFiveRoom];
    // Where the processor deposits bits quickly (BMI2, and not the early AMD cores that do it in
    // microcode), the seven-card five is read instead as the places of its cards among the
    // hand's seven in value order, which does not depend on the suits: byte p of a spread has
    // bit k set when place p takes the hand's k-th lowest card, the top byte is the category.
    uint8_t sevenSpread[kSevenSlotRoom]; // by slot: the index of the spread
    uint8_t spreads[kSpreadRoom][8];
    // By the flush suit's ranks (bit 0 the ace, bit 1 the deuce .. bit 12 the king): the index
    // of the five, whose places then take that suit, and its category.
    uint16_t flushFive[1 << kFlushRankBits];
    uint8_t flushCategory[1 << kFlushRankBits];
};

// Set once the tables are built and usable here; until then every hand goes out of line.
extern std::atomic<const Lookup*> readyLookup;
// The same, but set only while the seven-card five is read by deposit (see Lookup::spreads):
// where the spreads fit and the processor deposits quickly, unless the tests ask for the pick.
// For the best five's inline roads on x86 (inlineBestOfSeven).
extern std::atomic<const Lookup*> depositingLookup;

// Out of line, in CH_TexasAlgorithm.cpp: the best five of a flush (one hand in thirty), and
// every hand the seven-card inline roads do not take (which also builds the tables at the first
// call).
int flushBest(uint64_t key, uint64_t bits, int* best);
int categoryOfOthers(const int* cards, int count);
int bestOfOthers(const int* cards, int count, int* best);
int bestHandOfOthers(int* cards);
// For the tests, which read every hand both ways: the seven-card five by deposit where the
// processor allows it (true) or by the pick alone (false). Returns whether deposits are used.
bool depositFives(bool wanted);

// The number of set bits. Before x86-64-v2 the processor may lack the instruction, so there the
// compiler is not allowed it: the tables are then published only on a processor that has it.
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

// A card's words at an offset into a table of them: its value times Scale, which the address
// then scales by the rest of the words' sixteen bytes.
template <int Scale> inline const CardWords& wordsAt(const CardWords* table, uint64_t offset)
{
    constexpr uint64_t unit = sizeof(CardWords) / Scale;
    return *reinterpret_cast<const CardWords*>(reinterpret_cast<const char*>(table) + offset * unit);
}

// The seven cards' words summed in pairs, so that the sums wait on two additions rather than
// six; the first card's words carry the suit counts' start.
template <int Scale> inline CardWords sumWords(const Lookup& lookup, const uint64_t* offsets)
{
    CardWords a = wordsAt<Scale>(lookup.firstCard, offsets[0]) + wordsAt<Scale>(lookup.card, offsets[1]);
    CardWords b = wordsAt<Scale>(lookup.card, offsets[2]) + wordsAt<Scale>(lookup.card, offsets[3]);
    CardWords c = wordsAt<Scale>(lookup.card, offsets[4]) + wordsAt<Scale>(lookup.card, offsets[5]);
    CardWords d = wordsAt<Scale>(lookup.card, offsets[6]);
    // Left alone, the compiler chains the seven additions one after another.
#if defined(__x86_64__) || defined(__i386__)
    asm("" : "+x"(a), "+x"(b), "+x"(c));
#elif defined(__aarch64__)
    asm("" : "+w"(a), "+w"(b), "+w"(c));
#endif
    return (a + b) + (c + d);
}

constexpr uint64_t kPairPastWords = 0xFFFFFFC0FFFFFFC0ull;

// The words' offsets of two values read as one little-endian word, once both are known to be
// below 64: the low one times Scale, the high one by one shift down (the low one's top bits are
// clear).
template <int Scale> inline void offsetsOfPair(uint64_t pair, uint64_t* offsets)
{
    static_assert(Scale == 2 || Scale == 16, "a power of two that leaves the address a scale of its own");
    constexpr int scaleShift = Scale == 2 ? 1 : 4;
    offsets[0] = static_cast<uint32_t>(pair) * uint32_t(Scale);
    offsets[1] = pair >> (32 - scaleShift);
}

// How the category's road scales the values. On x86 each is doubled and the address scales it
// by eight: one instruction a value where sixteen times it takes two, which made that road some
// 6 % quicker. Elsewhere sixteen times, which an ARM core's 16-byte load scales by itself.
#if defined(__x86_64__) || defined(__i386__)
constexpr int kSevenScale = 2;
#else
constexpr int kSevenScale = 16;
#endif

// Seven values that are all dealt and distinct, summed; false for any others. The values are
// read two to a word and checked all at once, so that no word is read for a value past the
// table.
inline bool sumSeven(const Lookup& lookup, const int* cards, uint64_t& key, uint64_t& bits)
{
    uint64_t first, third, fifth;
    std::memcpy(&first, cards, sizeof first);
    std::memcpy(&third, cards + 2, sizeof third);
    std::memcpy(&fifth, cards + 4, sizeof fifth);
    const uint32_t last = static_cast<uint32_t>(cards[6]);
    if ((first | third | fifth | last) & kPairPastWords)
        return false;
    uint64_t offsets[7];
    offsetsOfPair<kSevenScale>(first, offsets);
    offsetsOfPair<kSevenScale>(third, offsets + 2);
    offsetsOfPair<kSevenScale>(fifth, offsets + 4);
    offsets[6] = uint64_t(last) * kSevenScale;
    const CardWords sum = sumWords<kSevenScale>(lookup, offsets);
    key = sum[0];
    bits = sum[1];
    return countBits(bits) == 7;
}

// The same for an array the caller has just written, as the table model does (a copy that the
// five then overwrite): a copy of seven values is usually two overlapping 16-byte stores, at 0
// and 12, and a load that cuts across the second one's start waits for both to land. So the
// values before 12 are read as a pair and a single from the first store, those from 12 as two
// pairs from the second: fewer reads than singles, and where that store crosses a cache line
// the processor hands its pairs over sooner than its singles. The offsets here are sixteen
// times the values everywhere: doubled, this road measured a little slower on x86, not quicker.
inline bool sumSevenJustWritten(const Lookup& lookup, const int* cards, uint64_t& key, uint64_t& bits)
{
    uint64_t first, fourth, sixth;
    std::memcpy(&first, cards, sizeof first);
    const uint32_t third = static_cast<uint32_t>(cards[2]);
    std::memcpy(&fourth, cards + 3, sizeof fourth);
    std::memcpy(&sixth, cards + 5, sizeof sixth);
    if ((first | third | fourth | sixth) & kPairPastWords)
        return false;
    uint64_t offsets[7];
    offsetsOfPair<16>(first, offsets);
    offsets[2] = uint64_t(third) * 16;
    offsetsOfPair<16>(fourth, offsets + 3);
    offsetsOfPair<16>(sixth, offsets + 5);
    const CardWords sum = sumWords<16>(lookup, offsets);
    key = sum[0];
    bits = sum[1];
    return countBits(bits) == 7;
}

// The suit that holds five or more of the hand's cards, when one does.
inline int flushSuit(uint64_t key)
{
    return static_cast<int>(static_cast<unsigned>(__builtin_ctzll(key & kFlushLanes) - kSuitCountShift) / 4);
}

// The suit's ranks, bit 0 the ace: every fourth bit of the hand's bits gathered, the gaps
// closed in halves.
inline uint32_t suitRanks(uint64_t bits, int suit)
{
    bits = (bits >> suit) & 0x0001111111111111ull;
    bits = (bits | bits >> 3) & 0x0303030303030303ull;
    bits = (bits | bits >> 6) & 0x000F000F000F000Full;
    bits = (bits | bits >> 12) & 0x000000FF000000FFull;
    return static_cast<uint32_t>(bits | bits >> 24) & ((1u << kFlushRankBits) - 1);
}

// A flush's category (one hand in thirty) inline as well: a call there cost the category road
// more than the ranks' gathering does. Its best five stays out of line, where the best-five
// road measured quicker.
inline int categoryOfFlush(const Lookup& lookup, uint64_t key, uint64_t bits)
{
    return lookup.flushCategory[suitRanks(bits, flushSuit(key))];
}

// The flush's five are ranks of its suit, each place's card its rank's card of suit 0 plus the
// suit.
inline int bestOfFlush(const Lookup& lookup, uint64_t key, uint64_t bits, int* best)
{
    const int suit = flushSuit(key);
    uint64_t five;
    std::memcpy(&five, &lookup.fives[lookup.flushFive[suitRanks(bits, suit)]], sizeof five);
#pragma GCC unroll 5
    for (int place = 0; place < 5; ++place)
        best[place] = static_cast<uint8_t>(five >> (8 * place)) + suit;
    return static_cast<uint8_t>(five >> (8 * offsetof(Five, category)));
}

inline std::ptrdiff_t sevenSlot(const Lookup& lookup, uint64_t key)
{
    const uint32_t rankSum = static_cast<uint32_t>(key);
    return static_cast<std::ptrdiff_t>(
               (rankSum >> kSevenRowBits) + lookup.sevenRowStart[rankSum & kSevenRowMask])
        - kSevenRowBias;
}

inline int categoryOfSeven(const Lookup& lookup, uint64_t key, uint64_t bits)
{
    // Unlikely, so that the compiler lays the rank counts' lookup out straight.
    if (__builtin_expect((key & kFlushLanes) != 0, false))
        return categoryOfFlush(lookup, key, bits);
    return lookup.sevenCategory[sevenSlot(lookup, key)];
}

#if defined(__x86_64__)
// The hand's card that one set bit of the selector picks: the bit's place among the selector's
// bits names the hand's card of that place in value order. The deposit reads only as many of
// the selector's low bits as the hand has cards, seven, so the bytes above them are no matter.
// Only where the lookup says the processor has the instruction, so the compiler is not allowed
// it.
inline int depositedCard(uint64_t selector, uint64_t bits)
{
    uint64_t deposited;
    asm("pdep %2, %1, %0" : "=r"(deposited) : "r"(selector), "rm"(bits));
    return __builtin_ctzll(deposited);
}
#endif

// Each place takes the nth highest suit the hand holds of its rank: shifted by the place's low
// six bits, the hand's bits moved up by eight put that rank's four at bits 8..11.
inline int bestOfSevenByPick(const Lookup& lookup, uint64_t key, uint64_t bits, int* best)
{
    if (key & kFlushLanes)
        return flushBest(key, bits, best);
    // The five read in one load, its places and category then taken out of the word: six loads
    // of a byte each measured slower.
    uint64_t five;
    std::memcpy(&five, &lookup.fives[lookup.sevenFive[sevenSlot(lookup, key)]], sizeof five);
    const uint64_t shifted = bits << 8;
#pragma GCC unroll 5
    for (int place = 0; place < 5; ++place) {
        const uint32_t placed = static_cast<uint8_t>(five >> (8 * place));
        best[place] = lookup.pick[((shifted >> (placed & kPlaceRankBits)) & 0xF00) | placed];
    }
    return static_cast<uint8_t>(five >> (8 * offsetof(Five, category)));
}

#if defined(__x86_64__)
// Only for tables whose spreads are filled and on a processor that deposits quickly (where the
// lookup says so): each place is one deposit of its byte of the spread into the hand's bits.
inline int bestOfSevenByDeposit(const Lookup& lookup, uint64_t key, uint64_t bits, int* best)
{
    if (key & kFlushLanes)
        return flushBest(key, bits, best);
    uint64_t spread;
    std::memcpy(&spread, lookup.spreads[lookup.sevenSpread[sevenSlot(lookup, key)]], sizeof spread);
#pragma GCC unroll 5
    for (int place = 0; place < 5; ++place)
        best[place] = depositedCard(spread >> (8 * place), bits);
    return static_cast<int>(spread >> kSpreadCategoryShift);
}
#endif

// The best five of the inline roads, the seven values read by Sum; false for a hand that goes
// out of line. On x86 by deposit, from tables published only where the processor has it, so
// that a hand takes that road without a test of its own; by the pick elsewhere, and on x86
// where the deposit is not. Each road has a sum of its own: one sum and then a test of which
// road measured a fifth slower on the deposit.
typedef bool SevenSum(const Lookup& lookup, const int* cards, uint64_t& key, uint64_t& bits);
template <SevenSum Sum> inline bool inlineBestOfSeven(const int* cards, int* best, int& category)
{
    uint64_t key, bits;
#if defined(__x86_64__)
    if (const Lookup* lookup = depositingLookup.load(std::memory_order_acquire)) {
        if (!Sum(*lookup, cards, key, bits))
            return false;
        category = bestOfSevenByDeposit(*lookup, key, bits, best);
        return true;
    }
#endif
    const Lookup* lookup = readyLookup.load(std::memory_order_acquire);
    if (!lookup || !Sum(*lookup, cards, key, bits))
        return false;
    category = bestOfSevenByPick(*lookup, key, bits, best);
    return true;
}

} // namespace texaslookup

inline int evaluateHandType(const int* cards, int count)
{
    const texaslookup::Lookup* lookup = texaslookup::readyLookup.load(std::memory_order_acquire);
    uint64_t key, bits;
    if (lookup && count >= CH_TexasAlgorithm::kMaxCards && cards
        && texaslookup::sumSeven(*lookup, cards, key, bits))
        return texaslookup::categoryOfSeven(*lookup, key, bits);
    return texaslookup::categoryOfOthers(cards, count);
}

inline int evaluateBestHand(int* cards)
{
    // Straight over the array: the seven values are all read before the first of the five is
    // written.
    int category;
    if (cards && texaslookup::inlineBestOfSeven<texaslookup::sumSevenJustWritten>(cards, cards, category))
        return category;
    return texaslookup::bestHandOfOthers(cards);
}

inline int CH_TexasAlgorithm::calc_best_texas_card(const int* cards, int count)
{
    if (count >= kMaxCards && cards
        && texaslookup::inlineBestOfSeven<texaslookup::sumSeven>(cards, best_cards, card_type))
        return card_type;
    if (cards && count == 2) {
        // Pre-flop only a pocket pair counts; nothing is stored.
        return texaslookup::categoryOfOthers(cards, count);
    }
    card_type = texaslookup::bestOfOthers(cards, count, best_cards);
    return card_type;
}
