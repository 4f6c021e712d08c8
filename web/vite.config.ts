import { reactRouter } from "@react-router/dev/vite";
import tailwindcss from "@tailwindcss/vite";
import { defineConfig } from "vite";
import { buildDefines } from "./build-settings.ts";
import { chunkGroups } from "./chunk-groups.ts";
import { engineAlias } from "./engine-alias.ts";
import { lineIconSprite } from "./line-icon-sprite.ts";
import { reactOnPreact } from "./react-on-preact.ts";
import { routeCaseSensitivity } from "./route-case-sensitivity.ts";

export default defineConfig({
  plugins: [tailwindcss(), reactRouter(), routeCaseSensitivity(), lineIconSprite()],
  resolve: { alias: { ...engineAlias, ...reactOnPreact } },
  // Pre-rendering bundles the libraries too, so that their React imports meet
  // the aliases; left to Node, they would load React itself.
  ssr: { noExternal: true },
  define: buildDefines(),
  build: {
    target: "es2022",
    rolldownOptions: { output: { codeSplitting: { groups: chunkGroups } } },
  },
});
