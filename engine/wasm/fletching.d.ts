// The records are generated from the engine's field lists (records/fletching.d.ts);
// the bindings, whose parameters the engine reads by hand, are declared here.
import type {
  FletchingAxeOption,
  FletchingSettings,
  FletchingSettingsDialog,
  ValeTotemsChart,
  ValeTotemsColumn,
  ValeTotemsPlan,
  ValeTotemsQuestion,
  ValeTotemsSupplyMode,
  ValeTotemsSupplyModeOption,
} from "./records/fletching";
import type { WoodcuttingAxeId } from "./records/woodcutting";

export type * from "./records/fletching";

/**
 * `engine.fletching`: the store's defaults and choices, the texts that state
 * the model's figures, the Vale Totems plan and what the settings dialog
 * shows. Results are plain objects: nothing to free. Settings are read
 * leniently: a missing field, or one of another type, counts as its default
 * (`DEFAULT_SETTINGS`); an unknown supply mode counts as "banked" and an
 * unknown axe as "dragon".
 */
export interface FletchingBindings {
  /** The settings store's defaults. */
  readonly DEFAULT_SETTINGS: Readonly<FletchingSettings>;
  readonly VALE_TOTEMS_SUPPLY_MODE_IDS: readonly ValeTotemsSupplyMode[];
  readonly WOODCUTTING_AXE_IDS: readonly WoodcuttingAxeId[];
  /** The dialog's axe list, every Woodcutting axe in table order. */
  readonly WOODCUTTING_AXE_OPTIONS: readonly FletchingAxeOption[];

  /** "One row per log in fixed oak → redwood order, … requires the Vale Totems miniquest and 20 Fletching." */
  readonly VALE_TOTEMS_CARD_DESCRIPTION: string;
  /** "Log supply mode" */
  readonly SUPPLY_MODE_GROUP_LABEL: string;
  readonly VALE_TOTEMS_SUPPLY_MODE_OPTIONS: readonly ValeTotemsSupplyModeOption[];
  readonly VALE_TOTEMS_COLUMNS: readonly ValeTotemsColumn[];
  /** "0 to 200,000,000; exact XP wins over the level while this mode is on." */
  readonly CURRENT_XP_HINT: string;
  /** "Carries 28 extra logs, so a full run builds all 8 totems (40 logs); …" */
  readonly LOG_BASKET_HINT: string;
  /** "Crystal is slightly faster if you own one." */
  readonly CRYSTAL_AXE_LINE: string;

  readonly VALE_TOTEMS_ABOUT_HEADING: string;
  readonly VALE_TOTEMS_ABOUT_TEXT: string;
  readonly VALE_TOTEMS_RUN_MODEL_HEADING: string;
  readonly VALE_TOTEMS_RUN_MODEL_PARAGRAPHS: readonly string[];
  readonly VALE_TOTEMS_FAQ: readonly ValeTotemsQuestion[];
  /** "Totem XP, decoration XP, and rates verified against the OSRS Wiki on 2026-07-22. …" */
  readonly VALE_TOTEMS_DATA_SOURCE_LINE: string;

  /** The whole Vale Totems table card from one settings record. */
  calculateValeTotemsPlan(state: FletchingSettings): ValeTotemsPlan;
  /** Fletching XP per hour of every log in both supply modes, whichever is chosen. */
  calculateValeTotemsChart(state: FletchingSettings): ValeTotemsChart;
  /** What the settings dialog shows for these settings. */
  fletchingSettingsDialog(state: FletchingSettings): FletchingSettingsDialog;
}
