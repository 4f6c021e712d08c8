// Runs the measurements of scripts/bench on what it built and prints one
// table. Every figure is a median and carries the one-minute load average
// read when it was taken: on a shared machine the load moves the times more
// than most changes do.
//   node scripts/lib/bench-table.mjs [--only=site,startup,host,native,chromium] [--site=folder]
//                                    [--cores=N]
// --cores=N runs every measured program on the machine's first N cores, so a
// larger machine can stand in for the two-core one the goals were set on.
import { execFileSync } from "node:child_process";
import { readFileSync, readdirSync, statSync } from "node:fs";
import { cpus, loadavg } from "node:os";
import { dirname, join, relative, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { brotliCompressSync, constants } from "node:zlib";
import { readSkillDescriptions } from "../../web/src/lib/registry/read-skill-descriptions.mjs";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const native = join(root, "build/native");
const SECTIONS = ["site", "startup", "host", "native", "chromium"];
const only = process.argv
  .find((arg) => arg.startsWith("--only="))
  ?.slice(7)
  .split(",");
const wanted = new Set(only ?? SECTIONS);
const site = resolve(
  process.argv.find((arg) => arg.startsWith("--site="))?.slice(7) ??
    join(root, "web/dist"),
);

const cores = process.argv
  .find((arg) => arg.startsWith("--cores="))
  ?.slice(8);

const rows = [];
const load = () => loadavg()[0].toFixed(1);
const add = (what, figure, goal, runs) =>
  rows.push({ what, figure, goal, load: load(), runs });

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2
    ? sorted[middle]
    : (sorted[middle - 1] + sorted[middle]) / 2;
}

function run(program, args = [], options = {}) {
  if (cores) {
    args = ["-c", `0-${Number(cores) - 1}`, program, ...args];
    program = "taskset";
  }
  return execFileSync(program, args, {
    encoding: "utf8",
    maxBuffer: 64 << 20,
    stdio: ["ignore", "pipe", "inherit"],
    ...options,
  });
}

function filesUnder(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? filesUnder(path) : [path];
  });
}

