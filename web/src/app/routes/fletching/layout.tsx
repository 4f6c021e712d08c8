import { Outlet } from "react-router";
import type { HeadScriptHandle } from "~/app/root";
import { engineClientLoaderWarming, engineFetchScript, engineLoader } from "~/lib/engine";
import { warmUpOf } from "~/lib/registry/skills";
import { SectionFrame } from "~/components/skill/section-frame";
import { FletchingHeader } from "~/tools/fletching/fletching-header";
import { FletchingSettingsProvider } from "~/tools/fletching/fletching-settings-provider";

// Every page of the skill computes as it renders.
export const loader = engineLoader;
export const clientLoader = engineClientLoaderWarming(warmUpOf("fletching"));
// The engine's WebAssembly is requested as the page starts.
export const handle: HeadScriptHandle = { headScript: engineFetchScript() };

export default function FletchingLayout() {
  return (
    <FletchingSettingsProvider>
      <SectionFrame header={<FletchingHeader />}>
        <Outlet />
      </SectionFrame>
    </FletchingSettingsProvider>
  );
}
