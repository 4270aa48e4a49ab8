// The hand evaluator: best-hand searches of every game family, the Chinese-poker combination
// buttons, five-card classification, comparison and mnemonics.
//
// Goals: at least 5 M hold'em seven-card best-high searches per second per core, at least
// 0.5 M Omaha six-card hi-lo searches (best high and best low) per second, the Chinese buttons
// (seven kinds over thirteen cards, 5,655 candidates) under 0.5 ms. The "Plain" variants run the
// candidate-by-candidate search for comparison. Deals are seeded, so runs compare.

#include "base/string_utf8.h"
#include "game/evaluator/combination.h"
#include "game/evaluator/combination_evaluator.h"
#include "game/game_parameters.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using Poker::CardList;
using Poker::CCombination;
using Poker::CCombinationEvaluator;
using Poker::CCombinationRules;
using Poker::CGameParameters;
using Poker::CombinationRulesPtr;

struct SBenchDeal
{
    CardList hand;
    CardList table;
};

constexpr std::size_t kBenchDeals = 1024;

std::vector<SBenchDeal> benchDeals(std::size_t handCards, std::size_t tableCards, int lowestRank)
{
    std::mt19937 random(static_cast<std::mt19937::result_type>(handCards * 100 + tableCards));
    std::vector<int> deck;
    for (int card = lowestRank * 4; card < 52; ++card) {
        deck.push_back(card);
    }
    std::vector<SBenchDeal> deals(kBenchDeals);
    for (SBenchDeal& deal : deals) {
        std::shuffle(deck.begin(), deck.end(), random);
        deal.hand.assign(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(handCards));
        deal.table.assign(deck.begin() + static_cast<std::ptrdiff_t>(handCards),
                          deck.begin() + static_cast<std::ptrdiff_t>(handCards + tableCards));
    }
    return deals;
}

// One search per iteration: build the evaluator of a deal, ask for the best high (and low).
void runSearches(benchmark::State& state, int gameType, std::size_t handCards,
                 std::size_t tableCards, bool withLow, bool fastPath, int lowestRank = 0)
{
    const CGameParameters params(gameType);
    const CombinationRulesPtr rules = CCombinationRules::make(params);
    const std::vector<SBenchDeal> deals = benchDeals(handCards, tableCards, lowestRank);
    std::size_t next = 0;
    for (auto _ : state) {
        const SBenchDeal& deal = deals[next];
        next = (next + 1) % deals.size();
        CCombinationEvaluator evaluator(rules, deal.hand, deal.table,
                                        params.cardsFromHandInCombination,
                                        params.cardsFromTableInCombination);
        evaluator.setFastPathEnabled(fastPath);
        CCombination high = evaluator.getBestHigh();
        benchmark::DoNotOptimize(high);
        if (withLow) {
            CCombination low = evaluator.getBestLow();
            benchmark::DoNotOptimize(low);
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_HoldemSevenCardBestHigh(benchmark::State& state)
{
    runSearches(state, 72, 2, 5, false, true);
}
BENCHMARK(BM_HoldemSevenCardBestHigh);

void BM_HoldemSevenCardBestHighPlain(benchmark::State& state)
{
    runSearches(state, 72, 2, 5, false, false);
}
BENCHMARK(BM_HoldemSevenCardBestHighPlain);

void BM_OmahaSixCardHiLo(benchmark::State& state)
{
    runSearches(state, 93, 6, 5, true, true);
}
BENCHMARK(BM_OmahaSixCardHiLo);

void BM_OmahaSixCardHiLoPlain(benchmark::State& state)
{
    runSearches(state, 93, 6, 5, true, false);
}
BENCHMARK(BM_OmahaSixCardHiLoPlain);

void BM_StudSevenCardBestHigh(benchmark::State& state)
{
    runSearches(state, 83, 7, 0, false, true);
}
BENCHMARK(BM_StudSevenCardBestHigh);

void BM_RazzSevenCards(benchmark::State& state)
{
    runSearches(state, 82, 7, 0, false, true);
}
BENCHMARK(BM_RazzSevenCards);

void BM_BadugiFourCards(benchmark::State& state)
{
    runSearches(state, 66, 4, 0, false, true);
}
BENCHMARK(BM_BadugiFourCards);

void BM_DeuceToSevenSingleDraw(benchmark::State& state)
{
    runSearches(state, 94, 5, 0, false, true);
}
BENCHMARK(BM_DeuceToSevenSingleDraw);

void BM_TelesinaVela(benchmark::State& state)
{
    // Five hand cards and the vela, from a deck that starts at the Six.
    runSearches(state, 95, 5, 1, false, true, 4);
}
BENCHMARK(BM_TelesinaVela);

void BM_ChineseCombinationButtons(benchmark::State& state)
{
    // Every kind's button over thirteen cards: 78 + 715 + 286 + 3 * 1,287 + 715 candidates.
    const CGameParameters params(78);
    const CombinationRulesPtr rules = CCombinationRules::make(params);
    const std::vector<SBenchDeal> deals = benchDeals(13, 0, 0);
    const struct
    {
        int kind;
        std::uint64_t fromHand;
    } buttons[] = {{1, 2}, {2, 4}, {3, 3}, {4, 5}, {5, 5}, {6, 5}, {7, 4}};
    std::size_t next = 0;
    for (auto _ : state) {
        const SBenchDeal& deal = deals[next];
        next = (next + 1) % deals.size();
        for (const auto& button : buttons) {
            CCombinationEvaluator evaluator(rules, deal.hand, {}, button.fromHand, 0);
            std::vector<CCombination> found = evaluator.getAllOfKind(button.kind, false);
            benchmark::DoNotOptimize(found);
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChineseCombinationButtons)->Unit(benchmark::kMicrosecond);

void BM_ClassifyFiveCards(benchmark::State& state)
{
    const std::vector<SBenchDeal> deals = benchDeals(5, 0, 0);
    CCombination combination;
    std::size_t next = 0;
    for (auto _ : state) {
        const CardList& hand = deals[next].hand;
        next = (next + 1) % deals.size();
        combination.setCards(hand.data(), hand.size(), 0);
        combination.evaluate();
        benchmark::DoNotOptimize(combination.kind());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClassifyFiveCards);

void BM_CompareTiedPairs(benchmark::State& state)
{
    const CGameParameters params(72);
    const CCombination first(params, {51, 50, 44, 40, 20}, true);
    const CCombination second(params, {49, 48, 45, 41, 21}, true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(first.compare(second));
    }
}
BENCHMARK(BM_CompareTiedPairs);

void BM_MnemonicRoundTrip(benchmark::State& state)
{
    const CCombination royal(CGameParameters(72), {51, 47, 43, 39, 35}, true);
    for (auto _ : state) {
        const orv::base::CStringUtf8 text = royal.getMnemonic();
        CCombination back(text);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_MnemonicRoundTrip);

} // namespace
