import type { CompostTier } from "quillmere-engine";
import { engine, fromEngine } from "~/lib/engine";
import {
  isFiniteNumberOrNull,
  keptOutOfLinks,
  listLink,
  mapLink,
  numberLink,
  type StoredSetting,
  type StoredSettings,
  storedAsWritten,
  storedFlag,
  storedInteger,
  storedLevel,
} from "~/lib/storage";

/**
 * The herblore settings, shared by both Herblore pages. Most values are read
 * back as written, when they are of their default's type: the settings
 * dialog keeps them in range, and the engine reads any value it cannot use
 * as its default. Levels are floored and clamped like every other level box.
 */
export interface HerbloreSettingsState {
  bankText: string;
  farmingLevel: number;
  herbloreLevel: number;
  targetLevel: number;
  gateByLevel: boolean;
  compost: CompostTier | string;
  magicSecateurs: boolean;
  enabledPotionIds: ReadonlySet<string>;
  /** Herb id → pinned potion id. */
  overrides: ReadonlyMap<string, string>;
  /** Potions made only as far as the bank's secondaries go. */
  limitBySecondaries: boolean;
}

/** The Monster XP page's own two settings, under "hc:" keys too. */
export interface MonsterStoredState {
  monsterId: number | null;
  killsPerHour: number;
}

// The two collections are stored as arrays and rebuilt from the ids (and
// pairs of ids) they hold; anything else under their keys leaves the default.

function storedIdSet(
  key: string,
  initial: ReadonlySet<string>,
): StoredSetting<ReadonlySet<string>> {
  return {
    key,
    initial,
    revive: (stored) =>
      Array.isArray(stored)
        ? new Set(stored.filter((id): id is string => typeof id === "string"))
        : initial,
    replace: (value) => [...value],
    link: listLink,
  };
}

function isIdPair(entry: unknown): entry is [string, string] {
  return (
    Array.isArray(entry) &&
    entry.length === 2 &&
    typeof entry[0] === "string" &&
    typeof entry[1] === "string"
  );
}

function storedPinMap(
  key: string,
  initial: ReadonlyMap<string, string>,
): StoredSetting<ReadonlyMap<string, string>> {
  return {
    key,
    initial,
    revive: (stored) => (Array.isArray(stored) ? new Map(stored.filter(isIdPair)) : initial),
    replace: (value) => [...value],
    link: mapLink,
  };
}

/** The Herblore store: each setting's "hc:" key and how it reads back, with the engine's defaults. */
export const herbloreStoredSettings = fromEngine(() => {
  const DEFAULTS = engine.herblore.DEFAULT_SETTINGS;
  return {
    // The player's own bank never goes into a shared link; a paste that is
    // not text reads as empty.
    bankText: keptOutOfLinks(storedAsWritten("hc:paste", DEFAULTS.bankText)),
    farmingLevel: storedLevel("hc:farming", DEFAULTS.farmingLevel),
    herbloreLevel: storedLevel("hc:herblore", DEFAULTS.herbloreLevel),
    targetLevel: storedLevel("hc:target", DEFAULTS.targetLevel),
    gateByLevel: storedAsWritten("hc:gate", DEFAULTS.gateByLevel),
    compost: storedAsWritten<CompostTier | string>("hc:compost", DEFAULTS.compost),
    magicSecateurs: storedAsWritten("hc:secateurs", DEFAULTS.magicSecateurs),
    enabledPotionIds: storedIdSet("hc:enabled", new Set(DEFAULTS.enabledPotionIds)),
    overrides: storedPinMap("hc:overrides", new Map(DEFAULTS.overrides)),
    // Checked, unlike the older flags: the switch and the engine must agree on
    // whatever the key holds, and without an entry it is off.
    limitBySecondaries: storedFlag("hc:limitBySecondaries", DEFAULTS.limitBySecondaries),
  } as const satisfies StoredSettings<HerbloreSettingsState>;
});

/**
 * The Monster XP page's keys. The kill rate is a whole number in the box's
 * range, so a corrupted entry cannot turn every figure into NaN.
 */
export const monsterStoredSettings = fromEngine(() => {
  const DEFAULTS = engine.herblore.DEFAULT_SETTINGS;
  return {
    monsterId: storedAsWritten<number | null>(
      "hc:monsterId",
      null,
      numberLink,
      isFiniteNumberOrNull,
    ),
    killsPerHour: storedInteger(
      "hc:kph",
      engine.herblore.KILLS_PER_HOUR_MIN,
      engine.herblore.KILLS_PER_HOUR_MAX,
      engine.herblore.KILLS_PER_HOUR_DEFAULT,
    ),
  } as const satisfies StoredSettings<MonsterStoredState>;
});
