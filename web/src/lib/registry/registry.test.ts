import { describe, expect, it } from "vitest";
import { currentPath } from "./current-path";
import { findTool, SECTIONS, TOOLS } from "./sections";

describe("the tool registry", () => {
  it("lists seven tools in section order with hrefs under their section", () => {
    expect(TOOLS.map((tool) => tool.href)).toEqual([
      "/herblore/bank-xp",
      "/herblore/monster-xp",
      "/smithing/giants-foundry",
      "/smithing/blast-furnace",
      "/fletching/vale-totems",
      "/woodcutting/logs-to-level",
      "/woodcutting/gather-time",
    ]);
    for (const section of SECTIONS) {
      for (const tool of section.tools) expect(tool.href).toBe(`/${section.id}/${tool.slug}`);
    }
  });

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
