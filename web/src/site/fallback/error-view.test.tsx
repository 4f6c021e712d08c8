// @vitest-environment happy-dom
import { createMemoryRouter, RouterProvider } from "react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { byText, cleanup, click, render } from "~/test/render";
import { ErrorView } from "./error-view";

const BANK = "207\tGrimy ranarr weed\t87\n5295\tRanarr seed\t60";

function renderAt(path: string, reload = vi.fn()) {
  vi.spyOn(window.location, "reload").mockImplementation(reload);
  const router = createMemoryRouter([{ path: "*", element: <ErrorView onRetry={() => {}} /> }], {
    initialEntries: [path],
  });
  render(<RouterProvider router={router} />);
  return reload;
}

const resetButton = () => byText("Reset this tool's settings", "button");
const dialog = () => document.querySelector('[role="dialog"]');

beforeEach(() => {
  localStorage.clear();
  localStorage.setItem("hc:paste", JSON.stringify(BANK));
  localStorage.setItem("hc:herblore", "80");
  localStorage.setItem("gf:v1:level", "50");
  localStorage.setItem("bf:v1:bar", '"steel"');
  localStorage.setItem("woodcutting:v1:axe", '"rune"');
  localStorage.setItem("theme", "light");
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

describe("the error view's reset", () => {
  it("keeps its texts and offers no reset off a tool's pages", () => {
    renderAt("/");
    expect(byText("Something went wrong")).not.toBeNull();
    expect(byText("Try again", "button")).not.toBeNull();
    expect(byText("Back to home", "a")?.getAttribute("href")).toBe("/");
    expect(resetButton()).toBeNull();
  });

  it("removes only the section's keys after a confirmation naming them, then reloads", () => {
    const reload = renderAt("/smithing/blast-furnace");
    click(resetButton());
    expect(dialog()?.textContent).toContain("Reset the Smithing settings?");
    expect(dialog()?.textContent).toContain("Blast Furnace assumptions and bar");
    expect(byText("Download bank export", "button")).toBeNull();
    expect(localStorage.getItem("gf:v1:level")).toBe("50");
    click(byText("Remove and reload", "button"));
    expect(reload).toHaveBeenCalledTimes(1);
    expect(Object.keys(localStorage).sort()).toEqual([
      "hc:herblore",
      "hc:paste",
      "theme",
      "woodcutting:v1:axe",
    ]);
  });

  it("leaves everything on Cancel", () => {
    const reload = renderAt("/woodcutting/gather-time");
    click(resetButton());
    click(byText("Cancel", "button"));
    expect(dialog()).toBeNull();
    expect(reload).not.toHaveBeenCalled();
    expect(localStorage.length).toBe(6);
  });

  it("offers the bank export as a file before the Herblore keys go", async () => {
    const saved: Blob[] = [];
    vi.spyOn(URL, "createObjectURL").mockImplementation((blob) => {
      saved.push(blob as Blob);
      return "blob:bank";
    });
    const names: string[] = [];
    vi.spyOn(HTMLAnchorElement.prototype, "click").mockImplementation(function (
      this: HTMLAnchorElement,
    ) {
      names.push(this.download);
    });
    const reload = renderAt("/herblore/monster-xp");
    click(resetButton());
    expect(dialog()?.textContent).toContain("your bank export, levels and farming setup");
    click(byText("Download bank export", "button"));
    expect(names).toEqual(["quillmere-bank-export.tsv"]);
    expect(await saved[0]?.text()).toBe(BANK);
    click(byText("Remove and reload", "button"));
    expect(reload).toHaveBeenCalledTimes(1);
    expect(Object.keys(localStorage).filter((key) => key.startsWith("hc:"))).toEqual([]);
    expect(localStorage.getItem("gf:v1:level")).toBe("50");
  });
});
