import { Outlet } from "react-router";
import { SectionFrame } from "~/components/skill/section-frame";
import { WoodcuttingHeader } from "~/tools/woodcutting/woodcutting-header";
import { WoodcuttingSettingsProvider } from "~/tools/woodcutting/woodcutting-settings-provider";

export default function WoodcuttingLayout() {
  return (
    <WoodcuttingSettingsProvider>
      <SectionFrame header={<WoodcuttingHeader />}>
        <Outlet />
      </SectionFrame>
    </WoodcuttingSettingsProvider>
  );
}
