import { saveTextFile } from "~/lib/save-text-file";
import { type ImportPlan, planImport } from "~/lib/settings-file/import-plan";
import type { RestorableSetting } from "~/lib/settings-file/restorable-setting";
import {
  readSettingsFile,
  type SettingsFile,
  settingsFileName,
  writeSettingsFile,
} from "~/lib/settings-file/settings-file";
import {
  allStoredEntries,
  snapshotOf,
  type StoredSnapshot,
  storedText,
  writeEntries,
} from "~/lib/settings-file/stored-entries";

/** A bank export of several megabytes fits many times over; more is no file of ours. */
export const LARGEST_SETTINGS_FILE = 32_000_000;

/** Writes every stored entry to a settings file and hands it to the browser (or the app) to save. */
export function exportSettings(now = new Date()): { fileName: string; count: number } {
  const entries = allStoredEntries();
  const fileName = settingsFileName(now);
  saveTextFile(writeSettingsFile(entries, now), fileName, "application/json");
  return { fileName, count: entries.length };
}

export type ImportReading =
  | { ok: false; problem: string }
  | { ok: true; fileName: string; file: SettingsFile; plan: ImportPlan };

function megabytes(bytes: number): string {
  return `${(bytes / 1_000_000).toLocaleString("en-US", { maximumFractionDigits: 1 })} MB`;
}

/** Reads a chosen file and works out what importing it changes; changes nothing yet. */
export async function readImport(
  chosen: File,
  restorableSettings: () => Promise<RestorableSetting[]>,
): Promise<ImportReading> {
  if (chosen.size > LARGEST_SETTINGS_FILE) {
    return {
      ok: false,
      problem: `“${chosen.name}” is ${megabytes(chosen.size)}; a settings file is at most ${megabytes(LARGEST_SETTINGS_FILE)}.`,
    };
  }
  let text: string;
  try {
    text = await chosen.text();
  } catch {
    return { ok: false, problem: `“${chosen.name}” could not be read.` };
  }
  const reading = readSettingsFile(text);
  if (!reading.ok) return { ok: false, problem: `“${chosen.name}” ${reading.problem}.` };
  const settings = await restorableSettings();
  return {
    ok: true,
    fileName: chosen.name,
    file: reading.file,
    plan: planImport(settings, reading.file.entries, storedText),
  };
}

/** Stores what the plan changes, all or nothing (StorageRefused); returns what to put back. */
export function applyImport(plan: ImportPlan): StoredSnapshot {
  const writes = new Map(plan.changes.map(({ setting, to }) => [setting.key, to]));
  const before = snapshotOf(writes.keys());
  writeEntries(writes);
  return before;
}
