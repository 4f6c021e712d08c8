// Cuts the pages' two fonts down to what they show, writing generated/*.woff2:
//  - Inter, the text face: the characters the pages can show, weights 400–700
//    (the page styles use regular to bold);
//  - JetBrains Mono, the monospaced face of the bank export box and its
//    format line: printable ASCII and the characters of the sources that set
//    monospaced text, at weight 400, the only one they use. A character a
//    player pastes beyond that falls back, glyph by glyph, to the system's
//    monospaced font.
//
//   node scripts/subset-fonts.mjs          build the fonts
//   node scripts/subset-fonts.mjs --check  fail if the exported site holds a
//                                          character its font lacks
//
// Inter's set is printable ASCII and a fixed, generous range of symbols
// (Latin-1's signs, dashes, curly quotes, ellipsis, arrows, comparison signs),
// joined with every non-ASCII character written in the pages' and the engine's
// sources, escapes included, so a new text brings its characters with it.
// Accented letters are left out: no text has one, and they would cost a tenth
// of the font. The check after export catches whatever the sources do not
// show, so nothing falls back to another font unnoticed.
import { execFileSync } from "node:child_process";
import {
  mkdirSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  rmSync,
  statSync,
  writeFileSync,
} from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const repo = path.resolve(web, "..");
// Debian's interpreter, which has the fontTools package, whatever else is first
// on the path.
const PYTHON = "/usr/bin/python3";

const ASCII = [[0x20, 0x7e]];
const INTER_RANGES = [
  ...ASCII,
  [0xa0, 0xbf],
  [0x2010, 0x2027],
  [0x202f, 0x203a],
  [0x2190, 0x2199],
  [0x2308, 0x230b],
];
const INTER_CHARACTERS = [0xd7, 0xf7, 0x2212, 0x2248, 0x2260, 0x2264, 0x2265];

// Emoji and other marks neither face ever had are left to the system's fonts.
const outsideFonts = (codePoint) => codePoint >= 0x1f000;

function* files(directory, extensions) {
  for (const name of readdirSync(directory)) {
    const entry = path.join(directory, name);
    if (name === "node_modules" || name.startsWith(".")) continue;
    if (statSync(entry).isDirectory()) yield* files(entry, extensions);
    else if (extensions.some((extension) => name.endsWith(extension))) yield entry;
  }
}

function nonAsciiCodePoints(text) {
  const found = new Set();
  for (const character of text) {
    const codePoint = character.codePointAt(0);
    if (codePoint > 0x7e) found.add(codePoint);
  }
  // \u00d7, \u{1f389} and C++'s \U0001f389: the sources write some texts escaped.
  for (const match of text.matchAll(
    /\\u\{([0-9a-fA-F]+)\}|\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})/g,
  )) {
    const codePoint = Number.parseInt(match[1] ?? match[2] ?? match[3], 16);
    if (codePoint > 0x7e) found.add(codePoint);
  }
  return found;
}

const isTest = (file) => /[._]test\.(tsx?|cpp)$/.test(file);

function sourceCodePoints(roots, wanted = () => true) {
  const found = new Set();
  for (const [root, extensions] of roots) {
    for (const file of files(root, extensions)) {
      if (isTest(file)) continue;
      const text = readFileSync(file, "utf8");
      if (!wanted(text)) continue;
      for (const codePoint of nonAsciiCodePoints(text)) found.add(codePoint);
    }
  }
  return found;
}

function characterSet(ranges, characters, sourceCharacters) {
  const set = new Set(characters);
  for (const [first, last] of ranges) for (let c = first; c <= last; c++) set.add(c);
  for (const codePoint of sourceCharacters) if (!outsideFonts(codePoint)) set.add(codePoint);
  return [...set].sort((a, b) => a - b);
}

// Monospaced text on the exported pages: the elements the styles set in the
// monospaced face (code and the like, or the font-mono class), their text and
// their placeholders.
function monospacedTexts(html) {
  const texts = [];
  const element =
    /<(code|kbd|pre|samp|textarea|[a-z]+(?=[^>]*\bfont-mono\b))\b([^>]*)>([\s\S]*?)<\/\1>/g;
  for (const [, , attributes, inner] of html.matchAll(element)) {
    texts.push(inner.replace(/<[^>]*>/g, ""));
    const placeholder = /\bplaceholder="([^"]*)"/.exec(attributes);
    if (placeholder) texts.push(placeholder[1]);
  }
  return texts.join("\n");
}

