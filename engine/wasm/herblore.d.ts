// The herblore area of the engine, `engine.herblore`. Every function takes
// plain values and returns fresh plain objects (nothing to free); a missing
// field, or one of another type, takes its default instead of throwing. Collections keyed by herb are
// arrays of [key, value] pairs in their order (pass them to `new Map(...)`);
// inputs may be such arrays, Maps or plain objects, and id sets arrays or Sets.

export type PasteColour = "mox" | "aga" | "lye";
export type CompostTier = "none" | "compost" | "supercompost" | "ultracompost" | "bottomless";
export type ItemKind = "seed" | "grimy" | "clean" | "unf" | "mox" | "aga" | "lye";
export type DropKind = "grimy" | "clean" | "seed";
export type Entries<V> = ReadonlyArray<readonly [string, V]>;
export type EntriesInput<V> = Entries<V> | ReadonlyMap<string, V> | Readonly<Record<string, V>>;
export type IdsInput = ReadonlyArray<string> | ReadonlySet<string>;

export interface PasteAmounts {
  mox: number;
  aga: number;
  lye: number;
}

export interface Herb {
  id: string;
  name: string;
  seedId: number;
  grimyId: number;
  cleanId: number;
  unfPotionId: number;
  cleanLevel: number;
  cleanXp: number;
  ctsLow: number;
  ctsHigh: number;
  ctsLowApprox?: true;
  paste: PasteColour;
  pastePerHerb: number;
}

export interface Potion {
  id: string;
  name: string;
  level: number;
  xp: number;
  herbId: string;
  secondary: string;
  secondaryCategory: string;
  members: boolean;
  questLocked: string | null;
  allocationEligible: boolean;
  baseNote?: string;
}

export interface RewardRecipe {
  id: string;
  name: string;
  cost: PasteAmounts;
  level: number;
  xp: number;
}

export interface HerbloreData {
  HERBS: Herb[];
  HERB_BY_ID: Record<string, Herb>;
  POTIONS: Potion[];
  /** Each herb's potions in table order. */
  POTIONS_BY_HERB: Record<string, Potion[]>;
  REWARD_RECIPES: RewardRecipe[];
  SECONDARY_CATEGORIES: string[];
  COMPOST_TIERS: CompostTier[];
  COMPOST_LABELS: Record<CompostTier, string>;
  COMPOST_LIVES: Record<CompostTier, number>;
  MIXOLOGY_MIN_LEVEL: number;
  PASTE_ITEM_IDS: PasteAmounts;
  REFINING_XP_PER_HERB: number;
  SPEEDUP_XP_PER_POTION: number;
}

export interface MonsterDrop {
  herbId: string;
  kind: DropKind;
  perKill: number;
}

export interface Monster {
  id: number;
  name: string;
  combat: number;
  isBoss?: true;
  isSuperior?: true;
  drops: MonsterDrop[];
}

/** Farming level (floored, clamped to 1..99), compost tier (unknown: ultracompost), secateurs. */
export interface FarmingSetup {
  farmingLevel?: number;
  compost?: CompostTier | string;
  magicSecateurs?: boolean;
}

/** Without `enabledPotionIds` every potion without a quest lock is enabled. */
export interface AllocationOptions {
  enabledPotionIds?: IdsInput;
  overrides?: EntriesInput<string>;
  herbloreLevel?: number;
  gateByLevel?: boolean;
  /** Potions made only as far as the bank's secondaries go; off unless true. */
  limitBySecondaries?: boolean;
}

export type HerbloreSettings = FarmingSetup & AllocationOptions;

/**
 * The herblore settings as the pages' store holds them, with their defaults;
 * the enabled set and the pins come as arrays (sorted ids, [herb, potion] pairs).
 */
export interface HerbloreSettingDefaults {
  bankText: string;
  farmingLevel: number;
  herbloreLevel: number;
  targetLevel: number;
  gateByLevel: boolean;
  compost: CompostTier;
  magicSecateurs: boolean;
  enabledPotionIds: string[];
  overrides: Entries<string>;
  limitBySecondaries: boolean;
}

