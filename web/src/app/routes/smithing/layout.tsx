import { Outlet } from "react-router";
import { SectionFrame } from "~/components/skill/section-frame";
import { SmithingHeader } from "~/tools/smithing/smithing-header";
import { SmithingSettingsProvider } from "~/tools/smithing/smithing-settings-provider";

export default function SmithingLayout() {
  return (
    <SmithingSettingsProvider>
      <SectionFrame header={<SmithingHeader />}>
        <Outlet />
      </SectionFrame>
    </SmithingSettingsProvider>
  );
}
