// @vitest-environment happy-dom
import { act } from "react";
import { createMemoryRouter, RouterProvider } from "react-router";
import { afterEach, describe, expect, it } from "vitest";
import { byText, cleanup, click, render } from "~/test/render";
import { WoodcuttingHeader } from "./woodcutting-header";
import { openWoodcuttingSettings } from "./woodcutting-settings-dialog-opener";
import { WoodcuttingSettingsProvider } from "./woodcutting-settings-provider";

afterEach(cleanup);

function renderAt(path: string) {
  // The header sits inside the section's settings store, as in the section layout.
  const header = (
    <WoodcuttingSettingsProvider>
      <WoodcuttingHeader />
    </WoodcuttingSettingsProvider>
  );
  const router = createMemoryRouter([{ path: "*", element: header }], {
    initialEntries: [path],
  });
  render(<RouterProvider router={router} />);
}

const selectedTab = () => document.querySelector('[role="tab"][aria-selected="true"]')?.textContent;

describe("the Woodcutting header and settings dialog", () => {
  it("names the tool of the path, or the skill when no tool matches", () => {
    renderAt("/woodcutting/gather-time/");
    expect(document.querySelector("h1")?.textContent).toBe("Gather Time");
    expect(
      byText("How long to gather a set number of logs at your level, axe, and location."),
    ).not.toBeNull();
    cleanup();
    renderAt("/woodcutting/nothing-here");
    expect(document.querySelector("h1")?.textContent).toBe("Woodcutting");
    expect(document.querySelector("h1 + p")).toBeNull();
  });

  it('opens at the requested tab, and at "Levels & target" from the trigger', () => {
    renderAt("/woodcutting/logs-to-level");
    act(() => openWoodcuttingSettings("woodcutting"));
    expect(document.querySelector('[role="dialog"]')).not.toBeNull();
    expect(selectedTab()).toBe("Axe & modifiers");
    act(() => {
      document.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true }));
    });
    expect(document.querySelector('[role="dialog"]')).toBeNull();
    click(byText("Settings", "button"));
    expect(selectedTab()).toBe("Levels & target");
  });

  it("opening with no dialog mounted does nothing", () => {
    expect(() => openWoodcuttingSettings("woodcutting")).not.toThrow();
    expect(document.querySelector('[role="dialog"]')).toBeNull();
  });
});
