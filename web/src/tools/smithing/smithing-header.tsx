import { PendingTab } from "~/components/skill/pending-tab";
import { SettingsDialogShell, type SettingsTab } from "~/components/skill/settings-dialog-shell";
import { SkillHeader } from "~/components/skill/skill-header";
import { useSettingsDialog } from "~/components/skill/use-settings-dialog";
import { useCurrentPath } from "~/lib/registry/current-path";
import { registerSmithingSettingsDialogOpener } from "./smithing-settings-dialog-opener";

const TABS: readonly SettingsTab[] = [
  { id: "levels", label: "Levels & target", content: <PendingTab /> },
  { id: "assumptions", label: "Foundry", content: <PendingTab /> },
  { id: "unlocks", label: "Foundry unlocks", content: <PendingTab /> },
  { id: "blastFurnace", label: "Blast Furnace", content: <PendingTab /> },
];

export function SmithingHeader() {
  return <SkillHeader skill="Smithing" settings={<SmithingSettingsDialog />} />;
}

function SmithingSettingsDialog() {
  const path = useCurrentPath();
  const openingTab = path.endsWith("/blast-furnace") ? "blastFurnace" : "levels";
  const dialog = useSettingsDialog(openingTab, registerSmithingSettingsDialogOpener);
  return (
    <SettingsDialogShell
      title="Smithing settings"
      description="Shared across all smithing tools: your levels, Giants' Foundry assumptions and unlocks, and Blast Furnace assumptions."
      tabs={TABS}
      onTrigger={() => dialog.onTabChange(openingTab)}
      {...dialog}
    />
  );
}
