import { PartyPopper, TriangleAlert } from "~/lib/icons/line-icons";
import type { ReactNode } from "react";
import { cn } from "~/lib/cn";

/** The highlighted "You're already there" banner. */
export function CelebrationBanner({ children }: { children: ReactNode }) {
  return (
    <div
      role="status"
      className="flex items-start gap-3 rounded-md border bg-accent p-3 text-sm text-accent-foreground"
    >
      <PartyPopper aria-hidden className="mt-0.5 size-4 shrink-0" />
      <div className="space-y-1">{children}</div>
    </div>
  );
}

/** A warning in the error colour, boxed or as a plain line. */
export function Warning({ boxed = true, children }: { boxed?: boolean; children: ReactNode }) {
  return (
    <div
      role="alert"
      className={cn(
        "flex items-start gap-2 text-sm text-destructive",
        boxed && "rounded-md border border-destructive/40 p-3",
      )}
    >
      <TriangleAlert aria-hidden className="mt-0.5 size-4 shrink-0" />
      <div>{children}</div>
    </div>
  );
}
