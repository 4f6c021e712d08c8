import type { WoodcuttingSettings } from "quillmere-engine";
import { engine } from "~/lib/engine";
import {
  type StoredSettings,
  storedChoice,
  storedFlag,
  storedInteger,
  storedLevel,
  storedNullableXp,
} from "~/lib/storage";

const woodcutting = engine.woodcutting;
const DEFAULTS = woodcutting.DEFAULT_SETTINGS;

/** The Woodcutting store: each setting's storage key and revive rule, with the engine's defaults. */
export const WOODCUTTING_STORED_SETTINGS = {
  currentLevel: storedLevel("woodcutting:v1:level", DEFAULTS.currentLevel),
  currentXp: storedNullableXp("woodcutting:v1:xp"),
  xpMode: storedFlag("woodcutting:v1:xpMode", DEFAULTS.xpMode),
  targetLevel: storedLevel("woodcutting:v1:target", DEFAULTS.targetLevel),
  axe: storedChoice<string>("woodcutting:v1:axe", woodcutting.WOODCUTTING_AXE_IDS, DEFAULTS.axe),
  inGuild: storedFlag("woodcutting:v1:inGuild", DEFAULTS.inGuild),
  lumberjackOutfit: storedFlag("woodcutting:v1:lumberjackOutfit", DEFAULTS.lumberjackOutfit),
  fellingAxeRations: storedFlag("woodcutting:v1:fellingAxeRations", DEFAULTS.fellingAxeRations),
  gatherQuantity: storedInteger(
    "woodcutting:v1:gatherQuantity",
    woodcutting.GATHER_QUANTITY_MIN,
    woodcutting.GATHER_QUANTITY_MAX,
    DEFAULTS.gatherQuantity,
  ),
} as const satisfies StoredSettings<WoodcuttingSettings>;
