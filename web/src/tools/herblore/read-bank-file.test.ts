// @vitest-environment happy-dom
import { beforeEach, describe, expect, it } from "vitest";
import { STORAGE_QUOTA } from "~/lib/storage";
import { readBankFile } from "./read-bank-file";

beforeEach(() => localStorage.clear());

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

  it("refuses a file that could never fit in storage without reading it", async () => {
    const file = new File(["x"], "huge.tsv");
    Object.defineProperty(file, "size", { value: 100 * 1024 * 1024 });
    Object.defineProperty(file, "arrayBuffer", {
      value: () => Promise.reject(new Error("read a file that is too large")),
    });
    expect(await readBankFile(file)).toEqual({
      error: "“huge.tsv” is 100 MB; this device keeps a bank export of up to 5 MB.",
    });
  });

  it("refuses a file whose text storage cannot keep beside what it holds, naming both sizes", async () => {
    // 1,000,000 characters, 1,120,002 as JSON: each row's tabs and line end are written as two.
    const rows = "207\tGrimy ranarr weed\t87\n".repeat(40_000);
    expect(await readBankFile(new File([rows], "bank.tsv"))).toEqual({ text: rows });
    // Leaves 1 MiB less the two keys, 1,048,556, of which 1,000,000 / 1,120,002 are text.
    localStorage.setItem("gf:v1:filler", "x".repeat(STORAGE_QUOTA - 1024 * 1024));
    expect(await readBankFile(new File([rows], "bank.tsv"))).toEqual({
      error: "“bank.tsv” is 977 KB; this device keeps a bank export of up to 914 KB.",
    });
  });
});
