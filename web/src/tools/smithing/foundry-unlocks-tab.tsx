import { TriangleAlert } from "lucide-react";
import { SettingSwitch } from "~/components/fields/setting-switch";
import { engine } from "~/lib/engine";
import { useSmithingSettings } from "./smithing-settings-provider";

const smithing = engine.smithing;

/** "Foundry unlocks": the quests and memberships that open shops, and the tier-C shops. */
export function FoundryUnlocksTab() {
  const { state, actions } = useSmithingSettings();
  return (
    <div className="space-y-3 px-1 pb-2">
      {smithing.UNLOCK_OPTIONS.map((unlock) => (
        <SettingSwitch
          key={unlock.id}
          id={`smithing-unlock-${unlock.id}`}
          label={unlock.label}
          note={unlock.note}
          checked={state.unlocks.has(unlock.id)}
          onCheckedChange={() => actions.toggleUnlock(unlock.id)}
        />
      ))}
      <hr className="my-4" />
      <SettingSwitch
        id="smithing-tier-c"
        label={smithing.TIER_C_SWITCH_LABEL}
        note={
          <span className="flex items-start gap-1.5 text-destructive">
            <TriangleAlert aria-hidden className="mt-px size-3.5 shrink-0" />
            {smithing.TIER_C_WARNING}
          </span>
        }
        checked={state.includeTierC}
        onCheckedChange={actions.setIncludeTierC}
      />
    </div>
  );
}
