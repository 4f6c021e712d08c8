import type { RestorableSetting } from "./restorable-setting";

export interface SettingChange {
  setting: RestorableSetting;
  /** What is stored now, revived; null for no entry (the default). */
  from: string | null;
  /** What the import stores; null to remove the entry (the default). */
  to: string | null;
}

export interface ImportPlan {
  /** In the order of the settings given. */
  changes: SettingChange[];
  /** Keys of the file that no store knows, which the import leaves out. */
  ignoredKeys: string[];
}

/**
 * What importing a file changes. The file stands for every setting: one it
 * has no entry for goes back to its default, as it was where the file was
 * written. Stored values that revive alike count as unchanged.
 */
export function planImport(
  settings: readonly RestorableSetting[],
  fileEntries: ReadonlyMap<string, string>,
  storedText: (key: string) => string | null,
): ImportPlan {
  const known = new Set(settings.map((setting) => setting.key));
  const changes: SettingChange[] = [];
  for (const setting of settings) {
    const incoming = fileEntries.get(setting.key);
    const to = incoming === undefined ? null : setting.revive(incoming);
    const present = storedText(setting.key);
    const from = present === null ? null : setting.revive(present);
    if (from !== to) changes.push({ setting, from, to });
  }
  const ignoredKeys = [...fileEntries.keys()].filter((key) => !known.has(key));
  return { changes, ignoredKeys };
}