const FONTS = [
  {
    name: "inter-text",
    source: "@fontsource-variable/inter/files/inter-latin-wght-normal.woff2",
    weights: "wght=400:700",
    // Only what the pages switch on: the tables use tabular figures.
    features: "calt,ccmp,locl,kern,mark,mkmk,tnum",
    characters: () =>
      characterSet(
        INTER_RANGES,
        INTER_CHARACTERS,
        sourceCodePoints([
          [path.join(web, "src"), [".ts", ".tsx", ".css"]],
          [path.join(repo, "engine/include"), [".h"]],
          [path.join(repo, "engine/src"), [".h", ".cpp"]],
          [path.join(repo, "engine/wasm"), [".h", ".cpp"]],
        ]),
      ),
    // The pre-rendered pages hold every tool's texts, the engine's included.
    // The scripts are not read: the libraries' pattern tables (XML name
    // ranges and the like) would drown the texts in characters no page shows.
    shownText: (html) => html,
  },
  {
    name: "jetbrains-mono-text",
    source: "@fontsource-variable/jetbrains-mono/files/jetbrains-mono-latin-wght-normal.woff2",
    weights: "wght=400",
    // Without its programming ligatures ("->" as an arrow and the like): a
    // bank export is data, and they were two thirds of the file.
    features: "ccmp,locl,kern,mark,mkmk",
    characters: () =>
      characterSet(
        ASCII,
        [],
        sourceCodePoints([[path.join(web, "src"), [".tsx"]]], (text) => text.includes("font-mono")),
      ),
    shownText: monospacedTexts,
  },
];

const hex = (codePoint) => `U+${codePoint.toString(16).toUpperCase().padStart(4, "0")}`;
const output = (font) => path.join(web, `generated/${font.name}.woff2`);
const charsetFile = (font) => path.join(web, `generated/${font.name}.charset.json`);

function build(font) {
  const codePoints = font.characters();
  const work = mkdtempSync(path.join(tmpdir(), `${font.name}-`));
  try {
    const instanced = path.join(work, "instanced.ttf");
    execFileSync(PYTHON, [
      "-m",
      "fontTools.varLib.instancer",
      "--quiet",
      // The source's own timestamp, not the time of the build: the same
      // sources give the same font file, so its hashed name and everything
      // naming it stay put from one build to the next.
      "--no-recalc-timestamp",
      path.join(web, "node_modules", font.source),
      font.weights,
      "-o",
      instanced,
    ]);
    const unicodes = path.join(work, "unicodes.txt");
    writeFileSync(unicodes, codePoints.map(hex).join("\n") + "\n");
    mkdirSync(path.dirname(output(font)), { recursive: true });
    execFileSync(PYTHON, [
      "-m",
      "fontTools.subset",
      instanced,
      `--unicodes-file=${unicodes}`,
      `--layout-features=${font.features}`,
      "--flavor=woff2",
      "--no-hinting",
      "--desubroutinize",
      `--output-file=${output(font)}`,
    ]);
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
  writeFileSync(charsetFile(font), JSON.stringify(codePoints) + "\n");
  console.log(
    `subset-fonts: ${font.name}, ${codePoints.length} characters, ${statSync(output(font)).size} B`,
  );
}

function check(font, exportDirectory) {
  const covered = new Set(JSON.parse(readFileSync(charsetFile(font), "utf8")));
  const missing = new Map();
  for (const file of files(exportDirectory, [".html"])) {
    const text = font.shownText(readFileSync(file, "utf8"));
    for (const codePoint of nonAsciiCodePoints(text)) {
      if (covered.has(codePoint) || outsideFonts(codePoint)) continue;
      if (!missing.has(codePoint)) missing.set(codePoint, path.relative(exportDirectory, file));
    }
  }
  for (const [codePoint, file] of missing) {
    console.error(
      `subset-fonts: ${hex(codePoint)} (${String.fromCodePoint(codePoint)}) in ${file} is not in ${font.name}`,
    );
  }
  return missing.size === 0;
}

if (process.argv[2] === "--check") {
  const exportDirectory = path.resolve(web, process.argv[3] ?? "dist");
  if (!FONTS.map((font) => check(font, exportDirectory)).every(Boolean)) process.exit(1);
} else {
  for (const font of FONTS) build(font);
}
