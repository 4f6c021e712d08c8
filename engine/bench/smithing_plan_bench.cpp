// The cost of one settings change on a Smithing page: one whole page plan.
#include <benchmark/benchmark.h>

#include "quillmere/smithing/blast_furnace_page.h"
#include "quillmere/smithing/foundry_page.h"

namespace {

using namespace quillmere::smithing;

void BlastFurnacePagePlan(benchmark::State& state) {
  SmithingSettings settings;
  settings.blastFurnaceBar = "iron";
  int level = 1;
  for (auto _ : state) {
    settings.currentLevel = level;
    level = level % 69 + 1;
    benchmark::DoNotOptimize(calculateBlastFurnacePagePlan(settings));
  }
}

// The heaviest page: five bands from level 1 to 99, every shop open, every
// band picked, owned bars to share out.
void GiantsFoundryPagePlan(benchmark::State& state) {
  SmithingSettings settings;
  settings.targetLevel = 99;
  settings.unlocks = {"members", "ds1", "qp32", "sote", "cots", "giantDwarf", "warriorsGuild"};
  settings.includeTierC = true;
  settings.ownedBars.steel = 500;
  settings.ownedBars.rune = 40;
  settings.selections = {"bronze-iron-9-19", "steel-mithril-14-14", "mithril-adamant-14-14",
                         "adamant-rune-18-10", "adamant-rune-14-14"};
  int level = 1;
  for (auto _ : state) {
    settings.currentLevel = level;
    level = level % 14 + 1;
    benchmark::DoNotOptimize(calculateFoundryPagePlan(settings));
  }
}

// The default page: three bands, nothing picked yet.
void GiantsFoundryDefaultPagePlan(benchmark::State& state) {
  const SmithingSettings settings;
  for (auto _ : state) benchmark::DoNotOptimize(calculateFoundryPagePlan(settings));
}

BENCHMARK(BlastFurnacePagePlan);
BENCHMARK(GiantsFoundryPagePlan);
BENCHMARK(GiantsFoundryDefaultPagePlan);

}  // namespace
