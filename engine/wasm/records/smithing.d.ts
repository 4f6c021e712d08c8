// Generated from the engine's field lists by engine/wasm/declarations; do not edit.
// `cmake --build build/native --target declarations` writes it again.

/** `METALS`, in the order every table uses. */
export type SmithingMetal = "bronze" | "iron" | "steel" | "mithril" | "adamant" | "rune";

/** The Giants' Foundry level bands, keyed by their first level written as text. */
export type FoundryBandKey = "1" | "30" | "50" | "70" | "85";

/** `UNLOCK_IDS`, in their known order. */
export type SmithingUnlockId =
  | "members"
  | "ds1"
  | "qp32"
  | "sote"
  | "cots"
  | "giantDwarf"
  | "warriorsGuild";

/** `MOULD_PRESET_IDS`. */
export type MouldPresetId = "default" | "all" | "custom";

/** The orders of the strategy table (`SORT_OPTIONS`). */
export type StrategySortId = "netGp" | "xpPerHour" | "totalCost";

/** Ids of `BLAST_FURNACE_BARS`, in table order. */
export type BlastFurnaceBarId = "bronze" | "iron" | "silver" | "steel" | "gold" | "mithril";

/** The tabs of the settings dialog (`SMITHING_SETTINGS_TABS`). */
export type SmithingSettingsTabId = "levels" | "assumptions" | "unlocks" | "blastFurnace";

/** quillmere::smithing::SmithingSettings */
export interface SmithingSettings {
  readonly currentLevel: number;
  readonly currentXp: number | null;
  readonly xpMode: boolean;
  readonly targetLevel: number;
  readonly mouldPreset: string;
  readonly customMouldScore: number;
  readonly mistakes: number;
  readonly grog: boolean;
  readonly unlocks: readonly string[];
  readonly includeTierC: boolean;
  readonly ownedBars: ByMetal<number>;
  readonly selections: ByBand<string>;
  readonly sortBy: string;
  readonly secondsPerVisit: number;
  readonly blastFurnacePenalty: number;
  readonly blastFurnaceCoalBag: boolean;
  readonly blastFurnaceGauntlets: boolean;
  readonly blastFurnaceCharos: boolean;
  readonly blastFurnaceBar: string | null;
}

/** quillmere::smithing::ByMetal<quillmere::declarations::TypeParameter> */
export interface ByMetal<T> {
  readonly bronze?: T;
  readonly iron?: T;
  readonly steel?: T;
  readonly mithril?: T;
  readonly adamant?: T;
  readonly rune?: T;
}

/** quillmere::smithing::ByBand<quillmere::declarations::TypeParameter> */
export interface ByBand<T> {
  readonly "1"?: T;
  readonly "30"?: T;
  readonly "50"?: T;
  readonly "70"?: T;
  readonly "85"?: T;
}

/** quillmere::smithing::IdLabel */
export interface IdLabel {
  readonly id: string;
  readonly label: string;
}

/** quillmere::smithing::UnlockOption */
export interface SmithingUnlockOption {
  readonly id: SmithingUnlockId;
  readonly label: string;
  readonly note: string;
}

/** quillmere::smithing::Alloy */
export interface FoundryAlloy {
  readonly id: string;
  readonly a: SmithingMetal;
  readonly barsA: number;
  readonly b: SmithingMetal | null;
  readonly barsB: number;
  readonly score: number;
}

/** quillmere::smithing::BlastFurnaceBar */
export interface BlastFurnaceBar {
  readonly id: BlastFurnaceBarId;
  readonly name: string;
  readonly level: number;
  readonly xpPerBar: number;
  readonly xpWithGauntlets?: number;
  readonly smeltRate: number;
  readonly smeltRateCoalBag?: number;
  readonly smeltRateWithGauntlets?: number;
  readonly ores: readonly BlastFurnaceOre[];
}

/** quillmere::smithing::BlastFurnaceOre */
export interface BlastFurnaceOre {
  readonly oreId: string;
  readonly name: string;
  readonly perBar: number;
  readonly price: number;
}

/** quillmere::smithing::FoundryPagePlan */
export interface FoundryPagePlan {
  readonly result: FoundryPlanResult;
  readonly invalidSelections: readonly FoundryBandKey[];
  readonly currentXp: number;
  readonly currentLevel: number;
  readonly targetLevel: number;
  readonly mouldScore: number;
  readonly targetReached: boolean;
  readonly summary: FoundrySummary;
  readonly strategy: StrategyCard | null;
  readonly shopping: ShoppingCard | null;
  readonly explanatory: ExplanatoryText;
  readonly chart: FoundryChart;
}

/** quillmere::smithing::FoundryPlanResult */
export interface FoundryPlanResult {
  readonly bands: readonly FoundryBand[];
  readonly shoppingByBand: ByBand<readonly ShoppingLine[]>;
  readonly shoppingTotal: readonly ShoppingLine[];
  readonly leftovers: ByMetal<number>;
  readonly totals: FoundryTotals;
}

