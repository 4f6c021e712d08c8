import { Beer } from "~/lib/icons/line-icons";
import type { ReactNode } from "react";
import { NumberBox } from "~/components/fields/number-box";
import { SwitchRow } from "~/components/fields/switch-row";
import {
  Select,
  SelectContent,
  SelectItem,
  SelectTrigger,
  SelectValue,
} from "~/components/ui/select";
import { engine } from "~/lib/engine";
import { useSmithingSettings } from "./smithing-settings-provider";

const smithing = engine.smithing;
const BOX =
  "h-8 w-24 rounded-md border border-input bg-transparent px-2 text-right text-sm tabular-nums";

/** "Foundry": mould score, mistakes, shop visits, grog and the bars already owned. */
export function FoundryAssumptionsTab() {
  const { state, actions } = useSmithingSettings();
  return (
    <div className="space-y-6 px-1 pb-2">
      <div className="space-y-2">
        <label htmlFor="smithing-mould-preset" className="text-sm font-medium">
          {smithing.MOULD_SCORE_LABEL}
        </label>
        <Select value={state.mouldPreset} onValueChange={actions.setMouldPreset}>
          <SelectTrigger id="smithing-mould-preset" aria-label={smithing.MOULD_SCORE_LABEL}>
            <SelectValue />
          </SelectTrigger>
          <SelectContent>
            {smithing.MOULD_PRESET_OPTIONS.map((option) => (
              <SelectItem key={option.id} value={option.id}>
                {option.label}
              </SelectItem>
            ))}
          </SelectContent>
        </Select>
        {state.mouldPreset === "custom" && (
          <BoxRow id="smithing-custom-mould-score" label={smithing.CUSTOM_SCORE_LABEL}>
            <NumberBox
              id="smithing-custom-mould-score"
              min={smithing.MOULD_SCORE_MIN}
              max={smithing.MOULD_SCORE_MAX}
              value={state.customMouldScore}
              onValueChange={actions.setCustomMouldScore}
              className={BOX}
            />
          </BoxRow>
        )}
      </div>
      <BoxRow id="smithing-mistakes" label={smithing.MISTAKES_LABEL} note={smithing.MISTAKES_NOTE}>
        <NumberBox
          id="smithing-mistakes"
          min={0}
          max={smithing.MISTAKES_MAX}
          value={state.mistakes}
          onValueChange={actions.setMistakes}
          className={BOX}
        />
      </BoxRow>
      <BoxRow
        id="smithing-seconds-per-visit"
        label={smithing.SECONDS_PER_VISIT_LABEL}
        note={smithing.SECONDS_PER_VISIT_NOTE}
      >
        <NumberBox
          id="smithing-seconds-per-visit"
          min={smithing.SECONDS_PER_VISIT_MIN}
          max={smithing.SECONDS_PER_VISIT_MAX}
          value={state.secondsPerVisit}
          onValueChange={actions.setSecondsPerVisit}
          className={BOX}
        />
      </BoxRow>
      <SwitchRow
        id="smithing-grog"
        icon={<Beer aria-hidden className="size-4" />}
        title={smithing.GROG_LABEL}
        hint={smithing.GROG_NOTE}
        checked={state.grog}
        onCheckedChange={actions.setGrog}
      />
      <fieldset className="space-y-2">
        <legend className="text-sm font-medium">{smithing.OWNED_BARS_LABEL}</legend>
        <div className="grid grid-cols-2 gap-x-4 gap-y-2 sm:grid-cols-3">
          {smithing.METALS.map((metal, index) => (
            <BoxRow key={metal} id={`smithing-owned-${metal}`} label={smithing.METAL_NAMES[index]}>
              <NumberBox
                id={`smithing-owned-${metal}`}
                min={0}
                max={smithing.OWNED_BARS_MAX}
                value={state.ownedBars[metal] ?? 0}
                onValueChange={(count) => actions.setOwnedBars(metal, count)}
                className={BOX}
              />
            </BoxRow>
          ))}
        </div>
        <p className="text-xs text-muted-foreground">{smithing.OWNED_BARS_NOTE}</p>
      </fieldset>
      <div className="space-y-1 text-xs text-muted-foreground">
        <p>{smithing.REFINEMENT_NOTE}</p>
        <p>{smithing.foundryHoursNote(state.secondsPerVisit)}</p>
      </div>
    </div>
  );
}

/** A label (with an optional note after it) and its number box on one line. */
function BoxRow({
  id,
  label,
  note,
  children,
}: {
  id: string;
  label: string;
  note?: string;
  children: ReactNode;
}) {
  return (
    <div className="flex items-center justify-between gap-3">
      <label htmlFor={id} className="text-sm">
        <span className="font-medium">{label}</span>
        {note && <span className="ml-1 text-xs text-muted-foreground">{note}</span>}
      </label>
      {children}
    </div>
  );
}