function measureSite() {
  const sizes = filesUnder(site).map((path) => {
    const bytes = readFileSync(path);
    const compressed = brotliCompressSync(bytes, {
      params: {
        [constants.BROTLI_PARAM_QUALITY]: 11,
        [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
      },
    });
    return { path: relative(site, path), bytes: compressed.length };
  });
  const total = sizes.reduce((sum, file) => sum + file.bytes, 0);
  add(
    "Site, every file Brotli-11, summed",
    `${total.toLocaleString("en-US")} B`,
    "≤ 400,000 B",
    `${sizes.length} files`,
  );
  const largest = sizes.sort((a, b) => b.bytes - a.bytes).slice(0, 5);
  for (const file of largest)
    add(`  ${file.path}`, `${file.bytes.toLocaleString("en-US")} B`, "", "");
}

// Five starts of a program under its own display: the medians of its first
// paint, the page's first contentful paint and the memory of its process tree.
function startFigures(program) {
  const paints = [];
  const contentful = [];
  const pss = [];
  for (let i = 0; i < 5; ++i) {
    const output = run("xvfb-run", ["-a", join(native, program)]);
    paints.push(Number(/start to first paint: ([\d.]+) ms/.exec(output)[1]));
    contentful.push(
      Number(/first contentful paint (\d+)/.exec(output)?.[1] ?? NaN),
    );
    pss.push(Number(/PSS of \d+ processes: ([\d.]+) MiB/.exec(output)[1]));
  }
  return { paints, contentful, pss };
}

// A row of the median of the runs, beside the runs themselves.
const addMedian = (what, values, unit, digits, goal = "") =>
  add(
    what,
    `${median(values).toFixed(digits)} ${unit}`,
    goal,
    values.join(", "),
  );

function measureStartup() {
  const app = startFigures("host/bench/quillmere_host_startup");
  addMedian(
    "Desktop start to first painted page (Xvfb)",
    app.paints,
    "ms",
    0,
    "≤ 600 ms",
  );
  addMedian(
    "  the same to the page's first contentful paint (its own clock)",
    app.contentful,
    "ms",
    0,
  );
  addMedian(
    "PSS of the app's process tree, home page open",
    app.pss,
    "MiB",
    1,
    "≤ 230 MiB",
  );
  // The floor under both figures on this machine: WebKitGTK alone.
  const bare = startFigures("host/bench/quillmere_bare_web_view");
  addMedian(
    "  a bare web view with a one-line page: start to first paint",
    bare.paints,
    "ms",
    0,
  );
  addMedian("  the same: PSS of its process tree", bare.pss, "MiB", 1);
}

function measureHost() {
  const answers = [];
  let key = "";
  for (let i = 0; i < 3; ++i) {
    const output = run(join(native, "host/bench/quillmere_host_bench"));
    const match = /^largest (\S+)\s+\d+ bytes\s+median\s+([\d.]+) us/m.exec(
      output,
    );
    key = match[1];
    answers.push(Number(match[2]) / 1000);
  }
  add(
    `Host answer, largest asset ${key}, p50`,
    `${median(answers).toFixed(2)} ms`,
    "≤ 0.5 ms",
    `3 × 2,000 requests`,
  );
}

const NANOSECONDS_PER = { ns: 1, us: 1e3, ms: 1e6, s: 1e9 };

function shownNanoseconds(nanoseconds) {
  if (nanoseconds < 1e3) return `${nanoseconds.toPrecision(3)} ns`;
  if (nanoseconds < 1e6) return `${(nanoseconds / 1e3).toPrecision(3)} µs`;
  return `${(nanoseconds / 1e6).toPrecision(3)} ms`;
}

function measureNative() {
  for (const program of [
    "engine/bench/quillmere_engine_bench",
    "updater/bench/quillmere_updater_bench",
  ]) {
    const report = JSON.parse(
      run(join(native, program), [
        "--benchmark_repetitions=5",
        "--benchmark_report_aggregates_only=true",
        "--benchmark_format=json",
      ]),
    );
    for (const entry of report.benchmarks.filter(
      (b) => b.aggregate_name === "median",
    )) {
      const nanoseconds = entry.cpu_time * NANOSECONDS_PER[entry.time_unit];
      add(
        `Native ${entry.run_name}`,
        `${shownNanoseconds(nanoseconds)} CPU`,
        "",
        "5 runs",
      );
    }
  }
}

const CHROMIUM_GOALS = { "compute, 2,000-line export": "≤ 0.6 ms" };
// The tool issues' goals for one settings change, as each skill description's
// `firstCall` states them.
const PLAN_GOALS = Object.fromEntries(
  readSkillDescriptions()
    .flatMap((skill) => skill.tools.map((tool) => tool.firstCall))
    .filter((call) => call.goal)
    .map((call) => [call.call, call.goal]),
);

function measureChromium() {
  const herblore = run("node", [
    join(root, "engine/bench/herblore_chromium_bench.mjs"),
  ]);
  for (const line of herblore.split("\n")) {
    const match =
      /^(.+?)\s{2,}(\S+ \S+) wall\s+(?:(\S+ \S+) CPU)?\s+\((.+)\)$/.exec(
        line.trim(),
      );
    if (!match) continue;
    const [, name, wall, cpu, runs] = match;
    add(
      `Chromium ${name}`,
      cpu ? `${wall} / ${cpu} CPU` : wall,
      CHROMIUM_GOALS[name] ?? "",
      `median of ${runs}`,
    );
  }
  const woodcutting = {};
  for (let i = 0; i < 3; ++i) {
    const output = run("node", ["scripts/woodcutting-chromium-bench.mjs"], {
      cwd: join(root, "web"),
    });
    for (const [, name, micros] of output.matchAll(
      /^(.+?): median (\d+) µs, best \d+ µs per call/gm,
    )) {
      (woodcutting[name] ??= []).push(Number(micros));
    }
  }
  for (const [name, micros] of Object.entries(woodcutting)) {
    add(
      `Chromium ${name}`,
      `${median(micros)} µs`,
      PLAN_GOALS[name.split(",")[0]] ?? "",
      "3 runs of 10 rounds of 100 changes",
    );
  }
  const fresh = 5;
  const firstCalls = run(
    "node",
    ["scripts/first-call-chromium-bench.mjs", String(fresh), site],
    {
      cwd: join(root, "web"),
    },
  );
  for (const [, name, moment, ms, runs] of firstCalls.matchAll(
    /^(\S+), (cold|.+ after load): ([\d.]+) ms \((.+)\)$/gm,
  )) {
    add(
      `Chromium first ${name}, ${moment}`,
      `${ms} ms`,
      moment === "cold" ? "" : "≤ 5 ms",
      `${fresh} fresh pages: ${runs}`,
    );
  }
  const firstFigures = run(
    "node",
    ["scripts/first-figures-chromium-bench.mjs", String(fresh), site],
    { cwd: join(root, "web") },
  );
  for (const [, page, rate, ms, runs] of firstFigures.matchAll(
    /^(.+?), (\d+)× CPU: (\d+) ms \((.+)\)$/gm,
  )) {
    add(
      `returning player: first frame showing their own figures, ${page}, ${rate}× CPU`,
      `${ms} ms after navigation start`,
      "no frame with other figures",
      `${fresh} fresh pages: ${runs}`,
    );
  }
}

const MEASURES = {
  site: measureSite,
  startup: measureStartup,
  host: measureHost,
  native: measureNative,
  chromium: measureChromium,
};
for (const section of SECTIONS) if (wanted.has(section)) MEASURES[section]();

const header = {
  what: "What",
  figure: "Median",
  goal: "Goal",
  load: "Load",
  runs: "Runs",
};
const columns = Object.keys(header);
const widths = columns.map((column) =>
  Math.max(...[header, ...rows].map((row) => row[column].length)),
);
const format = (row) =>
  columns
    .map((column, i) => row[column].padEnd(widths[i]))
    .join("  ")
    .trimEnd();
const machine = cpus();
console.log(
  `Machine: ${machine.length} cores (${machine[0]?.model ?? "unknown"})` +
    (cores ? `, measured on ${cores} of them` : ""),
);
console.log(format(header));
console.log(widths.map((width) => "-".repeat(width)).join("  "));
for (const row of rows) console.log(format(row));
