import { describe, expect, it, vi } from "vitest";
import { createOpenerSlot } from "./opener-slot";

describe("createOpenerSlot", () => {
  it('opens the registered dialog at the given tab, "levels" by default', () => {
    const slot = createOpenerSlot();
    const opener = vi.fn();
    slot.register(opener);
    slot.open("woodcutting");
    slot.open();
    expect(opener.mock.calls).toEqual([["woodcutting"], ["levels"]]);
  });

  it("does nothing while the slot is empty", () => {
    const slot = createOpenerSlot();
    expect(() => slot.open("levels")).not.toThrow();
    const opener = vi.fn();
    slot.register(opener)();
    slot.open();
    expect(opener).not.toHaveBeenCalled();
  });

  it("keeps a later registration when an earlier one unregisters", () => {
    const slot = createOpenerSlot();
    const first = vi.fn();
    const second = vi.fn();
    const unregisterFirst = slot.register(first);
    slot.register(second);
    unregisterFirst();
    slot.open("valeTotems");
    expect(first).not.toHaveBeenCalled();
    expect(second).toHaveBeenCalledWith("valeTotems");
  });
});
