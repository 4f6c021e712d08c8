import { describe, expect, it } from "vitest";
import { type ColumnSpan, cutColumnCovers } from "./cut-column-covers";

// Columns 100 px wide with 12 px of padding on the left, as the figure cells have.
const column = (left: number): ColumnSpan => ({
  left,
  right: left + 100,
  contentLeft: left + 12,
  contentRight: left + 100,
});
const COLUMNS = [column(100), column(200), column(300), column(400)];

describe("cutColumnCovers", () => {
  it.each([
    ["content cut on the right", { left: 100, right: 350 }, "after", { before: 0, after: 50 }],
    ["only padding cut on the right", { left: 100, right: 305 }, "after", { before: 0, after: 0 }],
    ["a column edge on the right", { left: 100, right: 300 }, "after", { before: 0, after: 0 }],
    ["content cut on the left", { left: 240, right: 500 }, "before", { before: 60, after: 0 }],
    ["only padding cut on the left", { left: 208, right: 500 }, "before", { before: 0, after: 0 }],
    ["both sides cut", { left: 240, right: 350 }, "both", { before: 60, after: 50 }],
  ] as const)("%s", (_case, edges, hidden, covers) => {
    const shown = {
      ...edges,
      hiddenBefore: hidden !== "after",
      hiddenAfter: hidden !== "before",
    };
    expect(cutColumnCovers(shown, COLUMNS)).toEqual(covers);
  });

  it("covers nothing on a side that hides nothing, however a column is cut there", () => {
    const shown = { left: 240, right: 350, hiddenBefore: false, hiddenAfter: false };
    expect(cutColumnCovers(shown, COLUMNS)).toEqual({ before: 0, after: 0 });
  });

  it("never covers past the shown span when one column spans all of it", () => {
    const wide = [{ left: 0, right: 1000, contentLeft: 12, contentRight: 1000 }];
    const shown = { left: 100, right: 300, hiddenBefore: true, hiddenAfter: true };
    expect(cutColumnCovers(shown, wide)).toEqual({ before: 200, after: 200 });
  });
});
