import type { DeclaredCall } from "./declared-call";
import { engine } from "~/lib/engine";

// Settings that bring out what a default plan leaves empty: blanked and
// locked rows, an axe fallback, a reached target.
export function declaredCalls(): DeclaredCall[] {
  const woodcutting = engine.woodcutting;
  const defaults = woodcutting.DEFAULT_SETTINGS;
  const settings = [
    defaults,
    { ...defaults, currentLevel: 14, inGuild: false, axe: "crystal" },
    { ...defaults, currentLevel: 80, targetLevel: 70, fellingAxeRations: true },
  ];
  return settings.flatMap((state) => [
    {
      area: "woodcutting",
      name: "axeFallbackNote",
      result: () => woodcutting.axeFallbackNote(state),
    },
    {
      area: "woodcutting",
      name: "woodcuttingAxeOptionLabel",
      result: () => woodcutting.woodcuttingAxeOptionLabel(state.axe),
    },
    {
      area: "woodcutting",
      name: "calculateLogsToLevelPlan",
      result: () => woodcutting.calculateLogsToLevelPlan(state),
    },
    {
      area: "woodcutting",
      name: "calculateGatherTimePlan",
      result: () => woodcutting.calculateGatherTimePlan(state),
    },
    {
      area: "woodcutting",
      name: "calculateLogsToLevelChart",
      result: () => woodcutting.calculateLogsToLevelChart(state),
    },
  ]);
}
