/**
 * How long a toast whose action undoes what the player just did stays: long
 * enough to reach "Undo" by keyboard after closing a dialog, where a plain
 * toast's four seconds ran out on the way.
 */
export const UNDO_TOAST_DURATION_MS = 10_000;
