import { useState } from "react";
import { Button } from "~/components/ui/button";
import {
  Dialog,
  DialogClose,
  DialogContent,
  DialogDescription,
  DialogTitle,
} from "~/components/ui/dialog";
import { Download, Trash2 } from "~/lib/icons/line-icons";
import type { SectionEntry } from "~/lib/registry/sections";
import { readStoredValue, removeStoredValues } from "~/lib/storage/stored-value";
import { saveTextFile } from "~/lib/save-text-file";

function storedPlayerText(section: SectionEntry): string {
  const key = section.storage.playerText?.key;
  if (key === undefined) return "";
  const stored = readStoredValue(key, (value) => (typeof value === "string" ? value : ""));
  return stored?.value ?? "";
}

/**
 * "Reset this tool's settings": after a confirmation that names what goes,
 * removes the keys of the page's section only and reloads. Text the player
 * brought (the bank export) is offered as a file first.
 */
export function ResetSettingsButton({ section }: { section: SectionEntry }) {
  const [asking, setAsking] = useState(false);
  const [playerText, setPlayerText] = useState("");
  const { holds, keyPrefixes, playerText: kept } = section.storage;

  function ask() {
    setPlayerText(storedPlayerText(section));
    setAsking(true);
  }

  function reset() {
    removeStoredValues(keyPrefixes);
    window.location.reload();
  }

  return (
    <>
      <Button variant="outline" onClick={ask}>
        <Trash2 aria-hidden />
        Reset this tool's settings
      </Button>
      <Dialog open={asking} onOpenChange={setAsking}>
        <DialogContent className="max-w-md">
          <DialogTitle>Reset the {section.label} settings?</DialogTitle>
          <DialogDescription>
            This removes what the {section.label} tools keep on this device: {holds}. The page then
            reloads with the defaults; other tools keep their settings.
          </DialogDescription>
          {kept && playerText.trim() !== "" && (
            <div className="flex flex-wrap items-center justify-between gap-3 rounded-md border p-3 text-sm">
              <span>Your {kept.label} goes too. Keep a copy first?</span>
              <Button
                size="sm"
                variant="outline"
                onClick={() => saveTextFile(playerText, kept.fileName)}
              >
                <Download aria-hidden />
                Download {kept.label}
              </Button>
            </div>
          )}
          <div className="flex justify-end gap-2">
            <DialogClose asChild>
              <Button variant="outline">Cancel</Button>
            </DialogClose>
            <Button onClick={reset}>Remove and reload</Button>
          </div>
        </DialogContent>
      </Dialog>
    </>
  );
}
