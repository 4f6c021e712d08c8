import { SettingsDialogShell, type SettingsTab } from "~/components/skill/settings-dialog-shell";
import { SkillHeader } from "~/components/skill/skill-header";
import { useSettingsDialog } from "~/components/skill/use-settings-dialog";
import { BankExportTab } from "./bank-export-tab";
import { LevelsFarmingTab } from "./levels-farming-tab";
import { PotionsTab } from "./potions-tab";

const TABS: readonly SettingsTab[] = [
  { id: "bank", label: "Bank export", content: <BankExportTab /> },
  { id: "account", label: "Levels & farming", content: <LevelsFarmingTab /> },
  { id: "potions", label: "Potions", content: <PotionsTab /> },
];

// The pasted bank never leaves the device; its figures are the only ones
// here that depend on it.
const LEFT_OUT_OF_LINKS = {
  "bank-xp":
    "Your bank export is not in the link: whoever opens it sees these settings with their own bank.",
};

export function HerbloreHeader() {
  return (
    <SkillHeader
      skill="Herblore"
      settings={<HerbloreSettingsDialog />}
      leftOutOfLinks={LEFT_OUT_OF_LINKS}
    />
  );
}

function HerbloreSettingsDialog() {
  // No opener: only the trigger opens it, and the chosen tab stays while the
  // Herblore section is on screen.
  const dialog = useSettingsDialog("bank");
  return (
    <SettingsDialogShell
      title="Herblore settings"
      description="Shared across all herblore tools: your levels, farming setup, and which potions you make."
      tabs={TABS}
      {...dialog}
    />
  );
}
