import { Swords } from "~/lib/icons/line-icons";

/** In place of the result cards while no monster is selected. */
export function MonsterEmptyState() {
  return (
    <section className="flex flex-col items-center justify-center gap-3 rounded-lg border border-dashed bg-card p-10 text-center text-card-foreground">
      <Swords aria-hidden className="size-8 text-muted-foreground" />
      <p className="text-sm">Select a monster to see herb/seed drops and Herblore XP per hour.</p>
      <p className="text-xs text-muted-foreground">Or pick one of the suggested farms.</p>
    </section>
  );
}
