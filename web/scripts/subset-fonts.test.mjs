import { spawnSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { afterEach, describe, expect, test } from "vitest";

// Runs the check after export on one pre-rendered page. Needs the fonts built
// (the build does that first).
const script = new URL("./subset-fonts.mjs", import.meta.url).pathname;
let folder;
function checkPage(body) {
  folder = mkdtempSync(path.join(tmpdir(), "subset-fonts-"));
  writeFileSync(path.join(folder, "page.html"), `<!doctype html><html><body>${body}</body></html>`);
  return spawnSync(process.execPath, [script, "--check", folder], { encoding: "utf8" });
}
afterEach(() => rmSync(folder, { recursive: true, force: true }));

describe("the check after export", () => {
  // "·" is in the text face and not in the monospaced one; "é" is in neither.
  test.each([
    ["text-face symbols in plain text", "<p>a · b → c</p>", []],
    ["ASCII in a code element", "<code>id name quantity</code>", []],
    ["a text-face symbol in a code element", "<code>a · b</code>", ["jetbrains-mono-text"]],
    [
      "a text-face symbol in a monospaced box's placeholder",
      '<textarea class="font-mono" placeholder="2434 · Prayer potion"></textarea>',
      ["jetbrains-mono-text"],
    ],
    [
      "a text-face symbol inside an element set in font-mono",
      '<span class="rounded font-mono text-xs">x <b>·</b></span>',
      ["jetbrains-mono-text"],
    ],
    ["an accented letter in plain text", "<p>café</p>", ["inter-text"]],
  ])("%s", (_, body, fontsLacking) => {
    const { status, stderr } = checkPage(body);
    expect(status).toBe(fontsLacking.length > 0 ? 1 : 0);
    const named = [...stderr.matchAll(/is not in (\S+)/g)].map((match) => match[1]);
    expect(named).toEqual(fontsLacking);
  });
});

// A font stamped with the time of the build would get a new hashed name, and
// so would everything naming it, on every build of the same sources.
describe("the built fonts", () => {
  const web = path.resolve(path.dirname(script), "..");
  const modified = (file) =>
    spawnSync(
      "/usr/bin/python3",
      [
        "-c",
        "import sys; from fontTools.ttLib import TTFont; print(TTFont(sys.argv[1])['head'].modified)",
        file,
      ],
      { encoding: "utf8" },
    ).stdout.trim();
  test.each([
    ["inter-text", "@fontsource-variable/inter/files/inter-latin-wght-normal.woff2"],
    [
      "jetbrains-mono-text",
      "@fontsource-variable/jetbrains-mono/files/jetbrains-mono-latin-wght-normal.woff2",
    ],
  ])("%s keeps its source's timestamp", (name, source) => {
    const built = modified(path.join(web, `generated/${name}.woff2`));
    expect(built).toMatch(/^\d+$/);
    expect(built).toBe(modified(path.join(web, "node_modules", source)));
  });
});
