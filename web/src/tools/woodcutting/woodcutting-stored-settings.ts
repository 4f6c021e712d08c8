import type { WoodcuttingSettings } from "quillmere-engine";
import { engine, fromEngine } from "~/lib/engine";
import {
  type StoredSettings,
  storedChoice,
  storedFlag,
  storedInteger,
  storedLevel,
  storedNullableXp,
} from "~/lib/storage";

/** The Woodcutting store: each setting's storage key and revive rule, with the engine's defaults. */
export const woodcuttingStoredSettings = fromEngine(() => {
  const DEFAULTS = engine.woodcutting.DEFAULT_SETTINGS;
  return {
    currentLevel: storedLevel("woodcutting:v1:level", DEFAULTS.currentLevel),
    currentXp: storedNullableXp("woodcutting:v1:xp"),
    xpMode: storedFlag("woodcutting:v1:xpMode", DEFAULTS.xpMode),
    targetLevel: storedLevel("woodcutting:v1:target", DEFAULTS.targetLevel),
    axe: storedChoice<string>(
      "woodcutting:v1:axe",
      engine.woodcutting.WOODCUTTING_AXE_IDS,
      DEFAULTS.axe,
    ),
    inGuild: storedFlag("woodcutting:v1:inGuild", DEFAULTS.inGuild),
    lumberjackOutfit: storedFlag("woodcutting:v1:lumberjackOutfit", DEFAULTS.lumberjackOutfit),
    fellingAxeRations: storedFlag("woodcutting:v1:fellingAxeRations", DEFAULTS.fellingAxeRations),
    gatherQuantity: storedInteger(
      "woodcutting:v1:gatherQuantity",
      engine.woodcutting.GATHER_QUANTITY_MIN,
      engine.woodcutting.GATHER_QUANTITY_MAX,
      DEFAULTS.gatherQuantity,
    ),
  } as const satisfies StoredSettings<WoodcuttingSettings>;
});
