import { engine, loadEngine } from "~/lib/engine";
import {
  type RestorableSetting,
  restorableSetting,
  restorableWord,
} from "~/lib/settings-file/restorable-setting";
import type { StoredSettings } from "~/lib/storage";
import { THEME_KEY } from "~/site/theme/theme";
import { fletchingStoredSettings } from "~/tools/fletching/fletching-stored-settings";
import {
  herbloreStoredSettings,
  monsterStoredSettings,
} from "~/tools/herblore/herblore-stored-settings";
import { smithingStoredSettings } from "~/tools/smithing/smithing-stored-settings";
import { woodcuttingStoredSettings } from "~/tools/woodcutting/woodcutting-stored-settings";

// What the import lists for each field of a store, and the names of the
// ids a field holds.
type Labels<S> = { readonly [F in keyof S]: string };
type Names<S> = { readonly [F in keyof S]?: ReadonlyMap<unknown, string> };

function fromStore<S>(
  section: string,
  store: StoredSettings<S>,
  labels: Labels<S>,
  names: Names<NoInfer<S>> = {},
) {
  return (Object.keys(store) as (keyof S)[]).map((field) =>
    restorableSetting(store[field], section, labels[field], names[field]),
  );
}

function namesOf<T>(table: readonly T[], id: (entry: T) => unknown, name: (entry: T) => string) {
  return new Map(table.map((entry) => [id(entry), name(entry)]));
}

/**
 * Every key a settings file may set, in the order the import lists them,
 * each with its store's own revive rule. The rules read the engine, which
 * this loads first: pages without a tool never load it otherwise.
 */
export async function loadRestorableSettings(): Promise<RestorableSetting[]> {
  await loadEngine();
  const { herblore, smithing, fletching, woodcutting } = engine;
  const axes = namesOf(
    woodcutting.WOODCUTTING_AXES,
    (axe) => axe.id,
    (axe) => axe.name,
  );
  const labels = (options: readonly { id: string; label: string }[]) =>
    namesOf(
      options,
      (option) => option.id,
      (option) => option.label,
    );
  return [
    ...fromStore(
      "Herblore",
      herbloreStoredSettings(),
      {
        bankText: "Bank export",
        farmingLevel: "Farming level",
        herbloreLevel: "Herblore level",
        targetLevel: "Target level",
        gateByLevel: "Only what your level can make",
        compost: "Compost",
        magicSecateurs: "Magic secateurs",
        enabledPotionIds: "Potions you make",
        overrides: "Pinned potions",
        limitBySecondaries: "Limit by secondaries",
      },
      { compost: new Map(Object.entries(herblore.herbloreData().COMPOST_LABELS)) },
    ),
    ...fromStore(
      "Herblore",
      monsterStoredSettings(),
      {
        monsterId: "Monster",
        killsPerHour: "Kills per hour",
      },
      {
        monsterId: namesOf(
          herblore.MONSTER_OPTIONS,
          (monster) => monster.id,
          (monster) => monster.name,
        ),
      },
    ),
    ...fromStore(
      "Smithing",
      smithingStoredSettings(),
      {
        currentLevel: "Smithing level",
        currentXp: "Smithing XP",
        xpMode: "Exact XP",
        targetLevel: "Target level",
        mouldPreset: "Mould score",
        customMouldScore: "Custom mould score",
        mistakes: "Mistakes per sword",
        grog: "Kovac's grog",
        unlocks: "Foundry unlocks",
        includeTierC: "Tier-C shops",
        ownedBars: "Bars you own",
        selections: "Alloys picked",
        sortBy: "Strategy order",
        secondsPerVisit: "Seconds per shop visit",
        blastFurnacePenalty: "Blast Furnace penalty",
        blastFurnaceCoalBag: "Coal bag",
        blastFurnaceGauntlets: "Goldsmith gauntlets",
        blastFurnaceCharos: "Ring of charos (a)",
        blastFurnaceBar: "Blast Furnace bar",
      },
      {
        mouldPreset: labels(smithing.MOULD_PRESET_OPTIONS),
        sortBy: labels(smithing.SORT_OPTIONS),
        blastFurnaceBar: namesOf(
          smithing.BLAST_FURNACE_BARS,
          (bar) => bar.id,
          (bar) => bar.name,
        ),
      },
    ),
    ...fromStore(
      "Fletching",
      fletchingStoredSettings(),
      {
        currentLevel: "Fletching level",
        currentXp: "Fletching XP",
        xpMode: "Exact XP",
        targetLevel: "Target level",
        supplyMode: "Logs from",
        woodcuttingLevel: "Woodcutting level",
        axe: "Axe",
        logBasket: "Log basket",
        fletchingKnife: "Fletching knife",
        fletchDecorations: "Fletch decorations",
      },
      {
        supplyMode: labels(fletching.VALE_TOTEMS_SUPPLY_MODE_OPTIONS),
        axe: axes,
      },
    ),
    ...fromStore(
      "Woodcutting",
      woodcuttingStoredSettings(),
      {
        currentLevel: "Woodcutting level",
        currentXp: "Woodcutting XP",
        xpMode: "Exact XP",
        targetLevel: "Target level",
        axe: "Axe",
        inGuild: "In the Woodcutting Guild",
        lumberjackOutfit: "Lumberjack outfit",
        fellingAxeRations: "Felling axe and rations",
        gatherQuantity: "Logs to gather",
      },
      { axe: axes },
    ),
    restorableWord(THEME_KEY, ["light", "dark"], "Site", "Theme"),
  ];
}
