import type {
  ByBand,
  ByMetal,
  FoundryBandKey,
  SmithingMetal,
  SmithingSettings,
  SmithingUnlockId,
  StrategySortId,
} from "quillmere-engine";
import { engine, fromEngine } from "~/lib/engine";
import {
  clampInteger,
  listLink,
  numberLink,
  recordLink,
  type StoredSetting,
  type StoredSettings,
  storedChoice,
  storedFlag,
  storedInteger,
  storedLevel,
  storedNullableXp,
  textLink,
} from "~/lib/storage";

const alloyIds = fromEngine((): readonly string[] =>
  engine.smithing.ALLOYS.map((alloy) => alloy.id),
);
const barIds = fromEngine((): readonly string[] =>
  engine.smithing.BLAST_FURNACE_BARS.map((bar) => bar.id),
);
const sortIds = fromEngine((): readonly StrategySortId[] =>
  engine.smithing.SORT_OPTIONS.map((option) => option.id),
);

/** The Smithing settings as the store holds them: the unlocks as a set, in the order they were added. */
export interface SmithingState extends Readonly<Omit<SmithingSettings, "unlocks">> {
  readonly unlocks: ReadonlySet<SmithingUnlockId>;
}

function isPlainObject(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

// Stored as an array in the set's order; read back as the known ids it holds, in their known order.
const storedUnlocks: StoredSetting<ReadonlySet<SmithingUnlockId>> = {
  key: "gf:v1:unlocks",
  initial: new Set(),
  revive: (stored) =>
    new Set(
      Array.isArray(stored) ? engine.smithing.UNLOCK_IDS.filter((id) => stored.includes(id)) : [],
    ),
  replace: (unlocks) => [...unlocks],
  link: listLink,
};

const storedOwnedBars: StoredSetting<ByMetal<number>> = {
  key: "gf:v1:ownedBars",
  initial: {},
  revive: (stored) => {
    const owned: Partial<Record<SmithingMetal, number>> = {};
    if (!isPlainObject(stored)) return owned;
    for (const metal of engine.smithing.METALS) {
      const count = stored[metal];
      if (typeof count === "number" && Number.isFinite(count))
        owned[metal] = clampInteger(
          count,
          engine.smithing.OWNED_BARS_MIN,
          engine.smithing.OWNED_BARS_MAX,
          engine.smithing.OWNED_BARS_MIN,
        );
    }
    return owned;
  },
  link: recordLink(numberLink),
};

const storedSelections: StoredSetting<ByBand<string>> = {
  key: "gf:v1:selections",
  initial: {},
  revive: (stored) => {
    const selections: Partial<Record<FoundryBandKey, string>> = {};
    if (!isPlainObject(stored)) return selections;
    for (const band of engine.smithing.BAND_KEYS) {
      const alloy = stored[band];
      if (typeof alloy === "string" && alloyIds().includes(alloy)) selections[band] = alloy;
    }
    return selections;
  },
  link: recordLink(textLink),
};

/**
 * The Smithing store, shared by Giants' Foundry ("gf:v1:" keys) and the Blast
 * Furnace ("bf:v1:" keys): each setting's storage key and revive rule, with
 * the engine's defaults and limits.
 */
export const smithingStoredSettings = fromEngine(() => {
  const DEFAULTS = engine.smithing.DEFAULT_SETTINGS;
  return {
    currentLevel: storedLevel("gf:v1:level", DEFAULTS.currentLevel),
    currentXp: storedNullableXp("gf:v1:xp"),
    xpMode: storedFlag("gf:v1:xpMode", DEFAULTS.xpMode),
    targetLevel: storedLevel("gf:v1:target", DEFAULTS.targetLevel),
    mouldPreset: storedChoice<string>(
      "gf:v1:mouldPreset",
      engine.smithing.MOULD_PRESET_IDS,
      DEFAULTS.mouldPreset,
    ),
    customMouldScore: storedInteger(
      "gf:v1:mouldCustom",
      engine.smithing.MOULD_SCORE_MIN,
      engine.smithing.MOULD_SCORE_MAX,
      DEFAULTS.customMouldScore,
    ),
    mistakes: storedInteger(
      "gf:v1:mistakes",
      engine.smithing.MISTAKES_MIN,
      engine.smithing.MISTAKES_MAX,
      DEFAULTS.mistakes,
    ),
    grog: storedFlag("gf:v1:grog", DEFAULTS.grog),
    unlocks: storedUnlocks,
    includeTierC: storedFlag("gf:v1:tierC", DEFAULTS.includeTierC),
    ownedBars: storedOwnedBars,
    selections: storedSelections,
    sortBy: storedChoice<string>("gf:v1:sort", sortIds(), DEFAULTS.sortBy),
    secondsPerVisit: storedInteger(
      "gf:v1:secsPerVisit",
      engine.smithing.SECONDS_PER_VISIT_MIN,
      engine.smithing.SECONDS_PER_VISIT_MAX,
      DEFAULTS.secondsPerVisit,
    ),
    blastFurnacePenalty: storedInteger(
      "bf:v1:penalty",
      engine.smithing.PENALTY_MIN,
      engine.smithing.PENALTY_MAX,
      DEFAULTS.blastFurnacePenalty,
    ),
    blastFurnaceCoalBag: storedFlag("bf:v1:coalBag", DEFAULTS.blastFurnaceCoalBag),
    blastFurnaceGauntlets: storedFlag("bf:v1:gauntlets", DEFAULTS.blastFurnaceGauntlets),
    blastFurnaceCharos: storedFlag("bf:v1:charos", DEFAULTS.blastFurnaceCharos),
    blastFurnaceBar: {
      key: "bf:v1:bar",
      initial: DEFAULTS.blastFurnaceBar,
      revive: (stored) => (typeof stored === "string" && barIds().includes(stored) ? stored : null),
      link: textLink,
    },
  } as const satisfies StoredSettings<SmithingState>;
});
