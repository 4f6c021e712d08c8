import type { TestProject } from "vitest/node";
import { startSite } from "../../e2e/serve-site";

declare module "vitest" {
  export interface ProvidedContext {
    siteUrl: string;
  }
}

// Each engine's project serves the exported site on its own port.
export default async function siteServerSetup(project: TestProject) {
  const site = await startSite();
  project.provide("siteUrl", site.address);
  return site.stop;
}
