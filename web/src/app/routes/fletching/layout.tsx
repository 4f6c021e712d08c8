import { Outlet } from "react-router";
import { engineClientLoader, engineLoader, enginePreloadLinks } from "~/lib/engine";
import { SectionFrame } from "~/components/skill/section-frame";
import { FletchingHeader } from "~/tools/fletching/fletching-header";
import { FletchingSettingsProvider } from "~/tools/fletching/fletching-settings-provider";

// Every page of the skill computes as it renders.
export const loader = engineLoader;
export const clientLoader = engineClientLoader;
export const links = enginePreloadLinks;

export default function FletchingLayout() {
  return (
    <FletchingSettingsProvider>
      <SectionFrame header={<FletchingHeader />}>
        <Outlet />
      </SectionFrame>
    </FletchingSettingsProvider>
  );
}
