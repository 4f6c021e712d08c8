import { type ReactNode, useEffect, useRef, useState } from "react";
import { Button } from "~/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogTitle } from "~/components/ui/dialog";
import { Download, FileUp, Trash2 } from "~/lib/icons/line-icons";
import type { RestorableSetting } from "~/lib/settings-file/restorable-setting";
import {
  allStoredEntries,
  clearStoredEntries,
  StorageRefused,
  type StoredSnapshot,
  writeEntries,
} from "~/lib/settings-file/stored-entries";
import { isDesktopHost } from "../desktop/desktop-host";
import { useTheme } from "../theme/theme-provider";
import { notify } from "../toast/notify";
import { ImportReview } from "./import-review";
import { applyImport, exportSettings, type ImportReading, readImport } from "./settings-transfer";
import { registerYourDataOpener } from "./your-data-opener";

type View =
  | { name: "overview"; problem?: string }
  | { name: "reading" }
  | { name: "review"; reading: Extract<ImportReading, { ok: true }> }
  | { name: "confirmClear"; count: number };

const UNDO_TIME = 10_000;

function count(amount: number, one: string, many: string): string {
  return `${amount.toLocaleString("en-US")} ${amount === 1 ? one : many}`;
}

function refusalText(error: unknown, what: string): string {
  if (error instanceof StorageRefused) return `Nothing was ${what}: ${error.message}.`;
  throw error;
}

interface YourDataDialogProps {
  /** Every key an import may set, with its revive rule; loads the engine the rules need. */
  restorableSettings: () => Promise<RestorableSetting[]>;
  /** Stored entries were replaced: the page's stores must read them again. */
  onStoredDataChanged: () => void;
}

