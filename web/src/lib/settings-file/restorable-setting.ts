import type { StoredSetting } from "~/lib/storage/stored-settings";

/** A stored key that an imported settings file may set, with the rule its store reads it by. */
export interface RestorableSetting {
  key: string;
  /** The skill (or "Site") it belongs to, as the import lists it. */
  section: string;
  label: string;
  /**
   * The text to store for a stored text, revived by the key's rule as its
   * store revives it on reading; null where the text holds nothing the key
   * can use, so that the key is left without an entry and reads as its
   * default.
   */
  revive(text: string): string | null;
  /** The name a stored id goes by on the page ("Crystal axe" for "crystal"), where it has one. */
  nameOf?(value: unknown): string | undefined;
}

/** A setting of a skill's store: JSON, revived and written back as the store does. */
export function restorableSetting<T>(
  setting: StoredSetting<T>,
  section: string,
  label: string,
  names?: ReadonlyMap<unknown, string>,
): RestorableSetting {
  return {
    key: setting.key,
    section,
    label,
    nameOf: names && ((value) => names.get(value)),
    revive(text) {
      try {
        const value = setting.revive(JSON.parse(text));
        const written = JSON.stringify(setting.replace ? setting.replace(value) : value);
        return typeof written === "string" ? written : null;
      } catch {
        return null;
      }
    },
  };
}

/** A key stored as bare text, one of a few words (the theme). */
export function restorableWord(
  key: string,
  words: readonly string[],
  section: string,
  label: string,
): RestorableSetting {
  return { key, section, label, revive: (text) => (words.includes(text) ? text : null) };
}
