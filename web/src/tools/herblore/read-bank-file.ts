import { bankFileRefusal, bankTextRefusal, bankTextRoom } from "./bank-text-room";

const TEXT_EXTENSIONS = [".tsv", ".txt"];

// UTF-8 takes at most three bytes per UTF-16 code unit, so a file of more
// than three times the room cannot fit, and is refused without being read.
const MOST_BYTES_PER_CHARACTER = 3;

export type BankFileReading = { text: string } | { error: string };

function looksLikeText(file: File): boolean {
  const name = file.name.toLowerCase();
  return (
    TEXT_EXTENSIONS.some((extension) => name.endsWith(extension)) || file.type.startsWith("text/")
  );
}

/**
 * Reads a dropped or chosen bank export as text. A file that is not text (by
 * its name and type, or by holding bytes that no text file has) or that is
 * larger than the storage of this device can keep gives a message instead.
 */
export async function readBankFile(file: File): Promise<BankFileReading> {
  const what = `“${file.name}”`;
  const notText = {
    error: `${what} is not a text file. Choose the .tsv or .txt file of your bank export.`,
  };
  if (!looksLikeText(file)) return notText;
  const room = bankTextRoom();
  if (file.size > MOST_BYTES_PER_CHARACTER * room) {
    return { error: bankFileRefusal(what, file.size, room) };
  }
  let text: string;
  try {
    text = new TextDecoder("utf-8", { fatal: true }).decode(await file.arrayBuffer());
  } catch {
    return notText;
  }
  if (text.includes("\0")) return notText;
  text = text.replace(/^\uFEFF/, "");
  const tooLarge = bankTextRefusal(text, what);
  return tooLarge === null ? { text } : { error: tooLarge };
}
