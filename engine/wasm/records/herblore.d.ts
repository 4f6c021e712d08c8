// Generated from the engine's field lists by engine/wasm/declarations; do not edit.
// `cmake --build build/native --target declarations` writes it again.

/** The kinds of a bank item: every ItemKind but "ignore". */
export type ItemKind = "seed" | "grimy" | "clean" | "unf" | "mox" | "aga" | "lye";

/** quillmere::herblore::HerbloreSettings */
export interface HerbloreSettingDefaults {
  readonly bankText: string;
  readonly farmingLevel: number;
  readonly herbloreLevel: number;
  readonly targetLevel: number;
  readonly gateByLevel: boolean;
  readonly compost: CompostTier;
  readonly magicSecateurs: boolean;
  readonly enabledPotionIds: readonly string[];
  readonly overrides: readonly (readonly [string, string])[];
  readonly limitBySecondaries: boolean;
}

/** The keys of quillmere::herblore::CompostTier. */
export type CompostTier = "none" | "compost" | "supercompost" | "ultracompost" | "bottomless";

/** quillmere::herblore::HerbloreData */
export interface HerbloreData {
  readonly HERBS: readonly Herb[];
  readonly HERB_BY_ID: Readonly<Record<string, Herb>>;
  readonly POTIONS: readonly Potion[];
  readonly POTIONS_BY_HERB: Readonly<Record<string, readonly Potion[]>>;
  readonly REWARD_RECIPES: readonly RewardRecipe[];
  readonly SECONDARY_CATEGORIES: readonly string[];
  readonly COMPOST_TIERS: readonly CompostTier[];
  readonly COMPOST_LABELS: Readonly<Record<CompostTier, string>>;
  readonly COMPOST_LIVES: Readonly<Record<CompostTier, number>>;
  readonly MIXOLOGY_MIN_LEVEL: number;
  readonly PASTE_ITEM_IDS: PasteAmounts;
  readonly REFINING_XP_PER_HERB: number;
  readonly SPEEDUP_XP_PER_POTION: number;
}

/** quillmere::herblore::Herb */
export interface Herb {
  readonly id: string;
  readonly name: string;
  readonly seedId: number;
  readonly grimyId: number;
  readonly cleanId: number;
  readonly unfPotionId: number;
  readonly cleanLevel: number;
  readonly cleanXp: number;
  readonly ctsLow: number;
  readonly ctsHigh: number;
  readonly ctsLowApprox?: true;
  readonly paste: PasteColour;
  readonly pastePerHerb: number;
}

/** The keys of quillmere::herblore::PasteColour. */
export type PasteColour = "mox" | "aga" | "lye";

/** quillmere::herblore::Potion */
export interface Potion {
  readonly id: string;
  readonly name: string;
  readonly level: number;
  readonly xp: number;
  readonly herbId: string;
  readonly secondary: string;
  readonly secondaryCategory: string;
  readonly members: boolean;
  readonly questLocked: string | null;
  readonly allocationEligible: boolean;
  readonly baseNote?: string;
}

/** quillmere::herblore::RewardRecipe */
export interface RewardRecipe {
  readonly id: string;
  readonly name: string;
  readonly cost: PasteAmounts;
  readonly level: number;
  readonly xp: number;
}

/** quillmere::herblore::PasteAmounts */
export interface PasteAmounts {
  readonly mox: number;
  readonly aga: number;
  readonly lye: number;
}

/** quillmere::herblore::Monster */
export interface Monster {
  readonly id: number;
  readonly name: string;
  readonly combat: number;
  readonly isBoss?: true;
  readonly isSuperior?: true;
  readonly drops: readonly MonsterDrop[];
}

/** quillmere::herblore::MonsterDrop */
export interface MonsterDrop {
  readonly herbId: string;
  readonly kind: DropKind;
  readonly perKill: number;
}

/** The keys of quillmere::herblore::DropKind. */
export type DropKind = "grimy" | "clean" | "seed";

/** quillmere::herblore::ParseResult */
export interface ParseResult {
  readonly items: readonly BankItem[];
  readonly unrecognizedHerbish: readonly HerbishItem[];
  readonly secondaries: readonly SecondaryCount[];
  readonly ignoredCount: number;
  readonly skippedCount: number;
  readonly cappedCount: number;
}

/** quillmere::herblore::BankItem */
export interface BankItem {
  readonly id: number;
  readonly name: string;
  readonly qty: number;
  readonly cls: ItemClass;
}

/** quillmere::herblore::ItemClass */
export interface ItemClass {
  readonly kind: ItemKind;
  readonly herbId?: string;
}

/** quillmere::herblore::HerbishItem */
export interface HerbishItem {
  readonly id: number;
  readonly name: string;
  readonly qty: number;
}

