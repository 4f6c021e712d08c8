/**
 * How a setting is written in a shared link's query, and read back: `read`
 * turns the text into the form the setting's storage entry holds, so the
 * store's own revive rule checks it; `undefined` when the text holds no such
 * value (the setting then keeps its default, as an unreadable entry does).
 */
export interface LinkForm<T> {
  write(value: T): string;
  read(text: string): unknown;
}

const NUMBER = /^-?\d+(\.\d+)?$/;

/** Numbers as written; an empty text is `null` (an XP never typed). */
export const numberLink: LinkForm<number | null> = {
  write: (value) => (value === null ? "" : String(value)),
  read: (text) => (text === "" ? null : NUMBER.test(text) ? Number(text) : undefined),
};

export const flagLink: LinkForm<boolean> = {
  write: (value) => (value ? "1" : "0"),
  read: (text) =>
    text === "1" || text === "true" ? true : text === "0" || text === "false" ? false : undefined,
};

/** Ids and other texts as they are; an empty text is `null` (nothing picked). */
export const textLink: LinkForm<string | null> = {
  write: (value) => value ?? "",
  read: (text) => (text === "" ? null : text),
};

/** A set of ids, comma-separated, read back as the array it is stored as. */
export const listLink: LinkForm<Iterable<string>> = {
  write: (members) => [...members].join(","),
  read: (text) => (text === "" ? [] : text.split(",")),
};

function splitPairs(text: string): [string, string][] {
  if (text === "") return [];
  return text.split(",").map((pair) => {
    const colon = pair.indexOf(":");
    return colon < 0 ? [pair, ""] : [pair.slice(0, colon), pair.slice(colon + 1)];
  });
}

/** A map of ids, "key:value" pairs, read back as the array of pairs it is stored as. */
export const mapLink: LinkForm<ReadonlyMap<string, string>> = {
  write: (map) => [...map].map(([key, value]) => `${key}:${value}`).join(","),
  read: splitPairs,
};

/** A record by id, "key:value" pairs, read back as the object it is stored as. */
export function recordLink<V>(valueForm: LinkForm<V>): LinkForm<Partial<Record<string, V>>> {
  return {
    write: (record) =>
      Object.entries(record)
        .filter((entry): entry is [string, V] => entry[1] !== undefined)
        .map(([key, value]) => `${key}:${valueForm.write(value)}`)
        .join(","),
    read: (text) =>
      Object.fromEntries(splitPairs(text).map(([key, value]) => [key, valueForm.read(value)])),
  };
}

/** The form that fits a default's type; none for `null`, whose type it cannot tell. */
export function linkFormOf<T>(initial: T): LinkForm<T> | undefined {
  switch (typeof initial) {
    case "number":
      return numberLink as LinkForm<T>;
    case "boolean":
      return flagLink as LinkForm<T>;
    case "string":
      return textLink as LinkForm<T>;
    default:
      return undefined;
  }
}