/** "Your data": export every stored setting to a file, import such a file, or clear them all. */
export function YourDataDialog({ restorableSettings, onStoredDataChanged }: YourDataDialogProps) {
  const [open, setOpen] = useState(false);
  const [view, setView] = useState<View>({ name: "overview" });
  const [storedCount, setStoredCount] = useState(0);
  const fileInput = useRef<HTMLInputElement>(null);
  const heading = useRef<HTMLHeadingElement>(null);
  // Opened from the footer or the command menu, not from a trigger of its
  // own: closing gives the focus back to what had it.
  const focusedBefore = useRef<HTMLElement | null>(null);
  const { reloadTheme } = useTheme();

  useEffect(
    () =>
      registerYourDataOpener(() => {
        const active = document.activeElement;
        focusedBefore.current = active instanceof HTMLElement ? active : null;
        setOpen(true);
      }),
    [],
  );
  useEffect(() => {
    if (open) setStoredCount(allStoredEntries().length);
    else setView({ name: "overview" });
  }, [open]);
  // A new step takes the focus, so that screen readers announce it.
  useEffect(() => {
    if (view.name !== "overview" || view.problem) heading.current?.focus();
  }, [view]);

  function replaced() {
    onStoredDataChanged();
    reloadTheme();
  }

  // Puts back what an import or a clear replaced.
  function undoable(message: string, before: StoredSnapshot, undone: string) {
    notify({
      message,
      duration: UNDO_TIME,
      action: {
        label: "Undo",
        onClick: () => {
          try {
            writeEntries(before);
            notify({ message: undone });
          } catch (error) {
            notify({ message: refusalText(error, "put back") });
          }
          replaced();
        },
      },
    });
  }

  function onExport() {
    const { fileName, count: exported } = exportSettings();
    // The app asks where to save; its dialog is the answer there.
    if (!isDesktopHost())
      notify({ message: `Exported ${count(exported, "setting", "settings")} to ${fileName}.` });
  }

  async function onFileChosen(chosen: File | undefined) {
    if (!chosen) return;
    setView({ name: "reading" });
    const reading = await readImport(chosen, restorableSettings).catch((): ImportReading => ({
      ok: false,
      problem: "The settings could not be read.",
    }));
    if (!reading.ok) setView({ name: "overview", problem: reading.problem });
    else if (reading.plan.changes.length === 0)
      setView({
        name: "overview",
        problem: `“${reading.fileName}” holds the settings you have already: nothing to change.`,
      });
    else setView({ name: "review", reading });
  }

  function onImport(reading: Extract<ImportReading, { ok: true }>) {
    let before: StoredSnapshot;
    try {
      before = applyImport(reading.plan);
    } catch (error) {
      setView({ name: "overview", problem: refusalText(error, "imported") });
      return;
    }
    setOpen(false);
    replaced();
    const changed = count(reading.plan.changes.length, "setting", "settings");
    undoable(`Imported ${changed} from ${reading.fileName}.`, before, "Import undone.");
  }

  function onClear() {
    let before: StoredSnapshot;
    try {
      before = clearStoredEntries();
    } catch (error) {
      setView({ name: "overview", problem: refusalText(error, "cleared") });
      return;
    }
    setOpen(false);
    replaced();
    undoable("Cleared everything stored on this device.", before, "Everything is back.");
  }

  let body: ReactNode;
  if (view.name === "review") {
    const { reading } = view;
    const { plan, file, fileName } = reading;
    const exported = file.exportedAt?.toLocaleString("en-US", {
      dateStyle: "long",
      timeStyle: "short",
    });
    body = (
      <>
        <h2 ref={heading} tabIndex={-1} className="font-medium outline-none">
          Import {fileName}?
        </h2>
        <p className="text-sm text-muted-foreground">
          {exported ? `Exported ${exported}. ` : ""}
          It changes {count(plan.changes.length, "setting", "settings")}; a setting it has no entry
          for goes back to its default.
          {plan.ignoredKeys.length > 0 &&
            ` ${count(plan.ignoredKeys.length, "entry", "entries")} this version does not know ${plan.ignoredKeys.length === 1 ? "is" : "are"} left out.`}
        </p>
        <ImportReview plan={plan} />
        <div className="flex flex-wrap justify-end gap-2">
          <Button variant="outline" onClick={() => setView({ name: "overview" })}>
            Cancel
          </Button>
          <Button onClick={() => onImport(reading)}>
            Import {count(plan.changes.length, "setting", "settings")}
          </Button>
        </div>
      </>
    );
  } else if (view.name === "confirmClear") {
    body = (
      <>
        <h2 ref={heading} tabIndex={-1} className="font-medium outline-none">
          Clear everything?
        </h2>
        <p className="text-sm text-muted-foreground">
          This removes all {count(view.count, "entry", "entries")} stored on this device: every
          tool&apos;s settings, your bank export and the theme. Export your settings first if you
          may want them back.
        </p>
        <div className="flex flex-wrap justify-end gap-2">
          <Button variant="outline" onClick={() => setView({ name: "overview" })}>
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
  } else {
    const problem = view.name === "overview" ? view.problem : undefined;
    body = (
      <>
        {problem && (
          <p
            ref={heading}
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
            <Button
              variant="outline"
              disabled={view.name === "reading"}
              onClick={() => fileInput.current?.click()}
            >
              <FileUp aria-hidden />
              {view.name === "reading" ? "Reading…" : "Import settings…"}
            </Button>
          </DataAction>
          <DataAction
            title="Clear everything"
            text="Removes every setting and your bank export from this device."
          >
            <Button
              variant="outline"
              disabled={storedCount === 0}
              onClick={() => setView({ name: "confirmClear", count: storedCount })}
            >
              <Trash2 aria-hidden />
              Clear everything…
            </Button>
          </DataAction>
        </div>
      </>
    );
  }

  return (
    <Dialog open={open} onOpenChange={setOpen}>
      <DialogContent
        className="max-w-lg"
        onCloseAutoFocus={(event) => {
          const before = focusedBefore.current;
          if (!before?.isConnected) return;
          event.preventDefault();
          before.focus();
        }}
      >
        <DialogTitle>Your data</DialogTitle>
        <DialogDescription>
          Your settings and bank export are kept on this device only.
        </DialogDescription>
        {body}
        <input
          ref={fileInput}
          type="file"
          accept=".json,application/json"
          className="hidden"
          aria-hidden
          tabIndex={-1}
          onChange={(event) => {
            const chosen = event.currentTarget.files?.[0];
            // The same file chosen again must count again.
            event.currentTarget.value = "";
            void onFileChosen(chosen);
          }}
        />
      </DialogContent>
    </Dialog>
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
