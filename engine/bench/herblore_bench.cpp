/*
 * Times the herblore calculations: reading a bank export, sharing herbs out to Mixology, and
 * ranking the monsters. Banks and options are built before each loop, so their cost stays out of
 * the figures, while small arguments written inside a loop are timed with the call.
 */
#include <benchmark/benchmark.h>

#include "herblore_inputs.h"
#include "quillmere/herblore/compute.h"
#include "quillmere/herblore/ranking.h"

namespace quillmere::herblore {
namespace {

void BM_ComputeExampleBank(benchmark::State& state) {
  const BankSettings settings{FarmingSetup{}, bench::defaultBankSetup()};
  for (auto _ : state) benchmark::DoNotOptimize(compute(bench::EXAMPLE_BANK, settings));
}
BENCHMARK(BM_ComputeExampleBank);

void BM_Compute2000LineBank(benchmark::State& state) {
  // Building 2,000 lines of text is slow enough to distort the result, so it happens once, outside
  // the timed loop.
  const std::string text = bench::largeBank();
  const BankSettings settings{FarmingSetup{}, bench::defaultBankSetup()};
  for (auto _ : state) benchmark::DoNotOptimize(compute(text, settings));
}
BENCHMARK(BM_Compute2000LineBank);

void BM_MixologyFullPool(benchmark::State& state) {
  // Every recipe available and all three colours present.
  const HerbUnits herbs{{"guam", 300}, {"irit", 200}, {"ranarr", 250}, {"torstol", 90}};
  for (auto _ : state) benchmark::DoNotOptimize(computeMixology(herbs, {1500, 9276, 6410}, {99, false}));
}
BENCHMARK(BM_MixologyFullPool);

void BM_RankingDefaultSettings(benchmark::State& state) {
  const AllocationOptions bank = bench::defaultBankSetup();
  // The default FarmingSetup is created anew on each pass and is therefore part of the measured
  // time.
  for (auto _ : state) benchmark::DoNotOptimize(rankFarmableMonsters(FarmingSetup{}, bank));
}
BENCHMARK(BM_RankingDefaultSettings)->Unit(benchmark::kMillisecond);

// Every herb goes to Mixology: the most work the ranking can take.
void BM_RankingEveryPotionDisabled(benchmark::State& state) {
  const AllocationOptions bank = bench::everyPotionDisabled();
  for (auto _ : state) benchmark::DoNotOptimize(rankFarmableMonsters(FarmingSetup{}, bank));
}
BENCHMARK(BM_RankingEveryPotionDisabled)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillmere::herblore
