// The evaluator looks every hand up instead of working it out. A hand without a flush
// is decided by how many cards of each rank it holds: those counts, three bits a rank,
// are summed from one number per card and looked up in a perfect hash table of every
// such multiset. A flush is decided by its suit's ranks alone, a direct index. Each
// entry holds the category and the ranks of the best five in order; the cards
// themselves are then the highest suits of those ranks not yet taken. The tables are
// filled once, from the direct evaluator, so both agree on every hand.
#include "Scenes/Game/CH_TexasAlgorithm.h"

#include "Scenes/Game/TexasBitEvaluator.h"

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

inline int aceHighRank(int card)
{
    return card < 4 ? kAceHighRank : card / 4;
}

// Rank in the ace-high coding, 0 for a value that is no card in either coding.
inline int compareRank(int card)
{
    if (card >= 0 && card < 4)
        return kAceHighRank;
    if (card >= 4 && card < kAceHighBase + 4)
        return card / 4;
    return 0;
}

// The nth highest suit of a rank's cards, by the mask of its suits.
struct SuitsOfRank {
    int8_t nth[16][4];

    constexpr SuitsOfRank()
        : nth {}
    {
        for (int suits = 0; suits < 16; ++suits) {
            int found = 0;
            for (int suit = 3; suit >= 0; --suit) {
                if (suits & (1 << suit))
                    nth[suits][found++] = static_cast<int8_t>(suit);
            }
        }
    }
};
constexpr SuitsOfRank kSuitsOfRank;

struct CardNumbers {
    uint64_t number[kCardCount];

    constexpr CardNumbers()
        : number {}
    {
        for (int card = 0; card < kCardCount; ++card) {
            const int rank = card / 4 == 0 ? kAceHighRank : card / 4;
            number[card]
                = (uint64_t(1) << (3 * (rank - 1))) | (uint64_t(1) << (kSuitCountShift + 4 * (card % 4)));
        }
    }
};
constexpr CardNumbers kCardNumbers;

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
    // The picks of the hand's five: six bits a place, from the first place up, the
    // place's rank in the table's coding (0 ace .. 12 king, kNoRank for none) and which
    // card of that rank it takes (0 the highest suit), so that the places are picked
    // independently of each other.
    // The category sits above them, from bit 32.
    uint64_t picks(uint64_t key) const { return distinct[entries[slot(key)]]; }

private:
    bool tryMultiplier(const std::vector<uint64_t>& keys, const std::vector<uint32_t>& values);

    uint64_t multiplier = 0;
    int bucketShift = 64;
    uint32_t slotMask = 0;
    std::vector<uint16_t> displacement;
    // The category alone, for the lookups of the category: a quarter of the size.
    std::vector<uint8_t> categories;
    std::vector<uint16_t> entries; // the place of the slot's picks among the distinct ones
    std::vector<uint64_t> distinct;
};

