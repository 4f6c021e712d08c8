import { expect, open, test } from "./fixtures";

const AGENTS = {
  windows:
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0 Safari/537.36",
  macos:
    "Mozilla/5.0 (Macintosh; Intel Mac OS X 14_5) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.5 Safari/605.1.15",
  x11: "Mozilla/5.0 (X11; FreeBSD amd64; rv:127.0) Gecko/20100101 Firefox/127.0",
  unknown: "Mozilla/5.0 (compatible; SomeBot/1.0)",
};

for (const [name, userAgent, detected] of [
  ["Windows", AGENTS.windows, "Windows"],
  ["macOS", AGENTS.macos, "macOS"],
  ["X11", AGENTS.x11, "Linux"],
  ["an unknown system", AGENTS.unknown, null],
] as const) {
  test(`the download page for ${name}`, async ({ browser, baseURL }) => {
    const context = await browser.newContext({ userAgent, baseURL });
    // The navigator's own platform would name the test machine.
    await context.addInitScript(() => {
      Object.defineProperty(Navigator.prototype, "platform", { get: () => "" });
      Object.defineProperty(Navigator.prototype, "userAgentData", { get: () => undefined });
    });
    const page = await context.newPage();
    await open(page, "/download");
    await expect(page.getByRole("heading", { level: 1, name: "Download Quillmere" })).toBeVisible();
    const card = page.getByTestId("detected-platform");
    if (detected) {
      await expect(card).toContainText(`We detected ${detected}`);
      await expect(card.getByRole("button", { name: "Build coming soon" })).toBeDisabled();
      await expect(page.getByText("Other platforms")).toBeVisible();
    } else {
      await expect(page.getByText("Choose your platform")).toBeVisible();
      await expect(card).toHaveCount(0);
    }
    await expect(page.locator('[aria-disabled="true"]')).toHaveCount(3);
    await expect(page.getByText("Coming soon", { exact: true })).toHaveCount(3);
    await context.close();
  });
}
