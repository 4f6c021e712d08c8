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

export type MouldPresetId = "default" | "all" | "custom";

/** The orders of the strategy table (`SORT_OPTIONS`). */
export type StrategySortId = "netGp" | "xpPerHour" | "totalCost";

export type BlastFurnaceBarId = "bronze" | "iron" | "silver" | "steel" | "gold" | "mithril";

export type SmithingSettingsTabId = "levels" | "assumptions" | "unlocks" | "blastFurnace";

/** Values by metal: only the metals that have one appear. */
export type ByMetal<T> = Partial<Record<SmithingMetal, T>>;

/** Values by band key: only the bands that have one appear. */
export type ByBand<T> = Partial<Record<FoundryBandKey, T>>;

/**
 * The Smithing settings as the store holds them, shared by both Smithing
 * pages. The engine reads fields leniently: a missing field, or one of
 * another type, counts as its default (`DEFAULT_SETTINGS`); `unlocks` may be
 * an array or a Set (items that are no text are skipped), unknown ids count
 * as nothing, and `ownedBars` and `selections` read only the members of the
 * right type.
 */
export interface SmithingSettings {
  currentLevel: number;
  currentXp: number | null;
  xpMode: boolean;
  targetLevel: number;
  mouldPreset: string;
  customMouldScore: number;
  mistakes: number;
  grog: boolean;
  unlocks: readonly string[] | ReadonlySet<string>;
  includeTierC: boolean;
  ownedBars: ByMetal<number>;
  /** The alloy id picked for a band. */
  selections: ByBand<string>;
  sortBy: string;
  secondsPerVisit: number;
  blastFurnacePenalty: number;
  blastFurnaceCoalBag: boolean;
  blastFurnaceGauntlets: boolean;
  blastFurnaceCharos: boolean;
  /** The picked bar's id. */
  blastFurnaceBar: string | null;
}

export interface IdLabel<Id extends string = string> {
  readonly id: Id;
  readonly label: string;
}

export interface SmithingUnlockOption {
  readonly id: SmithingUnlockId;
  readonly label: string;
  readonly note: string;
}

/** A sword's bar mix: `barsA` bars of `a` and `barsB` of `b` (none for a pure alloy). */
export interface FoundryAlloy {
  readonly id: string;
  readonly a: SmithingMetal;
  readonly barsA: number;
  readonly b: SmithingMetal | null;
  readonly barsB: number;
  readonly score: number;
}

export interface BlastFurnaceOre {
  readonly oreId: string;
  readonly name: string;
  readonly perBar: number;
  readonly price: number;
}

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

/** Unrounded except `barsPerHour`, a whole number of bars. */
export interface BlastFurnaceRates {
  penaltyPercent: number;
  effectiveBuyRate: number;
  effectiveSmeltRate: number;
  oresPerBar: number;
  xpPerBar: number;
  barsPerHour: number;
  xpPerHour: number;
  oreGpPerBar: number;
  oreGpPerHour: number;
  buyShare: number;
  smeltShare: number;
}

export interface BlastFurnaceOreCount {
  oreId: string;
  name: string;
  count: number;
  gp: number;
}

export interface BlastFurnacePlan {
  rates: BlastFurnaceRates;
  neededXp: number;
  /** Including the final partial bar. */
  bars: number;
  ores: BlastFurnaceOreCount[];
  oreGp: number;
  hours: number;
  cofferGp: number;
  hoursBelow60: number;
  foremanGp: number;
  totalGp: number;
}

/** A rate-table row as printed: every figure formatted, "—" where nothing applies. */
export interface BlastFurnaceRowTexts {
  /** "22.5 xp/bar" */
  xpPerBar: string;
  /** "gauntlets" or "no gauntlets", on a bar with a gauntlets XP. */
  gauntletsBadge: string | null;
  /** "level 40", outlined, while the bar is locked. */
  levelBadge: string | null;
  /** "needs re-selection", on a picked bar that is locked. */
  reselectionBadge: string | null;
  /** "Smelt Gold bar": the radio's accessible name. */
  selectLabel: string;
  barsPerHour: string;
  xpPerHour: string;
  totalGpPerHour: string;
  gpPerXp: string;
  hours: string;
  totalGp: string;
}

export interface BlastFurnaceRow {
  bar: BlastFurnaceBar;
  rates: BlastFurnaceRates;
  plan: BlastFurnacePlan;
  eligible: boolean;
  selected: boolean;
  /** Cannot be picked. */
  locked: boolean;
  /** Picked but locked. */
  stale: boolean;
  reached: boolean;
  totalGpPerHour: number;
  gpPerXp: number | null;
  texts: BlastFurnaceRowTexts;
}

export interface BlastFurnaceOreLine {
  ore: BlastFurnaceOreCount;
  worlds: number;
  buy: string;
  worldsText: string;
  gp: string;
}

export interface CostLine {
  label: string;
  /** Muted, after the label. */
  note: string | null;
  /** "1,470,450 gp" */
  amount: string;
  /** Printed in bold. */
  total: boolean;
}

