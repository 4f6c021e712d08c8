import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import type { BrowserLaunch } from "./browser-launch";
import { QUIET_CHROMIUM_FLAGS } from "../../chromium-flags";

export function chromiumLaunch(): BrowserLaunch {
  const profile = mkdtempSync(path.join(tmpdir(), "quillmere-journey-chromium-"));
  return {
    driver: "/usr/bin/chromedriver",
    driverArgs: (port) => [`--port=${port}`],
    capabilities: {
      browserName: "chrome",
      "goog:chromeOptions": {
        binary: "/usr/bin/chromium",
        args: [
          "--headless=new",
          // Chromium refuses to start its sandbox as root.
          ...(process.getuid?.() === 0 ? ["--no-sandbox"] : []),
          ...QUIET_CHROMIUM_FLAGS,
          `--user-data-dir=${profile}`,
        ],
      },
    },
    cleanUp: () => rmSync(profile, { recursive: true, force: true }),
  };
}
