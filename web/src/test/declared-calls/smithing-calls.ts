import type { DeclaredCall } from "./declared-call";
import { engine } from "~/lib/engine";

// Picked bands, unlocks, owned bars, a locked and a reached Blast Furnace bar.
export function declaredCalls(): DeclaredCall[] {
  const smithing = engine.smithing;
  const defaults = smithing.DEFAULT_SETTINGS;
  const settings = [
    defaults,
    {
      ...defaults,
      currentLevel: 40,
      grog: true,
      targetLevel: 99,
      unlocks: new Set(["members", "sote", "cots", "giantDwarf"]),
      ownedBars: { steel: 101 },
      selections: { "30": "steel-mithril-14-14", "70": "adamant-rune-14-14" },
      blastFurnaceBar: "mithril",
    },
    { ...defaults, currentLevel: 80, targetLevel: 70, blastFurnaceBar: "gold" },
  ];
  return [
    { area: "smithing", name: "foundryHoursNote", result: () => smithing.foundryHoursNote(45) },
    ...settings.flatMap((state): DeclaredCall[] => [
      {
        area: "smithing",
        name: "calculateFoundryPagePlan",
        result: () => smithing.calculateFoundryPagePlan(state),
      },
      {
        area: "smithing",
        name: "calculateFoundryChart",
        result: () => smithing.calculateFoundryChart(state),
      },
      {
        area: "smithing",
        name: "calculateBlastFurnacePagePlan",
        result: () => smithing.calculateBlastFurnacePagePlan(state),
      },
    ]),
  ];
}
