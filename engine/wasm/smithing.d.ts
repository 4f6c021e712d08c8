// The records are generated from the engine's field lists (records/smithing.d.ts);
// the bindings, whose parameters the engine reads by hand, are declared here.
import type {
  BlastFurnaceBar,
  BlastFurnacePagePlan,
  FoundryAlloy,
  FoundryBandKey,
  FoundryChart,
  FoundryPagePlan,
  IdLabel,
  MouldPresetId,
  SmithingMetal,
  SmithingSettings,
  SmithingSettingsTabId,
  SmithingUnlockId,
  SmithingUnlockOption,
  StrategySortId,
} from "./records/smithing";

export type * from "./records/smithing";

/** An id and its label, the id one of `Id`. */
export type IdLabelOf<Id extends string> = IdLabel & { readonly id: Id };

/**
 * The Smithing settings as the plans read them. Fields are read leniently: a
 * missing field, or one of another type, counts as its default
 * (`DEFAULT_SETTINGS`); `unlocks` may be an array or a Set (items that are no
 * text are skipped), unknown ids count as nothing, and `ownedBars` and
 * `selections` read only the members of the right type.
 */
export type SmithingSettingsInput = Omit<SmithingSettings, "unlocks"> & {
  readonly unlocks: readonly string[] | ReadonlySet<string>;
};

/**
 * `engine.smithing`: the store's defaults, limits and known ids, the texts of
 * the settings dialog and the pages, and both page plans. Results are plain
 * objects: nothing to free.
 */
export interface SmithingBindings {
  /** The settings store's defaults; `unlocks` is an empty array. */
  readonly DEFAULT_SETTINGS: SmithingSettings;
  readonly METALS: readonly SmithingMetal[];
  /** The metals' names as labels show them, in `METALS` order: "Bronze", … "Rune". */
  readonly METAL_NAMES: readonly string[];
  readonly BAND_KEYS: readonly FoundryBandKey[];
  readonly UNLOCK_IDS: readonly SmithingUnlockId[];
  readonly ALLOYS: readonly FoundryAlloy[];
  readonly BLAST_FURNACE_BARS: readonly BlastFurnaceBar[];
  readonly MOULD_PRESET_IDS: readonly MouldPresetId[];
  readonly SORT_OPTIONS: readonly IdLabelOf<StrategySortId>[];
  readonly MOULD_SCORE_MIN: number;
  readonly MOULD_SCORE_MAX: number;
  readonly MISTAKES_MIN: number;
  readonly MISTAKES_MAX: number;
  readonly SECONDS_PER_VISIT_MIN: number;
  readonly SECONDS_PER_VISIT_MAX: number;
  readonly OWNED_BARS_MIN: number;
  readonly OWNED_BARS_MAX: number;
  readonly PENALTY_MIN: number;
  readonly PENALTY_MAX: number;

