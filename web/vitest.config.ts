import { defineConfig } from "vitest/config";
import { buildDefines } from "./build-settings.ts";
import { engineAlias } from "./engine-alias.ts";
import { lineIconSprite } from "./line-icon-sprite.ts";

export default defineConfig({
  plugins: [lineIconSprite()],
  resolve: { alias: engineAlias },
  define: buildDefines(),
  test: {
    include: ["src/**/*.test.{ts,tsx}", "scripts/**/*.test.{ts,mjs}", "*.test.ts"],
    environment: "node",
    // The pages load the engine before anything computes; so do the tests.
    setupFiles: ["src/test/load-engine.ts"],
  },
});
