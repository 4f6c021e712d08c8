import { reactRouter } from "@react-router/dev/vite";
import { defineConfig } from "vite";
import { engineAlias } from "./engine-alias.ts";

export default defineConfig({
  plugins: [reactRouter()],
  resolve: { alias: engineAlias },
  build: { target: "es2022" },
});
