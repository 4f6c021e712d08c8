import type { QuillmereEngine } from "quillmere-engine";
import type { EngineCall } from "~/lib/registry/skill-description";
import { boundCall } from "./engine-call";
import { ENGINE_WARM_MARK } from "./engine-warm-mark";

export { ENGINE_WARM_MARK } from "./engine-warm-mark";

// V8 compiles a WebAssembly function the first time it runs, so a page's
// first plan pays for compiling the code it reaches (tens of milliseconds on
// a slow machine, over a hundred for the Foundry plan). One call of each plan
// and chart of the page's area (the Foundry's chart comes with its plan)
// while the browser has nothing else to do compiles that code before the
// first interaction. Other areas are left alone: warming them would put long
// tasks in the way of input for code this page may never reach. The calls
// are the skill description's `warmUp`, handed in by the page's entry or its
// section's loader: imported here, the descriptions would be drawn into the
// engine's chunk, which pages without a tool must not load. The results are
// thrown away; every call is pure, so no figure changes.
function warmUpCalls(
  engine: QuillmereEngine,
  area: string,
  warmUp: readonly EngineCall[],
): (() => unknown)[] {
  const bindings: unknown = (engine as unknown as Record<string, unknown>)[area];
  if (typeof bindings !== "object" || bindings === null) return [];
  return warmUp.map((call) => boundCall(bindings, call));
}

type Idle = (run: (deadline: { timeRemaining(): number }) => void) => void;

const warmedAreas = new Set<string>();

/**
 * Runs `warmUp`, the calls of the area of `path` ("/smithing/…"), after the
 * page's load event, one or a few per idle period so that none of them stands
 * in the way of hydration or of input. Each area is warmed once per page load.
 */
export function warmUpWhenIdle(
  engine: QuillmereEngine,
  path: string,
  warmUp: readonly EngineCall[],
): void {
  const area = path.split("/")[1] ?? "";
  if (warmedAreas.has(area)) return;
  warmedAreas.add(area);
  const idle: Idle =
    typeof requestIdleCallback === "function"
      ? (run) => requestIdleCallback(run, { timeout: 2000 })
      : (run) => setTimeout(() => run({ timeRemaining: () => 0 }), 50);
  const calls: (() => unknown)[] = [];
  const step = (deadline: { timeRemaining(): number }) => {
    do {
      try {
        calls.shift()?.();
      } catch (error) {
        // A failed warm-up only costs the speed it was meant to win.
        console.warn("engine warm-up call failed", error);
      }
    } while (calls.length > 0 && deadline.timeRemaining() > 10);
    if (calls.length > 0) idle(step);
    else performance.mark(ENGINE_WARM_MARK);
  };
  const start = () => {
    calls.push(...warmUpCalls(engine, area, warmUp));
    idle(step);
  };
  if (document.readyState === "complete") start();
  else window.addEventListener("load", start, { once: true });
}
