import { Outlet } from "react-router";
import { engineClientLoader, engineLoader, enginePreloadLinks } from "~/lib/engine";
import { SectionFrame } from "~/components/skill/section-frame";
import { HerbloreHeader } from "~/tools/herblore/herblore-header";
import { HerbloreSettingsProvider } from "~/tools/herblore/herblore-settings-provider";

// Every page of the skill computes as it renders.
export const loader = engineLoader;
export const clientLoader = engineClientLoader;
export const links = enginePreloadLinks;

export default function HerbloreLayout() {
  return (
    <HerbloreSettingsProvider>
      <SectionFrame header={<HerbloreHeader />}>
        <Outlet />
      </SectionFrame>
    </HerbloreSettingsProvider>
  );
}
