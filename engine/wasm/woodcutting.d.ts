// The records are generated from the engine's field lists (records/woodcutting.d.ts);
// the bindings, whose parameters the engine reads by hand, are declared here.
import type {
  GatherTimePlan,
  LogsToLevelChart,
  LogsToLevelPlan,
  WoodcuttingAxe,
  WoodcuttingAxeId,
  WoodcuttingSettings,
} from "./records/woodcutting";

export type * from "./records/woodcutting";

/**
 * `engine.woodcutting`: the axes, the store's defaults and limits, the texts
 * that state the model's figures, and both plans. Results are plain objects:
 * nothing to free. Settings are read leniently: a missing field, or one of
 * another type, counts as its default (`DEFAULT_SETTINGS`), and an unknown
 * axe counts as "dragon".
 */
export interface WoodcuttingBindings {
  readonly WOODCUTTING_AXES: readonly WoodcuttingAxe[];
  readonly WOODCUTTING_AXE_IDS: readonly WoodcuttingAxeId[];
  readonly AXE_DEFAULT: WoodcuttingAxeId;
  /** The settings store's defaults. */
  readonly DEFAULT_SETTINGS: Readonly<WoodcuttingSettings>;
  readonly GATHER_QUANTITY_MIN: number;
  readonly GATHER_QUANTITY_MAX: number;

  /** "+2.5% Woodcutting XP, needs 44 Woodcutting to equip" */
  readonly LUMBERJACK_OUTFIT_HINT: string;
  /** "+10% XP per successful chop, 20% chance of no log; one ration per chop" */
  readonly FELLING_AXE_RATIONS_HINT: string;
  /** "While you chop, the game rolls for a log every 4 ticks (2.4 seconds), …" */
  readonly CHOP_MODEL_ROLL_PARAGRAPH: string;
  /** "Rates are ideal continuous chop rates, …" */
  readonly CHOP_MODEL_RATES_PARAGRAPH: string;
  /** "With a felling axe and forester's rations, every successful chop grants XP but only 80% …" */
  readonly KEPT_LOGS_PARAGRAPH: string;
  /** "How long it takes to gather a set number of logs … Say you need 5,000 yew logs …" */
  readonly GATHER_TIME_INTRO: string;
  /** "Read the Hours column for the wood you actually need; … the +7 shortens the grind." */
  readonly GATHER_FASTEST_TREE_ANSWER: string;
  /** "Cut chances, XP values, and guild mechanics verified against the OSRS Wiki on 2026-07-28. …" */
  readonly WOODCUTTING_DATA_SOURCE_LINE: string;

  /** "Dragon axe needs Woodcutting 61; using the rune axe until then.", or null. */
  axeFallbackNote(state: WoodcuttingSettings): string | null;
  /** An axe record or its id; "" for an unknown id. */
  woodcuttingAxeOptionLabel(axe: WoodcuttingAxe | string): string;

  /** The whole Logs to Level table from one settings record. */
  calculateLogsToLevelPlan(state: WoodcuttingSettings): LogsToLevelPlan;
  /** The whole Gather Time table from one settings record. */
  calculateGatherTimePlan(state: WoodcuttingSettings): GatherTimePlan;
  /** XP per hour of each tree at every level, for the settings' axe, location and modifiers. */
  calculateLogsToLevelChart(state: WoodcuttingSettings): LogsToLevelChart;
}