/** quillmere::smithing::FoundryBand */
export interface FoundryBand {
  readonly bracket: number;
  readonly key: FoundryBandKey;
  readonly fromLevel: number;
  readonly toLevel: number;
  readonly startXp: number;
  readonly endXp: number;
  readonly suggestion?: StrategyRow;
}

/** quillmere::smithing::StrategyRow */
export interface StrategyRow {
  readonly alloy: FoundryAlloy;
  readonly quality: number;
  readonly handInXp: number;
  readonly xpPerSword: number;
  readonly swords: number;
  readonly hours: number;
  readonly materialGp: number;
  readonly commissionGp: number;
  readonly netGp: number;
  readonly supplyOk: boolean;
  readonly missingUnlockHint?: string;
  readonly shoppingHours?: number;
  readonly totalHours?: number;
}

/** quillmere::smithing::ShoppingLine */
export interface ShoppingLine {
  readonly shopId: string;
  readonly itemId: string;
  readonly count: number;
  readonly visits: number;
  readonly gp: number;
  readonly restockSeconds: number;
}

/** quillmere::smithing::FoundryTotals */
export interface FoundryTotals {
  readonly xp: number;
  readonly swords: number;
  readonly hours: number;
  readonly shoppingVisits: number;
  readonly shoppingHours: number;
  readonly totalHours: number;
  readonly materialGp: number;
  readonly commissionGp: number;
  readonly netGp: number;
  readonly reputation: number;
}

/** quillmere::smithing::FoundrySummary */
export interface FoundrySummary {
  readonly targetReachedTitle: string | null;
  readonly targetReachedLine: string | null;
  readonly heading: string;
  readonly xp: string;
  readonly xpLine: string;
  readonly tiles: readonly SummaryTile[];
  readonly netNegative: boolean;
  readonly minimumLevelFooter: MarkedText | null;
  readonly reselectionFooter: MarkedText | null;
  readonly noPickFooter: MarkedText | null;
}

/** quillmere::smithing::SummaryTile */
export interface SummaryTile {
  readonly label: string;
  readonly value: string;
  readonly hint: string | null;
}

/** quillmere::smithing::MarkedText */
export interface MarkedText {
  readonly before: string;
  readonly emphasis: string;
  readonly after: string;
}

/** quillmere::smithing::StrategyCard */
export interface StrategyCard {
  readonly degenerateWarning: string | null;
  readonly bands: readonly StrategyBandView[];
}

/** quillmere::smithing::StrategyBandView */
export interface StrategyBandView {
  readonly band: FoundryBand;
  readonly range: string;
  readonly grogBadge: string | null;
  readonly pickLabel: string | null;
  readonly needsReselection: boolean;
  readonly reselectionWarning: string | null;
  readonly rows: readonly StrategyRowView[];
  readonly pickPrompt: string | null;
  readonly bestNetAlloyId: string | null;
}

/** quillmere::smithing::StrategyRowView */
export interface StrategyRowView {
  readonly row: StrategyRow;
  readonly label: string;
  readonly scoreLine: string;
  readonly narrowLine: string;
  readonly hintBadge: string | null;
  readonly selectLabel: string;
  readonly quality: string;
  readonly xpPerSword: string;
  readonly swords: string;
  readonly hours: string;
  readonly hoursTooltip: string;
  readonly materialGp: string;
  readonly commissionGp: string;
  readonly netGp: string;
  readonly netGpPerXp: string;
  readonly bandNetGp: string;
  readonly degenerate: boolean;
  readonly negative: boolean;
  readonly picked: boolean;
}

/** quillmere::smithing::ShoppingCard */
export interface ShoppingCard {
  readonly emptyText: string | null;
  readonly bands: readonly ShoppingBandView[];
  readonly aggregate: readonly ShopBlock[] | null;
  readonly leftoverLine: string | null;
  readonly totals: readonly TotalLine[];
  readonly visitsNote: string;
}

/** quillmere::smithing::ShoppingBandView */
export interface ShoppingBandView {
  readonly key: FoundryBandKey;
  readonly heading: string;
  readonly pickLine: string;
  readonly nothingToBuy: string | null;
  readonly shops: readonly ShopBlock[];
}

/** quillmere::smithing::ShopBlock */
export interface ShopBlock {
  readonly shopId: string;
  readonly name: string;
  readonly location: string | null;
  readonly tierCBadge: string | null;
  readonly visits: string;
  readonly bankLine: string | null;
  readonly lines: readonly ShopLineView[];
}

/** quillmere::smithing::ShopLineView */
export interface ShopLineView {
  readonly itemId: string;
  readonly item: string;
  readonly count: string;
  readonly visits: string;
  readonly gp: string;
  readonly restock: string;
}

/** quillmere::smithing::TotalLine */
export interface TotalLine {
  readonly label: string;
  readonly value: string;
  readonly bold: boolean;
  readonly signedValue: boolean;
  readonly negative: boolean;
}

/** quillmere::smithing::ExplanatoryText */
export interface ExplanatoryText {
  readonly sections: readonly AboutSection[];
  readonly faqHeading: string;
  readonly faq: readonly FaqEntry[];
}

