import { reactRouter } from "@react-router/dev/vite";
import tailwindcss from "@tailwindcss/vite";
import { defineConfig } from "vite";
import { buildDefines } from "./build-settings.ts";
import { chunkGroups } from "./chunk-groups.ts";
import { cmdkSelectionAfterRender } from "./cmdk-selection-after-render.ts";
import { engineAlias } from "./engine-alias.ts";
import { lineIconSprite } from "./line-icon-sprite.ts";
import { routeCaseSensitivity } from "./route-case-sensitivity.ts";

export default defineConfig({
  plugins: [
    tailwindcss(),
    reactRouter(),
    routeCaseSensitivity(),
    cmdkSelectionAfterRender(),
    lineIconSprite(),
  ],
  resolve: { alias: engineAlias },
  define: buildDefines(),
  build: {
    target: "es2022",
    rolldownOptions: { output: { codeSplitting: { groups: chunkGroups } } },
  },
});
