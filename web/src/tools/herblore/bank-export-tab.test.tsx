// @vitest-environment happy-dom
import { renderToStaticMarkup } from "react-dom/server";
import { afterEach, describe, expect, it } from "vitest";
import { cleanup, render } from "~/test/render";
import { BankExportTab } from "./bank-export-tab";
import { HerbloreSettingsProvider } from "./herblore-settings-provider";

afterEach(() => cleanup());

const tab = (
  <HerbloreSettingsProvider>
    <BankExportTab />
  </HerbloreSettingsProvider>
);

// The export is ids, item names and counts: a spell checker would underline
// every line. The attribute has to be written out, as "false", by the
// renderer that pre-renders pages and by the one in the browser alike.
describe("the bank export box", () => {
  it.each([
    [
      "rendered to markup",
      () => {
        const markup = document.createElement("div");
        markup.innerHTML = renderToStaticMarkup(tab);
        return markup;
      },
    ],
    ["rendered in the document", () => render(tab)],
  ])("says spellcheck=false when %s", (_, renderTab) => {
    const box = renderTab().querySelector('textarea[aria-label="Bank export"]');
    expect(box).not.toBeNull();
    expect(box!.getAttribute("spellcheck")).toBe("false");
  });
});
