// @vitest-environment happy-dom
import { act, useState } from "react";
import { createRoot, hydrateRoot, type Root } from "react-dom/client";
import { renderToString } from "react-dom/server";
import { afterEach, describe, expect, it } from "vitest";
import { LevelBox, XpBox } from "./number-box";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | undefined;

function mountBox(kind: "level" | "xp", initial: number) {
  const stored: number[] = [];
  const container = document.createElement("div");
  document.body.append(container);
  function Holder() {
    const [value, setValue] = useState(initial);
    const onValueChange = (next: number) => {
      stored.push(next);
      setValue(next);
    };
    return kind === "level" ? (
      <LevelBox aria-label="Current level" value={value} onValueChange={onValueChange} />
    ) : (
      <XpBox aria-label="Current XP" value={value} onValueChange={onValueChange} />
    );
  }
  root = createRoot(container);
  act(() => root!.render(<Holder />));
  const input = container.querySelector("input")!;
  const setText = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;
  return {
    input,
    stored,
    type(text: string) {
      act(() => {
        input.focus();
        setText.call(input, text);
        input.dispatchEvent(new Event("input", { bubbles: true }));
      });
    },
    /** What the browser reports after inserting text it could not read as a number: an empty box. */
    insertRejected(inputType: string) {
      act(() => {
        input.focus();
        setText.call(input, "");
        input.dispatchEvent(new InputEvent("input", { bubbles: true, inputType, data: "abc" }));
      });
    },
    blur: () => act(() => input.blur()),
    enter: () =>
      act(() => {
        input.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true }));
      }),
  };
}

/**
 * The box as the pre-rendered page holds it, with `typed` put in before the
 * page takes over (`focused`: the player is still in the box then), hydrated
 * with `stored` as the value the page reads back.
 */
function hydrateAfterTyping(typed: string, focused: boolean, stored = 250) {
  const values: number[] = [];
  const container = document.createElement("div");
  document.body.append(container);
  const box = (value: number) => (
    <XpBox aria-label="Current XP" value={value} onValueChange={(next) => values.push(next)} />
  );
  container.innerHTML = renderToString(box(250));
  const input = container.querySelector("input")!;
  input.value = typed;
  if (focused) input.focus();
  act(() => {
    root = hydrateRoot(container, box(stored));
  });
  return { input, values };
}

afterEach(() => {
  act(() => root?.unmount());
  document.body.replaceChildren();
});

describe("the shared number box", () => {
  it("keeps the typed text while focused: clearing 60 and typing 7 gives 7", () => {
    const box = mountBox("level", 60);
    box.type("");
    expect(box.stored).toEqual([1]);
    expect(box.input.value).toBe("");
    box.type("7");
    expect(box.stored).toEqual([1, 7]);
    expect(box.input.value).toBe("7");
    box.blur();
    expect(box.input.value).toBe("7");
  });

  it("stores the clamped value at once and shows it when focus leaves", () => {
    const box = mountBox("level", 60);
    box.type("150");
    expect(box.stored).toEqual([99]);
    expect(box.input.value).toBe("150");
    box.blur();
    expect(box.input.value).toBe("99");
  });

  it("shows the stored value on Enter", () => {
    const box = mountBox("level", 60);
    box.type("12.8");
    expect(box.stored).toEqual([12]);
    box.enter();
    expect(box.input.value).toBe("12");
  });

  it("ignores text the browser cannot read as a number, such as a lone minus sign", () => {
    const box = mountBox("level", 60);
    Object.defineProperty(box.input, "validity", { value: { badInput: true } });
    box.type("");
    expect(box.stored).toEqual([]);
    box.blur();
    expect(box.input.value).toBe("60");
  });

  it.each(["insertText", "insertFromPaste"])(
    'ignores "abc" put over the selected value (%s) and keeps showing it',
    (inputType) => {
      const box = mountBox("level", 60);
      box.insertRejected(inputType);
      expect(box.stored).toEqual([]);
      expect(box.input.value).toBe("60");
      box.type("");
      expect(box.stored).toEqual([1]);
    },
  );

  it("stores 0 for an emptied XP box and clamps to 200,000,000", () => {
    const box = mountBox("xp", 273_742);
    box.type("");
    box.type("300000000");
    expect(box.stored).toEqual([0, 200_000_000]);
    box.blur();
    expect(box.input.value).toBe("200000000");
  });

  it("carries the bounds and the accessible name", () => {
    const { input } = mountBox("xp", 0);
    expect([input.type, input.min, input.max, input.getAttribute("aria-label")]).toEqual([
      "number",
      "0",
      "200000000",
      "Current XP",
    ]);
  });

  it.each([
    { typed: "-5", stored: 250 },
    { typed: "100000", stored: 40 },
  ])(
    "replaces $typed, typed before the page took over and left, by the stored $stored",
    ({ typed, stored }) => {
      const { input, values } = hydrateAfterTyping(typed, false, stored);
      expect(input.value).toBe(String(stored));
      expect(values).toEqual([]);
    },
  );

  it("keeps what is still being typed from before the page took over, and stores the next key", () => {
    const { input, values } = hydrateAfterTyping("12", true);
    expect(input.value).toBe("12");
    const setText = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;
    act(() => {
      setText.call(input, "123");
      input.dispatchEvent(new Event("input", { bubbles: true }));
    });
    expect(values).toEqual([123]);
  });
});