/** quillmere::herblore::SecondaryCount */
export type SecondaryCount = readonly [name: string, qty: number];

/** quillmere::herblore::PotionXpResult */
export interface PotionXpResult {
  readonly results: readonly PotionXpEntry[];
  readonly subtotal: number;
}

/** quillmere::herblore::PotionXpEntry */
export interface PotionXpEntry {
  readonly potion: Potion;
  readonly chosen: boolean;
  readonly units: number;
  readonly xp: number;
  readonly secondaryOwned?: number;
  readonly shortText?: string;
}

/** quillmere::herblore::MixologyResult */
export interface MixologyResult {
  readonly pasteFromHerbs: PasteAmounts;
  readonly pasteOnHand: PasteAmounts;
  readonly paste: PasteAmounts;
  readonly leftoverPaste: PasteAmounts;
  readonly recipeUsage: readonly RecipeUse[];
  readonly refiningXp: number;
  readonly deliveryXp: number;
  readonly speedupXp: number;
  readonly totalXp: number;
  readonly leftoverHerbUnits: number;
  readonly locked: boolean;
}

/** quillmere::herblore::RecipeUse */
export interface RecipeUse {
  readonly recipe: RewardRecipe;
  readonly count: number;
}

/** quillmere::herblore::ComputeResult */
export interface ComputeResult {
  readonly parse: ParseResult;
  readonly herbAggregate: AggregateResult;
  readonly herbUnits: readonly HerbUnit[];
  readonly allocation: AllocationResult;
  readonly potions: PotionXpResult;
  readonly mixology: MixologyResult;
  readonly potionXp: number;
  readonly mixologyXp: number;
  readonly grandTotal: number;
}

/** quillmere::herblore::AggregateResult */
export interface AggregateResult {
  readonly herbs: readonly HerbAggregate[];
  readonly pasteOnHand: PasteAmounts;
}

/** quillmere::herblore::HerbAggregate */
export interface HerbAggregate {
  readonly herbId: string;
  readonly fromGrimy: number;
  readonly fromClean: number;
  readonly fromUnf: number;
  readonly seedCount: number;
  readonly fromSeeds: number;
  readonly total: number;
}

/** quillmere::herblore::HerbUnit */
export type HerbUnit = readonly [herbId: string, units: number];

/** quillmere::herblore::AllocationResult */
export interface AllocationResult {
  readonly choiceByHerb: readonly HerbChoice[];
  readonly leftoverUnitsByHerb: readonly HerbUnit[];
  readonly madeByPotion?: readonly PotionUnits[];
}

/** quillmere::herblore::HerbChoice */
export type HerbChoice = readonly [herbId: string, potionId: string | null];

/** quillmere::herblore::PotionUnits */
export type PotionUnits = readonly [potionId: string, units: number];

/** quillmere::herblore::BankPage */
export interface BankPage {
  readonly result: ComputeResult;
  readonly texts: BankPageTexts;
}

/** quillmere::herblore::BankPageTexts */
export interface BankPageTexts {
  readonly grandTotal: string;
  readonly potionXp: string;
  readonly mixologyXp: string;
  readonly potionShare: number | null;
  readonly potionShareLabel: string;
  readonly mixologyShareLabel: string;
  readonly counts: BankItemCounts;
  readonly breakdown: readonly BankBreakdownRow[];
  readonly leftoverLine: string | null;
  readonly pasteTiles: readonly [PasteTile, PasteTile, PasteTile];
  readonly pastePoolEmpty: boolean;
  readonly mixologyLines: MixologyXpLines | null;
  readonly recipeMix: readonly RecipeLine[];
}

/** quillmere::herblore::BankItemCounts */
export interface BankItemCounts {
  readonly herbItems: string;
  readonly pasteStacks: string | null;
  readonly ignored: string;
  readonly capped: string | null;
  readonly unrecognizedLine: string | null;
  readonly unrecognizedNames: string | null;
}

/** quillmere::herblore::BankBreakdownRow */
export interface BankBreakdownRow {
  readonly potionId: string;
  readonly potionName: string;
  readonly herbName: string;
  readonly units: string;
  readonly xp: string;
  readonly shortText: string | null;
}

/** quillmere::herblore::PasteTile */
export interface PasteTile {
  readonly colour: PasteColour;
  readonly label: string;
  readonly amount: string;
  readonly sources: string;
}

/** quillmere::herblore::MixologyXpLines */
export interface MixologyXpLines {
  readonly refiningLabel: string;
  readonly refiningXp: string;
  readonly deliveryXp: string;
  readonly speedupXp: string;
  readonly totalXp: string;
}

/** quillmere::herblore::RecipeLine */
export interface RecipeLine {
  readonly name: string;
  readonly count: string;
}

