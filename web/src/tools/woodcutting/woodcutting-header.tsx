import { SettingsDialogShell, type SettingsTab } from "~/components/skill/settings-dialog-shell";
import { SkillHeader } from "~/components/skill/skill-header";
import { useSettingsDialog } from "~/components/skill/use-settings-dialog";
import { AxeModifiersTab } from "./axe-modifiers-tab";
import { LevelsTab } from "./levels-tab";
import { registerWoodcuttingSettingsDialogOpener } from "./woodcutting-settings-dialog-opener";

const TABS: readonly SettingsTab[] = [
  { id: "levels", label: "Levels & target", content: <LevelsTab /> },
  { id: "woodcutting", label: "Axe & modifiers", content: <AxeModifiersTab /> },
];

export function WoodcuttingHeader() {
  return <SkillHeader skill="Woodcutting" settings={<WoodcuttingSettingsDialog />} />;
}

function WoodcuttingSettingsDialog() {
  const dialog = useSettingsDialog("levels", registerWoodcuttingSettingsDialogOpener);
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
