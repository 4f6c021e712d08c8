import { Outlet } from "react-router";
import type { HeadScriptHandle } from "~/app/root";
import { engineClientLoaderWarming, engineFetchScript, engineLoader } from "~/lib/engine";
import { warmUpOf } from "~/lib/registry/skills";
import { SectionFrame } from "~/components/skill/section-frame";
import { SmithingHeader } from "~/tools/smithing/smithing-header";
import { SmithingSettingsProvider } from "~/tools/smithing/smithing-settings-provider";

// Every page of the skill computes as it renders.
export const loader = engineLoader;
export const clientLoader = engineClientLoaderWarming(warmUpOf("smithing"));
// The engine's WebAssembly is requested as the page starts.
export const handle: HeadScriptHandle = { headScript: engineFetchScript() };

export default function SmithingLayout() {
  return (
    <SmithingSettingsProvider>
      <SectionFrame header={<SmithingHeader />}>
        <Outlet />
      </SectionFrame>
    </SmithingSettingsProvider>
  );
}
