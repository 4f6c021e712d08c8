import { it } from "vitest";
import { journeys } from "./support/journey";
import type { SitePage } from "./support/site-page";
import { TOOL_CASES, type ToolCase } from "./support/tool-cases";
import { expectToolShown } from "./support/tool-steps";

const escaped = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

async function sidebarLink(page: SitePage, tool: ToolCase) {
  const sidebar = await page.byRole("navigation", { name: "Tools" });
  return page.byRole("link", { name: tool.label, within: sidebar });
}

// Each tool after the one before it, the last after the first.
const HOPS = TOOL_CASES.map((tool, index) => ({
  from: TOOL_CASES[(index + TOOL_CASES.length - 1) % TOOL_CASES.length],
  to: tool,
}));

journeys("navigation by click", (page) => {
  it.each(TOOL_CASES)("the home page's card for $label opens it", async (tool) => {
    await page().open("/");
    const main = await page().byRole("main");
    // A card's name is the tool's label followed by its description.
    const card = await page().byRole("link", {
      name: new RegExp(`^${escaped(tool.label)} `),
      within: main,
    });
    await card.click();
    await expectToolShown(page(), tool);
  });

  it.each(TOOL_CASES)("the sidebar's $label link opens it from the home page", async (tool) => {
    await page().open("/");
    await (await sidebarLink(page(), tool)).click();
    await expectToolShown(page(), tool);
  });

  it.each(HOPS)("the sidebar goes from $from.label to $to.label", async ({ from, to }) => {
    await page().open(from.href);
    await expectToolShown(page(), from);
    await (await sidebarLink(page(), to)).click();
    await expectToolShown(page(), to);
  });

  it.each(TOOL_CASES)("the download page's sidebar opens $label", async (tool) => {
    await page().open("/download");
    await (await sidebarLink(page(), tool)).click();
    await expectToolShown(page(), tool);
  });
});