void RankTable::build(const std::vector<uint64_t>& keys, const std::vector<uint32_t>& values)
{
    // About three keys a bucket and a table a quarter empty or more.
    int slotBits = 1;
    while ((size_t(1) << slotBits) * 3 < keys.size() * 4)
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
    std::vector<uint32_t> kinds = values;
    std::sort(kinds.begin(), kinds.end());
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    distinct.clear();
    for (uint32_t value : kinds) {
        uint32_t picked = 0;
        for (int place = 0; place < CH_TexasAlgorithm::kBestCount; ++place) {
            const uint32_t rank = (value >> (4 * place)) & 0xF;
            uint32_t nth = 0;
            for (int before = 0; before < place; ++before)
                nth += ((value >> (4 * before)) & 0xF) == rank ? 1 : 0;
            const uint32_t tableRank = rank == 0 ? kNoRank : rank == kAceHighRank ? 0 : rank;
            picked |= (tableRank | nth << 4) << (6 * place);
        }
        distinct.push_back(picked | uint64_t(value >> kEntryTypeShift) << 32);
    }
    categories.assign(size_t(slotMask) + 1, 0);
    entries.assign(size_t(slotMask) + 1, 0);
    for (uint32_t i = 0; i < keys.size(); ++i) {
        const uint32_t at = slot(keys[i]);
        entries[at]
            = static_cast<uint16_t>(std::lower_bound(kinds.begin(), kinds.end(), values[i]) - kinds.begin());
        categories[at] = static_cast<uint8_t>(values[i] >> kEntryTypeShift);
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
    uint32_t flush[1 << kAceHighRank]; // by the suit's ranks, bit 0 the deuce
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
        for (int r = 0; r < kAceHighRank; ++r) {
            if (ranks & (1u << r)) {
                const int tableRank = r + 1 == kAceHighRank ? 0 : r + 1;
                cards[count++ % CH_TexasAlgorithm::kMaxCards] = tableRank * 4;
            }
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

// The suit's ranks, bit 0 the deuce and bit 12 the ace.
inline uint32_t suitRanks(uint64_t cards, int suit)
{
    uint64_t left = (cards >> suit) & kSuitZeroCards;
    uint32_t ranks = 0;
    while (left) {
        const int card = __builtin_ctzll(left);
        left &= left - 1;
        ranks |= 1u << (aceHighRank(card) - 1);
    }
    return ranks;
}

inline const RankTable& rankTableFor(const Tables& all, const Hand& hand)
{
    return hand.count == CH_TexasAlgorithm::kMaxCards ? all.sevenCards : all.fewerCards;
}

} // namespace

CH_TexasAlgorithm::CH_TexasAlgorithm()
    : best_cards {}
    , card_type(0)
{
}

CH_TexasAlgorithm::~CH_TexasAlgorithm() = default;

int CH_TexasAlgorithm::calc_best_texas_card(const int* cards, int count)
{
    if (cards && count == 2) {
        // Pre-flop only a pocket pair counts; a hidden card pairs with nothing.
        const int a = cards[0];
        const int b = cards[1];
        return a >= 0 && a < kCardCount && b >= 0 && b < kCardCount && a != b && a / 4 == b / 4
            ? kTexasOnePair
            : kTexasHighCard;
    }

    const Tables& all = tables();
    const Hand hand = collect(cards, count);
    const int suit = flushSuit(hand);
    if (suit >= 0) {
        const uint32_t entry = all.flush[suitRanks(hand.cards, suit)];
        for (int place = 0; place < kBestCount; ++place) {
            const int rank = static_cast<int>((entry >> (4 * place)) & 0xF);
            best_cards[place] = (rank == kAceHighRank ? 0 : rank * 4) + suit;
        }
        card_type = static_cast<int>(entry >> kEntryTypeShift);
        return card_type;
    }

    // Each place takes the nth highest suit the hand holds of its rank.
    const RankTable& table = rankTableFor(all, hand);
    const uint64_t key = hand.sum & kRankCountMask;
    const uint64_t picks = table.picks(key);
    for (int place = 0; place < kBestCount; ++place) {
        const uint32_t pick = static_cast<uint32_t>(picks >> (6 * place)) & 0x3Fu;
        const uint32_t low = (pick & 0xFu) * 4;
        const uint32_t suits = static_cast<uint32_t>(hand.cards >> (low & 63)) & 0xFu;
        best_cards[place]
            = (pick & 0xFu) == kNoRank ? -1 : static_cast<int>(low) + kSuitsOfRank.nth[suits][pick >> 4];
    }
    card_type = static_cast<int>(picks >> 32);
    return card_type;
}

void CH_TexasAlgorithm::get_best_texas_card(int* out) const
{
    if (!out)
        return;
    for (int i = 0; i < kBestCount; ++i)
        out[i] = best_cards[i];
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
    if (cards && count == 2) {
        CH_TexasAlgorithm algorithm;
        return algorithm.calc_best_texas_card(cards, count);
    }
    // The category alone: one lookup, no five picked.
    const Tables& all = tables();
    const Hand hand = collect(cards, count);
    const int suit = flushSuit(hand);
    if (suit >= 0)
        return all.flushCategory[suitRanks(hand.cards, suit)];
    return rankTableFor(all, hand).category(hand.sum & kRankCountMask);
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