export interface MixologyOptions {
  herbloreLevel?: number;
  gateByLevel?: boolean;
}

export interface ItemClass {
  kind: ItemKind;
  herbId?: string;
}

export interface BankItem {
  id: number;
  name: string;
  qty: number;
  cls: ItemClass;
}

export interface ParseResult {
  items: BankItem[];
  unrecognizedHerbish: { id: number; name: string; qty: number }[];
  /** Secondaries found, named as the potion table writes them. */
  secondaries: Entries<number>;
  ignoredCount: number;
  skippedCount: number;
  /** Rows whose quantity counted as the largest stack, BANK_STACK_MAX. */
  cappedCount: number;
}

export interface HerbAggregate {
  herbId: string;
  fromGrimy: number;
  fromClean: number;
  fromUnf: number;
  seedCount: number;
  fromSeeds: number;
  total: number;
}

export interface AggregateResult {
  herbs: HerbAggregate[];
  pasteOnHand: PasteAmounts;
}

export interface AllocationResult {
  choiceByHerb: Entries<string | null>;
  leftoverUnitsByHerb: Entries<number>;
  /** Only when limited by secondaries: units made per potion id, table order. */
  madeByPotion?: Entries<number>;
}

export interface PotionXpResult {
  results: {
    potion: Potion;
    chosen: boolean;
    units: number;
    xp: number;
    /** Only when limited by secondaries. */
    secondaryOwned?: number;
    /** "short {n} {secondary}"; only when limited and short. */
    shortText?: string;
  }[];
  subtotal: number;
}

export interface MixologyResult {
  pasteFromHerbs: PasteAmounts;
  pasteOnHand: PasteAmounts;
  paste: PasteAmounts;
  leftoverPaste: PasteAmounts;
  recipeUsage: { recipe: RewardRecipe; count: number }[];
  refiningXp: number;
  deliveryXp: number;
  speedupXp: number;
  totalXp: number;
  leftoverHerbUnits: number;
  locked: boolean;
}

export interface ComputeResult {
  parse: ParseResult;
  herbAggregate: AggregateResult;
  herbUnits: Entries<number>;
  allocation: AllocationResult;
  potions: PotionXpResult;
  mixology: MixologyResult;
  potionXp: number;
  mixologyXp: number;
  grandTotal: number;
}

export interface MonsterHerbRow {
  herbId: string;
  herbName: string;
  seedsPerHour: number;
  directHerbsPerHour: number;
  herbsFromSeedsPerHour: number;
  herbsPerHour: number;
  bestPotionName: string | null;
  potionXpPerHour: number;
}

export interface MonsterYield {
  herbUnits: Entries<number>;
  rows: MonsterHerbRow[];
  totalSeeds: number;
  totalDirect: number;
  totalHerbsFromSeeds: number;
  potionXpPerHour: number;
}

export interface BankSetupXp {
  potionXpPerHour: number;
  mixologyXpPerHour: number;
  totalXpPerHour: number;
}

export interface FarmRankEntry {
  monsterId: number;
  monsterName: string;
  xpPerKill: number;
  herbsPerKill: number;
  seedsPerKill: number;
  /** "229 xp/kill" */
  xpPerKillBadge: string;
}

export interface MonsterOption {
  id: number;
  name: string;
  /** "cb 96"; null for a combat level of 0. */
  combatHint: string | null;
}

/** A breakdown row as printed. */
export interface MonsterHerbLine {
  herbId: string;
  herbName: string;
  /** "→ Attack potion"; null without a potion. */
  potionNote: string | null;
  /** "—" for none. */
  seedsPerHour: string;
  herbsPerHour: string;
  potionXpPerHour: string;
}

export interface MonsterXpTexts {
  title: string;
  description: string;
  herbsPerHour: string;
  seedsPerHour: string;
  allAsPotions: string;
  allAsMixology: string;
  bankSetup: string;
  bankSetupHint: string;
  rows: MonsterHerbLine[];
}

