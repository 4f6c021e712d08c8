import { act, type ReactNode } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach } from "vitest";

// Test helpers: React trees rendered into a detached root, unmounted after each test.

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | undefined;

afterEach(() => {
  if (root !== undefined) act(() => root!.unmount());
  root = undefined;
});

export function renderInto(element: ReactNode) {
  root = createRoot(document.createElement("div"));
  act(() => root!.render(element));
}

/**
 * Renders `wrap(probe)`, where the probe calls `use` on every render, and
 * returns a live view of what `use` handed out last.
 */
export function mountHook<Value>(use: () => Value, wrap: (probe: ReactNode) => ReactNode) {
  const seen: Value[] = [];
  function Probe() {
    seen.push(use());
    return null;
  }
  const tree = wrap(<Probe />);
  renderInto(tree);
  return {
    seen,
    get current() {
      return seen[seen.length - 1];
    },
    rerender: () => act(() => root!.render(tree)),
  };
}
