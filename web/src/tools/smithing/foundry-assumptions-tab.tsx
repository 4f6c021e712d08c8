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

const BOX =
  "h-8 w-24 rounded-md border border-input bg-transparent px-2 text-right text-sm tabular-nums";

/** "Foundry": mould score, mistakes, shop visits, grog and the bars already owned. */
export function FoundryAssumptionsTab() {
  const { state, actions } = useSmithingSettings();
  return (
    <div className="space-y-6 px-1 pb-2">
      <div className="space-y-2">
        <label htmlFor="smithing-mould-preset" className="text-sm font-medium">
          {engine.smithing.MOULD_SCORE_LABEL}
        </label>
        <Select value={state.mouldPreset} onValueChange={actions.setMouldPreset}>
          <SelectTrigger id="smithing-mould-preset" aria-label={engine.smithing.MOULD_SCORE_LABEL}>
            <SelectValue />
          </SelectTrigger>
          <SelectContent>
            {engine.smithing.MOULD_PRESET_OPTIONS.map((option) => (
              <SelectItem key={option.id} value={option.id}>
                {option.label}
              </SelectItem>
            ))}
          </SelectContent>
        </Select>
        {state.mouldPreset === "custom" && (
          <BoxRow id="smithing-custom-mould-score" label={engine.smithing.CUSTOM_SCORE_LABEL}>
            <NumberBox
              id="smithing-custom-mould-score"
              min={engine.smithing.MOULD_SCORE_MIN}
              max={engine.smithing.MOULD_SCORE_MAX}
              value={state.customMouldScore}
              onValueChange={actions.setCustomMouldScore}
              className={BOX}
            />
          </BoxRow>
        )}
      </div>
      <BoxRow
        id="smithing-mistakes"
        label={engine.smithing.MISTAKES_LABEL}
        note={engine.smithing.MISTAKES_NOTE}
      >
        <NumberBox
          id="smithing-mistakes"
          min={engine.smithing.MISTAKES_MIN}
          max={engine.smithing.MISTAKES_MAX}
          value={state.mistakes}
          onValueChange={actions.setMistakes}
          className={BOX}
        />
      </BoxRow>
      <BoxRow
        id="smithing-seconds-per-visit"
        label={engine.smithing.SECONDS_PER_VISIT_LABEL}
        note={engine.smithing.SECONDS_PER_VISIT_NOTE}
      >
        <NumberBox
          id="smithing-seconds-per-visit"
          min={engine.smithing.SECONDS_PER_VISIT_MIN}
          max={engine.smithing.SECONDS_PER_VISIT_MAX}
          value={state.secondsPerVisit}
          onValueChange={actions.setSecondsPerVisit}
          className={BOX}
        />
      </BoxRow>
      <SwitchRow
        id="smithing-grog"
        icon={<Beer aria-hidden className="size-4" />}
        title={engine.smithing.GROG_LABEL}
        hint={engine.smithing.GROG_NOTE}
        checked={state.grog}
        onCheckedChange={actions.setGrog}
      />
      <fieldset className="space-y-2">
        <legend className="text-sm font-medium">{engine.smithing.OWNED_BARS_LABEL}</legend>
        <div className="grid grid-cols-2 gap-x-4 gap-y-2 sm:grid-cols-3">
          {engine.smithing.METALS.map((metal, index) => (
            <BoxRow
              key={metal}
              id={`smithing-owned-${metal}`}
              label={engine.smithing.METAL_NAMES[index]}
            >
              <NumberBox
                id={`smithing-owned-${metal}`}
                min={engine.smithing.OWNED_BARS_MIN}
                max={engine.smithing.OWNED_BARS_MAX}
                value={state.ownedBars[metal] ?? 0}
                onValueChange={(count) => actions.setOwnedBars(metal, count)}
                className={BOX}
              />
            </BoxRow>
          ))}
        </div>
        <p className="text-xs text-muted-foreground">{engine.smithing.OWNED_BARS_NOTE}</p>
      </fieldset>
      <div className="space-y-1 text-xs text-muted-foreground">
        <p>{engine.smithing.REFINEMENT_NOTE}</p>
        <p>{engine.smithing.foundryHoursNote(state.secondsPerVisit)}</p>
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
