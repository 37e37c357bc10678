// Evaluations per second of the hand evaluator on random seven-card hands, one
// thread, as the table uses it at a showdown: evaluate, then read the five and the
// category.
#include "Scenes/Game/CH_TexasAlgorithm.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

constexpr size_t kHands = 1 << 16;

std::vector<std::array<int, 7>> randomHands()
{
    std::mt19937_64 random(7);
    std::array<int, 52> deck;
    for (int value = 0; value < 52; ++value)
        deck[value] = value;
    std::vector<std::array<int, 7>> hands(kHands);
    for (auto& hand : hands) {
        for (int i = 0; i < 7; ++i) {
            std::swap(deck[i], deck[i + random() % (52 - i)]);
            hand[i] = deck[i];
        }
    }
    return hands;
}

void BM_EvaluateSevenCards(benchmark::State& state)
{
    const std::vector<std::array<int, 7>> hands = randomHands();
    size_t next = 0;
    for (auto _ : state) {
        CH_TexasAlgorithm algorithm;
        algorithm.calc_best_texas_card(hands[next].data(), 7);
        int best[5];
        algorithm.get_best_texas_card(best);
        benchmark::DoNotOptimize(best);
        benchmark::DoNotOptimize(algorithm.get_best_card_type());
        next = (next + 1) & (kHands - 1);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_EvaluateSevenCards);

void BM_HandTypeOnly(benchmark::State& state)
{
    const std::vector<std::array<int, 7>> hands = randomHands();
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(evaluateHandType(hands[next].data(), 7));
        next = (next + 1) & (kHands - 1);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_HandTypeOnly);

} // namespace
