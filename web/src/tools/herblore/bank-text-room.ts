import { engine } from "~/lib/engine";
import { storageRoomFor, textFitsStorage } from "~/lib/storage";
import { herbloreStoredSettings } from "./herblore-stored-settings";

const MB = 1024 * 1024;

/** "7.6 MB", or "512 KB" below one megabyte. */
export function sizeText(characters: number): string {
  const kilobytes = Math.max(1, Math.round(characters / 1024));
  return kilobytes >= 1024
    ? `${engine.formatNumber(characters / MB, 1)} MB`
    : `${engine.formatInteger(kilobytes)} KB`;
}

function refusal(what: string, size: number, limit: number): string {
  return `${what} is ${sizeText(size)}; this device keeps a bank export of up to ${sizeText(limit)}.`;
}

/** How many characters of bank text storage has room for, before one is read. */
export function bankTextRoom(): number {
  return storageRoomFor(herbloreStoredSettings().bankText.key);
}

/**
 * Why the bank text cannot be kept on this device, naming `what` ("This
 * paste", a file's name), its size and the limit; null when it can. The
 * limit is told in characters of a text like this one: JSON writes each tab
 * and line end of an export as two.
 */
export function bankTextRefusal(text: string, what: string): string | null {
  const { fits, room, cost } = textFitsStorage(herbloreStoredSettings().bankText.key, text);
  return fits ? null : refusal(what, text.length, Math.floor((room * text.length) / cost));
}

/** The refusal of a file too large to be read at all: `size` bytes where `room` characters fit. */
export function bankFileRefusal(what: string, size: number, room: number): string {
  return refusal(what, size, room);
}
