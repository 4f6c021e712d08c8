import { defineConfig } from "@playwright/test";
import { QUIET_CHROMIUM_FLAGS } from "./chromium-flags";

// Debian's Chromium, never a downloaded browser.
export default defineConfig({
  testDir: "e2e",
  globalSetup: "./e2e/serve-site.ts",
  workers: 2,
  // Generous: CI machines are small and build in parallel with the browser.
  timeout: 60_000,
  expect: { timeout: 10_000 },
  use: {
    // Only the offline test lets the worker install; elsewhere its precache
    // downloads would only slow the pages down.
    serviceWorkers: "block",
    browserName: "chromium",
    headless: true,
    launchOptions: {
      executablePath: "/usr/bin/chromium",
      args: ["--no-sandbox", ...QUIET_CHROMIUM_FLAGS],
    },
  },
});
