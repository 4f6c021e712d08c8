// @vitest-environment happy-dom
import { act } from "react";
import { createMemoryRouter, RouterProvider } from "react-router";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { TooltipProvider } from "~/components/ui/tooltip";
import { cleanup, render } from "~/test/render";
import { ThemeProvider } from "../theme/theme-provider";
import { CommandMenu } from "./command-menu";

beforeEach(() => {
  const router = createMemoryRouter(
    [
      {
        path: "*",
        element: (
          <ThemeProvider>
            <TooltipProvider>
              <CommandMenu />
            </TooltipProvider>
          </ThemeProvider>
        ),
      },
    ],
    { initialEntries: ["/"] },
  );
  render(<RouterProvider router={router} />);
  act(() => {
    window.dispatchEvent(new KeyboardEvent("keydown", { key: "k", ctrlKey: true, bubbles: true }));
  });
});
afterEach(cleanup);

const setText = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;

/** The options the menu lists for `search`, top to bottom. */
function optionsFor(search: string): string[] {
  const input = document.querySelector<HTMLInputElement>("[cmdk-input]")!;
  act(() => {
    setText.call(input, search);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
  return [...document.querySelectorAll("[cmdk-item]")].map((item) => item.textContent ?? "");
}

describe("the command menu's search", () => {
  // A tool of the searched skill, or one about what was searched, comes first.
  it.each([
    ["herblore", ["Bank XP", "Monster XP"]],
    ["smithing", ["Giants' Foundry", "Blast Furnace"]],
    ["fletching", ["Vale Totems"]],
    ["woodcutting", ["Logs to Level", "Gather Time"]],
    ["wc", ["Logs to Level", "Gather Time"]],
    ["potion", ["Bank XP", "Monster XP"]],
    ["axe", ["Logs to Level", "Gather Time"]],
    ["bars", ["Giants' Foundry", "Blast Furnace"]],
    ["logs", ["Vale Totems", "Logs to Level", "Gather Time"]],
    ["theme", ["Light mode", "Dark mode"]],
  ])("%j lists %j first", (search, first) => {
    expect(optionsFor(search).slice(0, first.length).sort()).toEqual([...first].sort());
  });

  it("still finds a tool by the first letters of its name, and nothing for letters in no item", () => {
    expect(optionsFor("gath")[0]).toBe("Gather Time");
    expect(optionsFor("zqxj")).toEqual([]);
    expect(document.body.textContent).toContain("No results found.");
  });
});
