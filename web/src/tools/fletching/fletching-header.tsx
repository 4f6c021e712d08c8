import { PendingTab } from "~/components/skill/pending-tab";
import { SettingsDialogShell, type SettingsTab } from "~/components/skill/settings-dialog-shell";
import { SkillHeader } from "~/components/skill/skill-header";
import { useSettingsDialog } from "~/components/skill/use-settings-dialog";
import { registerFletchingSettingsDialogOpener } from "./fletching-settings-dialog-opener";

const TABS: readonly SettingsTab[] = [
  { id: "levels", label: "Levels & target", content: <PendingTab /> },
  { id: "valeTotems", label: "Vale Totems", content: <PendingTab /> },
];

export function FletchingHeader() {
  return <SkillHeader skill="Fletching" settings={<FletchingSettingsDialog />} />;
}

function FletchingSettingsDialog() {
  const dialog = useSettingsDialog("levels", registerFletchingSettingsDialogOpener);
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
