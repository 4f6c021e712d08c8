import { engine } from "~/lib/engine";

/**
 * The most characters of bank text the box holds and edits. Chromium takes
 * about half a second to lay out a megabyte in a text area, at every
 * change, so a longer export is kept whole and only its beginning, up to
 * SHOWN_PART_MAX characters, is shown. A whole bank of a thousand items is
 * about 40,000 characters.
 */
export const BOX_TEXT_MAX = 64 * 1024;
const SHOWN_PART_MAX = 8 * 1024;

export interface BoxedBankText {
  /** Whether the box holds the whole text (and edits it). */
  whole: boolean;
  /** What the box shows. */
  text: string;
  /** "Showing the first … lines", when it shows a part only. */
  shownPart: string | null;
}

function lineCount(text: string): number {
  let count = text.endsWith("\n") || text === "" ? 0 : 1;
  for (let at = text.indexOf("\n"); at >= 0; at = text.indexOf("\n", at + 1)) count++;
  return count;
}

export function boxedBankText(bankText: string): BoxedBankText {
  if (bankText.length <= BOX_TEXT_MAX) return { whole: true, text: bankText, shownPart: null };
  const lineEnd = bankText.lastIndexOf("\n", SHOWN_PART_MAX - 1);
  const text = bankText.slice(0, lineEnd < 0 ? SHOWN_PART_MAX : lineEnd + 1);
  const shown = engine.formatInteger(lineCount(text));
  const lines = engine.formatInteger(lineCount(bankText));
  return {
    whole: false,
    text,
    shownPart: `Showing the first ${shown} of ${lines} lines: the export is too long to edit here. Paste or drop another export to replace it, or clear it.`,
  };
}
