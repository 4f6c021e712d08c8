import { appVersion } from "../build-settings.ts";
import { expect, open, test } from "./fixtures";

test.use({ serviceWorkers: "allow" });

test("inside the desktop app no worker registers and the download page names the running version", async ({
  page,
}) => {
  await page.addInitScript(() => {
    (window as unknown as Record<string, unknown>).__QUILLMERE_HOST__ = true;
  });
  await open(page, "/download");
  await expect(page.getByText(`You're running Quillmere ${appVersion}`)).toBeVisible();
  await expect(page.getByTestId("detected-platform")).toHaveCount(0);
  await expect(page.getByText("Choose your platform")).toBeVisible();
  await expect(page.getByText("Coming soon", { exact: true })).toHaveCount(3);
  await page.waitForLoadState("networkidle");
  expect(await page.evaluate(() => navigator.serviceWorker.getRegistrations())).toHaveLength(0);
});
