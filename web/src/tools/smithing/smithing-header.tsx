import { SettingsDialogShell, type SettingsTab } from "~/components/skill/settings-dialog-shell";
import { SkillHeader } from "~/components/skill/skill-header";
import { useSettingsDialog } from "~/components/skill/use-settings-dialog";
import { engine, fromEngine } from "~/lib/engine";
import { useCurrentPath } from "~/lib/registry/current-path";
import { BlastFurnaceTab } from "./blast-furnace-tab";
import { FoundryAssumptionsTab } from "./foundry-assumptions-tab";
import { FoundryUnlocksTab } from "./foundry-unlocks-tab";
import { registerSmithingSettingsDialogOpener } from "./smithing-settings-dialog-opener";
import { SmithingLevelsTab } from "./smithing-levels-tab";

const CONTENT = {
  levels: <SmithingLevelsTab />,
  assumptions: <FoundryAssumptionsTab />,
  unlocks: <FoundryUnlocksTab />,
  blastFurnace: <BlastFurnaceTab />,
};

const settingsTabs = fromEngine((): readonly SettingsTab[] =>
  engine.smithing.SMITHING_SETTINGS_TABS.map(({ id, label }) => ({
    id,
    label,
    content: CONTENT[id],
  })),
);

export function SmithingHeader() {
  return (
    <SkillHeader skill={engine.smithing.SMITHING_TITLE} settings={<SmithingSettingsDialog />} />
  );
}

function SmithingSettingsDialog() {
  const path = useCurrentPath();
  const openingTab = path.endsWith("/blast-furnace")
    ? engine.smithing.BLAST_FURNACE_SETTINGS_TAB
    : engine.smithing.SETTINGS_TAB_DEFAULT;
  const dialog = useSettingsDialog(openingTab, registerSmithingSettingsDialogOpener);
  return (
    <SettingsDialogShell
      title={engine.smithing.SMITHING_SETTINGS_TITLE}
      description={engine.smithing.SMITHING_SETTINGS_DESCRIPTION}
      tabs={settingsTabs()}
      onTrigger={() => dialog.onTabChange(openingTab)}
      {...dialog}
    />
  );
}
