import { expect, open, test } from "./fixtures";

test.use({ hasTouch: true });

// A finger has no hover to end a tooltip with: a tap must do the control's
// job and leave nothing open over the page.
test("a tap on a control with a tooltip does its job and leaves no tooltip open", async ({
  page,
}) => {
  await open(page, "/");
  await page.getByRole("button", { name: "Toggle dark mode" }).tap();
  await expect(page.locator("html")).toHaveClass(/\blight\b/);
  await expect(page.getByRole("tooltip")).toHaveCount(0);
  await page.getByRole("heading", { level: 1, name: "Quillmere" }).tap();
  await expect(page.getByRole("tooltip")).toHaveCount(0);
});
