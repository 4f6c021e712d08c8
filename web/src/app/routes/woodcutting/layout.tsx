import { Outlet } from "react-router";
import type { HeadScriptHandle } from "~/app/root";
import { engineClientLoaderWarming, engineFetchScript, engineLoader } from "~/lib/engine";
import { warmUpOf } from "~/lib/registry/skills";
import { SectionFrame } from "~/components/skill/section-frame";
import { WoodcuttingHeader } from "~/tools/woodcutting/woodcutting-header";
import { WoodcuttingSettingsProvider } from "~/tools/woodcutting/woodcutting-settings-provider";

// Every page of the skill computes as it renders.
export const loader = engineLoader;
export const clientLoader = engineClientLoaderWarming(warmUpOf("woodcutting"));
// The engine's WebAssembly is requested as the page starts.
export const handle: HeadScriptHandle = { headScript: engineFetchScript() };

export default function WoodcuttingLayout() {
  return (
    <WoodcuttingSettingsProvider>
      <SectionFrame header={<WoodcuttingHeader />}>
        <Outlet />
      </SectionFrame>
    </WoodcuttingSettingsProvider>
  );
}
