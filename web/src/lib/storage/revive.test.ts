import { describe, expect, it } from "vitest";
import { engine } from "~/lib/engine";
import { clampLevelInput, clampXpInput, readNumberInput } from "./number-input";
import { asBoolean, clampInteger, oneOf, reviveNullableXp } from "./revive";

describe("revive helpers", () => {
  it.each([
    [150, 99],
    [0, 1],
    [12.7, 12],
    [-Infinity, 60],
    [NaN, 60],
    ["50", 60],
    [null, 60],
    [[50], 60],
  ])("clampInteger(%j, 1, 99, 60) is %j", (stored, expected) => {
    expect(clampInteger(stored, 1, 99, 60)).toBe(expected);
  });

  it.each([
    [12.7, 12],
    [-5, 0],
    [300_000_000, engine.XP_INPUT_MAX],
    ["12", null],
    [null, null],
    [Infinity, null],
  ])("reviveNullableXp(%j) is %j", (stored, expected) => {
    expect(reviveNullableXp(stored)).toBe(expected);
  });

  it("asBoolean and oneOf keep only values of their type and list", () => {
    expect([true, false, "true", 1, null].map((v) => asBoolean(v, true))).toEqual([
      true,
      false,
      true,
      true,
      true,
    ]);
    const sorts = ["netGp", "xpPerHour"] as const;
    expect(["xpPerHour", "XPPERHOUR", 3, null].map((v) => oneOf(v, sorts, "netGp"))).toEqual([
      "xpPerHour",
      "netGp",
      "netGp",
      "netGp",
    ]);
  });
});

describe("the number-box rule", () => {
  const box = (text: string, clamp: (value: number) => number) => {
    const value = readNumberInput(text);
    return value === null ? "ignored" : clamp(value);
  };

  it.each([
    ["", clampLevelInput, 1],
    ["", clampXpInput, 0],
    ["150", clampLevelInput, 99],
    ["45.9", clampLevelInput, 45],
    ["-20", clampXpInput, 0],
    ["1e9", clampXpInput, engine.XP_INPUT_MAX],
    ["abc", clampLevelInput, "ignored"],
    ["1e400", clampXpInput, "ignored"],
  ])("box text %j stores %j", (text, clamp, expected) => {
    expect(box(text, clamp)).toBe(expected);
  });
});
