import { execFileSync } from "node:child_process";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";
import { engine } from "./engine";

const SWEEP = fileURLToPath(
  new URL("../../../../build/native/engine/tests/quillmere_engine_sweep", import.meta.url),
);

interface SweepRecord {
  fn: string;
  args: (number | string)[];
  result: number | string;
}

const NON_FINITE: Record<string, number> = { NaN: NaN, Infinity: Infinity, "-Infinity": -Infinity };

function toNumber(value: number | string): number {
  return typeof value === "number" ? value : NON_FINITE[value];
}

const records: SweepRecord[] = execFileSync(SWEEP, { encoding: "utf8", maxBuffer: 64 << 20 })
  .trim()
  .split("\n")
  .map((line) => JSON.parse(line) as SweepRecord);

type SweepFunction = (...args: number[]) => number | string;

describe("the WebAssembly engine against the native sweep", () => {
  it("covers every swept function", () => {
    const swept = new Set(records.map((record) => record.fn));
    expect([...swept].sort()).toEqual([
      "formatDuration",
      "formatInteger",
      "formatNumber",
      "formatSignedGp",
      "formatSignedNumber",
      "levelForXp",
      "xpForLevel",
    ]);
  });

  it("answers every record exactly as the native build does", () => {
    const mismatches = records.flatMap((record) => {
      const fn = (engine as unknown as Record<string, SweepFunction>)[record.fn];
      const actual = fn.apply(engine, record.args.map(toNumber));
      // Only the conversions answer numbers; the formatters' texts may read "NaN".
      const expected = typeof actual === "number" ? toNumber(record.result) : record.result;
      return Object.is(actual, expected) ? [] : [{ ...record, actual }];
    });
    expect(mismatches).toEqual([]);
    expect(records.length).toBeGreaterThan(1000);
  });
});
