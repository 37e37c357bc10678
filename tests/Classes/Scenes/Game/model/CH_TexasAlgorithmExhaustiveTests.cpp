// Every one of the 133,784,560 seven-card hands: the count of each category against
// the known totals, the category alone equal to the category with the five, and on
// every hand the best five checked as five of the seven whose own evaluation gives the
// same category and the same five in the same order, and the same category and five
// as the direct evaluation gives (so that the looked-up suits are the right ones too), and
// the table model's evaluateBestHand the same on a copy; where the processor deposits bits
// quickly, once with the seven-card five read by deposit and once by the pick.
#include "Scenes/Game/model/CH_TexasAlgorithm.h"
#include "Scenes/Game/model/TexasBitEvaluator.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#ifndef QV_SANITIZED
namespace {

struct Tally {
    std::array<uint64_t, 10> perType {};
    uint64_t total = 0;
    uint64_t wrongFives = 0;
    std::string firstWrong;
};

void checkHand(const int* hand, uint64_t handMask, Tally& tally)
{
    CH_TexasAlgorithm algorithm;
    const int type = algorithm.calc_best_texas_card(hand, 7);
    int best[5];
    algorithm.get_best_texas_card(best);

    bool right = type >= 0 && type <= 9 && algorithm.get_best_card_type() == type
        && evaluateHandType(hand, 7) == type;
    // Five distinct cards, each one of the seven.
    uint64_t fiveMask = 0;
    for (int card : best) {
        const uint64_t bit = card >= 0 && card < 52 ? uint64_t(1) << card : 0;
        right = right && bit && !(fiveMask & bit) && (handMask & bit);
        fiveMask |= bit;
    }
    if (right) {
        int direct[5];
        right = texasbits::evaluate(hand, 7, direct) == type;
        CH_TexasAlgorithm::card_a_to_min(direct, 5);
        right = right && std::equal(best, best + 5, direct);
    }
    if (right) {
        // The table model's way in: a copy whose first five the best five overwrite.
        int work[7];
        std::copy(hand, hand + 7, work);
        right = evaluateBestHand(work) == type && std::equal(best, best + 5, work);
    }
    if (right) {
        CH_TexasAlgorithm again;
        int bestAgain[5];
        right = again.calc_best_texas_card(best, 5) == type;
        again.get_best_texas_card(bestAgain);
        right = right && std::equal(best, best + 5, bestAgain);
    }
    if (right) {
        ++tally.perType[type];
    } else if (tally.wrongFives++ == 0) {
        for (int i = 0; i < 7; ++i)
            tally.firstWrong += std::to_string(hand[i]) + " ";
        tally.firstWrong += "-> type " + std::to_string(type);
    }
    ++tally.total;
}

// All hands whose lowest card is first.
void countFrom(int first, Tally& tally)
{
    int hand[7];
    hand[0] = first;
    const uint64_t m0 = uint64_t(1) << first;
    for (int b = first + 1; b < 52; ++b) {
        hand[1] = b;
        const uint64_t m1 = m0 | uint64_t(1) << b;
        for (int c = b + 1; c < 52; ++c) {
            hand[2] = c;
            const uint64_t m2 = m1 | uint64_t(1) << c;
            for (int d = c + 1; d < 52; ++d) {
                hand[3] = d;
                const uint64_t m3 = m2 | uint64_t(1) << d;
                for (int e = d + 1; e < 52; ++e) {
                    hand[4] = e;
                    const uint64_t m4 = m3 | uint64_t(1) << e;
                    for (int f = e + 1; f < 52; ++f) {
                        hand[5] = f;
                        const uint64_t m5 = m4 | uint64_t(1) << f;
                        for (int g = f + 1; g < 52; ++g) {
                            hand[6] = g;
                            checkHand(hand, m5 | uint64_t(1) << g, tally);
                        }
                    }
                }
            }
        }
    }
}

} // namespace
#endif

#ifndef QV_SANITIZED
namespace {

Tally everySevenCardHand()
{
    // The biggest first cards go first so the threads finish together.
    std::atomic<int> nextFirst { 0 };
    std::mutex merge;
    Tally all;
    const unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < threads; ++i) {
        workers.emplace_back([&] {
            Tally mine;
            for (int first = nextFirst++; first <= 45; first = nextFirst++)
                countFrom(first, mine);
            std::lock_guard<std::mutex> lock(merge);
            for (int type = 0; type < 10; ++type)
                all.perType[type] += mine.perType[type];
            all.total += mine.total;
            if (mine.wrongFives && all.firstWrong.empty())
                all.firstWrong = mine.firstWrong;
            all.wrongFives += mine.wrongFives;
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    return all;
}

} // namespace
#endif

TEST(TexasAlgorithmExhaustive, EverySevenCardHand)
{
#ifdef QV_SANITIZED
    GTEST_SKIP() << "133,784,560 hands take minutes under the sanitizers; the optimised build runs them";
#else
    // Each way the seven-card five is read: by deposit where this processor allows it, and by
    // the pick, which the others take.
    std::vector<bool> roads = { texaslookup::depositFives(true) };
    if (roads.front())
        roads.push_back(texaslookup::depositFives(false));
    for (const bool deposits : roads) {
        SCOPED_TRACE(deposits ? "fives by deposit" : "fives by pick");
        texaslookup::depositFives(deposits);
        const Tally all = everySevenCardHand();
        EXPECT_EQ(all.total, 133784560u);
        EXPECT_EQ(all.wrongFives, 0u) << "first: " << all.firstWrong;
        const std::array<uint64_t, 10> known = {
            23294460, // high card
            58627800, // one pair
            31433400, // two pairs
            6461620, // three of a kind
            6180020, // straight
            4047644, // flush
            3473184, // full house
            224848, // four of a kind
            37260, // straight flush, the royal one apart
            4324, // royal flush
        };
        for (int type = 0; type < 10; ++type) {
            SCOPED_TRACE(type);
            EXPECT_EQ(all.perType[type], known[type]);
        }
    }
    texaslookup::depositFives(true);
#endif
}
