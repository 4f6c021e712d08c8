// Runs in the page before any of its scripts (an init script): on every
// frame, notes what the page's first figure card shows whenever that
// changes, with the time after navigation start. `shown` is false while the
// card is hidden as a placeholder or not yet in the document (`present`
// tells which); `busy` is the figure area's aria-busy. Run on a page
// already open, it follows a client-side navigation from there.
export function recordFigureFrames() {
  const frames = [];
  window.__figureFrames = frames;
  const sample = () => {
    const area = document.querySelector("[data-figures]");
    const card = area?.querySelector(":scope > div:first-of-type > :first-child");
    const present = !!card;
    const shown = present && getComputedStyle(card).visibility !== "hidden";
    const text = shown ? card.textContent : "";
    const busy = area?.getAttribute("aria-busy") === "true";
    const last = frames.at(-1);
    if (last?.shown !== shown || last.text !== text || last.busy !== busy)
      frames.push({ at: performance.now(), present, shown, busy, text });
    requestAnimationFrame(sample);
  };
  requestAnimationFrame(sample);
}

/** Storage entries (their stored text) set once per tab, before the page's first script. */
export function seedStorage(entries) {
  if (sessionStorage.getItem("seeded")) return;
  sessionStorage.setItem("seeded", "1");
  for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
}
