// Generated from the engine's field lists by engine/wasm/declarations; do not edit.
// `cmake --build build/native --target declarations` writes it again.

/** Ids of `WOODCUTTING_AXES`, in table order. */
export type WoodcuttingAxeId =
  | "bronze"
  | "iron"
  | "steel"
  | "black"
  | "mithril"
  | "adamant"
  | "rune"
  | "dragon"
  | "crystal";

/** Ids of `WOODCUTTING_TREES`, in the fixed oak to redwood order. */
export type WoodcuttingTreeId =
  | "oak"
  | "willow"
  | "teak"
  | "maple"
  | "mahogany"
  | "yew"
  | "magic"
  | "redwood";

/** quillmere::woodcutting::WoodcuttingAxe */
export interface WoodcuttingAxe {
  readonly id: WoodcuttingAxeId;
  readonly name: string;
  readonly woodcuttingLevel: number;
}

/** quillmere::woodcutting::WoodcuttingSettings */
export interface WoodcuttingSettings {
  readonly currentLevel: number;
  readonly currentXp: number | null;
  readonly xpMode: boolean;
  readonly targetLevel: number;
  readonly axe: string;
  readonly inGuild: boolean;
  readonly lumberjackOutfit: boolean;
  readonly fellingAxeRations: boolean;
  readonly gatherQuantity: number;
}

/** quillmere::woodcutting::LogsToLevelPlan */
export interface LogsToLevelPlan {
  readonly rows: readonly LogsToLevelRow[];
  readonly currentLevel: number;
  readonly targetLevel: number;
  readonly targetReached: boolean;
  readonly axeChipLabel: string;
  readonly chipLabels: readonly string[];
  readonly targetReachedBanner: string | null;
  readonly minimumTreeLevelBanner: string | null;
  readonly guildRequirementBanner: string | null;
  readonly footnotes: readonly string[];
}

/** quillmere::woodcutting::LogsToLevelRow */
export interface LogsToLevelRow {
  readonly tree: WoodcuttingTree;
  readonly rates: WoodcuttingTreeRates;
  readonly logsAndHours: WoodcuttingLogsToTarget;
  readonly blanked: boolean;
  readonly cells: LogsToLevelRowCells;
  readonly texts: LogsToLevelRowTexts;
}

/** quillmere::woodcutting::WoodcuttingTree */
export interface WoodcuttingTree {
  readonly id: WoodcuttingTreeId;
  readonly name: string;
  readonly logName: string;
  readonly woodcuttingLevel: number;
  readonly xpPerLog: number;
  readonly inGuild: boolean;
}

/** quillmere::woodcutting::WoodcuttingTreeRates */
export interface WoodcuttingTreeRates {
  readonly eligible: boolean;
  readonly guildAvailable: boolean;
  readonly effectiveLevel: number;
  readonly successProbability: number;
  readonly chopRatePerHour: number;
  readonly keptLogsPerHour: number;
  readonly xpPerChop: number;
  readonly xpPerHour: number;
}

/** quillmere::woodcutting::WoodcuttingLogsToTarget */
export interface WoodcuttingLogsToTarget {
  readonly logsToTarget: number;
  readonly hoursToTarget: number;
}

/** quillmere::woodcutting::LogsToLevelRowCells */
export interface LogsToLevelRowCells {
  readonly xpPerLog: number;
  readonly chopRatePerHour: number | null;
  readonly xpPerHour: number | null;
  readonly logsToTarget: number | null;
  readonly hoursToTarget: number | null;
}

/** quillmere::woodcutting::LogsToLevelRowTexts */
export interface LogsToLevelRowTexts {
  readonly requirement: string;
  readonly metricsSubLine: string;
  readonly xpPerLog: string;
  readonly logsPerHour: string;
  readonly xpPerHour: string;
  readonly logs: string;
  readonly hours: string;
  readonly requirementBadge: string | null;
  readonly notInGuildBadge: string | null;
}

/** quillmere::woodcutting::GatherTimePlan */
export interface GatherTimePlan {
  readonly rows: readonly GatherTimeRow[];
  readonly currentLevel: number;
  readonly gatherQuantity: number;
  readonly hoursColumnLabel: string;
  readonly axeChipLabel: string;
  readonly chipLabels: readonly string[];
  readonly minimumTreeLevelBanner: string | null;
  readonly guildRequirementBanner: string | null;
  readonly footnotes: readonly string[];
}

/** quillmere::woodcutting::GatherTimeRow */
export interface GatherTimeRow {
  readonly tree: WoodcuttingTree;
  readonly rates: WoodcuttingTreeRates;
  readonly gather: WoodcuttingGather;
  readonly resultingLevel: number;
  readonly blanked: boolean;
  readonly cells: GatherTimeRowCells;
  readonly texts: GatherTimeRowTexts;
}

/** quillmere::woodcutting::WoodcuttingGather */
export interface WoodcuttingGather {
  readonly hoursToGather: number;
  readonly successfulChops: number;
  readonly xpGained: number;
}

/** quillmere::woodcutting::GatherTimeRowCells */
export interface GatherTimeRowCells {
  readonly chopRatePerHour: number | null;
  readonly keptLogsPerHour: number | null;
  readonly hoursToGather: number | null;
  readonly xpGained: number | null;
  readonly resultingLevel: number | null;
}

/** quillmere::woodcutting::GatherTimeRowTexts */
export interface GatherTimeRowTexts {
  readonly requirement: string;
  readonly metricsSubLine: string;
  readonly logsPerHour: string;
  readonly keptLogsPerHour: string;
  readonly hours: string;
  readonly xpGained: string;
  readonly levelAfter: string;
  readonly requirementBadge: string | null;
  readonly notInGuildBadge: string | null;
}

/** quillmere::woodcutting::LogsToLevelChart */
export interface LogsToLevelChart {
  readonly playerLevel: number;
  readonly firstLevel: number;
  readonly lastLevel: number;
  readonly series: readonly TreeXpRateSeries[];
}

/** quillmere::woodcutting::TreeXpRateSeries */
export interface TreeXpRateSeries {
  readonly treeId: WoodcuttingTreeId;
  readonly treeName: string;
  readonly fromLevel: number;
  readonly xpPerHour: readonly number[];
}