export interface MonsterXpResult {
  /** The kill rate the figures are for: negative or not finite counts as 0. */
  killsPerHour: number;
  rows: MonsterHerbRow[];
  totalSeedsPerHour: number;
  totalDirectHerbsPerHour: number;
  totalHerbsPerHour: number;
  potionXpPerHour: number;
  mixologyXpPerHour: number;
  configured: BankSetupXp;
  texts: MonsterXpTexts;
}

/** The shown page of the ranking, its index clamped to the pages there are. */
export interface FarmRankingPage {
  pageIndex: number;
  pageCount: number;
  /** The entries [begin, end) of the ranking on this page. */
  begin: number;
  end: number;
  isFirst: boolean;
  isLast: boolean;
  /** "1 / 23" */
  pageLabel: string;
  /** "225 farmable monsters" */
  countLine: string;
}

/** The counts under the Bank export box; the singular for exactly one. */
export interface BankItemCounts {
  herbItems: string;
  /** Only when the bank holds paste. */
  pasteStacks: string | null;
  ignored: string;
  /** "3 quantities above the largest stack counted as 2,147,483,647", only when a row was capped. */
  capped: string | null;
  /** "7 herb-like items not recognized:" and the first six names, or null when none. */
  unrecognizedLine: string | null;
  unrecognizedNames: string | null;
}

export interface BankBreakdownRow {
  potionId: string;
  potionName: string;
  herbName: string;
  units: string;
  xp: string;
  /** "short 410 snape grass"; only when limited by secondaries and short. */
  shortText: string | null;
}

export interface PasteTile {
  colour: PasteColour;
  label: string;
  amount: string;
  sources: string;
}

/** Every text the Bank XP page prints, from one compute result. */
export interface BankPageTexts {
  grandTotal: string;
  potionXp: string;
  mixologyXp: string;
  /** The potions' percent of the grand total; null when the total is 0 (no share bar). */
  potionShare: number | null;
  potionShareLabel: string;
  mixologyShareLabel: string;
  counts: BankItemCounts;
  /**
   * The potions made, most XP first; when limited by secondaries, then the
   * best potions that could make none, each with its shortage.
   */
  breakdown: BankBreakdownRow[];
  leftoverLine: string | null;
  pasteTiles: [PasteTile, PasteTile, PasteTile];
  pastePoolEmpty: boolean;
  /** Null while Mixology is locked or the paste pool is empty. */
  mixologyLines: {
    refiningLabel: string;
    refiningXp: string;
    deliveryXp: string;
    speedupXp: string;
    totalXp: string;
  } | null;
  recipeMix: { name: string; count: string }[];
}

export interface BankPage {
  result: ComputeResult;
  texts: BankPageTexts;
}

/** The goal area of the total card; without a goal, the hint around its bold words. */
export interface BankGoal {
  shown: boolean;
  heading: string;
  remaining: string;
  /** 0..100 */
  progressPercent: number;
  summary: string;
  hintBefore: string;
  hintEmphasis: string;
  hintAfter: string;
}

export interface IngredientChip {
  category: string;
  state: "on" | "off" | "mixed";
  tooltip: string;
}

export interface PotionRow {
  potionId: string;
  name: string;
  secondary: string;
  questLocked: boolean;
  /** The switch is on: enabled and not locked. */
  enabled: boolean;
  locked: boolean;
  chosen: boolean;
  pin: "none" | "use" | "auto";
  switchLabel: string;
  levelBadge: string;
  baseTooltip: string | null;
  /** "229 in bank": only when limited by secondaries and a bank is pasted. */
  secondaryOwned: string | null;
}

export interface HerbPotionsBlock {
  herbId: string;
  herbName: string;
  /** Null: the herb goes to Mixology. */
  choiceName: string | null;
  /** Most XP first, ties in table order. */
  rows: PotionRow[];
}

/** The Potions tab of the herblore settings dialog. */
export interface PotionsTab {
  chips: IngredientChip[];
  herbs: HerbPotionsBlock[];
}

