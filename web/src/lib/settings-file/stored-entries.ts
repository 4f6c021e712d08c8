/** Local storage as the data dialog reads and replaces it, whole. */

/** What was stored under each key (null: no entry), to put back. */
export type StoredSnapshot = ReadonlyMap<string, string | null>;

/** Storage refused a write: the entries are as they were before. */
export class StorageRefused extends Error {
  constructor(readonly reason: "full" | "unavailable") {
    super(reason === "full" ? "this device's storage is full" : "storage is not available here");
  }
}

function isQuotaError(error: unknown): boolean {
  return (
    error instanceof DOMException &&
    (error.name === "QuotaExceededError" || error.name === "NS_ERROR_DOM_QUOTA_REACHED")
  );
}

/** Every entry of this site, by key; none where storage cannot be read. */
export function allStoredEntries(): [string, string][] {
  try {
    const storage = window.localStorage;
    const entries: [string, string][] = [];
    for (let index = 0; index < storage.length; index++) {
      const key = storage.key(index);
      const text = key === null ? null : storage.getItem(key);
      if (key !== null && text !== null) entries.push([key, text]);
    }
    return entries;
  } catch {
    return [];
  }
}

export function storedText(key: string): string | null {
  try {
    return window.localStorage.getItem(key);
  } catch {
    return null;
  }
}

export function snapshotOf(keys: Iterable<string>): StoredSnapshot {
  return new Map([...keys].map((key) => [key, storedText(key)]));
}

function write(storage: Storage, key: string, text: string | null) {
  if (text === null) storage.removeItem(key);
  else storage.setItem(key, text);
}

/**
 * Stores each text (null removes the entry), all or none: when storage
 * refuses one, what the others held is put back and StorageRefused thrown.
 */
export function writeEntries(writes: StoredSnapshot): void {
  let storage: Storage;
  try {
    storage = window.localStorage;
  } catch {
    throw new StorageRefused("unavailable");
  }
  const before = snapshotOf(writes.keys());
  try {
    for (const [key, text] of writes) write(storage, key, text);
  } catch (error) {
    // Putting back frees what the new texts took, so it fits again.
    for (const [key, text] of before) {
      try {
        write(storage, key, text);
      } catch {
        // Nothing more can be done for this key.
      }
    }
    throw new StorageRefused(isQuotaError(error) ? "full" : "unavailable");
  }
}

/** Removes every entry; returns what there was. */
export function clearStoredEntries(): StoredSnapshot {
  const before: StoredSnapshot = new Map(allStoredEntries());
  try {
    window.localStorage.clear();
  } catch {
    throw new StorageRefused("unavailable");
  }
  return before;
}