  /** The header's title on a Smithing path with no tool. */
  readonly SMITHING_TITLE: string;
  readonly SMITHING_SETTINGS_TITLE: string;
  readonly SMITHING_SETTINGS_DESCRIPTION: string;
  readonly SMITHING_SETTINGS_TABS: readonly IdLabelOf<SmithingSettingsTabId>[];
  readonly SETTINGS_TAB_DEFAULT: SmithingSettingsTabId;
  readonly BLAST_FURNACE_SETTINGS_TAB: SmithingSettingsTabId;
  readonly CURRENT_SMITHING_LABEL: string;
  readonly LEVEL_MODE_LABEL: string;
  readonly XP_MODE_LABEL: string;
  readonly CURRENT_XP_LABEL: string;
  /** "= level " */
  readonly XP_LEVEL_PREFIX: string;
  /** "0 to 200,000,000; exact XP wins over the level while this mode is on." */
  readonly CURRENT_XP_HINT: string;
  readonly CURRENT_LEVEL_LABEL: string;
  readonly TARGET_LEVEL_LABEL: string;
  readonly MOULD_SCORE_LABEL: string;
  /** "Default moulds (avg 38)", "All moulds unlocked (avg 59)", "Custom score" */
  readonly MOULD_PRESET_OPTIONS: readonly IdLabelOf<MouldPresetId>[];
  /** "Custom score (0 to 69)" */
  readonly CUSTOM_SCORE_LABEL: string;
  readonly MISTAKES_LABEL: string;
  /** "(−10 quality each, 0 to 5)" */
  readonly MISTAKES_NOTE: string;
  readonly SECONDS_PER_VISIT_LABEL: string;
  /** "(hop + walk + buy + bank, 10 to 120)" */
  readonly SECONDS_PER_VISIT_NOTE: string;
  /** "Kovac's grog (+4 levels)" */
  readonly GROG_LABEL: string;
  readonly GROG_NOTE: string;
  readonly OWNED_BARS_LABEL: string;
  readonly OWNED_BARS_NOTE: string;
  readonly REFINEMENT_NOTE: string;
  readonly UNLOCK_OPTIONS: readonly SmithingUnlockOption[];
  readonly TIER_C_SWITCH_LABEL: string;
  readonly TIER_C_WARNING: string;
  readonly PENALTY_LABEL: string;
  /** "%" */
  readonly PENALTY_UNIT: string;
  readonly PENALTY_NOTE: string;
  readonly COAL_BAG_LABEL: string;
  readonly COAL_BAG_NOTE: string;
  readonly GAUNTLETS_LABEL: string;
  /** "Worn at the XP drop: gold bars give 56.2 XP instead of 22.5 (smelt pace dips slightly)." */
  readonly GAUNTLETS_NOTE: string;
  readonly CHAROS_LABEL: string;
  /** "Halves the below-60 foreman fee (15,000 → 7,500 gp/hour)." */
  readonly CHAROS_NOTE: string;

  /** "Shop stock, prices, and rates verified against the OSRS Wiki on 2026-07-22. …" */
  readonly SMITHING_DATA_SOURCE_LINE: string;
  readonly BLAST_FURNACE_RATE_TABLE_TITLE: string;
  readonly BLAST_FURNACE_RATE_TABLE_DESCRIPTION: string;
  readonly BLAST_FURNACE_PENALTY_NOTE: string;
  /** "Select" (the untitled radio column's accessible name), "Bar", "Bars/h", … "Total gp" */
  readonly BLAST_FURNACE_COLUMNS: readonly string[];
  /** "bf-bar" */
  readonly BLAST_FURNACE_RADIO_GROUP: string;
  readonly ORE_SHOPPING_LIST_TITLE: string;
  readonly ORE_SHOPPING_LIST_DESCRIPTION: string;
  readonly ORE_SELLER_HEADING: string;
  readonly ORE_SELLER_PLACE: string;
  /** "Ore", "Buy", "Worlds", "gp" */
  readonly ORE_SHOPPING_COLUMNS: readonly string[];
  readonly STRATEGY_CARD_TITLE: string;
  readonly STRATEGY_CARD_DESCRIPTION: string;
  readonly SORT_LABEL: string;
  readonly BEST_NET_BUTTON_LABEL: string;
  /** "Select" (the untitled radio column's accessible name), "Alloy", "Quality", … "gp/XP" */
  readonly STRATEGY_COLUMNS: readonly string[];
  readonly SHOPPING_LIST_TITLE: string;
  readonly SHOPPING_LIST_DESCRIPTION: string;
  readonly AGGREGATE_HEADING: string;
  readonly AGGREGATE_NOTE: string;
  readonly RESTOCK_NOTE: string;
  /** "Item", "Buy", "Worlds", "gp", "Restock" */
  readonly SHOP_COLUMNS: readonly string[];
  /** "needs re-selection" */
  readonly NEEDS_RESELECTION_BADGE_LABEL: string;

  /** "Hours = minigame time at base rates (≈15% faster …) + shopping time at 30s per world visit.", clamped. */
  foundryHoursNote(secondsPerVisit: number): string;
  /** The whole Giants' Foundry page from one settings record. */
  calculateFoundryPagePlan(state: SmithingSettingsInput): FoundryPagePlan;
  /** Running hours and gp over the planned bands, from one settings record. */
  calculateFoundryChart(state: SmithingSettingsInput): FoundryChart;
  /** The whole Blast Furnace page from one settings record. */
  calculateBlastFurnacePagePlan(state: SmithingSettingsInput): BlastFurnacePagePlan;
}
