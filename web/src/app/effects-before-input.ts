import { options } from "preact";

// React runs the effects of an update before the next discrete input event
// reaches the page; Preact runs them after the next frame. The widgets are
// written for React's order: the command menu moves focus into its search box
// in an effect, so on a busy machine the first keys typed after Ctrl+K went
// to the page and Enter opened the wrong tool. Effects still run after the
// frame as Preact schedules them, and also as soon as such an event arrives,
// whichever comes first.
const DISCRETE_EVENTS = [
  "keydown",
  "keypress",
  "keyup",
  "beforeinput",
  "input",
  "compositionstart",
  "compositionend",
  "pointerdown",
  "pointerup",
  "mousedown",
  "mouseup",
  "click",
  "touchstart",
  "touchend",
  "contextmenu",
  "dragstart",
  "drop",
  "paste",
  "copy",
  "cut",
];

// Preact's own timing: after the next frame, with a timeout for when no frame
// comes (a hidden tab).
const FRAME_TIMEOUT_MS = 35;

export function runEffectsBeforeInput(target: Window): void {
  let flushEffects: (() => void) | undefined;
  // Which schedule the pending flush belongs to; 0 when none is pending.
  let pending = 0;
  let scheduled = 0;

  const flushPending = () => {
    if (pending === 0) return;
    pending = 0;
    flushEffects?.();
  };

  options.requestAnimationFrame = (flush) => {
    flushEffects = flush;
    const schedule = ++scheduled;
    pending = schedule;
    const afterFrame = () => {
      target.clearTimeout(timeout);
      target.cancelAnimationFrame(frame);
      target.setTimeout(() => {
        if (pending === schedule) flushPending();
      });
    };
    const timeout = target.setTimeout(afterFrame, FRAME_TIMEOUT_MS);
    const frame = target.requestAnimationFrame(afterFrame);
  };

  for (const type of DISCRETE_EVENTS) {
    target.addEventListener(type, flushPending, { capture: true });
  }
}
