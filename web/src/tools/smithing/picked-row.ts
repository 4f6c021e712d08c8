// A picked row's tint. In the light theme the full accent would take the
// row's green and red figures below 4.5:1 contrast, so it is mixed with the
// card; the cells stay opaque because the row header scrolls over the rest.
export const PICKED_ROW =
  "[&>*]:bg-[color-mix(in_srgb,var(--accent)_30%,var(--card))] dark:[&>*]:bg-accent";

/** The picked row's tint with a bar in the error colour: a pick that needs re-selection. */
export const STALE_PICKED_ROW = `${PICKED_ROW} [&>*:first-child]:shadow-[inset_3px_0_0_var(--destructive)]`;

/** The picked row's tint on a card that stands for the row on narrow screens. */
export const PICKED_CARD = "bg-[color-mix(in_srgb,var(--accent)_30%,var(--card))] dark:bg-accent";

/** The picked card's tint with a bar in the error colour: a pick that needs re-selection. */
export const STALE_PICKED_CARD = `${PICKED_CARD} shadow-[inset_3px_0_0_var(--destructive)]`;
