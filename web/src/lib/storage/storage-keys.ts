import { asBoolean, clampInteger, oneOf, reviveNullableXp } from "./revive";

export type StorageOwner =
  "theme" | "herblore" | "smithing" | "blastFurnace" | "fletching" | "woodcutting";

export interface StorageKeyEntry {
  owner: StorageOwner;
  /** "text" entries hold bare text; all others hold JSON. */
  format: "json" | "text";
  /** The default; absent when the owner's built-in data defines it. */
  initial?: unknown;
  /**
   * How a stored entry is read back. "asWritten": without checks.
   * "owner": by the owner, with its built-in data (known ids and the like).
   */
  revive: "asWritten" | "owner" | ((stored: unknown) => unknown);
}

const level = (fallback: number) => (stored: unknown) => clampInteger(stored, 1, 99, fallback);
const flag = (fallback: boolean) => (stored: unknown) => asBoolean(stored, fallback);
const choice =
  <T extends string>(allowed: readonly T[], fallback: T) =>
  (stored: unknown) =>
    oneOf(stored, allowed, fallback);

/** Every key the pages keep in local storage, with its default and revive rule. */
export const STORAGE_KEYS = {
  theme: { owner: "theme", format: "text", initial: "dark", revive: "asWritten" },

  "hc:paste": { owner: "herblore", format: "json", initial: "", revive: "asWritten" },
  "hc:farming": { owner: "herblore", format: "json", initial: 99, revive: "asWritten" },
  "hc:herblore": { owner: "herblore", format: "json", initial: 99, revive: "asWritten" },
  "hc:target": { owner: "herblore", format: "json", initial: 99, revive: "asWritten" },
  "hc:gate": { owner: "herblore", format: "json", initial: false, revive: "asWritten" },
  "hc:compost": { owner: "herblore", format: "json", initial: "ultracompost", revive: "asWritten" },
  "hc:secateurs": { owner: "herblore", format: "json", initial: true, revive: "asWritten" },
  "hc:enabled": { owner: "herblore", format: "json", revive: "owner" },
  "hc:overrides": { owner: "herblore", format: "json", revive: "owner" },
  "hc:monsterId": { owner: "herblore", format: "json", initial: null, revive: "asWritten" },
  "hc:kph": { owner: "herblore", format: "json", initial: 250, revive: "asWritten" },

  "gf:v1:level": { owner: "smithing", format: "json", initial: 15, revive: level(15) },
  "gf:v1:xp": { owner: "smithing", format: "json", initial: null, revive: reviveNullableXp },
  "gf:v1:xpMode": { owner: "smithing", format: "json", initial: false, revive: flag(false) },
  "gf:v1:target": { owner: "smithing", format: "json", initial: 70, revive: level(70) },
  "gf:v1:mouldPreset": {
    owner: "smithing",
    format: "json",
    initial: "default",
    revive: choice(["default", "all", "custom"], "default"),
  },
  "gf:v1:mouldCustom": {
    owner: "smithing",
    format: "json",
    initial: 0,
    revive: (stored: unknown) => clampInteger(stored, 0, 69, 0),
  },
  "gf:v1:mistakes": {
    owner: "smithing",
    format: "json",
    initial: 0,
    revive: (stored: unknown) => clampInteger(stored, 0, 5, 0),
  },
  "gf:v1:grog": { owner: "smithing", format: "json", initial: false, revive: flag(false) },
  "gf:v1:unlocks": { owner: "smithing", format: "json", revive: "owner" },
  "gf:v1:tierC": { owner: "smithing", format: "json", initial: false, revive: flag(false) },
  "gf:v1:ownedBars": { owner: "smithing", format: "json", revive: "owner" },
  "gf:v1:selections": { owner: "smithing", format: "json", revive: "owner" },
  "gf:v1:sort": {
    owner: "smithing",
    format: "json",
    initial: "netGp",
    revive: choice(["netGp", "xpPerHour", "totalCost"], "netGp"),
  },
  "gf:v1:secsPerVisit": {
    owner: "smithing",
    format: "json",
    initial: 30,
    revive: (stored: unknown) => clampInteger(stored, 10, 120, 30),
  },

  "bf:v1:penalty": {
    owner: "blastFurnace",
    format: "json",
    initial: 20,
    revive: (stored: unknown) => clampInteger(stored, 0, 50, 20),
  },
  "bf:v1:coalBag": { owner: "blastFurnace", format: "json", initial: false, revive: flag(false) },
  "bf:v1:gauntlets": { owner: "blastFurnace", format: "json", initial: false, revive: flag(false) },
  "bf:v1:charos": { owner: "blastFurnace", format: "json", initial: false, revive: flag(false) },
  "bf:v1:bar": { owner: "blastFurnace", format: "json", initial: null, revive: "owner" },

  "fletching:v1:level": { owner: "fletching", format: "json", initial: 20, revive: level(20) },
  "fletching:v1:xp": {
    owner: "fletching",
    format: "json",
    initial: null,
    revive: reviveNullableXp,
  },
  "fletching:v1:xpMode": {
    owner: "fletching",
    format: "json",
    initial: false,
    revive: flag(false),
  },
  "fletching:v1:target": { owner: "fletching", format: "json", initial: 90, revive: level(90) },
  "fletching:v1:supplyMode": {
    owner: "fletching",
    format: "json",
    initial: "banked",
    revive: choice(["banked", "selfSufficient"], "banked"),
  },
  "fletching:v1:woodcuttingLevel": {
    owner: "fletching",
    format: "json",
    initial: 75,
    revive: level(75),
  },
  "fletching:v1:axe": { owner: "fletching", format: "json", initial: "dragon", revive: "owner" },
  "fletching:v1:logBasket": {
    owner: "fletching",
    format: "json",
    initial: true,
    revive: flag(true),
  },
  "fletching:v1:fletchingKnife": {
    owner: "fletching",
    format: "json",
    initial: false,
    revive: flag(false),
  },
  "fletching:v1:fletchDecorations": {
    owner: "fletching",
    format: "json",
    initial: false,
    revive: flag(false),
  },

  "woodcutting:v1:level": { owner: "woodcutting", format: "json", initial: 60, revive: level(60) },
  "woodcutting:v1:xp": {
    owner: "woodcutting",
    format: "json",
    initial: null,
    revive: reviveNullableXp,
  },
  "woodcutting:v1:xpMode": {
    owner: "woodcutting",
    format: "json",
    initial: false,
    revive: flag(false),
  },
  "woodcutting:v1:target": { owner: "woodcutting", format: "json", initial: 99, revive: level(99) },
  "woodcutting:v1:axe": {
    owner: "woodcutting",
    format: "json",
    initial: "dragon",
    revive: "owner",
  },
  "woodcutting:v1:inGuild": {
    owner: "woodcutting",
    format: "json",
    initial: true,
    revive: flag(true),
  },
  "woodcutting:v1:lumberjackOutfit": {
    owner: "woodcutting",
    format: "json",
    initial: false,
    revive: flag(false),
  },
  "woodcutting:v1:fellingAxeRations": {
    owner: "woodcutting",
    format: "json",
    initial: false,
    revive: flag(false),
  },
  "woodcutting:v1:gatherQuantity": {
    owner: "woodcutting",
    format: "json",
    initial: 5000,
    revive: (stored: unknown) => clampInteger(stored, 1, 1_000_000, 5000),
  },
} as const satisfies Record<string, StorageKeyEntry>;

export type StorageKey = keyof typeof STORAGE_KEYS;
