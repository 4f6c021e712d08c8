import { describe, expect, it } from "vitest";
import { engine, xpForLevel } from "./engine";
import { fromVector } from "./vectors";

describe("fromVector", () => {
  it("copies the experience table and frees the engine's vector", () => {
    const vector = engine.experienceTable();
    const table = fromVector(vector);
    expect(table).toHaveLength(100);
    expect(table[99]).toBe(xpForLevel(99));
    expect(() => vector.size()).toThrow();
  });
});
