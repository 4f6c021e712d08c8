import { Button } from "~/components/ui/button";
import { counted } from "~/lib/counted";
import { ImportReview } from "./import-review";
import type { ImportReading } from "./settings-transfer";

interface ImportConfirmationProps {
  reading: Extract<ImportReading, { ok: true }>;
  /** Takes the heading that gets the focus when this step shows. */
  headingRef: (element: HTMLElement | null) => void;
  onCancel: () => void;
  onImport: () => void;
}

/** The file's changes, listed before anything is replaced. */
export function ImportConfirmation({
  reading,
  headingRef,
  onCancel,
  onImport,
}: ImportConfirmationProps) {
  const { plan, file, fileName } = reading;
  const exported = file.exportedAt?.toLocaleString("en-US", {
    dateStyle: "long",
    timeStyle: "short",
  });
  const ignored = plan.ignoredKeys.length;
  const changes = counted(plan.changes.length, "setting", "settings");
  return (
    <>
      <h2 ref={headingRef} tabIndex={-1} className="font-medium outline-none">
        Import {fileName}?
      </h2>
      <p className="text-sm text-muted-foreground">
        {exported ? `Exported ${exported}. ` : ""}
        It changes {changes}; a setting it has no entry for goes back to its default.
        {ignored > 0 &&
          ` ${counted(ignored, "entry", "entries")} this version does not know ${ignored === 1 ? "is" : "are"} left out.`}
      </p>
      <ImportReview plan={plan} />
      <div className="flex flex-wrap justify-end gap-2">
        <Button variant="outline" onClick={onCancel}>
          Cancel
        </Button>
        <Button onClick={onImport}>Import {changes}</Button>
      </div>
    </>
  );
}
