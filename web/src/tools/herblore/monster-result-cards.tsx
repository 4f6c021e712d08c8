import { FlaskConical, Leaf, Sparkles, Sprout, TestTubes } from "~/lib/icons/line-icons";
import type { MonsterXpTexts } from "quillmere-engine";
import type { ReactNode, Ref } from "react";
import { cn } from "~/lib/cn";
import { HerbloreCard } from "./herblore-card";
import { MonsterHerbBreakdown } from "./monster-herb-breakdown";

/** The selected monster's herbs and seeds per hour, and its Herblore XP valued three ways. */
export function MonsterResultCards({
  texts,
  cardRef,
  headingRef,
}: {
  texts: MonsterXpTexts;
  /** The monster's card, and its heading, which takes focus when a pick brings it into view. */
  cardRef?: Ref<HTMLElement>;
  headingRef?: Ref<HTMLHeadingElement>;
}) {
  return (
    <div className="space-y-6">
      <HerbloreCard
        ref={cardRef}
        headingRef={headingRef}
        className="scroll-mt-20 space-y-4"
        title={texts.title}
        description={texts.description}
        highlighted
      >
        <div className="grid grid-cols-2 gap-3">
          <Tile icon={<Leaf aria-hidden />} label="Herbs / hr" value={texts.herbsPerHour} />
          <Tile icon={<Sprout aria-hidden />} label="Seeds / hr" value={texts.seedsPerHour} />
        </div>
        <h3 className="text-sm font-semibold text-muted-foreground">Herblore XP / hr</h3>
        <div className="grid gap-3 sm:grid-cols-3">
          <Tile
            icon={<FlaskConical aria-hidden />}
            label="All as potions"
            value={texts.allAsPotions}
          />
          <Tile
            icon={<TestTubes aria-hidden />}
            label="All as Mixology"
            value={texts.allAsMixology}
            hint="optimal"
            valueClass="text-lye"
          />
          <Tile
            icon={<Sparkles aria-hidden />}
            label="Your Bank setup"
            value={texts.bankSetup}
            hint={texts.bankSetupHint}
            valueClass="text-primary"
            highlighted
          />
        </div>
      </HerbloreCard>
      <MonsterHerbBreakdown rows={texts.rows} />
    </div>
  );
}

function Tile({
  icon,
  label,
  value,
  hint,
  valueClass,
  highlighted = false,
}: {
  icon: ReactNode;
  label: string;
  value: string;
  hint?: string;
  valueClass?: string;
  highlighted?: boolean;
}) {
  return (
    <div
      data-tile={label}
      className={cn("rounded-md border p-3", highlighted && "border-primary/50 bg-primary/5")}
    >
      <div className="flex items-center gap-1.5 text-xs text-muted-foreground [&_svg]:size-3.5">
        {icon}
        {label}
      </div>
      <div
        data-tile-figure
        data-figure
        className={cn("mt-1 text-2xl font-semibold tabular-nums", valueClass)}
      >
        {value}
      </div>
      {hint && <div className="text-xs text-muted-foreground">{hint}</div>}
    </div>
  );
}
