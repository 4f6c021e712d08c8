// Draws the site's raster images from the crest and writes them to public/:
// favicon, touch icon, manifest icons and the sharing card. Run it after
// changing the crest (node art/generate-images.mjs) and commit the results.
// The PNG files are stored as palette PNGs (art/palette-png.mjs).
import { readFileSync, writeFileSync } from "node:fs";
import { chromium } from "playwright-core";
import { toPalettePng } from "./palette-png.mjs";

const crest = readFileSync(new URL("../public/brand/crest.svg", import.meta.url), "utf8");
const out = (name) => new URL(`../public/${name}`, import.meta.url);
const dataUrl = `data:image/svg+xml;base64,${Buffer.from(crest).toString("base64")}`;

const square = (size, { padding, background }) => `
  <body style="margin:0;width:${size}px;height:${size}px;background:${background};display:grid;place-items:center">
    <img src="${dataUrl}" style="width:${size * (1 - 2 * padding)}px;height:${size * (1 - 2 * padding)}px">
  </body>`;

const card = `
  <body style="margin:0;width:1200px;height:630px;background:#0b110d;color:#eaf0eb;display:flex;
    align-items:center;gap:56px;padding:0 96px;box-sizing:border-box;font-family:sans-serif">
    <img src="${dataUrl}" style="width:260px;height:260px">
    <div>
      <div style="font-size:96px;font-weight:700;letter-spacing:-2px">Quillmere</div>
      <div style="font-size:38px;color:#96a298;margin-top:16px;line-height:1.3">
        A toolbox for Old School RuneScape<br>ironman accounts.</div>
    </div>
  </body>`;

// An ICO file that holds one PNG image.
function icoFromPng(png, size) {
  const header = Buffer.alloc(22);
  header.writeUInt16LE(0, 0);
  header.writeUInt16LE(1, 2);
  header.writeUInt16LE(1, 4);
  header.writeUInt8(size, 6);
  header.writeUInt8(size, 7);
  header.writeUInt16LE(1, 10);
  header.writeUInt16LE(32, 12);
  header.writeUInt32LE(png.length, 14);
  header.writeUInt32LE(22, 18);
  return Buffer.concat([header, png]);
}

const browser = await chromium.launch({
  executablePath: "/usr/bin/chromium",
  args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking"],
});
async function shoot(html, width, height, omitBackground = false) {
  const page = await browser.newPage({ viewport: { width, height } });
  await page.setContent(html);
  await page.waitForFunction(() => [...document.images].every((image) => image.complete));
  const png = await page.screenshot({ omitBackground });
  await page.close();
  return png;
}
const decoder = await browser.newPage();
const writePng = async (name, png) =>
  writeFileSync(out(name), await toPalettePng(decoder, png, name));

const transparent = { padding: 0.02, background: "transparent" };
writeFileSync(
  out("favicon.ico"),
  icoFromPng(
    await toPalettePng(decoder, await shoot(square(48, transparent), 48, 48, true), "favicon.ico"),
    48,
  ),
);
await writePng(
  "apple-icon.png",
  await shoot(square(180, { padding: 0.12, background: "#141a17" }), 180, 180),
);
await writePng("icons/icon-192.png", await shoot(square(192, transparent), 192, 192, true));
await writePng("icons/icon-512.png", await shoot(square(512, transparent), 512, 512, true));
await writePng(
  "icons/icon-512-maskable.png",
  await shoot(square(512, { padding: 0.2, background: "#141a17" }), 512, 512),
);
await writePng("opengraph-image.png", await shoot(card, 1200, 630));
await browser.close();
