import { SettingsDialogShell, type SettingsTab } from "~/site/skill/settings-dialog-shell";
import { SkillHeader } from "~/site/skill/skill-header";
import { useSettingsDialog } from "~/site/skill/use-settings-dialog";
import { AxeModifiersTab } from "./axe-modifiers-tab";
import { LevelsTab } from "./levels-tab";
import { registerWoodcuttingSettingsModalOpener } from "./woodcutting-settings-opener";

const TABS: readonly SettingsTab[] = [
  { id: "levels", label: "Levels & target", content: <LevelsTab /> },
  { id: "woodcutting", label: "Axe & modifiers", content: <AxeModifiersTab /> },
];

export function WoodcuttingHeader() {
  return <SkillHeader skill="Woodcutting" settings={<WoodcuttingSettingsDialog />} />;
}

function WoodcuttingSettingsDialog() {
  const dialog = useSettingsDialog("levels", registerWoodcuttingSettingsModalOpener);
  return (
    <SettingsDialogShell
      title="Woodcutting settings"
      description="Shared across both Woodcutting tools: your levels, axe, and modifiers."
      tabs={TABS}
      onTrigger={() => dialog.onTabChange("levels")}
      {...dialog}
    />
  );
}