/** `engine.herblore`: herb and potion data, bank parsing and allocation, Mixology, monster drops and the farm ranking. */
export interface HerbloreBindings {
  readonly DEFAULT_SETTINGS: HerbloreSettingDefaults;
  /** The Monster XP page's kill rate: its default and the box's upper bound (the lower is 0). */
  readonly KILLS_PER_HOUR_DEFAULT: number;
  readonly KILLS_PER_HOUR_MIN: number;
  readonly KILLS_PER_HOUR_MAX: number;
  herbloreData(): HerbloreData;
  /** MONSTERS, in table order. */
  herbloreMonsters(): Monster[];
  parseBank(text: string): ParseResult;
  chooseBestPotion(herbId: string, options: AllocationOptions): Potion | null;
  computePotionXp(choiceByHerb: EntriesInput<string | null>, herbUnits: EntriesInput<number>): PotionXpResult;
  computeMixology(
    leftoverUnitsByHerb: EntriesInput<number>,
    pasteOnHand: PasteAmounts,
    options: MixologyOptions,
  ): MixologyResult;
  compute(bankText: string, settings: HerbloreSettings): ComputeResult;
  /** The "Load an example" bank. */
  readonly EXAMPLE_BANK: string;
  /** Texts that state a figure, tied to it in the engine. */
  readonly MIXOLOGY_LOCKED_NOTE: string;
  readonly PROCESSING_BONUS_LABEL: string;
  readonly SEED_YIELD_PARAGRAPH: string;
  /** `compute` and every text the Bank XP page prints from it. */
  computeBankPage(bankText: string, settings: HerbloreSettings): BankPage;
  /** The counts under the Bank export box, from a fresh parse. */
  bankItemCounts(bankText: string): BankItemCounts;
  /** Levels floored and clamped to 1..99. */
  bankGoal(grandTotal: number, herbloreLevel: number, targetLevel: number): BankGoal;
  /** The bank's secondaries are counted only with `limitBySecondaries` and a bank that is not blank. */
  potionsTab(options: AllocationOptions & { bankText?: string }): PotionsTab;
  /** Sorted by character code. */
  defaultEnabledPotionIds(): string[];
  togglePotion(enabled: IdsInput, potionId: string): string[];
  bulkToggleCategory(enabled: IdsInput, category: string): string[];
  setOverride(overrides: EntriesInput<string>, herbId: string, potionId: string): Entries<string>;
  clearOverride(overrides: EntriesInput<string>, herbId: string): Entries<string>;
  /** null for a monster id that is not in the table; negative kills count as 0. */
  monsterHerbYield(monsterId: number, kills: number, setup: FarmingSetup): MonsterYield | null;
  bankSetupXp(herbUnits: EntriesInput<number>, bankSetup: AllocationOptions): BankSetupXp;
  /** Every herb through Mixology: Herblore 99, no gating, no paste on hand. */
  allAsMixologyXp(herbUnits: EntriesInput<number>): number;
  farmableMonsterCount(): number;
  rankingCacheKey(farming: FarmingSetup, bankSetup: AllocationOptions): string;
  /** Farmable monsters [begin, begin + count) in table order, unsorted: one chunk of the ranking. */
  valueFarmableMonsters(
    farming: FarmingSetup,
    bankSetup: AllocationOptions,
    begin: number,
    count: number,
  ): FarmRankEntry[];
  /** The whole ranking, best XP per kill first, ties in table order. */
  rankFarmableMonsters(
    farming: FarmingSetup,
    bankSetup: AllocationOptions,
  ): FarmRankEntry[];
  /** MONSTERS in table order, as the monster select lists them. */
  readonly MONSTER_OPTIONS: MonsterOption[];
  /** The Monster XP page's note on its drop tables, with their count. */
  readonly MONSTER_DROP_SOURCE_PARAGRAPH: string;
  /** The Monster XP result cards; null for a monster id that is not in the table. */
  monsterXpResult(
    monsterId: unknown,
    killsPerHour: number,
    settings: HerbloreSettings,
  ): MonsterXpResult | null;
  farmRankingPage(entryCount: number, pageIndex: number): FarmRankingPage;
}
