import { Button } from "~/components/ui/button";
import { Trash2 } from "~/lib/icons/line-icons";
import { counted } from "~/lib/counted";

interface ClearConfirmationProps {
  entryCount: number;
  /** Takes the heading that gets the focus when this step shows. */
  headingRef: (element: HTMLElement | null) => void;
  onCancel: () => void;
  onClear: () => void;
}

export function ClearConfirmation({
  entryCount,
  headingRef,
  onCancel,
  onClear,
}: ClearConfirmationProps) {
  return (
    <>
      <h2 ref={headingRef} tabIndex={-1} className="font-medium outline-none">
        Clear everything?
      </h2>
      <p className="text-sm text-muted-foreground">
        This removes all {counted(entryCount, "entry", "entries")} stored on this device: every
        tool&apos;s settings, your bank export and the theme. Export your settings first if you may
        want them back.
      </p>
      <div className="flex flex-wrap justify-end gap-2">
        <Button variant="outline" onClick={onCancel}>
          Cancel
        </Button>
        <Button
          className="bg-destructive text-destructive-foreground hover:bg-destructive/90"
          onClick={onClear}
        >
          <Trash2 aria-hidden />
          Clear everything
        </Button>
      </div>
    </>
  );
}
