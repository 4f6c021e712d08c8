// The one "Your data" dialog of the site, opened from the footer and the
// command menu without a reference to it.
let opener: (() => void) | null = null;

/** Fills the slot; the returned function empties it only if it still holds `open`. */
export function registerYourDataOpener(open: () => void): () => void {
  opener = open;
  return () => {
    if (opener === open) opener = null;
  };
}

/** Opens the dialog; does nothing while none is mounted. */
export function openYourData(): void {
  opener?.();
}
