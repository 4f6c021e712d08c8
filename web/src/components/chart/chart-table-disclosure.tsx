import { ChevronRight } from "~/lib/icons/line-icons";
import { type ReactNode, useState } from "react";
import { cn } from "~/lib/cn";

/**
 * The chart's figures as a table, behind a "Show as table" disclosure. The
 * table is built when the disclosure opens: a long one (Logs to Level has a
 * row per level) would otherwise weigh on every pre-rendered page.
 */
export function ChartTableDisclosure({ children }: { children: ReactNode }) {
  const [open, setOpen] = useState(false);
  return (
    <details
      open={open}
      onToggle={(event) => setOpen(event.currentTarget.open)}
      className="rounded-md border"
    >
      <summary className="flex cursor-pointer list-none items-center gap-2 p-3 text-sm font-medium [&::-webkit-details-marker]:hidden">
        <ChevronRight
          aria-hidden
          className={cn("size-4 transition-transform", open && "rotate-90")}
        />
        Show as table
      </summary>
      {open && <div className="px-3 pb-3">{children}</div>}
    </details>
  );
}
