import { jsonText } from "./json-text";

/**
 * What local storage keeps per site, in the cost below: Chromium keeps
 * 5 Mi UTF-16 code units of keys and values, WebKit 5 MiB of bytes, where a
 * text with any character past U+00FF costs two bytes per code unit and
 * any other text one. `storageCost` counts the stricter way, so what fits
 * by it fits both.
 */
export const STORAGE_QUOTA = 5 * 1024 * 1024;

const PAST_LATIN_1 = /[^\u0000-\u00ff]/;

export function storageCost(text: string): number {
  return PAST_LATIN_1.test(text) ? text.length * 2 : text.length;
}

/**
 * The most that the entry under `key` may cost: the quota less its key and
 * every other entry. Unreachable storage leaves the whole quota (the write
 * then tells that it failed).
 */
export function storageRoomFor(key: string): number {
  let others = 0;
  try {
    const storage = window.localStorage;
    for (let index = 0; index < storage.length; index++) {
      const other = storage.key(index);
      if (other !== null && other !== key)
        others += storageCost(other) + storageCost(storage.getItem(other) ?? "");
    }
  } catch {
    others = 0;
  }
  return Math.max(0, STORAGE_QUOTA - others - storageCost(key));
}

// The beginning of a text too long to fit, turned into JSON to tell how much
// longer JSON makes the rest.
const SAMPLE_LENGTH = 64 * 1024;

/**
 * Whether `text` stored as JSON under `key` fits what storage has room for;
 * `room` and `cost` in the units of `storageCost`. A text longer than the
 * room is not turned into JSON as a whole (that alone would hold up a page
 * for a large paste): its cost is estimated from its beginning.
 */
export function textFitsStorage(
  key: string,
  text: string,
): { fits: boolean; room: number; cost: number } {
  const room = storageRoomFor(key);
  // JSON adds two quotes and never shortens a text.
  if (text.length + 2 <= room) {
    const cost = storageCost(jsonText(text));
    return { fits: cost <= room, room, cost };
  }
  const sample = text.slice(0, SAMPLE_LENGTH);
  const perCharacter = storageCost(JSON.stringify(sample)) / Math.max(1, sample.length);
  return {
    fits: false,
    room,
    cost: Math.max(text.length + 2, Math.round(perCharacter * text.length)),
  };
}
