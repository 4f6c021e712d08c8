import type { Page } from "@playwright/test";
import { expect, open, test, undrawnIcons } from "./fixtures";

const SPRITE = /\/assets\/line-icons-[0-9a-f]+\.svg$/;

async function expectAllDrawn(page: Page) {
  await expect
    .poll(async () => {
      const { visible, undrawn } = await undrawnIcons(page);
      return visible > 0 ? undrawn : ["no visible icon"];
    })
    .toEqual([]);
}

// The page's own menu icon, copied 240 px wide (ten times its drawing) in red
// on white; its middle line runs along y = 120, 20 px thick at lucide's stroke
// width of 2.
async function enlargedMenuIcon(page: Page, strokeWidth?: number) {
  await page.evaluate((width) => {
    const icon = document.querySelector("svg.lucide-menu")!.cloneNode(true) as SVGSVGElement;
    icon.id = "enlarged-icon";
    icon.setAttribute(
      "style",
      "position:fixed;left:0;top:0;width:240px;height:240px;z-index:2147483647;color:#ff0000;background:#ffffff",
    );
    if (width) icon.setAttribute("stroke-width", String(width));
    document.getElementById("enlarged-icon")?.remove();
    document.body.append(icon);
  }, strokeWidth);
  await expect
    .poll(() =>
      page.evaluate(
        () => document.querySelector<SVGUseElement>("#enlarged-icon use")!.getBBox().width,
      ),
    )
    .toBeGreaterThan(0);
  const png = (await page.screenshot({ clip: { x: 0, y: 0, width: 240, height: 240 } })).toString(
    "base64",
  );
  return (x: number, y: number) =>
    page.evaluate(
      async ([png, x, y]) => {
        const image = await createImageBitmap(
          await (await fetch(`data:image/png;base64,${png}`)).blob(),
        );
        const canvas = new OffscreenCanvas(image.width, image.height);
        const context = canvas.getContext("2d")!;
        context.drawImage(image, 0, 0);
        const [r, g, b] = context.getImageData(x as number, y as number, 1, 1).data;
        return `rgb(${r}, ${g}, ${b})`;
      },
      [png, x, y] as const,
    );
}

test.describe("line icons", () => {
  test("every visible icon is drawn, on pages and in the command menu", async ({ page }) => {
    await open(page, "/");
    await expectAllDrawn(page);
    await page.keyboard.press("Control+k");
    await expect(page.getByRole("dialog", { name: "Command menu" })).toBeVisible();
    await expectAllDrawn(page);
    await page.keyboard.press("Escape");
    await open(page, "/smithing/giants-foundry");
    await expectAllDrawn(page);
    await page.getByRole("button", { name: "Settings" }).click();
    await expect(page.getByRole("dialog")).toBeVisible();
    await expectAllDrawn(page);
  });

  test("the check sees icons whose sprite did not load", async ({ page }) => {
    await page.route(SPRITE, (route) => route.abort());
    await open(page, "/");
    await page.waitForLoadState("networkidle");
    const { visible, undrawn } = await undrawnIcons(page);
    expect(undrawn.length).toBe(visible);
    expect(visible).toBeGreaterThan(0);
  });

  test("the sprite's lines take the icon's colour and stroke width", async ({ page }) => {
    await open(page, "/");
    const red = "rgb(255, 0, 0)";
    const white = "rgb(255, 255, 255)";
    let pixel = await enlargedMenuIcon(page);
    expect([await pixel(120, 120), await pixel(120, 136), await pixel(120, 90)]).toEqual([
      red,
      white,
      white,
    ]);
    pixel = await enlargedMenuIcon(page, 4);
    expect([await pixel(120, 120), await pixel(120, 136), await pixel(120, 90)]).toEqual([
      red,
      red,
      white,
    ]);
  });
});
