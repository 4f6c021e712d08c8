import { Lock, PartyPopper } from "~/lib/icons/line-icons";
import type { ReactNode } from "react";

// The pieces of a tool's result card; each shows a text the plan gives.

export function ToolCard({
  icon,
  title,
  description,
  children,
}: {
  icon: ReactNode;
  title: string;
  description: string;
  children: ReactNode;
}) {
  return (
    <section className="space-y-4 rounded-lg border bg-card p-4 text-card-foreground sm:p-6">
      <div className="space-y-1">
        <h2 className="flex items-center gap-2 text-lg font-semibold">
          {icon}
          {title}
        </h2>
        <p className="text-sm text-muted-foreground">{description}</p>
      </div>
      {children}
    </section>
  );
}

/** A highlighted line above a table: a reached target, or a level that locks rows. */
export function Banner({ kind, text }: { kind: "celebration" | "lock"; text: string | null }) {
  if (text === null) return null;
  const Icon = kind === "celebration" ? PartyPopper : Lock;
  return (
    <div
      role="status"
      className="flex items-start gap-3 rounded-md border bg-accent p-3 text-sm text-accent-foreground"
    >
      <Icon aria-hidden className="mt-0.5 size-4 shrink-0" />
      <p>{text}</p>
    </div>
  );
}

export function Footnotes({ lines }: { lines: readonly string[] }) {
  return (
    <div className="space-y-1 text-xs text-muted-foreground">
      {lines.map((line) => (
        <p key={line}>{line}</p>
      ))}
    </div>
  );
}
