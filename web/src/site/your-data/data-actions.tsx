import type { ReactNode } from "react";
import { Button } from "~/components/ui/button";
import { Download, FileUp, Trash2 } from "~/lib/icons/line-icons";

interface DataActionsProps {
  /** Why the last import or clear did nothing, shown above the actions. */
  problem?: string;
  /** Takes the problem, which gets the focus when it shows. */
  problemRef: (element: HTMLElement | null) => void;
  reading: boolean;
  storedCount: number;
  onExport: () => void;
  onImport: () => void;
  onClear: () => void;
}

/** The dialog's first step: export, import and clear, each with what it does. */
export function DataActions({
  problem,
  problemRef,
  reading,
  storedCount,
  onExport,
  onImport,
  onClear,
}: DataActionsProps) {
  return (
    <>
      {problem && (
        <p
          ref={problemRef}
          tabIndex={-1}
          role="alert"
          className="rounded-md border border-destructive/50 p-3 text-sm outline-none"
        >
          {problem}
        </p>
      )}
      <div className="grid gap-3">
        <DataAction
          title="Export settings"
          text="Saves every setting and your bank export to a file, to keep a copy or to move them to another browser or the desktop app."
        >
          <Button variant="outline" onClick={onExport}>
            <Download aria-hidden />
            Export settings
          </Button>
        </DataAction>
        <DataAction
          title="Import settings"
          text="Reads such a file and shows what it changes before anything is replaced."
        >
          <Button variant="outline" disabled={reading} onClick={onImport}>
            <FileUp aria-hidden />
            {reading ? "Reading…" : "Import settings…"}
          </Button>
        </DataAction>
        <DataAction
          title="Clear everything"
          text="Removes every setting and your bank export from this device."
        >
          <Button variant="outline" disabled={storedCount === 0} onClick={onClear}>
            <Trash2 aria-hidden />
            Clear everything…
          </Button>
        </DataAction>
      </div>
    </>
  );
}

function DataAction({
  title,
  text,
  children,
}: {
  title: string;
  text: string;
  children: ReactNode;
}) {
  return (
    <section
      aria-label={title}
      className="flex flex-col gap-2 rounded-md border p-3 sm:flex-row sm:items-center"
    >
      <p className="flex-1 text-sm text-muted-foreground">{text}</p>
      {children}
    </section>
  );
}
