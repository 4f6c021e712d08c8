/** A bank export file larger than this is refused before it is read. */
export const BANK_FILE_MAX_BYTES = 10 * 1024 * 1024;

const TEXT_EXTENSIONS = [".tsv", ".txt"];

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
 * larger than 10 MB gives a message instead.
 */
export async function readBankFile(file: File): Promise<BankFileReading> {
  const notText = {
    error: `“${file.name}” is not a text file. Choose the .tsv or .txt file of your bank export.`,
  };
  if (!looksLikeText(file)) return notText;
  if (file.size > BANK_FILE_MAX_BYTES) {
    return {
      error: `“${file.name}” is larger than ${BANK_FILE_MAX_BYTES / 1024 / 1024} MB, too large for a bank export.`,
    };
  }
  let text: string;
  try {
    text = new TextDecoder("utf-8", { fatal: true }).decode(await file.arrayBuffer());
  } catch {
    return notText;
  }
  return text.includes("\0") ? notText : { text: text.replace(/^\uFEFF/, "") };
}
