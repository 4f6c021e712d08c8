import { seedToolSettings, visitSurfaces } from "./control-surfaces";
import { expect, test } from "./fixtures";
import { focusRings } from "./focus-ring-probe";

// Kinds of control the walk has to meet, so that a walk that finds nothing cannot pass.
const KINDS = [
  "a",
  "button",
  "switch",
  "tab",
  "combobox",
  "input number",
  "input radio",
  "textarea",
  "summary",
];

for (const theme of ["light", "dark"]) {
  test(`in the ${theme} theme every focus ring has 3:1 against what it sits on`, async ({
    page,
  }) => {
    test.setTimeout(180_000);
    await page.addInitScript((chosen) => window.localStorage.setItem("theme", chosen), theme);
    await seedToolSettings(page);
    const failures: string[] = [];
    const kinds = new Set<string>();
    await visitSurfaces(page, async ({ name, root }) => {
      // Focus is shown for keyboard use: the walk starts from a key press.
      await page.keyboard.press("Shift");
      for (const ring of await focusRings(page, root)) {
        kinds.add(ring.kind);
        if (!ring.enough)
          failures.push(
            ring.ratio === null
              ? `${name}: ${ring.control} shows no ring`
              : `${name}: ${ring.control} too little at 3:1, down to ${ring.ratio.toFixed(2)} (${ring.ring} on ${ring.under})`,
          );
      }
    });
    expect(KINDS.filter((kind) => !kinds.has(kind))).toEqual([]);
    expect(failures).toEqual([]);
  });
}
