// The herblore area of the engine, `engine.herblore`. Every function takes
// plain values and returns fresh plain objects (nothing to free); a missing
// field, or one of another type, takes its default instead of throwing.
// Collections keyed by herb are arrays of [key, value] pairs in their order
// (pass them to `new Map(...)`); inputs may be such arrays, Maps or plain
// objects, and id sets arrays or Sets.
//
// The records are generated from the engine's field lists (records/herblore.d.ts);
// the bindings and the inputs the engine reads by hand are declared here.
import type {
  BankGoal,
  BankItemCounts,
  BankPage,
  BankSetupXp,
  CompostTier,
  ComputeResult,
  FarmingSetup,
  FarmRankEntry,
  FarmRankingPage,
  HerbloreData,
  HerbloreSettingDefaults,
  MixologyOptions,
  MixologyResult,
  Monster,
  MonsterOption,
  MonsterXpResult,
  MonsterYield,
  ParseResult,
  PasteAmounts,
  Potion,
  PotionsTab,
  PotionXpResult,
} from "./records/herblore";

export type * from "./records/herblore";

export type Entries<V> = ReadonlyArray<readonly [string, V]>;
export type EntriesInput<V> = Entries<V> | ReadonlyMap<string, V> | Readonly<Record<string, V>>;
export type IdsInput = ReadonlyArray<string> | ReadonlySet<string>;

/**
 * Farming level (floored, clamped to 1..99), compost tier, secateurs; a
 * field left out counts as its default. The compost may be any stored text:
 * one the engine does not know counts as ultracompost.
 */
export type FarmingSetupInput = Partial<Omit<FarmingSetup, "compost">> & {
  readonly compost?: CompostTier | string;
};

/** Without `enabledPotionIds` every potion without a quest lock is enabled. */
export interface AllocationOptions extends Partial<MixologyOptions> {
  enabledPotionIds?: IdsInput;
  overrides?: EntriesInput<string>;
  /** Potions made only as far as the bank's secondaries go; off unless true. */
  limitBySecondaries?: boolean;
}

export type HerbloreSettings = FarmingSetupInput & AllocationOptions;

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
    options: Partial<MixologyOptions>,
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
  monsterHerbYield(monsterId: number, kills: number, setup: FarmingSetupInput): MonsterYield | null;
  bankSetupXp(herbUnits: EntriesInput<number>, bankSetup: AllocationOptions): BankSetupXp;
  /** Every herb through Mixology: Herblore 99, no gating, no paste on hand. */
  allAsMixologyXp(herbUnits: EntriesInput<number>): number;
  farmableMonsterCount(): number;
  rankingCacheKey(farming: FarmingSetupInput, bankSetup: AllocationOptions): string;
  /** Farmable monsters [begin, begin + count) in table order, unsorted: one chunk of the ranking. */
  valueFarmableMonsters(
    farming: FarmingSetupInput,
    bankSetup: AllocationOptions,
    begin: number,
    count: number,
  ): FarmRankEntry[];
  /** The whole ranking, best XP per kill first, ties in table order. */
  rankFarmableMonsters(
    farming: FarmingSetupInput,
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
