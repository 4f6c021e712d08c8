// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from "vitest";
import { revealResult } from "./reveal-result";

function placed(top: number) {
  const card = document.createElement("section");
  card.style.scrollMarginTop = "80px";
  const heading = document.createElement("h2");
  heading.tabIndex = -1;
  card.append(heading);
  document.body.append(card);
  heading.getBoundingClientRect = () => DOMRect.fromRect({ x: 0, y: top, width: 300, height: 24 });
  card.scrollIntoView = vi.fn();
  return { card, heading };
}

function prefersReducedMotion(reduce: boolean) {
  vi.spyOn(window, "matchMedia").mockImplementation(
    (query) => ({ matches: reduce && query.includes("reduce") }) as MediaQueryList,
  );
}

afterEach(() => {
  vi.restoreAllMocks();
  document.body.replaceChildren();
});

describe("revealResult", () => {
  it.each([
    ["below the window", 2000],
    ["under the sticky header", 40],
    ["above the window", -500],
  ])("scrolls a result %s to the top and focuses its heading", (_where, top) => {
    prefersReducedMotion(false);
    const { card, heading } = placed(top);
    revealResult(heading, card);
    expect(card.scrollIntoView).toHaveBeenCalledWith({ block: "start", behavior: "smooth" });
    expect(document.activeElement).toBe(heading);
  });

  it("jumps without animation for a player who asks for reduced motion", () => {
    prefersReducedMotion(true);
    const { card, heading } = placed(2000);
    revealResult(heading, card);
    expect(card.scrollIntoView).toHaveBeenCalledWith({ block: "start", behavior: "auto" });
  });

  it("leaves a result in view alone, and the focus where it was", () => {
    prefersReducedMotion(false);
    const { card, heading } = placed(300);
    const button = document.createElement("button");
    document.body.append(button);
    button.focus();
    revealResult(heading, card);
    expect(card.scrollIntoView).not.toHaveBeenCalled();
    expect(document.activeElement).toBe(button);
  });
});
