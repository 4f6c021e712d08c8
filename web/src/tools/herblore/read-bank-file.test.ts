import { describe, expect, it } from "vitest";
import { BANK_FILE_MAX_BYTES, readBankFile } from "./read-bank-file";

describe("readBankFile", () => {
  it("reads a .tsv or .txt export as text, without a byte-order mark", async () => {
    const rows = "Item id\tItem name\tItem quantity\r\n207\tGrimy ranarr weed\t87\r\n";
    expect(await readBankFile(new File(["\uFEFF" + rows], "bank.tsv"))).toEqual({ text: rows });
    expect(await readBankFile(new File([rows], "BANK.TXT"))).toEqual({ text: rows });
    expect(await readBankFile(new File([rows], "bank", { type: "text/plain" }))).toEqual({
      text: rows,
    });
  });

  it.each([
    [
      "an image",
      new File([new Uint8Array([0x89, 0x50, 0x4e, 0x47])], "bank.png", { type: "image/png" }),
    ],
    ["binary bytes named .txt", new File([new Uint8Array([0x31, 0x00, 0xff, 0xfe])], "bank.txt")],
    ["text with a NUL byte", new File(["207\tGrimy\0\t1"], "bank.tsv")],
  ])("refuses %s as not text", async (_, file) => {
    expect(await readBankFile(file)).toEqual({
      error: `“${file.name}” is not a text file. Choose the .tsv or .txt file of your bank export.`,
    });
  });

  it("refuses a file over 10 MB without reading it", async () => {
    const file = new File(["x"], "huge.tsv");
    Object.defineProperty(file, "size", { value: BANK_FILE_MAX_BYTES + 1 });
    Object.defineProperty(file, "arrayBuffer", {
      value: () => Promise.reject(new Error("read a file that is too large")),
    });
    expect(await readBankFile(file)).toEqual({
      error: "“huge.tsv” is larger than 10 MB, too large for a bank export.",
    });
  });
});
