import { Outlet } from "react-router";
import { SectionFrame } from "~/components/skill/section-frame";
import { FletchingHeader } from "~/tools/fletching/fletching-header";
import { FletchingSettingsProvider } from "~/tools/fletching/fletching-settings-provider";

export default function FletchingLayout() {
  return (
    <FletchingSettingsProvider>
      <SectionFrame header={<FletchingHeader />}>
        <Outlet />
      </SectionFrame>
    </FletchingSettingsProvider>
  );
}
