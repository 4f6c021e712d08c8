import { SITE } from "../site-config";

export type PlatformId = "windows" | "macos" | "linux";

export interface PlatformEntry {
  os: PlatformId;
  label: string;
  note: string;
  file: string;
}

export const PLATFORMS: readonly PlatformEntry[] = [
  {
    os: "windows",
    label: "Windows",
    note: "Installer (.exe) · 64-bit",
    file: "Quillmere-windows-setup.exe",
  },
  {
    os: "macos",
    label: "macOS",
    note: "Disk image (.dmg) · Apple Silicon & Intel",
    file: "Quillmere-macos.dmg",
  },
  { os: "linux", label: "Linux", note: "AppImage", file: "Quillmere-linux.AppImage" },
];

/** Which installers are published, as written into the pages by the build. */
export const RELEASE = __QUILLMERE_RELEASE__;

// Absolute, so that the address also works inside the desktop app, whose own
// scheme holds no installers.
export function downloadUrl(platform: PlatformEntry): string {
  return `${SITE.url}/downloads/${platform.file}`;
}

interface PlatformHints {
  /** The user agent's platform hint, when the browser gives one. */
  platformHint?: string;
  platform?: string;
  userAgent?: string;
  /** An iPad asking for desktop pages calls itself a Mac but has a touch screen. */
  maxTouchPoints?: number;
}

/** The desktop platform a visitor uses, or null; phones and tablets have none. */
export function detectPlatform({
  platformHint = "",
  platform = "",
  userAgent = "",
  maxTouchPoints = 0,
}: PlatformHints): PlatformId | null {
  const text = [platformHint, platform, userAgent].join(" ").toLowerCase();
  if (/iphone|ipad|ipod|android/.test(text)) return null;
  if (text.includes("mac") && maxTouchPoints > 1) return null;
  if (text.includes("win")) return "windows";
  if (text.includes("mac")) return "macos";
  if (text.includes("linux") || text.includes("x11")) return "linux";
  return null;
}
