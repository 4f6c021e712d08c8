import { defineConfig } from "vitest/config";
import { engineAlias } from "./engine-alias.ts";

export default defineConfig({
  resolve: { alias: engineAlias },
  test: {
    include: ["src/**/*.test.{ts,tsx}", "scripts/**/*.test.{ts,mjs}"],
    environment: "node",
  },
});
