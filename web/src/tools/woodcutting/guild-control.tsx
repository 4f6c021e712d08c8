import { Button } from "~/components/ui/button";
import { useWoodcuttingSettings } from "./woodcutting-settings-provider";

/** Inside or outside the Woodcutting Guild. */
export function GuildControl() {
  const { state, actions } = useWoodcuttingSettings();
  return (
    <div role="group" aria-label="Woodcutting Guild location" className="flex flex-wrap gap-1">
      <Button
        size="sm"
        variant={state.inGuild ? "primary" : "outline"}
        aria-pressed={state.inGuild}
        onClick={() => actions.setInGuild(true)}
      >
        In the Woodcutting Guild
      </Button>
      <Button
        size="sm"
        variant={state.inGuild ? "outline" : "primary"}
        aria-pressed={!state.inGuild}
        onClick={() => actions.setInGuild(false)}
      >
        Outside the guild
      </Button>
    </div>
  );
}
