// Cuts Inter down to the characters the pages can show and to weights 400–700
// (the page styles use regular to bold), writing generated/inter-text.woff2.
//
//   node scripts/subset-inter.mjs          build the font
//   node scripts/subset-inter.mjs --check  fail if the exported site holds a
//                                          character the font lacks
//
// The character set is printable ASCII and a fixed, generous range of symbols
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
const source = path.join(
  web,
  "node_modules/@fontsource-variable/inter/files/inter-latin-wght-normal.woff2",
);
const output = path.join(web, "generated/inter-text.woff2");
// Debian's interpreter, which has the fontTools package, whatever else is first
// on the path.
const PYTHON = "/usr/bin/python3";
const charsetFile = path.join(web, "generated/inter-text.charset.json");

const FIXED_RANGES = [
  [0x20, 0x7e],
  [0xa0, 0xbf],
  [0x2010, 0x2027],
  [0x202f, 0x203a],
  [0x2190, 0x2199],
  [0x2308, 0x230b],
];
const FIXED_CHARACTERS = [0xd7, 0xf7, 0x2212, 0x2248, 0x2260, 0x2264, 0x2265];

// Emoji and other marks Inter never had are left to the system's fonts.
const outsideInter = (codePoint) => codePoint >= 0x1f000;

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

function sourceCodePoints() {
  const roots = [
    [path.join(web, "src"), [".ts", ".tsx", ".css"]],
    [path.join(repo, "engine/include"), [".h"]],
    [path.join(repo, "engine/src"), [".h", ".cpp"]],
    [path.join(repo, "engine/wasm"), [".h", ".cpp"]],
  ];
  const found = new Set();
  for (const [root, extensions] of roots) {
    for (const file of files(root, extensions)) {
      if (/[._]test\.(tsx?|cpp)$/.test(file)) continue;
      for (const codePoint of nonAsciiCodePoints(readFileSync(file, "utf8"))) found.add(codePoint);
    }
  }
  return found;
}

function characterSet() {
  const set = new Set(FIXED_CHARACTERS);
  for (const [first, last] of FIXED_RANGES) for (let c = first; c <= last; c++) set.add(c);
  for (const codePoint of sourceCodePoints()) if (!outsideInter(codePoint)) set.add(codePoint);
  return [...set].sort((a, b) => a - b);
}

const hex = (codePoint) => `U+${codePoint.toString(16).toUpperCase().padStart(4, "0")}`;

function build() {
  const codePoints = characterSet();
  const work = mkdtempSync(path.join(tmpdir(), "inter-"));
  try {
    const instanced = path.join(work, "inter.ttf");
    execFileSync(PYTHON, [
      "-m",
      "fontTools.varLib.instancer",
      "--quiet",
      source,
      "wght=400:700",
      "-o",
      instanced,
    ]);
    const unicodes = path.join(work, "unicodes.txt");
    writeFileSync(unicodes, codePoints.map(hex).join("\n") + "\n");
    mkdirSync(path.dirname(output), { recursive: true });
    execFileSync(PYTHON, [
      "-m",
      "fontTools.subset",
      instanced,
      `--unicodes-file=${unicodes}`,
      // Only what the pages switch on: the tables use tabular figures.
      "--layout-features=calt,ccmp,locl,kern,mark,mkmk,tnum",
      "--flavor=woff2",
      "--no-hinting",
      "--desubroutinize",
      `--output-file=${output}`,
    ]);
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
  writeFileSync(charsetFile, JSON.stringify(codePoints) + "\n");
  console.log(`subset-inter: ${codePoints.length} characters, ${statSync(output).size} B`);
}

// The pre-rendered pages hold every tool's texts, the engine's included. The
// scripts are not read: the libraries' pattern tables (XML name ranges and the
// like) would drown the texts in characters no page shows.
function check(exportDirectory) {
  const covered = new Set(JSON.parse(readFileSync(charsetFile, "utf8")));
  const missing = new Map();
  for (const file of files(exportDirectory, [".html"])) {
    for (const codePoint of nonAsciiCodePoints(readFileSync(file, "utf8"))) {
      if (covered.has(codePoint) || outsideInter(codePoint)) continue;
      if (!missing.has(codePoint)) missing.set(codePoint, path.relative(exportDirectory, file));
    }
  }
  if (missing.size > 0) {
    for (const [codePoint, file] of missing) {
      console.error(
        `subset-inter: ${hex(codePoint)} (${String.fromCodePoint(codePoint)}) in ${file} is not in the font`,
      );
    }
    process.exit(1);
  }
}

if (process.argv[2] === "--check") check(path.resolve(web, process.argv[3] ?? "dist"));
else build();