/** quillmere::smithing::AboutSection */
export interface AboutSection {
  readonly heading: string;
  readonly paragraphs: readonly string[];
  readonly bullets: readonly string[];
}

/** quillmere::smithing::FaqEntry */
export interface FaqEntry {
  readonly question: string;
  readonly answer: LinkedText;
}

/** quillmere::smithing::LinkedText */
export interface LinkedText {
  readonly text: string;
  readonly link: TextLink | null;
  readonly after: string;
}

/** quillmere::smithing::TextLink */
export interface TextLink {
  readonly text: string;
  readonly href: string;
}

/** quillmere::smithing::FoundryChart */
export interface FoundryChart {
  readonly bands: readonly FoundryChartBand[];
}

/** quillmere::smithing::FoundryChartBand */
export interface FoundryChartBand {
  readonly key: string;
  readonly range: string;
  readonly playHours: number;
  readonly shoppingHours: number;
  readonly materialGp: number;
  readonly commissionGp: number;
  readonly cumulativeHours: number;
  readonly cumulativeMaterialGp: number;
  readonly cumulativeNetGp: number;
}

/** quillmere::smithing::BlastFurnacePagePlan */
export interface BlastFurnacePagePlan {
  readonly rows: readonly BlastFurnaceRow[];
  readonly currentLevel: number;
  readonly targetLevel: number;
  readonly penaltyPercent: number;
  readonly foremanGpPerHour: number;
  readonly penaltyLabel: string;
  readonly targetReachedBanner: string | null;
  readonly detail: BlastFurnaceDetail;
  readonly explanatory: ExplanatoryText;
}

/** quillmere::smithing::BlastFurnaceRow */
export interface BlastFurnaceRow {
  readonly bar: BlastFurnaceBar;
  readonly rates: BlastFurnaceRates;
  readonly plan: BlastFurnacePlan;
  readonly eligible: boolean;
  readonly selected: boolean;
  readonly locked: boolean;
  readonly stale: boolean;
  readonly reached: boolean;
  readonly totalGpPerHour: number;
  readonly gpPerXp: number | null;
  readonly texts: BlastFurnaceRowTexts;
}

/** quillmere::smithing::BlastFurnaceRates */
export interface BlastFurnaceRates {
  readonly penaltyPercent: number;
  readonly effectiveBuyRate: number;
  readonly effectiveSmeltRate: number;
  readonly oresPerBar: number;
  readonly xpPerBar: number;
  readonly barsPerHour: number;
  readonly xpPerHour: number;
  readonly oreGpPerBar: number;
  readonly oreGpPerHour: number;
  readonly buyShare: number;
  readonly smeltShare: number;
}

/** quillmere::smithing::BlastFurnacePlan */
export interface BlastFurnacePlan {
  readonly rates: BlastFurnaceRates;
  readonly neededXp: number;
  readonly bars: number;
  readonly ores: readonly BlastFurnaceOreCount[];
  readonly oreGp: number;
  readonly hours: number;
  readonly cofferGp: number;
  readonly hoursBelow60: number;
  readonly foremanGp: number;
  readonly totalGp: number;
}

/** quillmere::smithing::BlastFurnaceOreCount */
export interface BlastFurnaceOreCount {
  readonly oreId: string;
  readonly name: string;
  readonly count: number;
  readonly gp: number;
}

/** quillmere::smithing::BlastFurnaceRowTexts */
export interface BlastFurnaceRowTexts {
  readonly xpPerBar: string;
  readonly gauntletsBadge: string | null;
  readonly levelBadge: string | null;
  readonly reselectionBadge: string | null;
  readonly selectLabel: string;
  readonly barsPerHour: string;
  readonly xpPerHour: string;
  readonly totalGpPerHour: string;
  readonly gpPerXp: string;
  readonly hours: string;
  readonly totalGp: string;
}

/** quillmere::smithing::BlastFurnaceDetail */
export interface BlastFurnaceDetail {
  readonly noPickText: string | null;
  readonly lockedWarning: string | null;
  readonly baseLine: string | null;
  readonly targetReachedText: string | null;
  readonly shoppingList: BlastFurnaceShoppingList | null;
}

/** quillmere::smithing::BlastFurnaceShoppingList */
export interface BlastFurnaceShoppingList {
  readonly heading: string;
  readonly summary: string;
  readonly ores: readonly BlastFurnaceOreLine[];
  readonly stockLine: string;
  readonly costLines: readonly CostLine[];
  readonly footer: string;
}

/** quillmere::smithing::BlastFurnaceOreLine */
export interface BlastFurnaceOreLine {
  readonly ore: BlastFurnaceOreCount;
  readonly worlds: number;
  readonly buy: string;
  readonly worldsText: string;
  readonly gp: string;
}

/** quillmere::smithing::CostLine */
export interface CostLine {
  readonly label: string;
  readonly note: string | null;
  readonly amount: string;
  readonly total: boolean;
}
