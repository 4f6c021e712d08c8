// The core bindings answer a fixed sweep of inputs exactly as the native
// engine does (quillmere_engine_sweep prints one JSON record per answer).
import { execFileSync } from "node:child_process";
import { deepStrictEqual, ok } from "node:assert/strict";
import { engine, sweepPath } from "./load_engine.mjs";

const NON_FINITE = { NaN: NaN, Infinity: Infinity, "-Infinity": -Infinity };
const toNumber = (value) =>
  typeof value === "number" ? value : NON_FINITE[value];

const records = execFileSync(sweepPath, {
  encoding: "utf8",
  maxBuffer: 64 << 20,
})
  .trim()
  .split("\n")
  .map((line) => JSON.parse(line));

deepStrictEqual([...new Set(records.map((record) => record.fn))].sort(), [
  "clampInteger",
  "formatDuration",
  "formatInteger",
  "formatNumber",
  "formatSignedGp",
  "formatSignedNumber",
  "levelForXp",
  "xpForLevel",
]);
ok(records.length > 1000);
const mismatches = records.flatMap((record) => {
  const actual = engine[record.fn](...record.args.map(toNumber));
  // Only the conversions answer numbers; the formatters' texts may read "NaN".
  const expected =
    typeof actual === "number" ? toNumber(record.result) : record.result;
  return Object.is(actual, expected) ? [] : [{ ...record, actual }];
});
deepStrictEqual(mismatches, []);
console.log(
  `core bindings: ${records.length} answers identical in WebAssembly and native`,
);
