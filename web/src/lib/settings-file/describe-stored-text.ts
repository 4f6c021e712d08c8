import { counted } from "~/lib/counted";

const LONGEST_SHOWN_TEXT = 40;

/**
 * A stored text as the import's list of changes shows it; null stands for
 * the default. `nameOf` names an id as the page does.
 */
export function describeStoredText(
  text: string | null,
  nameOf?: (value: unknown) => string | undefined,
): string {
  if (text === null) return "default";
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    // Bare text (the theme).
    return text;
  }
  if (value === null) return "none";
  const name = nameOf?.(value);
  if (name !== undefined) return name;
  if (typeof value === "boolean") return value ? "on" : "off";
  if (typeof value === "number") return value.toLocaleString("en-US", { maximumFractionDigits: 2 });
  if (typeof value === "string") {
    if (value === "") return "empty";
    if (value.includes("\n") || value.length > LONGEST_SHOWN_TEXT)
      return counted(value.split("\n").length, "line", "lines");
    return value;
  }
  if (Array.isArray(value)) return counted(value.length, "item", "items");
  return counted(Object.keys(value as object).length, "entry", "entries");
}
