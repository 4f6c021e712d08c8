import { describe, expect, it } from "vitest";
import type { WoodcuttingRateOptions } from "quillmere-engine";
import { engine } from "~/lib/engine";

// The plans are compared with the native build by a CTest (woodcutting_wasm_parity);
// this covers the rest of the declared surface: tables, constants and the
// single functions the pages may call.

const options: WoodcuttingRateOptions = {
  woodcuttingLevel: 60,
  axe: "dragon",
  inGuild: true,
  lumberjackOutfit: false,
  fellingAxeRations: false,
};

describe("the Woodcutting bindings", () => {
  it("hand out the tables as plain data", () => {
    expect(engine.WOODCUTTING_AXE_IDS).toEqual(engine.WOODCUTTING_AXES.map((axe) => axe.id));
    expect(engine.WOODCUTTING_AXE_BY_ID.crystal).toEqual({
      id: "crystal",
      name: "Crystal axe",
      woodcuttingLevel: 71,
    });
    expect(engine.WOODCUTTING_TREES.map((tree) => tree.id)).toEqual([
      "oak",
      "willow",
      "teak",
      "maple",
      "mahogany",
      "yew",
      "magic",
      "redwood",
    ]);
    expect(engine.WOODCUTTING_TREES[0]).toEqual({
      id: "oak",
      name: "Oak",
      logName: "Oak logs",
      woodcuttingLevel: 15,
      xpPerLog: 37.5,
      inGuild: true,
    });
    expect(engine.WOODCUTTING_SUCCESS_CHANCES.redwood.crystal).toEqual({ low: 8, high: 35 });
    expect(Object.keys(engine.WOODCUTTING_SUCCESS_CHANCES.teak)).toEqual(
      engine.WOODCUTTING_AXE_IDS,
    );
    expect([engine.ROLLS_PER_HOUR, engine.GUILD_BOOST_CHIP_LABEL, engine.AXE_DEFAULT]).toEqual([
      1500,
      "+7 in the guild",
      "dragon",
    ]);
  });

  it("take a tree or an axe as a record or as its id", () => {
    const byRecord = engine.calculateWoodcuttingTreeRates(engine.WOODCUTTING_TREES[5], options);
    expect(engine.calculateWoodcuttingTreeRates("yew", options)).toEqual(byRecord);
    expect(byRecord.successProbability).toBe(35 / 256);
    expect(engine.woodcuttingAxeOptionLabel("crystal")).toBe(
      engine.woodcuttingAxeOptionLabel(engine.WOODCUTTING_AXE_BY_ID.crystal),
    );
    expect(
      engine.calculateWoodcuttingHoursToGather("oak", 5000, options).hoursToGather,
    ).toBeCloseTo(3.33, 2);
  });

  it("never throw on what a page might pass", () => {
    const sloppy = { currentLevel: "70", axe: 7, inGuild: "yes" } as never;
    expect(engine.currentWoodcuttingLevel(sloppy)).toBe(60);
    expect(engine.effectiveWoodcuttingAxeId(sloppy)).toBe("rune");
    expect(engine.calculateLogsToLevelPlan(undefined as never).rows).toHaveLength(8);
    expect(engine.resolveEffectiveWoodcuttingAxe(undefined as never, null as never)).toBe("dragon");
    expect(engine.calculateWoodcuttingTreeRates("elder", options).chopRatePerHour).toBe(0);
    expect(engine.woodcuttingAxeOptionLabel("infernal")).toBe("");
    expect(engine.axeFallbackNote({} as never)).toBeNull();
  });

  it("give row cells and sub-lines from rows the pages hold", () => {
    const row = engine.calculateLogsToLevelPlan({
      currentLevel: 60,
      currentXp: null,
      xpMode: false,
      targetLevel: 99,
      axe: "dragon",
      inGuild: true,
      lumberjackOutfit: false,
      fellingAxeRations: false,
      gatherQuantity: 5000,
    }).rows[2];
    expect(engine.logsToLevelRowCellValues(row, true)).toEqual(row.cells);
    expect(engine.logsToLevelRowCellValues(row, false).chopRatePerHour).toBe(
      row.rates.chopRatePerHour,
    );
    expect(engine.treeRowMetricsSubLineLabel(row.cells)).toBe("— logs/h · — xp/log");
    expect(engine.formatHours(226.856)).toBe("226.9");
  });
});