/** quillmere::herblore::BankGoal */
export interface BankGoal {
  readonly shown: boolean;
  readonly heading: string;
  readonly remaining: string;
  readonly progressPercent: number;
  readonly summary: string;
  readonly hintBefore: string;
  readonly hintEmphasis: string;
  readonly hintAfter: string;
}

/** quillmere::herblore::PotionsTab */
export interface PotionsTab {
  readonly chips: readonly IngredientChip[];
  readonly herbs: readonly HerbPotionsBlock[];
}

/** quillmere::herblore::IngredientChip */
export interface IngredientChip {
  readonly category: string;
  readonly state: ChipState;
  readonly tooltip: string;
}

/** The keys of quillmere::herblore::ChipState. */
export type ChipState = "on" | "off" | "mixed";

/** quillmere::herblore::HerbPotionsBlock */
export interface HerbPotionsBlock {
  readonly herbId: string;
  readonly herbName: string;
  readonly choiceName: string | null;
  readonly rows: readonly PotionRow[];
}

/** quillmere::herblore::PotionRow */
export interface PotionRow {
  readonly potionId: string;
  readonly name: string;
  readonly secondary: string;
  readonly questLocked: boolean;
  readonly enabled: boolean;
  readonly locked: boolean;
  readonly chosen: boolean;
  readonly pin: PinButton;
  readonly switchLabel: string;
  readonly levelBadge: string;
  readonly baseTooltip: string | null;
  readonly secondaryOwned: string | null;
}

/** The keys of quillmere::herblore::PinButton. */
export type PinButton = "none" | "use" | "auto";

/** quillmere::herblore::MonsterYield */
export interface MonsterYield {
  readonly herbUnits: readonly HerbUnit[];
  readonly rows: readonly MonsterHerbRow[];
  readonly totalSeeds: number;
  readonly totalDirect: number;
  readonly totalHerbsFromSeeds: number;
  readonly potionXpPerHour: number;
}

/** quillmere::herblore::MonsterHerbRow */
export interface MonsterHerbRow {
  readonly herbId: string;
  readonly herbName: string;
  readonly seedsPerHour: number;
  readonly directHerbsPerHour: number;
  readonly herbsFromSeedsPerHour: number;
  readonly herbsPerHour: number;
  readonly bestPotionName: string | null;
  readonly potionXpPerHour: number;
}

/** quillmere::herblore::BankSetupXp */
export interface BankSetupXp {
  readonly potionXpPerHour: number;
  readonly mixologyXpPerHour: number;
  readonly totalXpPerHour: number;
}

/** quillmere::herblore::FarmRankEntry */
export interface FarmRankEntry {
  readonly monsterId: number;
  readonly monsterName: string;
  readonly xpPerKill: number;
  readonly herbsPerKill: number;
  readonly seedsPerKill: number;
  readonly xpPerKillBadge: string;
}

/** quillmere::herblore::MonsterOption */
export interface MonsterOption {
  readonly id: number;
  readonly name: string;
  readonly combatHint: string | null;
}

/** quillmere::herblore::MonsterXpResult */
export interface MonsterXpResult {
  readonly killsPerHour: number;
  readonly rows: readonly MonsterHerbRow[];
  readonly totalSeedsPerHour: number;
  readonly totalDirectHerbsPerHour: number;
  readonly totalHerbsPerHour: number;
  readonly potionXpPerHour: number;
  readonly mixologyXpPerHour: number;
  readonly configured: BankSetupXp;
  readonly texts: MonsterXpTexts;
}

/** quillmere::herblore::MonsterXpTexts */
export interface MonsterXpTexts {
  readonly title: string;
  readonly description: string;
  readonly herbsPerHour: string;
  readonly seedsPerHour: string;
  readonly allAsPotions: string;
  readonly allAsMixology: string;
  readonly bankSetup: string;
  readonly bankSetupHint: string;
  readonly rows: readonly MonsterHerbLine[];
}

/** quillmere::herblore::MonsterHerbLine */
export interface MonsterHerbLine {
  readonly herbId: string;
  readonly herbName: string;
  readonly potionNote: string | null;
  readonly seedsPerHour: string;
  readonly herbsPerHour: string;
  readonly potionXpPerHour: string;
}

/** quillmere::herblore::FarmRankingPage */
export interface FarmRankingPage {
  readonly pageIndex: number;
  readonly pageCount: number;
  readonly begin: number;
  readonly end: number;
  readonly isFirst: boolean;
  readonly isLast: boolean;
  readonly pageLabel: string;
  readonly countLine: string;
}

/** quillmere::herblore::FarmingSetup */
export interface FarmingSetup {
  readonly farmingLevel: number;
  readonly compost: CompostTier;
  readonly magicSecateurs: boolean;
}

/** quillmere::herblore::MixologyOptions */
export interface MixologyOptions {
  readonly herbloreLevel: number;
  readonly gateByLevel: boolean;
}
