/**
 * The file "Export settings" writes and "Import settings" reads, and the
 * CLI's --settings too (engine/include/quillmere/core/settings_file.h):
 * every stored key's text exactly as local storage holds it.
 */
export const SETTINGS_FILE_FORMAT = "quillmere-settings";
export const SETTINGS_FILE_VERSION = 1;

export interface SettingsFile {
  /** When the file says it was written; null when it does not say so readably. */
  exportedAt: Date | null;
  /** Stored key → stored text. */
  entries: ReadonlyMap<string, string>;
}

export type SettingsFileReading =
  | { ok: true; file: SettingsFile }
  | {
      ok: false;
      /** Why it is no settings file this version reads, to follow the file's name. */
      problem: string;
    };

export function writeSettingsFile(entries: Iterable<[string, string]>, exportedAt: Date): string {
  const sorted = [...entries].sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
  const file = {
    format: SETTINGS_FILE_FORMAT,
    version: SETTINGS_FILE_VERSION,
    exportedAt: exportedAt.toISOString(),
    entries: Object.fromEntries(sorted),
  };
  return `${JSON.stringify(file, null, 2)}\n`;
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

/** Reads a file's text; an entry that is not a text is left out, like a key no store knows. */
export function readSettingsFile(text: string): SettingsFileReading {
  let document: unknown;
  try {
    document = JSON.parse(text);
  } catch {
    return { ok: false, problem: "is not JSON" };
  }
  const { format, version, entries, exportedAt } = isRecord(document)
    ? document
    : ({} as Record<string, unknown>);
  if (
    format !== SETTINGS_FILE_FORMAT ||
    typeof version !== "number" ||
    !Number.isInteger(version) ||
    version < 1 ||
    !isRecord(entries)
  ) {
    return { ok: false, problem: "is not a Quillmere settings file" };
  }
  if (version > SETTINGS_FILE_VERSION) {
    return {
      ok: false,
      problem: `was written by a newer Quillmere (settings file version ${version}; this one reads version ${SETTINGS_FILE_VERSION})`,
    };
  }
  const stored = new Map<string, string>();
  for (const [key, value] of Object.entries(entries)) {
    if (typeof value === "string") stored.set(key, value);
  }
  const date = typeof exportedAt === "string" ? new Date(exportedAt) : null;
  return {
    ok: true,
    file: { exportedAt: date && !Number.isNaN(date.getTime()) ? date : null, entries: stored },
  };
}

/** "quillmere-settings-2025-06-01.json", by the day where the player is. */
export function settingsFileName(date: Date): string {
  const pad = (value: number) => String(value).padStart(2, "0");
  return `quillmere-settings-${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}.json`;
}
