// The cost of one settings change on a Woodcutting page: one whole plan.
#include <benchmark/benchmark.h>

#include "quillmere/woodcutting/gather_time.h"
#include "quillmere/woodcutting/logs_to_level.h"

namespace {

using namespace quillmere::woodcutting;

// Plan is deduced from the function pointer, so one loop serves both calculators although they
// return different types. Each must take just the settings.
template <typename Plan>
void benchmarkPlan(benchmark::State& state, Plan (*calculate)(const WoodcuttingSettings&)) {
  WoodcuttingSettings settings;
  settings.fellingAxeRations = true;
  int level = 1;
  for (auto _ : state) {
    settings.currentLevel = level;
    // Steps through levels 1 to 99 and then returns to 1, spreading the measurement over cheap and
    // costly levels alike.
    level = level % 99 + 1;
    benchmark::DoNotOptimize(calculate(settings));
  }
}

void LogsToLevelPlan(benchmark::State& state) { benchmarkPlan(state, &calculateLogsToLevelPlan); }
void GatherTimePlan(benchmark::State& state) { benchmarkPlan(state, &calculateGatherTimePlan); }

BENCHMARK(LogsToLevelPlan);
BENCHMARK(GatherTimePlan);

}  // namespace
