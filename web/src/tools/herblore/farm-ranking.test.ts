import { describe, expect, it } from "vitest";
import { engine } from "~/lib/engine";
import { ResultCache } from "./farm-ranking-cache";
import { forgetFarmRanking, rankFarmableMonsters } from "./farm-ranking";

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (reason: unknown) => void;
  const promise = new Promise<T>((yes, no) => {
    resolve = yes;
    reject = no;
  });
  return { promise, resolve, reject };
}

/** A cache whose work counts its calls and answers with the key. */
function countingCache(capacity: number) {
  const cache = new ResultCache<string>(capacity);
  const calls: string[] = [];
  const get = (key: string) =>
    cache.get(key, () => {
      calls.push(key);
      return key;
    });
  return { cache, calls, get };
}

describe("ResultCache", () => {
  it("hands every caller of a key the one pending result, and it settles for all", async () => {
    const cache = new ResultCache<number>(24);
    const work = deferred<number>();
    let started = 0;
    const start = () => {
      started += 1;
      return work.promise;
    };
    const first = cache.get("k", start);
    const second = cache.get("k", start);
    expect(second).toBe(first);
    expect(started).toBe(1);
    expect(first.status).toBe("pending");

    work.resolve(42);
    await expect(second).resolves.toBe(42);
    expect([first.status, first.value]).toEqual(["fulfilled", 42]);
    expect(cache.get("k", start)).toBe(first);
    expect(started).toBe(1);
  });

  it("settles a work that answers at once without waiting", () => {
    const { get } = countingCache(24);
    const result = get("now");
    expect([result.status, result.value]).toEqual(["fulfilled", "now"]);
  });

  it.each([
    [
      "throws",
      () => (): string => {
        throw new Error("no memory");
      },
    ],
    ["rejects", () => () => Promise.reject<string>(new Error("no memory"))],
  ])("settles a work that %s as rejected, until the key is forgotten", async (_, failing) => {
    const cache = new ResultCache<string>(24);
    const result = cache.get("k", failing());
    await expect(result).rejects.toThrow("no memory");
    expect(result.status).toBe("rejected");
    expect((result.reason as Error).message).toBe("no memory");
    expect(cache.get("k", () => "again")).toBe(result);

    cache.forget("k");
    expect(cache.get("k", () => "again").value).toBe("again");
  });

  it("keeps 24 results and empties itself before a 25th key", () => {
    const { calls, get } = countingCache(24);
    const keys = Array.from({ length: 24 }, (_, i) => `key ${i}`);
    const results = keys.map(get);
    keys.forEach((key, i) => expect(get(key)).toBe(results[i]));
    expect(calls).toHaveLength(24);

    const newcomer = get("key 24");
    expect(calls).toHaveLength(25);
    expect(get("key 24")).toBe(newcomer);
    expect(get("key 0")).not.toBe(results[0]);
    expect(get("key 23")).not.toBe(results[23]);
    expect(calls).toEqual([...keys, "key 24", "key 0", "key 23"]);
  });
});

describe("rankFarmableMonsters", () => {
  const farming = { farmingLevel: 99, compost: "ultracompost", magicSecateurs: true };
  const enabled = engine.herblore.defaultEnabledPotionIds();
  const bankSetup = {
    enabledPotionIds: enabled,
    overrides: [
      ["ranarr", "defence-potion"],
      ["guam", "attack-potion"],
    ] as [string, string][],
    herbloreLevel: 99,
    gateByLevel: false,
  };

  it("settles at once with the farmable monsters, best first", () => {
    const ranking = rankFarmableMonsters(farming, { ...bankSetup, overrides: [] });
    expect(ranking.status).toBe("fulfilled");
    expect(ranking.value).toHaveLength(engine.herblore.farmableMonsterCount());
    expect(
      ranking.value!.slice(0, 2).map((entry) => [entry.monsterName, Math.round(entry.xpPerKill)]),
    ).toEqual([
      ["Aberrant spectre", 229],
      ["Nechryael", 210],
    ]);
  });

  it("gives the same result for the same settings in any order of the set and the pins", () => {
    const ranking = rankFarmableMonsters(farming, bankSetup);
    const reordered = {
      ...bankSetup,
      enabledPotionIds: new Set([...enabled].reverse()),
      overrides: new Map([...bankSetup.overrides].reverse()),
    };
    expect(rankFarmableMonsters({ ...farming }, reordered)).toBe(ranking);
    expect(rankFarmableMonsters(farming, { ...bankSetup, gateByLevel: true })).not.toBe(ranking);
    expect(rankFarmableMonsters({ ...farming, compost: "none" }, bankSetup)).not.toBe(ranking);
  });

  it("ranks again once a ranking is forgotten", () => {
    const setup = { ...bankSetup, herbloreLevel: 64 };
    const ranking = rankFarmableMonsters(farming, setup);
    forgetFarmRanking(farming, setup);
    const again = rankFarmableMonsters(farming, setup);
    expect(again).not.toBe(ranking);
    expect(again.value).toEqual(ranking.value);
  });
});
