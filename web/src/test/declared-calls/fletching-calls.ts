import type { DeclaredCall } from "./declared-call";
import { engine } from "~/lib/engine";

// Both supply modes, an axe fallback and a reached target.
export function declaredCalls(): DeclaredCall[] {
  const fletching = engine.fletching;
  const defaults = fletching.DEFAULT_SETTINGS;
  const settings = [
    defaults,
    { ...defaults, supplyMode: "selfSufficient", woodcuttingLevel: 50, axe: "crystal" },
    { ...defaults, currentLevel: 95, targetLevel: 90, logBasket: false },
  ];
  return settings.flatMap((state) => [
    {
      area: "fletching",
      name: "calculateValeTotemsPlan",
      result: () => fletching.calculateValeTotemsPlan(state),
    },
    {
      area: "fletching",
      name: "calculateValeTotemsChart",
      result: () => fletching.calculateValeTotemsChart(state),
    },
    {
      area: "fletching",
      name: "fletchingSettingsDialog",
      result: () => fletching.fletchingSettingsDialog(state),
    },
  ]);
}