export interface BlastFurnaceShoppingList {
  heading: string;
  /** "58,818 bars · 20.3 h → level 70" */
  summary: string;
  ores: BlastFurnaceOreLine[];
  stockLine: string;
  costLines: CostLine[];
  footer: string;
}

/** The ore shopping list card: the text that applies, or the base line and the list. */
export interface BlastFurnaceDetail {
  noPickText: string | null;
  /** In a red warning box. */
  lockedWarning: string | null;
  baseLine: string | null;
  targetReachedText: string | null;
  shoppingList: BlastFurnaceShoppingList | null;
}

export interface TextLink {
  text: string;
  href: string;
}

/** `text`, then the link when there is one, then `after`. */
export interface LinkedText {
  text: string;
  link: TextLink | null;
  after: string;
}

/** `before`, `emphasis` (emphasised), then `after`. */
export interface MarkedText {
  before: string;
  emphasis: string;
  after: string;
}

export interface AboutSection {
  heading: string;
  paragraphs: string[];
  bullets: string[];
}

/** The explanatory section that ends a page. */
export interface ExplanatoryText {
  sections: AboutSection[];
  faqHeading: string;
  faq: { question: string; answer: LinkedText }[];
}

/** Everything the Blast Furnace page shows. */
export interface BlastFurnacePagePlan {
  /** By XP per hour, highest first. */
  rows: BlastFurnaceRow[];
  currentLevel: number;
  targetLevel: number;
  penaltyPercent: number;
  foremanGpPerHour: number;
  /** "Ironman penalty: 20% · edit" */
  penaltyLabel: string;
  targetReachedBanner: string | null;
  detail: BlastFurnaceDetail;
  explanatory: ExplanatoryText;
}

/** One alloy offered in one band; gp figures are per sword. */
export interface StrategyRow {
  alloy: FoundryAlloy;
  quality: number;
  handInXp: number;
  xpPerSword: number;
  swords: number;
  /** Play hours. */
  hours: number;
  materialGp: number;
  commissionGp: number;
  netGp: number;
  supplyOk: boolean;
  missingUnlockHint?: string;
  /** Absent when some class cannot be bought. */
  shoppingHours?: number;
  totalHours?: number;
}

export interface FoundryBand {
  bracket: number;
  key: FoundryBandKey;
  fromLevel: number;
  toLevel: number;
  startXp: number;
  endXp: number;
  /** The usable pick, with swords and hours as the chained plan simulates them. */
  suggestion?: StrategyRow;
}

/** Sorted by the shop's position, then the item's. */
export interface ShoppingLine {
  shopId: string;
  itemId: string;
  count: number;
  visits: number;
  gp: number;
  restockSeconds: number;
}

export interface FoundryTotals {
  xp: number;
  swords: number;
  hours: number;
  shoppingVisits: number;
  shoppingHours: number;
  totalHours: number;
  materialGp: number;
  commissionGp: number;
  netGp: number;
  reputation: number;
}

export interface FoundryPlanResult {
  bands: FoundryBand[];
  shoppingByBand: ByBand<ShoppingLine[]>;
  shoppingTotal: ShoppingLine[];
  /** Bars bought beyond the need plus owned bars never used; positive amounts only. */
  leftovers: ByMetal<number>;
  totals: FoundryTotals;
}

export interface SummaryTile {
  label: string;
  value: string;
  hint: string | null;
}

/** The summary card: the target-reached texts, or the plan's totals. */
export interface FoundrySummary {
  targetReachedTitle: string | null;
  targetReachedLine: string | null;
  heading: string;
  xp: string;
  xpLine: string;
  tiles: SummaryTile[];
  netNegative: boolean;
  minimumLevelFooter: MarkedText | null;
  /** In the error colour. */
  reselectionFooter: MarkedText | null;
  noPickFooter: MarkedText | null;
}

/** A strategy row as printed. */
export interface StrategyRowView {
  row: StrategyRow;
  /** "Bronze + Iron 9:19" */
  label: string;
  /** "score 21" */
  scoreLine: string;
  /** " · 4,080 xp/sword · 0.2h play + 0.1h shop", on narrow screens only. */
  narrowLine: string;
  /** The missing-unlock hint of a row without supply. */
  hintBadge: string | null;
  /** "Use Bronze + Iron 9:19 for levels 15 to 30" */
  selectLabel: string;
  quality: string;
  xpPerSword: string;
  swords: string;
  hours: string;
  hoursTooltip: string;
  materialGp: string;
  commissionGp: string;
  netGp: string;
  netGpPerXp: string;
  /** Net gp over the whole band: net gp per sword × the band's swords, signed. */
  bandNetGp: string;
  /** Quality 0 or less. */
  degenerate: boolean;
  /** Net gp below 0. */
  negative: boolean;
  picked: boolean;
}

export interface StrategyBandView {
  band: FoundryBand;
  /** "15 to 30" */
  range: string;
  grogBadge: string | null;
  /** The usable pick's alloy label. */
  pickLabel: string | null;
  /** The pick is a row without supply. */
  needsReselection: boolean;
  reselectionWarning: string | null;
  /** In the chosen sort order. */
  rows: StrategyRowView[];
  pickPrompt: string | null;
  /** The sourceable row that nets the most over the band (net per sword × swords). */
  bestNetAlloyId: string | null;
}

