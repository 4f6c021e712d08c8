import { useMemo } from "react";
import { SettingsDialogShell, type SettingsTab } from "~/components/skill/settings-dialog-shell";
import { SkillHeader } from "~/components/skill/skill-header";
import { useSettingsDialog } from "~/components/skill/use-settings-dialog";
import { engine } from "~/lib/engine";
import { registerFletchingSettingsDialogOpener } from "./fletching-settings-dialog-opener";
import { useFletchingSettings } from "./fletching-settings-provider";
import { LevelsTab } from "./levels-tab";
import { ValeTotemsTab } from "./vale-totems-tab";

export function FletchingHeader() {
  return <SkillHeader skill="Fletching" settings={<FletchingSettingsDialog />} />;
}

function FletchingSettingsDialog() {
  const dialog = useSettingsDialog("levels", registerFletchingSettingsDialogOpener);
  const { state } = useFletchingSettings();
  // The header sits outside the page's plan, so the dialog asks the engine itself.
  const texts = useMemo(() => engine.fletching.fletchingSettingsDialog(state), [state]);
  const tabs: readonly SettingsTab[] = [
    { id: "levels", label: "Levels & target", content: <LevelsTab dialog={texts} /> },
    { id: "valeTotems", label: "Vale Totems", content: <ValeTotemsTab dialog={texts} /> },
  ];
  return (
    <SettingsDialogShell
      title="Fletching settings"
      description="Shared across all fletching tools: your levels and Vale Totems assumptions."
      tabs={tabs}
      onTrigger={() => dialog.onTabChange("levels")}
      {...dialog}
    />
  );
}
