import type { StoredSetting, StoredSettings } from "./stored-settings";

/** A setting's name in a link: the last part of its storage key ("woodcutting:v1:axe" → "axe"). */
export function linkParam(setting: { key: string }): string {
  return setting.key.slice(setting.key.lastIndexOf(":") + 1);
}

function linkedFields<S>(settings: StoredSettings<S>): (keyof S)[] {
  return (Object.keys(settings) as (keyof S)[]).filter(
    (field) => settings[field].link !== undefined,
  );
}

/**
 * A store's settings as link parameters: the fields that differ from their
 * defaults, or the first linked field when none does, so that a link always
 * names every store it stands for (a store it does not name keeps what is
 * stored).
 */
export function writeLink<S>(settings: StoredSettings<S>, state: S): [string, string][] {
  const fields = linkedFields(settings);
  const entry = (field: keyof S): [string, string] => {
    const setting = settings[field];
    return [linkParam(setting), setting.link!.write(state[field])];
  };
  const changed = fields.filter(
    (field) => !storedAlike(settings[field], state[field], settings[field].initial),
  );
  return (changed.length > 0 ? changed : fields.slice(0, 1)).map(entry);
}

function revived<T>(setting: StoredSetting<T>, text: string | null): T {
  if (text === null) return setting.initial;
  const value = setting.link!.read(text);
  if (value === undefined) return setting.initial;
  try {
    return setting.revive(value);
  } catch {
    return setting.initial;
  }
}

const sizeOf = (value: unknown) =>
  value instanceof Set || value instanceof Map
    ? value.size
    : Array.isArray(value)
      ? value.length
      : undefined;

/**
 * Whether a link's text gives the setting a value: it reads, and the
 * setting's reviver does not put the default in its place nor drop every
 * member of a list. A number is only ever clamped; anything else that
 * revives to the default counts when it is how a link writes the default,
 * and not when it is an unknown id or empty.
 */
function applies<T>(setting: StoredSetting<T>, text: string): boolean {
  const value = setting.link!.read(text);
  if (value === undefined) return false;
  try {
    const kept = setting.revive(value);
    if ((sizeOf(value) ?? 0) > 0 && sizeOf(kept) === 0) return false;
    return (
      typeof value === "number" ||
      !storedAlike(setting, kept, setting.initial) ||
      setting.link!.write(kept) === text
    );
  } catch {
    return false;
  }
}

/** Whether the query names any setting of this store, readable or not. */
export function namesSettings<S>(settings: StoredSettings<S>, query: URLSearchParams): boolean {
  return linkedFields(settings).some((field) => query.has(linkParam(settings[field])));
}

/**
 * The settings a link shares with this store, or null when the query names
 * none of them or none of what it names can be applied. Each value is
 * revived as a stored entry would be; a setting the link leaves out takes
 * its default, and one that never goes into links (a pasted bank) keeps what
 * `base` holds.
 */
export function readLink<S>(
  settings: StoredSettings<S>,
  base: S,
  query: URLSearchParams,
): S | null {
  const fields = linkedFields(settings);
  const applied = fields.some((field) => {
    const text = query.get(linkParam(settings[field]));
    return text !== null && applies(settings[field], text);
  });
  if (!applied) return null;
  const shared = { ...base };
  for (const field of fields) {
    const setting = settings[field];
    shared[field] = revived(setting, query.get(linkParam(setting)));
  }
  return shared;
}

// A value's JSON with its sets' members, its maps' entries and its objects'
// keys in one order: a set stored in another order holds the same settings.
function canonicalJson(value: unknown): string {
  if (value instanceof Set) return canonicalJson([...value].map(canonicalJson).sort());
  if (value instanceof Map)
    return canonicalJson([...value].map((entry) => canonicalJson(entry)).sort());
  if (Array.isArray(value)) return `[${value.map(canonicalJson).join(",")}]`;
  if (value !== null && typeof value === "object") {
    const keys = Object.keys(value)
      .filter((key) => (value as Record<string, unknown>)[key] !== undefined)
      .sort();
    const members = keys.map(
      (key) => `${JSON.stringify(key)}:${canonicalJson((value as Record<string, unknown>)[key])}`,
    );
    return `{${members.join(",")}}`;
  }
  return JSON.stringify(value) ?? "null";
}

/** Whether two values of a setting hold the same: sets and maps in any order. */
export function storedAlike<T>(setting: StoredSetting<T>, a: T, b: T): boolean {
  const stored = (value: T) => canonicalJson(setting.replace ? setting.replace(value) : value);
  return Object.is(a, b) || canonicalJson(a) === canonicalJson(b) || stored(a) === stored(b);
}

export function sameSettings<S>(settings: StoredSettings<S>, a: S, b: S): boolean {
  return (Object.keys(settings) as (keyof S)[]).every((field) =>
    storedAlike(settings[field], a[field], b[field]),
  );
}

// Commas and colons separate list members and pairs; they are left readable.
const encode = (text: string) =>
  encodeURIComponent(text).replace(/%2C/gi, ",").replace(/%3A/gi, ":");

export function linkQuery(params: readonly [string, string][]): string {
  return params.map(([name, value]) => `${encode(name)}=${encode(value)}`).join("&");
}

/**
 * The website's address of a page with `params`: links made in the desktop
 * app must open on the website, so the page's own origin never appears.
 */
export function shareAddress(
  siteUrl: string,
  path: string,
  params: readonly [string, string][],
): string {
  const query = linkQuery(params);
  return `${siteUrl.replace(/\/+$/, "")}${path}${query ? `?${query}` : ""}`;
}
