import { Outlet } from "react-router";
import { engineClientLoader, engineLoader, enginePreloadLinks } from "~/lib/engine";
import { SectionFrame } from "~/components/skill/section-frame";
import { SmithingHeader } from "~/tools/smithing/smithing-header";
import { SmithingSettingsProvider } from "~/tools/smithing/smithing-settings-provider";

// Every page of the skill computes as it renders.
export const loader = engineLoader;
export const clientLoader = engineClientLoader;
export const links = enginePreloadLinks;

export default function SmithingLayout() {
  return (
    <SmithingSettingsProvider>
      <SectionFrame header={<SmithingHeader />}>
        <Outlet />
      </SectionFrame>
    </SmithingSettingsProvider>
  );
}
