// @vitest-environment happy-dom
import { act } from "react";
import { createRoot } from "react-dom/client";
import { afterEach, describe, expect, it, vi } from "vitest";
import { OWN_FIGURES_PENDING, ownFiguresPendingScript } from "./own-figures-pending";
import { storedFlag, usePersistentSettings } from "./stored-settings";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

// Runs the inline script as the first child of a figure area, as the
// pre-rendered page holds it.
function runInArea(prefixes: readonly string[]) {
  const area = document.createElement("div");
  area.setAttribute("data-figures", "");
  const script = document.createElement("script");
  area.append(script);
  document.body.append(area);
  Object.defineProperty(document, "currentScript", { value: script, configurable: true });
  new Function(ownFiguresPendingScript(prefixes))();
  return area;
}

afterEach(() => {
  localStorage.clear();
  document.documentElement.removeAttribute(OWN_FIGURES_PENDING);
  document.body.replaceChildren();
});

describe("the pre-paint script", () => {
  it.each([
    { stored: { "hc:paste": '"207\\tGrimy ranarr weed\\t87"' }, prefixes: ["hc:"], marks: true },
    { stored: { "bf:v1:bar": '"steel"' }, prefixes: ["gf:v1:", "bf:v1:"], marks: true },
    { stored: { theme: '"light"', "gf:v1:level": "50" }, prefixes: ["hc:"], marks: false },
    { stored: {}, prefixes: ["hc:"], marks: false },
  ])("with $stored stored and prefixes $prefixes marks: $marks", ({ stored, prefixes, marks }) => {
    for (const [key, value] of Object.entries(stored)) localStorage.setItem(key, value);
    const area = runInArea(prefixes);
    expect(document.documentElement.hasAttribute(OWN_FIGURES_PENDING)).toBe(marks);
    expect(area.getAttribute("aria-busy")).toBe(marks ? "true" : null);
  });

  it("shows the pre-rendered figures in the end where no page script ever clears the mark", () => {
    vi.useFakeTimers();
    try {
      localStorage.setItem("hc:farming", "80");
      const area = runInArea(["hc:"]);
      vi.advanceTimersByTime(9_000);
      expect(document.documentElement.hasAttribute(OWN_FIGURES_PENDING)).toBe(true);
      vi.advanceTimersByTime(1_000);
      expect(document.documentElement.hasAttribute(OWN_FIGURES_PENDING)).toBe(false);
      expect(area.hasAttribute("aria-busy")).toBe(false);
    } finally {
      vi.useRealTimers();
    }
  });
});

function Store() {
  usePersistentSettings({ gate: storedFlag("test:v1:gate", false) });
  return null;
}

describe("a store", () => {
  // A stored value equal to the default changes no state, and must still
  // take the placeholder away.
  it.each(["true", "false"])("holding %s clears both marks once it has read", async (value) => {
    localStorage.setItem("test:v1:gate", value);
    const area = runInArea(["test:"]);
    expect(document.documentElement.hasAttribute(OWN_FIGURES_PENDING)).toBe(true);
    const root = createRoot(document.createElement("div"));
    await act(async () => root.render(<Store />));
    expect(document.documentElement.hasAttribute(OWN_FIGURES_PENDING)).toBe(false);
    expect(area.hasAttribute("aria-busy")).toBe(false);
    await act(async () => root.unmount());
  });
});
