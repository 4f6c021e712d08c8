import { expect, it } from "vitest";
import { runAxe } from "./support/axe";
import { journeys } from "./support/journey";

journeys("accessibility", (page) => {
  it("axe-core finds no violation on the home page", async () => {
    await page().open("/");
    await page().byRole("heading", { level: 1, name: "Quillmere" });
    const { violations, passed } = await runAxe(page().driver);
    expect(violations).toEqual([]);
    // The run looked at the page: these rules have something to check on it.
    expect(passed).toEqual(
      expect.arrayContaining(["document-title", "html-has-lang", "landmark-one-main"]),
    );
  });
});
