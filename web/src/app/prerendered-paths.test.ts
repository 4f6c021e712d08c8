import { expect, it } from "vitest";
import { TOOLS } from "~/lib/registry/sections";
import { PRERENDERED_PATHS } from "./prerendered-paths";

it("pre-renders the home, download and not-found pages and every registered tool", () => {
  expect([...PRERENDERED_PATHS]).toEqual([
    "/",
    "/download",
    ...TOOLS.map((tool) => tool.href),
    "/404",
  ]);
});
