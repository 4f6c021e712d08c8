import { beforeAll, describe, expect, it } from "vitest";
import { describeStoredText } from "~/lib/settings-file/describe-stored-text";
import type { RestorableSetting } from "~/lib/settings-file/restorable-setting";
import { fletchingStoredSettings } from "~/tools/fletching/fletching-stored-settings";
import {
  herbloreStoredSettings,
  monsterStoredSettings,
} from "~/tools/herblore/herblore-stored-settings";
import { smithingStoredSettings } from "~/tools/smithing/smithing-stored-settings";
import { woodcuttingStoredSettings } from "~/tools/woodcutting/woodcutting-stored-settings";
import { loadRestorableSettings } from "./restorable-settings";

let settings: RestorableSetting[];
beforeAll(async () => {
  settings = await loadRestorableSettings();
});

const named = (key: string, text: string) => {
  const setting = settings.find((candidate) => candidate.key === key)!;
  return describeStoredText(text, setting.nameOf);
};

describe("the settings an import may set", () => {
  it("are every key of every store, once each, and the theme", () => {
    const stores = [
      herbloreStoredSettings(),
      monsterStoredSettings(),
      smithingStoredSettings(),
      fletchingStoredSettings(),
      woodcuttingStoredSettings(),
    ];
    const storeKeys = stores.flatMap((store) => Object.values(store).map((setting) => setting.key));
    expect(settings.map((setting) => setting.key)).toEqual([...storeKeys, "theme"]);
    expect(new Set(storeKeys).size).toBe(storeKeys.length);
    expect(settings.filter((setting) => setting.label === "")).toEqual([]);
  });

  it("revive each key by its store's rule", () => {
    const revived = (key: string, text: string) =>
      settings.find((setting) => setting.key === key)!.revive(text);
    expect(revived("woodcutting:v1:level", "150.5")).toBe("99");
    expect(revived("gf:v1:unlocks", '["sote","x","members"]')).toBe('["members","sote"]');
    // What is no list of potions reads as the default list; other members are left out.
    const defaultPotions = [...herbloreStoredSettings().enabledPotionIds.initial];
    expect(revived("hc:enabled", "5")).toBe(JSON.stringify(defaultPotions));
    expect(revived("hc:enabled", '["prayer-potion",42]')).toBe('["prayer-potion"]');
    expect(revived("theme", "purple")).toBeNull();
    expect(revived("theme", "light")).toBe("light");
  });

  it("name the ids the pages show by name", () => {
    expect(named("woodcutting:v1:axe", '"crystal"')).toBe("Crystal axe");
    expect(named("fletching:v1:axe", '"rune"')).toBe("Rune axe");
    expect(named("hc:monsterId", "8")).toBe("Nechryael");
    expect(named("hc:compost", '"ultracompost"')).toBe("Ultracompost");
    expect(named("gf:v1:sort", '"xpPerHour"')).toBe("XP/hour");
    expect(named("bf:v1:bar", '"steel"')).toBe("Steel bar");
    expect(named("fletching:v1:supplyMode", '"selfSufficient"')).not.toBe("selfSufficient");
  });
});
