/** Ids of `WOODCUTTING_AXES`, in table order. */
export type WoodcuttingAxeId = "bronze" | "iron" | "steel" | "black" | "mithril" | "adamant" | "rune" | "dragon" | "crystal";

/** Ids of `WOODCUTTING_TREES`, in the fixed oak to redwood order. */
export type WoodcuttingTreeId = "oak" | "willow" | "teak" | "maple" | "mahogany" | "yew" | "magic" | "redwood";

export interface WoodcuttingAxe {
  readonly id: WoodcuttingAxeId;
  readonly name: string;
  readonly woodcuttingLevel: number;
}

export interface WoodcuttingTree {
  readonly id: WoodcuttingTreeId;
  readonly name: string;
  readonly logName: string;
  readonly woodcuttingLevel: number;
  readonly xpPerLog: number;
  readonly inGuild: boolean;
}

/** Success values out of 256 at level 1 (`low`) and level 99 (`high`). */
export interface WoodcuttingSuccessPair {
  readonly low: number;
  readonly high: number;
}

/**
 * The Woodcutting settings as the store holds them. The engine reads fields
 * leniently: a missing or mistyped number counts as its default, a flag counts
 * only when it is `true`, and an unknown axe counts as "dragon".
 */
export interface WoodcuttingSettings {
  currentLevel: number;
  currentXp: number | null;
  xpMode: boolean;
  targetLevel: number;
  axe: string;
  inGuild: boolean;
  lumberjackOutfit: boolean;
  fellingAxeRations: boolean;
  gatherQuantity: number;
}

export interface WoodcuttingRateOptions {
  woodcuttingLevel: number;
  axe: string;
  inGuild: boolean;
  lumberjackOutfit: boolean;
  fellingAxeRations: boolean;
}

/** Unrounded; the views round when they print. */
export interface WoodcuttingTreeRates {
  eligible: boolean;
  guildAvailable: boolean;
  effectiveLevel: number;
  successProbability: number;
  chopRatePerHour: number;
  keptLogsPerHour: number;
  xpPerChop: number;
  xpPerHour: number;
}

export interface WoodcuttingLogsToTarget {
  /** Successful chops; with rations 0.8 times as many logs are kept. */
  logsToTarget: number;
  hoursToTarget: number;
}

export interface WoodcuttingGather {
  hoursToGather: number;
  successfulChops: number;
  xpGained: number;
}

/** The figures of one Logs to Level row; `null` on a row the guild blanks. */
export interface LogsToLevelRowCells {
  xpPerLog: number;
  chopRatePerHour: number | null;
  xpPerHour: number | null;
  logsToTarget: number | null;
  hoursToTarget: number | null;
}

/** A Logs to Level row as printed: every figure formatted, "—" where nothing applies. */
export interface LogsToLevelRowTexts {
  /** "Woodcutting 15": under the tree's name, and its badge while it cannot be cut. */
  requirement: string;
  /** The narrow-screen continuation of the sub-line, "802.7 logs/h · 67.5 xp/log". */
  metricsSubLine: string;
  xpPerLog: string;
  logsPerHour: string;
  xpPerHour: string;
  logs: string;
  hours: string;
  /** "Woodcutting 75", an outlined badge, while the tree cannot be cut. */
  requirementBadge: string | null;
  /** "not in the guild", on a blanked row. */
  notInGuildBadge: string | null;
}

export interface LogsToLevelRow {
  tree: WoodcuttingTree;
  rates: WoodcuttingTreeRates;
  logsAndHours: WoodcuttingLogsToTarget;
  blanked: boolean;
  cells: LogsToLevelRowCells;
  texts: LogsToLevelRowTexts;
}

/** Everything the Logs to Level table card shows. */
export interface LogsToLevelPlan {
  rows: LogsToLevelRow[];
  currentLevel: number;
  targetLevel: number;
  targetReached: boolean;
  axeChipLabel: string;
  /** The badges after the axe chip, in order. */
  chipLabels: string[];
  targetReachedBanner: string | null;
  minimumTreeLevelBanner: string | null;
  guildRequirementBanner: string | null;
  footnotes: string[];
}

export interface GatherTimeRowCells {
  chopRatePerHour: number | null;
  keptLogsPerHour: number | null;
  hoursToGather: number | null;
  xpGained: number | null;
  resultingLevel: number | null;
}

export interface GatherTimeRowTexts {
  requirement: string;
  /** "187,500 xp gained · level 65 after", or "— xp gained · level —". */
  metricsSubLine: string;
  logsPerHour: string;
  keptLogsPerHour: string;
  hours: string;
  xpGained: string;
  levelAfter: string;
  requirementBadge: string | null;
  notInGuildBadge: string | null;
}

export interface GatherTimeRow {
  tree: WoodcuttingTree;
  rates: WoodcuttingTreeRates;
  gather: WoodcuttingGather;
  resultingLevel: number;
  blanked: boolean;
  cells: GatherTimeRowCells;
  texts: GatherTimeRowTexts;
}

