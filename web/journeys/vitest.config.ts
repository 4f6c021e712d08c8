import { fileURLToPath } from "node:url";
import { defineConfig } from "vitest/config";
import { ENGINES } from "./support/engines.ts";

// The journeys drive real browsers through WebDriver against the exported
// site: one project per engine, so every journey file runs once in each, and
// two workers, so two browsers run side by side (more with --maxWorkers).
export default defineConfig({
  root: fileURLToPath(new URL("..", import.meta.url)),
  test: {
    include: ["journeys/**/*.journey.ts"],
    environment: "node",
    globalSetup: ["journeys/support/site-server-setup.ts"],
    // A browser starts per file, and a page waits for a worker of its own.
    testTimeout: 120_000,
    hookTimeout: 60_000,
    // A page answers within the same bound as a lookup (support/site-page.ts).
    expect: { poll: { timeout: 10_000, interval: 100 } },
    // The pool is shared by both projects; a project's own maxWorkers of 1
    // would run every file of both, one after another.
    maxWorkers: 2,
    projects: ENGINES.map((engine) => ({
      extends: true,
      test: {
        name: engine,
        env: {
          QUILLMERE_JOURNEY_ENGINE: engine,
          // Selenium Manager downloads drivers; every driver here is started
          // from its Debian path, so a call to it must fail rather than fetch.
          SE_MANAGER_PATH: "/nonexistent/selenium-manager",
        },
      },
    })),
  },
});
