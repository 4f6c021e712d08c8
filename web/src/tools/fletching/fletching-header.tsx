import { PendingTab } from "~/site/skill/pending-tab";
import { SettingsDialogShell, type SettingsTab } from "~/site/skill/settings-dialog-shell";
import { SkillHeader } from "~/site/skill/skill-header";
import { useSettingsDialog } from "~/site/skill/use-settings-dialog";
import { registerFletchingSettingsModalOpener } from "./fletching-settings-opener";

const TABS: readonly SettingsTab[] = [
  { id: "levels", label: "Levels & target", content: <PendingTab /> },
  { id: "valeTotems", label: "Vale Totems", content: <PendingTab /> },
];

export function FletchingHeader() {
  return <SkillHeader skill="Fletching" settings={<FletchingSettingsDialog />} />;
}

function FletchingSettingsDialog() {
  const dialog = useSettingsDialog("levels", registerFletchingSettingsModalOpener);
  return (
    <SettingsDialogShell
      title="Fletching settings"
      description="Shared across all fletching tools: your levels and Vale Totems assumptions."
      tabs={TABS}
      onTrigger={() => dialog.onTabChange("levels")}
      {...dialog}
    />
  );
}
