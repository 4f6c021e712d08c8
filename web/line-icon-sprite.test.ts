import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import * as lucide from "lucide-react";
import { createElement } from "react";
import { renderToStaticMarkup } from "react-dom/server";
import { describe, expect, it } from "vitest";
import {
  ICONS_PER_FILE,
  type LineIconSprite,
  buildSprite,
  descriptionIconNames,
  iconNamesIn,
  iconNamesUnder,
} from "./line-icon-sprite.ts";

const pascal = (name: string) =>
  name.replace(/(^|-)([a-z0-9])/g, (_, __, letter: string) => letter.toUpperCase());

// Each element as its tag and sorted attributes, so that React's markup and
// the sprite's compare by what they draw.
function drawing(markup: string): string[] {
  return [...markup.matchAll(/<([a-z]+)((?:\s+[\w:-]+="[^"]*")*)\s*\/?>/g)].map(
    ([, tag, attributes]) =>
      `${tag} ${(attributes ?? "")
        .trim()
        .split(/\s+(?=[\w:-]+=)/)
        .sort()
        .join(" ")}`,
  );
}

const fileOf = (sprite: LineIconSprite, name: string) =>
  sprite.files.find(({ fileName }) => fileName === sprite.fileNames[name])?.svg ?? "";

function symbolOf(svg: string, name: string): string {
  const symbol = new RegExp(`<symbol id="${name}" viewBox="0 0 24 24">(.*?)</symbol>`).exec(svg);
  if (!symbol) throw new Error(`no symbol ${name}`);
  return symbol[1]!;
}

describe("iconNamesIn", () => {
  it("collects literal names with the first file that uses them and skips the declaration", () => {
    const names = iconNamesIn([
      {
        file: "a.tsx",
        code: 'export function lineIcon(name: IconName) {}\nconst A = lineIcon("axe");',
      },
      { file: "b.tsx", code: 'const B = lineIcon( "axe" ), C = lineIcon("trash");' },
    ]);
    expect([...names]).toEqual([
      ["axe", "a.tsx"],
      ["trash", "b.tsx"],
    ]);
  });

  it.each(["lineIcon(name)", "lineIcon(`axe`)", 'lineIcon("Axe")', "lineIcon('axe')"])(
    "refuses %s, which the sprite could not follow",
    (call) => {
      expect(() => iconNamesIn([{ file: "c.tsx", code: `const C = ${call};` }])).toThrow(
        "c.tsx: lineIcon needs a literal icon name",
      );
    },
  );
});

describe("descriptionIconNames", () => {
  it("reads the section's icon and each tool's", () => {
    const text = JSON.stringify({
      icon: "pickaxe",
      tools: [{ icon: "gem" }, { icon: "mountain" }],
    });
    expect(descriptionIconNames("mining.json", text)).toEqual(["pickaxe", "gem", "mountain"]);
  });

  it.each([
    ["a capital", { icon: "Pickaxe", tools: [] }],
    ["a number", { icon: "pickaxe", tools: [{ icon: 3 }] }],
    ["none", { icon: "pickaxe", tools: [{}] }],
  ])("refuses an icon given as %s", (_, skill) => {
    expect(() => descriptionIconNames("mining.json", JSON.stringify(skill))).toThrow(
      "mining.json: an icon needs a lucide name",
    );
  });

  it("puts the descriptions' icons among the names the sprite draws", () => {
    const root = mkdtempSync(path.join(tmpdir(), "line-icons-"));
    try {
      mkdirSync(path.join(root, "registry/skills"), { recursive: true });
      writeFileSync(path.join(root, "icons.ts"), 'export const Axe = lineIcon("axe");');
      writeFileSync(
        path.join(root, "registry/skills/mining.json"),
        JSON.stringify({ icon: "pickaxe", tools: [{ icon: "axe" }] }),
      );
      writeFileSync(path.join(root, "registry/other.json"), JSON.stringify({ icon: "gem" }));
      expect([...iconNamesUnder(root)]).toEqual([
        ["axe", path.join(root, "icons.ts")],
        ["pickaxe", path.join(root, "registry/skills/mining.json")],
      ]);
    } finally {
      rmSync(root, { recursive: true });
    }
  });
});

describe("buildSprite", () => {
  it("draws every icon the pages use exactly as lucide does", async () => {
    const names = iconNamesUnder("src");
    expect(names.size).toBeGreaterThan(50);
    const sprite = await buildSprite(names);
    for (const name of names.keys()) {
      const component = (lucide as unknown as Record<string, lucide.LucideIcon>)[pascal(name)];
      expect(component, name).toBeDefined();
      const inner = renderToStaticMarkup(createElement(component!)).replace(
        /^<svg[^>]*>|<\/svg>$/g,
        "",
      );
      const symbol = drawing(symbolOf(fileOf(sprite, name), name));
      expect(symbol.length, name).toBeGreaterThan(0);
      expect(symbol, name).toEqual(drawing(inner));
    }
  });

  it("gives lucide's class list, old names included, and a name that follows the content", async () => {
    const one = await buildSprite(
      new Map([
        ["trash", "a.tsx"],
        ["axe", "a.tsx"],
      ]),
    );
    const same = await buildSprite(
      new Map([
        ["axe", "b.tsx"],
        ["trash", "b.tsx"],
      ]),
    );
    const other = await buildSprite(new Map([["axe", "a.tsx"]]));
    expect(one.classNames).toEqual({
      axe: "lucide lucide-axe",
      trash: "lucide lucide-trash lucide-trash-2",
    });
    expect(one.files.map((file) => file.fileName)).toEqual([
      expect.stringMatching(/^assets\/line-icons-[0-9a-f]{10}\.svg$/),
    ]);
    expect(same.files).toEqual(one.files);
    expect(other.files[0]!.fileName).not.toBe(one.files[0]!.fileName);
    expect(other.files[0]!.svg).not.toContain('id="trash"');
  });

  it(`cuts the icons into files of ${ICONS_PER_FILE}, each icon in exactly one`, async () => {
    const names = new Map(
      [...iconNamesUnder("src").keys()]
        .slice(0, ICONS_PER_FILE * 2 + 1)
        .map((name) => [name, "a.tsx"]),
    );
    const sprite = await buildSprite(names);
    expect(sprite.files.map(({ svg }) => svg.match(/<symbol /g)!.length)).toEqual([
      ICONS_PER_FILE,
      ICONS_PER_FILE,
      1,
    ]);
    for (const name of names.keys()) {
      const holding = sprite.files.filter(({ svg }) => svg.includes(`<symbol id="${name}"`));
      expect(
        holding.map(({ fileName }) => fileName),
        name,
      ).toEqual([sprite.fileNames[name]]);
    }
  });

  it.each([
    ["no-such-icon", 'a.tsx: the installed lucide icons have no "no-such-icon"'],
    ["trash-2", 'a.tsx: "trash-2" is lucide\'s old name for "trash"; use "trash"'],
  ])("stops on %s", async (name, message) => {
    await expect(buildSprite(new Map([[name, "a.tsx"]]))).rejects.toThrow(message);
  });
});
