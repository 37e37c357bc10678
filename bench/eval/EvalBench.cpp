// Evaluations per second of the hand evaluator on random seven-card hands, one thread:
// the category alone (as the table names a hand each street) and the category with the
// best five (as at a showdown, both through the evaluator object and through the table
// model's evaluateBestHand on a copy it overwrites), for the table lookups against the
// direct evaluation they are built from, on the same hands. The argument is the working
// set: the first N of ten million hands, swept again and again; the last lines give M
// hands/s, ratios and the goals with the machine's load.
#include "Scenes/Game/model/CH_TexasAlgorithm.h"
#include "Scenes/Game/model/TexasBitEvaluator.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kAllHands = 10000000;

const std::vector<int>& randomHands()
{
    static const std::vector<int> hands = [] {
        std::mt19937_64 random(7);
        std::array<int, 52> deck;
        for (int value = 0; value < 52; ++value)
            deck[value] = value;
        std::vector<int> all(size_t(kAllHands) * 7);
        for (size_t hand = 0; hand < size_t(kAllHands); ++hand) {
            for (size_t i = 0; i < 7; ++i) {
                std::swap(deck[i], deck[i + random() % (52 - i)]);
                all[hand * 7 + i] = deck[i];
            }
        }
        return all;
    }();
    return hands;
}

template <typename Evaluate> void sweep(benchmark::State& state, Evaluate evaluate)
{
    const int* hands = randomHands().data();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        int sum = 0;
        for (int hand = 0; hand < count; ++hand)
            sum += evaluate(hands + size_t(hand) * 7);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * count);
}

void BM_HandTypeOnly(benchmark::State& state)
{
    sweep(state, [](const int* hand) { return evaluateHandType(hand, 7); });
}

void BM_HandTypeOnly_Direct(benchmark::State& state)
{
    sweep(state, [](const int* hand) {
        int best[5];
        return texasbits::evaluate(hand, 7, best);
    });
}

void BM_EvaluateSevenCards(benchmark::State& state)
{
    sweep(state, [](const int* hand) {
        CH_TexasAlgorithm algorithm;
        algorithm.calc_best_texas_card(hand, 7);
        int best[5];
        algorithm.get_best_texas_card(best);
        return algorithm.get_best_card_type() + best[0] + best[4];
    });
}

void BM_EvaluateBestHand(benchmark::State& state)
{
    sweep(state, [](const int* hand) {
        int work[7];
        std::copy(hand, hand + 7, work);
        return evaluateBestHand(work) + work[0] + work[4];
    });
}

void BM_EvaluateSevenCards_Direct(benchmark::State& state)
{
    sweep(state, [](const int* hand) {
        int best[5];
        const int type = texasbits::evaluate(hand, 7, best);
        CH_TexasAlgorithm::card_a_to_min(best, 5);
        return type + best[0] + best[4];
    });
}

void workingSets(benchmark::internal::Benchmark* bench)
{
    for (int hands : { 1 << 12, 1 << 16, 1 << 20, kAllHands })
        bench->Arg(hands);
}

BENCHMARK(BM_HandTypeOnly)->Apply(workingSets);
BENCHMARK(BM_HandTypeOnly_Direct)->Apply(workingSets);
BENCHMARK(BM_EvaluateSevenCards)->Apply(workingSets);
BENCHMARK(BM_EvaluateBestHand)->Apply(workingSets);
BENCHMARK(BM_EvaluateSevenCards_Direct)->Apply(workingSets);

// Keeps each run's hands a second so the summary can set the lookups against the direct
// evaluation on the whole ten million.
class RateReporter : public benchmark::ConsoleReporter {
public:
    RateReporter()
        : ConsoleReporter(OO_None)
    {
    }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto rate = run.counters.find("items_per_second");
            if (!run.error_occurred && rate != run.counters.end())
                handsPerSecond[run.benchmark_name()]
                    = std::max(handsPerSecond[run.benchmark_name()], rate->second.value);
        }
    }

    void printPair(const char* what, const std::string& tables, const std::string& direct) const
    {
        const std::string suffix = "/" + std::to_string(kAllHands);
        const auto t = handsPerSecond.find(tables + suffix), d = handsPerSecond.find(direct + suffix);
        if (t == handsPerSecond.end() || d == handsPerSecond.end() || d->second <= 0)
            return;
        std::printf("%-26s tables %7.1f M hands/s, direct %6.1f M hands/s, %5.1fx\n", what, t->second / 1e6,
            d->second / 1e6, t->second / d->second);
    }

    // The figure against the goal, which the published anchors set on this machine (run in
    // one process beside them by the shared anchors' run, which bench.sh calls): the category
    // alone at least OMPEval's 250 M hands/s, the best five at least twice PokerHandEvaluator's
    // 45 M. The load is said since it moves the figure.
    void printGoal(const char* what, const std::string& tables, double goal) const
    {
        const auto t = handsPerSecond.find(tables + "/" + std::to_string(kAllHands));
        if (t == handsPerSecond.end())
            return;
        std::printf("%-34s %7.1f M hands/s against a goal of %5.1f: %4.2fx\n", what, t->second / 1e6,
            goal / 1e6, t->second / goal);
    }

    std::map<std::string, double> handsPerSecond;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nthe same %d random seven-card hands, one thread:\n", kAllHands);
    reporter.printPair("category alone", "BM_HandTypeOnly", "BM_HandTypeOnly_Direct");
    reporter.printPair("category and best five", "BM_EvaluateSevenCards", "BM_EvaluateSevenCards_Direct");
    reporter.printGoal("category alone", "BM_HandTypeOnly", 250e6);
    reporter.printGoal("best five, evaluator object", "BM_EvaluateSevenCards", 90e6);
    reporter.printGoal("best five, evaluateBestHand", "BM_EvaluateBestHand", 90e6);
    double load = 0;
    if (getloadavg(&load, 1) == 1)
        std::printf("load %.1f on %u cores; the best of the runs is kept (--benchmark_repetitions)\n", load,
            std::thread::hardware_concurrency());
    benchmark::Shutdown();
    return 0;
}
