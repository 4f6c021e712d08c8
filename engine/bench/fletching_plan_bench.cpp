// The cost of one settings change on the Vale Totems page: one whole plan.
#include <benchmark/benchmark.h>

#include "quillmere/fletching/vale_totems.h"

namespace {

using namespace quillmere::fletching;

// The level runs from 1 to 99 and wraps, since 99 % 99 + 1 is 1, so the reported time is an
// average over the levels and consecutive iterations never plan the same one. DoNotOptimize keeps
// the unused plan from being removed.
void benchmarkPlan(benchmark::State& state, std::string_view supplyMode) {
  FletchingSettings settings;
  settings.supplyMode = supplyMode;
  settings.fletchingKnife = true;
  int level = 1;
  for (auto _ : state) {
    settings.currentLevel = level;
    level = level % 99 + 1;
    benchmark::DoNotOptimize(calculateValeTotemsPlan(settings));
  }
}

void ValeTotemsPlanBanked(benchmark::State& state) { benchmarkPlan(state, SUPPLY_MODE_BANKED); }
void ValeTotemsPlanSelfSufficient(benchmark::State& state) {
  benchmarkPlan(state, SUPPLY_MODE_SELF_SUFFICIENT);
}

BENCHMARK(ValeTotemsPlanBanked);
BENCHMARK(ValeTotemsPlanSelfSufficient);

}  // namespace
