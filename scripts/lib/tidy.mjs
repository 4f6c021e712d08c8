// Runs clang-tidy (the checks in .clang-tidy) over the project's own sources
// in a build tree's compile database, and only over those whose check could
// have a different outcome since it last passed: a source is checked again
// when it, a project header it includes (as the tree's last build recorded
// them), its compile command, .clang-tidy or clang-tidy itself changed.
//   node scripts/lib/tidy.mjs <build tree> <parallel jobs>
import { execFileSync, spawn } from "node:child_process";
import { createHash } from "node:crypto";
import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const [tree, jobsArgument] = process.argv.slice(2);
const jobs = Math.max(1, Number(jobsArgument) || 1);
const passed = join(tree, "tidy-passed");
mkdirSync(passed, { recursive: true });

const ownSource = (path) =>
  path.startsWith(`${root}/`) && !path.startsWith(`${root}/build/`);
const entries = JSON.parse(
  readFileSync(join(tree, "compile_commands.json"), "utf8"),
).filter((entry) => ownSource(entry.file));
if (entries.length === 0) {
  console.error(
    `tidy: no sources of the project in ${tree}/compile_commands.json`,
  );
  process.exit(1);
}

// "object: #deps N, ... (VALID)" followed by one indented path per line.
const dependencies = new Map();
let current = null;
const deps = execFileSync("ninja", ["-C", tree, "-t", "deps"], {
  encoding: "utf8",
  maxBuffer: 256 << 20,
});
for (const line of deps.split("\n")) {
  if (line.startsWith("    ")) current?.push(line.trim());
  else if (line.includes(": #deps ")) {
    current = line.endsWith("(VALID)") ? [] : null;
    if (current)
      dependencies.set(line.slice(0, line.indexOf(": #deps ")), current);
  }
}

const base = createHash("sha256")
  .update(execFileSync("clang-tidy", ["--version"], { encoding: "utf8" }))
  .update(readFileSync(join(root, ".clang-tidy")));
const contentOf = (path) => (existsSync(path) ? readFileSync(path) : "missing");

function keyOf(entry) {
  const object = /\s-o\s+(\S+)/.exec(entry.command)?.[1];
  const recorded = object && dependencies.get(object);
  // Not built in this tree: nothing records its headers, so it is checked.
  if (!recorded) return null;
  const hash = base.copy().update(entry.command).update(contentOf(entry.file));
  for (const path of recorded.filter(ownSource).sort())
    hash.update(path).update(contentOf(path));
  return hash.digest("hex");
}

const pending = entries
  .map((entry) => ({ entry, key: keyOf(entry) }))
  .filter(({ key }) => !key || !existsSync(join(passed, key)));

function check({ entry, key }) {
  return new Promise((done) => {
    const child = spawn("clang-tidy", ["-p", tree, "--quiet", entry.file], {
      stdio: ["ignore", "pipe", "pipe"],
    });
    let output = "";
    child.stdout.on("data", (chunk) => (output += chunk));
    // Its stderr only counts the warnings it suppressed.
    child.stderr.resume();
    child.on("close", (status) => {
      if (status === 0 && key) writeFileSync(join(passed, key), "");
      done({ file: entry.file, status, output });
    });
  });
}

const failures = [];
let next = 0;
await Promise.all(
  Array.from({ length: Math.min(jobs, pending.length) }, async () => {
    while (next < pending.length) {
      const result = await check(pending[next++]);
      if (result.status !== 0) failures.push(result);
    }
  }),
);
for (const { file, output } of failures)
  process.stdout.write(output || `tidy: clang-tidy failed on ${file}\n`);
console.log(
  `tidy: ${pending.length} of ${entries.length} sources checked, ` +
    `${failures.length} with findings`,
);
process.exit(failures.length ? 1 : 0);