/** Everything the Gather Time table card shows. */
export interface GatherTimePlan {
  rows: GatherTimeRow[];
  currentLevel: number;
  gatherQuantity: number;
  /** "Hours for 5,000" */
  hoursColumnLabel: string;
  axeChipLabel: string;
  chipLabels: string[];
  minimumTreeLevelBanner: string | null;
  guildRequirementBanner: string | null;
  footnotes: string[];
}

/** Axes, trees, the chop model and both Woodcutting plans. Records are plain objects: nothing to free. */
export interface WoodcuttingBindings {
  readonly WOODCUTTING_AXES: readonly WoodcuttingAxe[];
  readonly WOODCUTTING_AXE_IDS: readonly WoodcuttingAxeId[];
  readonly WOODCUTTING_AXE_BY_ID: Readonly<Record<WoodcuttingAxeId, WoodcuttingAxe>>;
  readonly WOODCUTTING_TREES: readonly WoodcuttingTree[];
  readonly WOODCUTTING_SUCCESS_CHANCES: Readonly<
    Record<WoodcuttingTreeId, Readonly<Record<WoodcuttingAxeId, WoodcuttingSuccessPair>>>
  >;
  readonly AXE_DEFAULT: WoodcuttingAxeId;

  readonly ROLLS_PER_HOUR: number;
  readonly GUILD_INVISIBLE_LEVEL_BOOST: number;
  readonly GUILD_WOODCUTTING_REQUIREMENT: number;
  readonly LUMBERJACK_OUTFIT_XP_FACTOR: number;
  readonly FORESTERS_RATIONS_XP_FACTOR: number;
  readonly FORESTERS_RATIONS_YIELD_FACTOR: number;
  readonly WOODCUTTING_TRAINING_LEVEL_DEFAULT: number;
  readonly WOODCUTTING_LEVEL_DEFAULT: number;
  readonly GATHER_QUANTITY_DEFAULT: number;
  readonly GATHER_QUANTITY_MIN: number;
  readonly GATHER_QUANTITY_MAX: number;
  readonly LOGS_TO_LEVEL_MINIMUM_TREE_LEVEL: number;
  readonly WOODCUTTING_DATA_VERIFIED_DATE: string;

  readonly NOT_IN_GUILD_BADGE_LABEL: string;
  readonly LUMBERJACK_OUTFIT_CHIP_LABEL: string;
  readonly FELLING_AXE_RATIONS_CHIP_LABEL: string;
  readonly GUILD_BOOST_CHIP_LABEL: string;
  readonly IDEAL_RATE_DOWNTIME_LINE: string;
  readonly GUILD_BOOST_MODEL_LINE: string;
  readonly REDWOOD_CONFIDENCE_LINE: string;
  readonly REGULAR_TREES_LINE: string;
  readonly RATIONS_WRINKLE_LINE: string;
  readonly DROP_VERSUS_BANK_LINE: string;
  readonly NON_GOALS_LINE: string;
  /** "Cut chances, XP values, and guild mechanics verified against the OSRS Wiki on 2026-07-28. …" */
  readonly WOODCUTTING_DATA_SOURCE_LINE: string;

  resolveEffectiveWoodcuttingAxe(level: number, axeId: string): WoodcuttingAxeId;
  woodcuttingSuccessChance(level: number, axeId: string, treeId: string): number;
  /** Trees are looked up by id: a record or its id. */
  calculateWoodcuttingTreeRates(tree: WoodcuttingTree | string, options: WoodcuttingRateOptions): WoodcuttingTreeRates;
  calculateWoodcuttingLogsToTarget(
    tree: WoodcuttingTree | string,
    currentExperience: number,
    targetLevel: number,
    options: WoodcuttingRateOptions,
  ): WoodcuttingLogsToTarget;
  calculateWoodcuttingHoursToGather(
    tree: WoodcuttingTree | string,
    quantity: number,
    options: WoodcuttingRateOptions,
  ): WoodcuttingGather;

  currentWoodcuttingExperience(state: WoodcuttingSettings): number;
  currentWoodcuttingLevel(state: WoodcuttingSettings): number;
  effectiveWoodcuttingAxeId(state: WoodcuttingSettings): WoodcuttingAxeId;
  targetReached(state: WoodcuttingSettings): boolean;
  axeFallbackNote(state: WoodcuttingSettings): string | null;
  /** An axe record or its id; "" for an unknown id. */
  woodcuttingAxeOptionLabel(axe: WoodcuttingAxe | string): string;
  effectiveAxeChipLabel(state: WoodcuttingSettings): string;
  formatHours(hours: number): string;

  logsToLevelRowCellValues(
    row: Pick<LogsToLevelRow, "tree" | "rates" | "logsAndHours">,
    inGuild: boolean,
  ): LogsToLevelRowCells;
  treeRowMetricsSubLineLabel(cells: LogsToLevelRowCells): string;
  gatherTimeRowCellValues(
    row: Pick<GatherTimeRow, "tree" | "rates" | "gather" | "resultingLevel">,
    inGuild: boolean,
  ): GatherTimeRowCells;

  /** The whole Logs to Level table from one settings record. */
  calculateLogsToLevelPlan(state: WoodcuttingSettings): LogsToLevelPlan;
  /** The whole Gather Time table from one settings record. */
  calculateGatherTimePlan(state: WoodcuttingSettings): GatherTimePlan;
}
