// Re-encodes PNG images as palette PNGs with Debian's pngquant and zopflipng,
// keeping a result only when it is smaller and at least MIN_PSNR_DB close to
// the original (PSNR over the RGBA channels, decoded by Chromium).
//   node art/palette-png.mjs public/icons/icon-512.png …   (rewrites in place)
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

export const MIN_PSNR_DB = 46;

export async function psnr(page, original, candidate) {
  return page.evaluate(
    async ([a, b]) => {
      const pixels = async (base64) => {
        const blob = await (await fetch(`data:image/png;base64,${base64}`)).blob();
        const bitmap = await createImageBitmap(blob, {
          premultiplyAlpha: "none",
          colorSpaceConversion: "none",
        });
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext("2d", { willReadFrequently: true });
        context.drawImage(bitmap, 0, 0);
        return context.getImageData(0, 0, bitmap.width, bitmap.height).data;
      };
      const [left, right] = await Promise.all([pixels(a), pixels(b)]);
      if (left.length !== right.length) return -Infinity;
      let squares = 0;
      for (let i = 0; i < left.length; ++i) squares += (left[i] - right[i]) ** 2;
      return squares === 0 ? Infinity : 10 * Math.log10((255 * 255 * left.length) / squares);
    },
    [original.toString("base64"), candidate.toString("base64")],
  );
}

function pngquant(png, colours, dither) {
  const options = [String(colours), "--speed", "1", "--strip", ...(dither ? [] : ["--nofs"]), "-"];
  return execFileSync("pngquant", options, { input: png, maxBuffer: 64 << 20 });
}

// Lossless: zopfli's slower, tighter deflate of the same pixels.
function zopflipng(png) {
  const folder = mkdtempSync(path.join(tmpdir(), "palette-png-"));
  try {
    writeFileSync(path.join(folder, "in.png"), png);
    execFileSync("zopflipng", ["-m", "-y", "in.png", "out.png"], { cwd: folder, stdio: "ignore" });
    return readFileSync(path.join(folder, "out.png"));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// page: any page of a Chromium browser (it only decodes images). Tries
// palettes of fewer colours, with and without dithering, and keeps the
// smallest file that stays MIN_PSNR_DB close to the original.
export async function toPalettePng(page, png, label = "image") {
  let best = { png, db: Infinity, form: "kept as it was" };
  for (const dither of [true, false]) {
    for (const colours of [256, 128, 64, 32, 16]) {
      const candidate = zopflipng(pngquant(png, colours, dither));
      const db = await psnr(page, png, candidate);
      if (db < MIN_PSNR_DB) break;
      if (candidate.length < best.png.length)
        best = { png: candidate, db, form: `${colours} colours${dither ? "" : ", not dithered"}` };
    }
  }
  console.log(
    `${label}: ${png.length} → ${best.png.length} B at ${best.db.toFixed(1)} dB, ${best.form}`,
  );
  return best.png;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const browser = await chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking"],
  });
  const page = await browser.newPage();
  for (const path of process.argv.slice(2)) {
    writeFileSync(path, await toPalettePng(page, readFileSync(path), path));
  }
  await browser.close();
}
