import { describe, expect, it } from "vitest";
import {
  readSettingsFile,
  SETTINGS_FILE_FORMAT,
  SETTINGS_FILE_VERSION,
  settingsFileName,
  writeSettingsFile,
} from "./settings-file";

const AT = new Date("2025-06-01T12:34:56.789Z");

describe("the settings file", () => {
  it("holds a format name, a version, the export time and every entry's text, by key", () => {
    const text = writeSettingsFile(
      [
        ["woodcutting:v1:level", "70"],
        ["theme", "light"],
        ["hc:paste", JSON.stringify("1\tGuam leaf\t5\n")],
      ],
      AT,
    );
    expect(JSON.parse(text)).toEqual({
      format: "quillmere-settings",
      version: 1,
      exportedAt: "2025-06-01T12:34:56.789Z",
      entries: {
        "hc:paste": '"1\\tGuam leaf\\t5\\n"',
        theme: "light",
        "woodcutting:v1:level": "70",
      },
    });
    expect(Object.keys(JSON.parse(text).entries)).toEqual([
      "hc:paste",
      "theme",
      "woodcutting:v1:level",
    ]);
  });

  it("reads back what it wrote, texts unchanged", () => {
    const entries: [string, string][] = [
      ["gf:v1:unlocks", '["members"]'],
      ["odd", "not json \u2028 \ud83d"],
      ["", ""],
      ["__proto__", "5"],
    ];
    const reading = readSettingsFile(writeSettingsFile(entries, AT));
    expect(reading).toEqual({ ok: true, file: { exportedAt: AT, entries: new Map(entries) } });
  });

  it.each([
    ["bank export\n1\tGuam leaf\t5", "is not JSON"],
    ["", "is not JSON"],
    ["[]", "is not a Quillmere settings file"],
    ['"quillmere-settings"', "is not a Quillmere settings file"],
    ['{"format":"quillmere-settings","version":1}', "is not a Quillmere settings file"],
    [
      '{"format":"quillmere-settings","version":1,"entries":[]}',
      "is not a Quillmere settings file",
    ],
    ['{"format":"other","version":1,"entries":{}}', "is not a Quillmere settings file"],
    [
      '{"format":"quillmere-settings","version":"1","entries":{}}',
      "is not a Quillmere settings file",
    ],
    [
      '{"format":"quillmere-settings","version":0,"entries":{}}',
      "is not a Quillmere settings file",
    ],
    [
      '{"format":"quillmere-settings","version":1.5,"entries":{}}',
      "is not a Quillmere settings file",
    ],
    [
      '{"format":"quillmere-settings","version":2,"entries":{}}',
      "was written by a newer Quillmere (settings file version 2; this one reads version 1)",
    ],
  ])("refuses %j: it %s", (text, problem) => {
    expect(readSettingsFile(text)).toEqual({ ok: false, problem });
  });

  it("leaves out entries that are no text, and an export time it cannot read", () => {
    const reading = readSettingsFile(
      JSON.stringify({
        format: SETTINGS_FILE_FORMAT,
        version: SETTINGS_FILE_VERSION,
        exportedAt: "yesterday",
        entries: { a: "1", b: 2, c: null, d: ["3"] },
      }),
    );
    expect(reading).toEqual({
      ok: true,
      file: { exportedAt: null, entries: new Map([["a", "1"]]) },
    });
  });

  it("is named after the day where the player is", () => {
    expect(settingsFileName(new Date(2025, 0, 9, 23, 59))).toBe(
      "quillmere-settings-2025-01-09.json",
    );
    expect(settingsFileName(new Date(2025, 11, 31, 0, 0))).toBe(
      "quillmere-settings-2025-12-31.json",
    );
  });
});
