import { Outlet } from "react-router";
import { SectionFrame } from "~/components/skill/section-frame";
import { HerbloreHeader } from "~/tools/herblore/herblore-header";
import { HerbloreSettingsProvider } from "~/tools/herblore/herblore-settings-provider";

export default function HerbloreLayout() {
  return (
    <HerbloreSettingsProvider>
      <SectionFrame header={<HerbloreHeader />}>
        <Outlet />
      </SectionFrame>
    </HerbloreSettingsProvider>
  );
}
