// Generated from the engine's field lists by engine/wasm/declarations; do not edit.
// `cmake --build build/native --target declarations` writes it again.
import type { WoodcuttingAxeId } from "./woodcutting";

/** Ids of `VALE_TOTEM_LOGS`, in the fixed oak to redwood order. */
export type ValeTotemLogId = "oak" | "willow" | "maple" | "yew" | "magic" | "redwood";

/** Where the logs come from: the bank, or chopped in the valley during the activity. */
export type ValeTotemsSupplyMode = "banked" | "selfSufficient";

/** Ids of `VALE_TOTEMS_COLUMNS`, in column order. */
export type ValeTotemsColumnId =
  | "log"
  | "xpPerRun"
  | "cycleSeconds"
  | "runsPerHour"
  | "gatherSecondsPerRun"
  | "fletchingXpPerHour"
  | "woodcuttingXpPerHour"
  | "logsToTarget"
  | "hoursToTarget";

/** quillmere::fletching::FletchingSettings */
export interface FletchingSettings {
  readonly currentLevel: number;
  readonly currentXp: number | null;
  readonly xpMode: boolean;
  readonly targetLevel: number;
  readonly supplyMode: string;
  readonly woodcuttingLevel: number;
  readonly axe: string;
  readonly logBasket: boolean;
  readonly fletchingKnife: boolean;
  readonly fletchDecorations: boolean;
}

/** quillmere::fletching::ValeTotemsPlan */
export interface ValeTotemsPlan {
  readonly rows: readonly ValeTotemsRow[];
  readonly supplyMode: ValeTotemsSupplyMode;
  readonly selfSufficient: boolean;
  readonly currentLevel: number;
  readonly targetLevel: number;
  readonly targetReached: boolean;
  readonly runShapeChipLabel: string;
  readonly chipLabels: readonly string[];
  readonly axeChipLabel: string | null;
  readonly selfSufficientNote: string | null;
  readonly targetReachedBanner: string | null;
  readonly fletchingRequirementBanner: string | null;
  readonly footnotes: readonly string[];
}

/** quillmere::fletching::ValeTotemsRow */
export interface ValeTotemsRow {
  readonly totemLog: ValeTotemLog;
  readonly rates: ValeTotemRates;
  readonly hoursToTarget: ValeTotemModeFigures;
  readonly logsToTarget: ValeTotemModeFigures;
  readonly fletchingEligible: boolean;
  readonly bankedOnly: boolean;
  readonly woodcuttingLocked: boolean;
  readonly dimmed: boolean;
  readonly texts: ValeTotemRowTexts;
}

/** quillmere::fletching::ValeTotemLog */
export interface ValeTotemLog {
  readonly id: ValeTotemLogId;
  readonly name: string;
  readonly fletchingLevel: number;
  readonly xpPerTotem: number;
  readonly decorationItemName: string;
  readonly decorationItemXp: number;
  readonly woodcuttingLevel: number;
  readonly woodcuttingXpPerLog: number;
  readonly choppableInValley: boolean;
}

/** quillmere::fletching::ValeTotemRates */
export interface ValeTotemRates {
  readonly banked: ValeTotemRunRates;
  readonly selfSufficient: ValeTotemSelfSufficientRates | null;
}

/** quillmere::fletching::ValeTotemRunRates */
export interface ValeTotemRunRates {
  readonly totemsPerRun: number;
  readonly logsPerRun: number;
  readonly runSeconds: number;
  readonly cycleSeconds: number;
  readonly runsPerHour: number;
  readonly xpPerRun: number;
  readonly fletchingXpPerHour: number;
}

/** quillmere::fletching::ValeTotemSelfSufficientRates */
export interface ValeTotemSelfSufficientRates {
  readonly totemsPerRun: number;
  readonly logsPerRun: number;
  readonly runSeconds: number;
  readonly cycleSeconds: number;
  readonly runsPerHour: number;
  readonly xpPerRun: number;
  readonly fletchingXpPerHour: number;
  readonly woodcuttingEligible: boolean;
  readonly chopRatePerHour: number;
  readonly gatherSecondsPerRun: number;
  readonly logsChoppedPerHour: number;
  readonly woodcuttingXpPerHour: number;
}

/** quillmere::fletching::ValeTotemModeFigures */
export interface ValeTotemModeFigures {
  readonly banked: number;
  readonly selfSufficient: number | null;
}

/** quillmere::fletching::ValeTotemRowTexts */
export interface ValeTotemRowTexts {
  readonly requirement: string;
  readonly metricsSubLine: string;
  readonly xpPerRun: string;
  readonly cycle: string;
  readonly runsPerHour: string;
  readonly gatherPerRun: string;
  readonly fletchingXpPerHour: string;
  readonly woodcuttingXpPerHour: string;
  readonly woodcuttingXpPerHourSubLine: string | null;
  readonly logs: string;
  readonly hours: string;
  readonly fletchingLevelBadge: string | null;
  readonly bankedOnlyBadge: string | null;
  readonly bankedOnlyNarrowBadge: string | null;
  readonly woodcuttingLevelBadge: string | null;
}

/** quillmere::fletching::ValeTotemsChart */
export interface ValeTotemsChart {
  readonly logs: readonly ValeTotemsChartLog[];
}

/** quillmere::fletching::ValeTotemsChartLog */
export interface ValeTotemsChartLog {
  readonly logId: ValeTotemLogId;
  readonly logName: string;
  readonly treeName: string;
  readonly fletchingXpPerHour: ValeTotemModeFigures;
}

/** quillmere::fletching::FletchingSettingsDialog */
export interface FletchingSettingsDialog {
  readonly shownXp: number;
  readonly shownXpLevelLabel: string;
  readonly fletchingKnifeHint: string;
  readonly fletchDecorationsHint: string;
  readonly fletchDecorationsLocked: boolean;
  readonly woodcuttingDimmed: boolean;
  readonly axeFallbackNote: string | null;
  readonly chopDuringOnlyLine: string | null;
}

/** quillmere::fletching::ValeTotemsSupplyModeOption */
export interface ValeTotemsSupplyModeOption {
  readonly id: ValeTotemsSupplyMode;
  readonly label: string;
}

/** quillmere::fletching::ValeTotemsColumn */
export interface ValeTotemsColumn {
  readonly id: ValeTotemsColumnId;
  readonly label: string;
  readonly selfSufficientOnly: boolean;
}

/** quillmere::fletching::FletchingAxeOption */
export interface FletchingAxeOption {
  readonly id: WoodcuttingAxeId;
  readonly label: string;
}

/** quillmere::fletching::ValeTotemsQuestion */
export interface ValeTotemsQuestion {
  readonly question: string;
  readonly answer: string;
}
