// A long text is turned into JSON to tell whether storage has room for it,
// and again as it is written: the last one is remembered, so a bank of
// several megabytes is converted once (about 3.5 ms per megabyte).
const REMEMBERED_FROM = 64 * 1024;
let last: { text: string; json: string } | null = null;

/** `JSON.stringify(value)`, remembered for the last long text. */
export function jsonText(value: unknown): string {
  if (typeof value !== "string" || value.length < REMEMBERED_FROM) return JSON.stringify(value);
  if (last?.text !== value) last = { text: value, json: JSON.stringify(value) };
  return last.json;
}
