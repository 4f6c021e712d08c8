import { describe, expect, it } from "vitest";
import { jsonText } from "./json-text";

const LONG = "207\tGrimy ranarr weed\t87\n".repeat(4000);
// As long as LONG and alike up to its last line.
const ALIKE = `${LONG.slice(0, -3)}"\\\n`;

describe("jsonText", () => {
  it.each<[string, unknown]>([
    ["a short text", 'a "quoted"\ttext'],
    ["a number", 12.5],
    ["null", null],
    ["an array", ["guam", ["ranarr", 2]]],
    ["a long export", LONG],
    ["a long text as long as the last one", ALIKE],
    ["the long export again", LONG],
    ["a long text past Latin-1", `${LONG}Ω\u{1F33F}`],
  ])("writes %s as JSON.stringify does", (_name, value) => {
    expect(jsonText(value)).toBe(JSON.stringify(value));
  });
});
