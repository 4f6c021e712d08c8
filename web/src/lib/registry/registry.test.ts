import { existsSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { engine } from "~/lib/engine";
import { boundCall, valueAt } from "~/lib/engine/engine-call";
import { currentPath } from "./current-path";
import { readSkillDescriptions } from "./read-skill-descriptions.mjs";
import { findTool, sectionsOf } from "./sections";
import type { SkillDescription } from "./skill-description";
import { prerenderedPathsOf, routeModulesOf, toolAddressesOf } from "./skill-lists";
import { SKILLS } from "./skills";

const PAGE = {
  title: "Mining Calculator",
  description: "Ores to level.",
  structuredName: "Mining Calculator",
  structuredDescription: "Ores to level.",
};

// A throwaway eighth tool: a skill that exists only here, placed between two
// real ones, to show that every derived list takes it up from its description.
const MINING: SkillDescription = {
  id: "mining",
  position: 2.5,
  label: "Mining",
  icon: "pickaxe",
  cli: { summary: "ores to a target level" },
  tools: [
    {
      slug: "ores-to-level",
      label: "Ores to Level",
      description: "How many ores to your target Mining level.",
      icon: "gem",
      keywords: ["ores", "rocks"],
      page: PAGE,
      firstCall: { call: "calculateOresPlan", args: ["DEFAULT_SETTINGS"] },
      cli: [{ command: "ores-to-level", summary: "ores and hours to a target level" }],
    },
  ],
  storage: { keyPrefixes: ["mining:v1:"], holds: "your levels" },
  warmUp: [{ call: "calculateOresPlan", args: ["DEFAULT_SETTINGS", "ROCKS.1.id"] }],
};

const withMining = [...SKILLS, MINING];

describe("the lists derived from the skill descriptions", () => {
  it("place a new skill's section and tools by its position, under its own address", () => {
    const sections = sectionsOf(withMining);
    expect(sections.map((section) => section.id)).toEqual([
      "herblore",
      "smithing",
      "mining",
      "fletching",
      "woodcutting",
    ]);
    const mining = sections[2]!;
    expect(mining.tools.map((tool) => [tool.href, tool.label, tool.page])).toEqual([
      ["/mining/ores-to-level", "Ores to Level", PAGE],
    ]);
    expect(mining.storage.keyPrefixes).toEqual(["mining:v1:"]);
    expect(mining.icon.displayName).toBe("pickaxe");
    expect(mining.tools[0]!.icon.displayName).toBe("gem");
  });

  it("pre-render the new tool's page among every other tool's", () => {
    const tools = toolAddressesOf(withMining);
    expect(prerenderedPathsOf(withMining)).toEqual([
      "/",
      "/download",
      ...tools.map((tool) => tool.href),
      "/404",
    ]);
    expect(prerenderedPathsOf(withMining)).toContain("/mining/ores-to-level");
    expect(prerenderedPathsOf(SKILLS)).not.toContain("/mining/ores-to-level");
  });

  it("route the new tool to its module inside its section's layout", () => {
    expect(routeModulesOf(MINING)).toEqual({
      layout: "routes/mining/layout.tsx",
      pages: [{ path: "mining/ores-to-level", file: "routes/mining/ores-to-level.tsx" }],
    });
  });

  it("call the warm-up with arguments read from the area's bindings when it runs", () => {
    const seen: unknown[][] = [];
    const bindings = {
      DEFAULT_SETTINGS: { currentLevel: 1 },
      ROCKS: [{ id: "copper" }, { id: "tin" }],
      calculateOresPlan(...args: unknown[]) {
        seen.push(args);
        return this === bindings;
      },
    };
    const [warm] = MINING.warmUp.map((call) => boundCall(bindings, call));
    expect(seen).toEqual([]);
    expect(warm!()).toBe(true);
    expect(seen).toEqual([[{ currentLevel: 1 }, "tin"]]);
    expect(() => boundCall(bindings, { call: "missingPlan", args: [] })()).toThrow(
      "the engine binds no missingPlan",
    );
  });

  it.each([
    ["DEFAULT_SETTINGS.currentLevel", 1],
    ["ROCKS.0.id", "copper"],
    ["ROCKS.5.id", undefined],
    ["DEFAULT_SETTINGS.currentLevel.more", undefined],
  ])("reads %s from the bindings as %j", (path, expected) => {
    expect(
      valueAt({ DEFAULT_SETTINGS: { currentLevel: 1 }, ROCKS: [{ id: "copper" }] }, path),
    ).toBe(expected);
  });
});

describe("the skill descriptions", () => {
  it("read the same in Node as through the bundler", () => {
    expect(readSkillDescriptions()).toEqual(SKILLS);
  });

  it("name a route module, a layout and a unique address for every tool", () => {
    const routes = new URL("../../app/", import.meta.url);
    for (const skill of SKILLS) {
      const { layout, pages } = routeModulesOf(skill);
      for (const file of [layout, ...pages.map((page) => page.file)])
        expect(existsSync(new URL(file, routes)), file).toBe(true);
    }
    const hrefs = toolAddressesOf(SKILLS).map((tool) => tool.href);
    expect(new Set(hrefs).size).toBe(hrefs.length);
  });

  it("warm up only calls their area binds", () => {
    for (const skill of SKILLS) {
      const bindings = (engine as unknown as Record<string, Record<string, unknown>>)[skill.id]!;
      for (const { call, args } of [
        ...skill.warmUp,
        ...skill.tools.map((tool) => tool.firstCall),
      ]) {
        expect(typeof bindings[call], `${skill.id}.${call}`).toBe("function");
        for (const path of args)
          expect(valueAt(bindings, path), `${skill.id} ${path}`).toBeDefined();
      }
    }
  });
});

describe("the tool registry", () => {
  it.each([
    ["/herblore/bank-xp", "Bank XP"],
    ["/woodcutting/gather-time", "Gather Time"],
    ["/herblore/Bank-xp", undefined],
    ["/herblore/bank-xp/", undefined],
    ["/herblore", undefined],
    ["", undefined],
  ])("findTool(%j) finds %j", (path, label) => {
    expect(findTool(path)?.label).toBe(label);
  });

  it.each([
    ["/herblore/bank-xp///", "/herblore/bank-xp"],
    ["/herblore/bank-xp", "/herblore/bank-xp"],
    ["/", "/"],
    ["///", "/"],
    ["", "/"],
  ])("the current path of %j is %j", (pathname, expected) => {
    expect(currentPath(pathname)).toBe(expected);
  });
});
