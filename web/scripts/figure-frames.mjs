// Runs in the page before any of its scripts (an init script): on every
// frame, notes what the page's first figure card shows whenever it changes,
// with the time after navigation start. A card hidden as a placeholder, or
// not yet in the document, is not noted: no figure is shown.
export function recordFigureFrames() {
  const frames = [];
  window.__figureFrames = frames;
  const sample = () => {
    const card = document.querySelector("[data-figures] > div:first-of-type > :first-child");
    if (card && getComputedStyle(card).visibility !== "hidden") {
      const text = card.textContent;
      if (frames.at(-1)?.text !== text) frames.push({ at: performance.now(), text });
    }
    requestAnimationFrame(sample);
  };
  requestAnimationFrame(sample);
}

/** Storage entries set once per tab, before the page's first script. */
export function seedStorage(entries) {
  if (sessionStorage.getItem("seeded")) return;
  sessionStorage.setItem("seeded", "1");
  for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
}
