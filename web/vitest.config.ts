import { defineConfig } from "vitest/config";
import { buildDefines } from "./build-settings.ts";
import { engineAlias } from "./engine-alias.ts";
import { lineIconSprite } from "./line-icon-sprite.ts";
import { reactOnPreactInTests } from "./react-on-preact.ts";

// React Router's CommonJS build would load React through Node's require,
// which no alias reaches; its ES module build is the one Vite can alias.
const preferModules = { conditions: ["module", "node", "development|production"] };

export default defineConfig({
  plugins: [lineIconSprite()],
  resolve: {
    alias: [
      ...Object.entries(engineAlias).map(([find, replacement]) => ({ find, replacement })),
      ...reactOnPreactInTests,
    ],
    ...preferModules,
  },
  ssr: { resolve: preferModules },
  define: buildDefines(),
  test: {
    include: ["src/**/*.test.{ts,tsx}", "scripts/**/*.test.{ts,mjs}", "*.test.ts"],
    environment: "node",
    // Libraries that import React (the router, the widgets and their helpers)
    // must meet the aliases too; left to Node, they would load React itself.
    server: { deps: { inline: true } },
  },
});
