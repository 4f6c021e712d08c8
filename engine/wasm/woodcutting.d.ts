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

/**
 * The Woodcutting settings as the store holds them. The engine reads fields
 * leniently: a missing field, or one of another type, counts as its default
 * (`DEFAULT_SETTINGS`), and an unknown axe counts as "dragon".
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
  /** "Hours for 5,000 logs" */
  hoursColumnLabel: string;
  axeChipLabel: string;
  chipLabels: string[];
  minimumTreeLevelBanner: string | null;
  guildRequirementBanner: string | null;
  footnotes: string[];
}

/**
 * `engine.woodcutting`: the axes, the store's defaults and limits, the texts
 * that state the model's figures, and both plans. Results are plain objects:
 * nothing to free.
 */
/**
 * One tree's XP per hour from its requirement to level 99: `xpPerHour[i]` is
 * the rate at level `fromLevel + i`. Below the requirement the tree cannot be
 * cut, so those levels have no figure.
 */
export interface TreeXpRateSeries {
  treeId: WoodcuttingTreeId;
  treeName: string;
  fromLevel: number;
  xpPerHour: number[];
}

/** Trees that do not grow where the player chops (teak and mahogany in the guild) have no series. */
export interface LogsToLevelChart {
  playerLevel: number;
  firstLevel: number;
  lastLevel: number;
  series: TreeXpRateSeries[];
}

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
