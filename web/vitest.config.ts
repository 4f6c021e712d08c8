import { defineConfig } from "vitest/config";
import { buildDefines } from "./build-settings.ts";
import { engineAlias } from "./engine-alias.ts";

export default defineConfig({
  resolve: { alias: engineAlias },
  define: buildDefines(),
  test: {
    include: ["src/**/*.test.{ts,tsx}", "scripts/**/*.test.{ts,mjs}", "*.test.ts"],
    environment: "node",
  },
});
