import { Outlet } from "react-router";
import { engineClientLoader, engineLoader, enginePreloadLinks } from "~/lib/engine";
import { SectionFrame } from "~/components/skill/section-frame";
import { WoodcuttingHeader } from "~/tools/woodcutting/woodcutting-header";
import { WoodcuttingSettingsProvider } from "~/tools/woodcutting/woodcutting-settings-provider";

// Every page of the skill computes as it renders.
export const loader = engineLoader;
export const clientLoader = engineClientLoader;
export const links = enginePreloadLinks;

export default function WoodcuttingLayout() {
  return (
    <WoodcuttingSettingsProvider>
      <SectionFrame header={<WoodcuttingHeader />}>
        <Outlet />
      </SectionFrame>
    </WoodcuttingSettingsProvider>
  );
}
