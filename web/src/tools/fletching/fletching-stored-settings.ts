import type { FletchingSettings } from "quillmere-engine";
import { engine, fromEngine } from "~/lib/engine";
import {
  type StoredSettings,
  storedChoice,
  storedFlag,
  storedLevel,
  storedNullableXp,
} from "~/lib/storage";

/** The Fletching store: each setting's storage key and revive rule, with the engine's defaults. */
export const fletchingStoredSettings = fromEngine(() => {
  const DEFAULTS = engine.fletching.DEFAULT_SETTINGS;
  return {
    currentLevel: storedLevel("fletching:v1:level", DEFAULTS.currentLevel),
    currentXp: storedNullableXp("fletching:v1:xp"),
    xpMode: storedFlag("fletching:v1:xpMode", DEFAULTS.xpMode),
    targetLevel: storedLevel("fletching:v1:target", DEFAULTS.targetLevel),
    supplyMode: storedChoice<string>(
      "fletching:v1:supplyMode",
      engine.fletching.VALE_TOTEMS_SUPPLY_MODE_IDS,
      DEFAULTS.supplyMode,
    ),
    woodcuttingLevel: storedLevel("fletching:v1:woodcuttingLevel", DEFAULTS.woodcuttingLevel),
    axe: storedChoice<string>(
      "fletching:v1:axe",
      engine.fletching.WOODCUTTING_AXE_IDS,
      DEFAULTS.axe,
    ),
    logBasket: storedFlag("fletching:v1:logBasket", DEFAULTS.logBasket),
    fletchingKnife: storedFlag("fletching:v1:fletchingKnife", DEFAULTS.fletchingKnife),
    fletchDecorations: storedFlag("fletching:v1:fletchDecorations", DEFAULTS.fletchDecorations),
  } as const satisfies StoredSettings<FletchingSettings>;
});