export interface StrategyCard {
  degenerateWarning: string | null;
  bands: StrategyBandView[];
}

export interface ShopLineView {
  itemId: string;
  item: string;
  count: string;
  visits: string;
  gp: string;
  restock: string;
}

export interface ShopBlock {
  shopId: string;
  name: string;
  location: string | null;
  tierCBadge: string | null;
  /** "4 visits": the busiest line. */
  visits: string;
  bankLine: string | null;
  lines: ShopLineView[];
}

export interface ShoppingBandView {
  key: FoundryBandKey;
  /** "Level 15 to 30" */
  heading: string;
  /** "Bronze + Iron 9:19 · 3 swords" */
  pickLine: string;
  nothingToBuy: string | null;
  shops: ShopBlock[];
}

export interface TotalLine {
  label: string;
  value: string;
  bold: boolean;
  /** Coloured by its sign: the error colour below 0, else the primary colour. */
  signedValue: boolean;
  negative: boolean;
}

export interface ShoppingCard {
  /** Nothing else shows with it. */
  emptyText: string | null;
  bands: ShoppingBandView[];
  /** With more than one picked band. */
  aggregate: ShopBlock[] | null;
  leftoverLine: string | null;
  totals: TotalLine[];
  visitsNote: string;
}

/** Everything the Giants' Foundry page shows. */
export interface FoundryPagePlan {
  result: FoundryPlanResult;
  /** Keys of the journey's bands whose stored pick cannot be sourced. */
  invalidSelections: FoundryBandKey[];
  currentXp: number;
  currentLevel: number;
  targetLevel: number;
  mouldScore: number;
  targetReached: boolean;
  summary: FoundrySummary;
  /** Only while there are bands. */
  strategy: StrategyCard | null;
  shopping: ShoppingCard | null;
  explanatory: ExplanatoryText;
  /** The same as `calculateFoundryChart` of these settings. */
  chart: FoundryChart;
}

/**
 * `engine.smithing`: the store's defaults, limits and known ids, the texts of
 * the settings dialog and the pages, and both page plans. Results are plain
 * objects: nothing to free.
 */
/**
 * One planned band and the running totals to its end. Shopping is what the
 * band adds to the visits of the bands before it, merged as the plan merges
 * them, so the last running totals are the plan's.
 */
export interface FoundryChartBand {
  key: string;
  /** "15 to 30" */
  range: string;
  playHours: number;
  shoppingHours: number;
  /** Gp of the band's items, after owned bars. */
  materialGp: number;
  commissionGp: number;
  cumulativeHours: number;
  cumulativeMaterialGp: number;
  cumulativeNetGp: number;
}

/** The bands with a usable pick, in journey order. */
export interface FoundryChart {
  bands: FoundryChartBand[];
}

export interface SmithingBindings {
  /** The settings store's defaults; `unlocks` is an empty array. */
  readonly DEFAULT_SETTINGS: Readonly<SmithingSettings & { unlocks: readonly string[] }>;
  readonly METALS: readonly SmithingMetal[];
  /** The metals' names as labels show them, in `METALS` order: "Bronze", … "Rune". */
  readonly METAL_NAMES: readonly string[];
  readonly BAND_KEYS: readonly FoundryBandKey[];
  readonly UNLOCK_IDS: readonly SmithingUnlockId[];
  readonly ALLOYS: readonly FoundryAlloy[];
  readonly BLAST_FURNACE_BARS: readonly BlastFurnaceBar[];
  readonly MOULD_PRESET_IDS: readonly MouldPresetId[];
  readonly SORT_OPTIONS: readonly IdLabel<StrategySortId>[];
  readonly MOULD_SCORE_MIN: number;
  readonly MOULD_SCORE_MAX: number;
  readonly MISTAKES_MAX: number;
  readonly SECONDS_PER_VISIT_MIN: number;
  readonly SECONDS_PER_VISIT_MAX: number;
  readonly OWNED_BARS_MAX: number;
  readonly PENALTY_MIN: number;
  readonly PENALTY_MAX: number;

  /** The header's title on a Smithing path with no tool. */
  readonly SMITHING_TITLE: string;
  readonly SMITHING_SETTINGS_TITLE: string;
  readonly SMITHING_SETTINGS_DESCRIPTION: string;
  readonly SMITHING_SETTINGS_TABS: readonly IdLabel<SmithingSettingsTabId>[];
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
  readonly MOULD_PRESET_OPTIONS: readonly IdLabel<MouldPresetId>[];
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
  calculateFoundryPagePlan(state: SmithingSettings): FoundryPagePlan;
  /** Running hours and gp over the planned bands, from one settings record. */
  calculateFoundryChart(state: SmithingSettings): FoundryChart;
  /** The whole Blast Furnace page from one settings record. */
  calculateBlastFurnacePagePlan(state: SmithingSettings): BlastFurnacePagePlan;
}
