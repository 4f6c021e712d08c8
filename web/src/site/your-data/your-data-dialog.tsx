import { type ReactNode, useCallback, useEffect, useRef, useState } from "react";
import { Dialog, DialogContent, DialogDescription, DialogTitle } from "~/components/ui/dialog";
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
import { ClearConfirmation } from "./clear-confirmation";
import { counted } from "~/lib/counted";
import { DataActions } from "./data-actions";
import { ImportConfirmation } from "./import-confirmation";
import { applyImport, exportSettings, type ImportReading, readImport } from "./settings-transfer";
import { registerYourDataOpener } from "./your-data-opener";
import { UNDO_TOAST_DURATION_MS } from "~/lib/toast-durations";

type View =
  | { name: "overview"; problem?: string }
  | { name: "reading" }
  | { name: "review"; reading: Extract<ImportReading, { ok: true }> }
  | { name: "confirmClear"; count: number };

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
  // What takes the focus when a step shows, so that screen readers announce it.
  const stepStart = useRef<HTMLElement | null>(null);
  const markStepStart = useCallback((element: HTMLElement | null) => {
    stepStart.current = element;
  }, []);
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
  useEffect(() => {
    if (view.name !== "overview" || view.problem) stepStart.current?.focus();
  }, [view]);

  function replaced() {
    onStoredDataChanged();
    reloadTheme();
  }

  // Puts back what an import or a clear replaced.
  function undoable(message: string, before: StoredSnapshot, undone: string) {
    notify({
      message,
      duration: UNDO_TOAST_DURATION_MS,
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
      notify({ message: `Exported ${counted(exported, "setting", "settings")} to ${fileName}.` });
  }

  async function onFileChosen(chosen: File | undefined) {
    if (!chosen) return;
    setView({ name: "reading" });
    const reading = await readImport(chosen, restorableSettings).catch((): ImportReading => ({
      ok: false,
      problem: "The settings could not be read: part of the page did not load. Try again.",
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
    const changed = counted(reading.plan.changes.length, "setting", "settings");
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

  const back = () => setView({ name: "overview" });
  let body: ReactNode;
  if (view.name === "review") {
    const { reading } = view;
    body = (
      <ImportConfirmation
        reading={reading}
        headingRef={markStepStart}
        onCancel={back}
        onImport={() => onImport(reading)}
      />
    );
  } else if (view.name === "confirmClear") {
    body = (
      <ClearConfirmation
        entryCount={view.count}
        headingRef={markStepStart}
        onCancel={back}
        onClear={onClear}
      />
    );
  } else {
    body = (
      <DataActions
        problem={view.name === "overview" ? view.problem : undefined}
        problemRef={markStepStart}
        reading={view.name === "reading"}
        storedCount={storedCount}
        onExport={onExport}
        onImport={() => fileInput.current?.click()}
        onClear={() => setView({ name: "confirmClear", count: storedCount })}
      />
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
