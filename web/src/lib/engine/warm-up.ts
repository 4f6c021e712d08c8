import type { QuillmereEngine } from "quillmere-engine";
import { SKILLS } from "~/lib/registry/skills";
import { boundCall } from "~/lib/registry/skill-lists";

/** Set on `performance` once every warm-up call has run. */
export const ENGINE_WARM_MARK = "quillmere:engine-warm";

// V8 compiles a WebAssembly function the first time it runs, so a page's
// first plan pays for compiling the code it reaches (tens of milliseconds on
// a slow machine, over a hundred for the Foundry plan). One call of each plan
// and chart of the page's area (the Foundry's chart comes with its plan)
// while the browser has nothing else to do compiles that code before the
// first interaction. Other areas are left alone: warming them would put long
// tasks in the way of input for code this page may never reach. The calls
// are each skill's `warmUp` (lib/registry/skills/). The results are thrown
// away; every call is pure, so no figure changes.
function warmUpCalls(engine: QuillmereEngine, area: string): (() => unknown)[] {
  const skill = SKILLS.find((description) => description.id === area);
  const bindings: unknown = skill && (engine as unknown as Record<string, unknown>)[area];
  if (!skill || typeof bindings !== "object" || bindings === null) return [];
  return skill.warmUp.map((call) => boundCall(bindings, call));
}

type Idle = (run: (deadline: { timeRemaining(): number }) => void) => void;

const warmedAreas = new Set<string>();

/**
 * Runs the warm-up calls of the area of `path` ("/smithing/…") after the
 * page's load event, one or a few per idle period so that none of them stands
 * in the way of hydration or of input. Each area is warmed once per page load.
 */
export function warmUpWhenIdle(engine: QuillmereEngine, path: string): void {
  const area = path.split("/")[1] ?? "";
  if (warmedAreas.has(area)) return;
  warmedAreas.add(area);
  const idle: Idle =
    typeof requestIdleCallback === "function"
      ? (run) => requestIdleCallback(run, { timeout: 2000 })
      : (run) => setTimeout(() => run({ timeRemaining: () => 0 }), 50);
  const calls = [...warmUpCalls(engine, area)];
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
  if (document.readyState === "complete") idle(step);
  else window.addEventListener("load", () => idle(step), { once: true });
}
