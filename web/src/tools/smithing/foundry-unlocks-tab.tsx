import { TriangleAlert } from "~/lib/icons/line-icons";
import { SwitchRow } from "~/components/fields/switch-row";
import { engine } from "~/lib/engine";
import { useSmithingSettings } from "./smithing-settings-provider";

/** "Foundry unlocks": the quests and memberships that open shops, and the tier-C shops. */
export function FoundryUnlocksTab() {
  const { state, actions } = useSmithingSettings();
  return (
    <div className="space-y-3 px-1 pb-2">
      {engine.smithing.UNLOCK_OPTIONS.map((unlock) => (
        <SwitchRow
          key={unlock.id}
          id={`smithing-unlock-${unlock.id}`}
          title={unlock.label}
          hint={unlock.note}
          checked={state.unlocks.has(unlock.id)}
          onCheckedChange={() => actions.toggleUnlock(unlock.id)}
        />
      ))}
      <hr className="my-4" />
      <SwitchRow
        id="smithing-tier-c"
        title={engine.smithing.TIER_C_SWITCH_LABEL}
        hint={
          <span className="flex items-start gap-1.5 text-destructive">
            <TriangleAlert aria-hidden className="mt-px size-3.5 shrink-0" />
            {engine.smithing.TIER_C_WARNING}
          </span>
        }
        checked={state.includeTierC}
        onCheckedChange={actions.setIncludeTierC}
      />
    </div>
  );
}
