import { loadEngine } from "~/lib/engine";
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

// What the import lists for each field of a store.
type Labels<S> = { readonly [F in keyof S]: string };

function fromStore<S>(section: string, store: StoredSettings<S>, labels: Labels<S>) {
  return (Object.keys(store) as (keyof S)[]).map((field) =>
    restorableSetting(store[field], section, labels[field]),
  );
}

/**
 * Every key a settings file may set, in the order the import lists them,
 * each with its store's own revive rule. The rules read the engine, which
 * this loads first: pages without a tool never load it otherwise.
 */
export async function loadRestorableSettings(): Promise<RestorableSetting[]> {
  await loadEngine();
  return [
    ...fromStore("Herblore", herbloreStoredSettings(), {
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
    }),
    ...fromStore("Herblore", monsterStoredSettings(), {
      monsterId: "Monster",
      killsPerHour: "Kills per hour",
    }),
    ...fromStore("Smithing", smithingStoredSettings(), {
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
    }),
    ...fromStore("Fletching", fletchingStoredSettings(), {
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
    }),
    ...fromStore("Woodcutting", woodcuttingStoredSettings(), {
      currentLevel: "Woodcutting level",
      currentXp: "Woodcutting XP",
      xpMode: "Exact XP",
      targetLevel: "Target level",
      axe: "Axe",
      inGuild: "In the Woodcutting Guild",
      lumberjackOutfit: "Lumberjack outfit",
      fellingAxeRations: "Felling axe and rations",
      gatherQuantity: "Logs to gather",
    }),
    restorableWord(THEME_KEY, ["light", "dark"], "Site", "Theme"),
  ];
}
