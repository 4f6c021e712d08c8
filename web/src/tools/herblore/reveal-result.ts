/**
 * Brings a result that a pick has just changed into view when it is not:
 * on one-column layouts it lies below the ranking, a long way down on a
 * phone. Focus moves to its heading, so that a screen reader says what was
 * picked and the keyboard goes on from there (Shift+Tab leads back to the
 * ranking, which comes just before it). A result already in view is left
 * alone, and so is the focus.
 */
export function revealResult(heading: HTMLElement | null, card: HTMLElement | null) {
  if (!heading || !card) return;
  // The card's scroll margin keeps it clear of the page's sticky header.
  const top = parseFloat(getComputedStyle(card).scrollMarginTop) || 0;
  const box = heading.getBoundingClientRect();
  if (box.top >= top && box.bottom <= window.innerHeight) return;
  const still = window.matchMedia("(prefers-reduced-motion: reduce)").matches;
  card.scrollIntoView({ block: "start", behavior: still ? "auto" : "smooth" });
  heading.focus({ preventScroll: true });
}
