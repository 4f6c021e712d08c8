import { describe, expect, it } from "vitest";
import { fuzzyScore } from "./fuzzy-score";

const ITEMS = [
  "Home",
  "Download",
  "Bank XP",
  "Monster XP",
  "Giants' Foundry",
  "Blast Furnace",
  "Vale Totems",
  "Logs to Level",
  "Gather Time",
  "Light mode",
  "Dark mode",
];
const ranked = (query: string) =>
  ITEMS.map((item) => [item, fuzzyScore(item, query)] as const)
    .filter(([, score]) => score > 0)
    .sort((a, b) => b[1] - a[1])
    .map(([item]) => item);

describe("fuzzyScore", () => {
  it("matches letters in order regardless of case and gaps", () => {
    expect(fuzzyScore("Giants' Foundry", "gf")).toBeGreaterThan(0);
    expect(fuzzyScore("Giants' Foundry", "FOUND")).toBeGreaterThan(0);
    expect(fuzzyScore("Giants' Foundry", "fg")).toBe(0);
    expect(fuzzyScore("Bank XP", "qzz")).toBe(0);
  });

  it("puts the tool whose name starts with the typed letters first", () => {
    expect(ranked("bla")[0]).toBe("Blast Furnace");
    expect(ranked("gat")[0]).toBe("Gather Time");
    expect(ranked("dark")).toEqual(["Dark mode"]);
    expect(ranked("mode").slice(0, 2).sort()).toEqual(["Dark mode", "Light mode"]);
  });

  it("leaves nothing for letters no item holds", () => {
    expect(ranked("zzq")).toEqual([]);
  });
});
