/**
 * Writes that local storage refused. The site mounts one watcher (a toast)
 * per page; it is told of the first refusal with its reason and of none
 * after, so a player typing into full storage sees one message, not one per
 * keystroke. A refusal before the watcher came is told when it comes.
 */

export type RefusalReason = "full" | "unavailable";

type Watcher = (reason: RefusalReason) => void;

let waiting: RefusalReason | null = null;
let current: { onRefused: Watcher; told: boolean } | null = null;

/** Full storage, by its error's name in Chromium and WebKit (and Firefox); anything else is unavailable storage. */
export function refusalReason(error: unknown): RefusalReason {
  const name = error instanceof DOMException || error instanceof Error ? error.name : "";
  return name === "QuotaExceededError" || name === "NS_ERROR_DOM_QUOTA_REACHED"
    ? "full"
    : "unavailable";
}

export function reportRefusedWrite(error: unknown): void {
  const reason = refusalReason(error);
  if (current === null) {
    waiting ??= reason;
  } else if (!current.told) {
    current.told = true;
    current.onRefused(reason);
  }
}

/** Calls `onRefused` at most once: at the first refused write, or now for one that came before. Returns the unwatching. */
export function watchRefusedWrites(onRefused: Watcher): () => void {
  const watcher = { onRefused, told: false };
  current = watcher;
  if (waiting !== null) {
    const reason = waiting;
    waiting = null;
    watcher.told = true;
    onRefused(reason);
  }
  return () => {
    if (current === watcher) current = null;
  };
}
