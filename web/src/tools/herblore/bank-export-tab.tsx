import { FileUp, Trash2, TriangleAlert } from "~/lib/icons/line-icons";
import {
  type ChangeEvent,
  type ClipboardEvent,
  type DragEvent,
  startTransition,
  useDeferredValue,
  useId,
  useMemo,
  useRef,
  useState,
} from "react";
import { toast } from "sonner";
import { Badge } from "~/components/ui/badge";
import { Button } from "~/components/ui/button";
import { cn } from "~/lib/cn";
import { engine } from "~/lib/engine";
import { useHerbloreSettings } from "./herblore-settings-provider";
import { bankCountsOf } from "./bank-counts";
import { BOX_TEXT_MAX, boxedBankText } from "./boxed-bank-text";
import { bankTextRefusal } from "./bank-text-room";
import { readBankFile } from "./read-bank-file";
import { UNDO_TOAST_DURATION_MS } from "~/lib/toast-durations";

const PLACEHOLDER =
  "2434\tPrayer potion(4)\t96\n207\tGrimy ranarr weed\t12\n5295\tRanarr seed\t40\n…";

const ROW_FORMAT = (
  <code className="rounded bg-muted px-1 font-mono text-xs">id name quantity</code>
);

/** "Bank export": the pasted (or dropped) export and what was recognised in it. */
export function BankExportTab() {
  const { state, actions } = useHerbloreSettings();
  const instructionId = useId();
  const shownPartId = useId();
  const fileInput = useRef<HTMLInputElement>(null);
  const box = useRef<HTMLTextAreaElement>(null);
  const [dragging, setDragging] = useState(false);
  const [intakeError, setIntakeError] = useState<string | null>(null);
  const blank = state.bankText.trim() === "";
  const boxed = useMemo(() => boxedBankText(state.bankText), [state.bankText]);

  function clear() {
    const previous = state.bankText;
    actions.setBankText("");
    setIntakeError(null);
    // The button goes with the text; focus would be left nowhere.
    box.current?.focus();
    toast("Bank input cleared", {
      action: { label: "Undo", onClick: () => actions.setBankText(previous) },
      duration: UNDO_TOAST_DURATION_MS,
    });
  }

  // A long export is parsed, written and shown in a render of its own, after
  // the frame of the paste or the drop: the parse and the storage write each
  // take a frame or two, and the page answers between them.
  function takeLongText(text: string) {
    setIntakeError(null);
    startTransition(() => actions.setBankText(text));
  }

  async function takeFile(file: File | undefined) {
    if (!file) return;
    const reading = await readBankFile(file);
    if ("error" in reading) setIntakeError(reading.error);
    else takeLongText(reading.text);
  }

  // A paste the box would hold is left to the box; a longer one takes the
  // place of the whole export and only its beginning is shown, and one that
  // storage cannot keep is refused before the box or the engine sees it.
  // Reading the pasted text is the browser's cost (about 5 ms per megabyte);
  // a long paste is checked after that frame, so the page answers between.
  function onPaste(event: ClipboardEvent<HTMLTextAreaElement>) {
    const pasted = event.clipboardData.getData("text/plain");
    const box = event.currentTarget;
    const whole = boxed.whole
      ? box.value.slice(0, box.selectionStart) + pasted + box.value.slice(box.selectionEnd)
      : pasted;
    // True when storage can keep it; otherwise says why.
    const fits = () => {
      const refusal = bankTextRefusal(whole, "This paste");
      if (refusal !== null) setIntakeError(`${refusal} Nothing was changed.`);
      return refusal === null;
    };
    if (boxed.whole && whole.length <= BOX_TEXT_MAX) {
      if (fits()) setIntakeError(null);
      else event.preventDefault();
      return;
    }
    event.preventDefault();
    setTimeout(() => {
      if (fits()) takeLongText(whole);
    });
  }

  function onDrop(event: DragEvent) {
    event.preventDefault();
    setDragging(false);
    void takeFile(event.dataTransfer.files[0]);
  }

  function onChoose(event: ChangeEvent<HTMLInputElement>) {
    void takeFile(event.target.files?.[0]);
    event.target.value = "";
  }

  return (
    <div className="space-y-3 px-1 pb-2">
      <div className="flex items-center justify-between gap-3">
        <p id={instructionId} className="text-sm">
          Paste your bank as {ROW_FORMAT} rows.
        </p>
        {!blank && (
          <Button size="sm" variant="ghost" onClick={clear}>
            <Trash2 aria-hidden />
            Clear
          </Button>
        )}
      </div>
      <div
        onDragOver={(event) => {
          if (!event.dataTransfer.types.includes("Files")) return;
          event.preventDefault();
          setDragging(true);
        }}
        onDragLeave={() => setDragging(false)}
        onDrop={onDrop}
        className={cn("rounded-md", dragging && "ring-2 ring-primary ring-offset-2")}
      >
        <textarea
          ref={box}
          aria-label="Bank export"
          aria-describedby={boxed.whole ? instructionId : `${instructionId} ${shownPartId}`}
          spellCheck={false}
          placeholder={PLACEHOLDER}
          value={boxed.text}
          readOnly={!boxed.whole}
          onChange={(event) => actions.setBankText(event.target.value)}
          onPaste={onPaste}
          rows={8}
          className="block w-full resize-y rounded-md border border-input bg-transparent p-3 font-mono text-xs"
        />
      </div>
      {!boxed.whole && (
        <p id={shownPartId} className="text-xs text-muted-foreground">
          {boxed.shownPart}
        </p>
      )}
      <div className="flex flex-wrap items-center gap-2 text-xs text-muted-foreground">
        <span>Or drop the .tsv or .txt file here, or</span>
        <Button size="sm" variant="outline" onClick={() => fileInput.current?.click()}>
          <FileUp aria-hidden />
          Choose a file
        </Button>
        <input
          ref={fileInput}
          type="file"
          accept=".tsv,.txt,text/plain,text/tab-separated-values"
          className="hidden"
          aria-label="Bank export file"
          onChange={onChoose}
        />
      </div>
      {intakeError && (
        <p role="alert" className="text-sm text-destructive">
          {intakeError}
        </p>
      )}
      {blank ? (
        <div className="flex flex-wrap items-center justify-between gap-3 text-sm text-muted-foreground">
          <span>Nothing pasted yet. Your banked XP appears once you add your bank.</span>
          <Button
            size="sm"
            variant="outline"
            onClick={() => actions.setBankText(engine.herblore.EXAMPLE_BANK)}
          >
            Load an example
          </Button>
        </div>
      ) : (
        <BankCounts />
      )}
    </div>
  );
}

function BankCounts() {
  // Deferred, so that on the Bank XP page the page's own parse of a keystroke
  // is done (and its counts remembered) before these are asked for.
  const bankText = useDeferredValue(useHerbloreSettings().state.bankText);
  const counts = useMemo(() => bankCountsOf(bankText), [bankText]);
  return (
    <>
      <div className="flex flex-wrap items-center gap-2" data-testid="bank-counts">
        <Badge>{counts.herbItems}</Badge>
        {counts.pasteStacks && <Badge>{counts.pasteStacks}</Badge>}
        <span className="text-xs text-muted-foreground">{counts.ignored}</span>
        {counts.capped && <span className="text-xs text-muted-foreground">{counts.capped}</span>}
      </div>
      {counts.unrecognizedLine && (
        <div
          role="note"
          className="flex gap-2 rounded-md border border-destructive/50 bg-destructive/10 p-3 text-sm"
        >
          <TriangleAlert aria-hidden className="mt-0.5 size-4 shrink-0 text-destructive" />
          <div>
            <p className="font-medium">{counts.unrecognizedLine}</p>
            <p className="text-xs">{counts.unrecognizedNames}</p>
          </div>
        </div>
      )}
    </>
  );
}
