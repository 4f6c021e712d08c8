import { Outlet } from "react-router";
import type { HeadScriptHandle } from "~/app/root";
import { engineClientLoaderWarming, engineFetchScript, engineLoader } from "~/lib/engine";
import { warmUpOf } from "~/lib/registry/skills";
import { SectionFrame } from "~/components/skill/section-frame";
import { HerbloreHeader } from "~/tools/herblore/herblore-header";
import { HerbloreSettingsProvider } from "~/tools/herblore/herblore-settings-provider";

// Every page of the skill computes as it renders.
export const loader = engineLoader;
export const clientLoader = engineClientLoaderWarming(warmUpOf("herblore"));
// The engine's WebAssembly is requested as the page starts.
export const handle: HeadScriptHandle = { headScript: engineFetchScript() };

export default function HerbloreLayout() {
  return (
    <HerbloreSettingsProvider>
      <SectionFrame header={<HerbloreHeader />}>
        <Outlet />
      </SectionFrame>
    </HerbloreSettingsProvider>
  );
}
