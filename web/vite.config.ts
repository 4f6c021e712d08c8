import { reactRouter } from "@react-router/dev/vite";
import tailwindcss from "@tailwindcss/vite";
import { defineConfig } from "vite";
import { buildDefines } from "./build-settings.ts";
import { engineAlias } from "./engine-alias.ts";
import { routeCaseSensitivity } from "./route-case-sensitivity.ts";

export default defineConfig({
  plugins: [tailwindcss(), reactRouter(), routeCaseSensitivity()],
  resolve: { alias: engineAlias },
  define: buildDefines(),
  build: {
    target: "es2022",
    rolldownOptions: {
      // The engine and its loader in one chunk of their own, so only the pages
      // that compute fetch the WebAssembly, and each skill shares the one copy.
      output: {
        codeSplitting: {
          groups: [
            { name: "engine", test: /quillmere-engine\.mjs$|[\\/]src[\\/]lib[\\/]engine[\\/]/ },
          ],
        },
      },
    },
  },
});
