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
  const changed = fields.filter((field) => {
    const link = settings[field].link!;
    return link.write(state[field]) !== link.write(settings[field].initial);
  });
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

/**
 * The settings a link shares with this store, or null when the query names
 * none of them. Each value is revived as a stored entry would be; a setting
 * the link leaves out takes its default, and one that never goes into links
 * (a pasted bank) keeps what `base` holds.
 */
export function readLink<S>(
  settings: StoredSettings<S>,
  base: S,
  query: URLSearchParams,
): S | null {
  const fields = linkedFields(settings);
  if (!fields.some((field) => query.has(linkParam(settings[field])))) return null;
  const shared = { ...base };
  for (const field of fields) {
    const setting = settings[field];
    shared[field] = revived(setting, query.get(linkParam(setting)));
  }
  return shared;
}

/** Whether two values of a setting would be stored alike. */
export function storedAlike<T>(setting: StoredSetting<T>, a: T, b: T): boolean {
  const stored = (value: T) => JSON.stringify(setting.replace ? setting.replace(value) : value);
  return Object.is(a, b) || stored(a) === stored(b);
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
