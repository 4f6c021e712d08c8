import type { Config } from "@react-router/dev/config";
import path from "node:path";
import { siteSettings } from "./build-settings.ts";
import { exportSite } from "./src/app/export/export-site";
import { PRERENDERED_PATHS } from "./src/app/prerendered-paths";

export default {
  appDirectory: "src/app",
  buildDirectory: "build",
  ssr: false,
  prerender: [...PRERENDERED_PATHS],
  async buildEnd({ reactRouterConfig, viteConfig }) {
    await exportSite({
      clientDirectory: path.resolve(viteConfig.root, reactRouterConfig.buildDirectory, "client"),
      exportDirectory: path.resolve(viteConfig.root, "dist"),
      siteUrl: siteSettings.url,
      sitemapPaths: PRERENDERED_PATHS.filter((page) => page !== "/" && page !== "/404"),
    });
  },
} satisfies Config;
