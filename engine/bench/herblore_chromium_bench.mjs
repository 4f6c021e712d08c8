// Times the herblore benchmark calls in the WebAssembly build inside headless
// Chromium (/usr/bin/chromium), served from 127.0.0.1; needs no packages:
//   node engine/bench/herblore_chromium_bench.mjs [path/to/quillmere-engine.mjs]
// On Linux it also reports the CPU time of the page's renderer thread per call.
import { spawn } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const modulePath = resolve(
  process.argv[2] ?? join(here, "../../build/wasm/engine/wasm/quillmere-engine.mjs"),
);
const profile = mkdtempSync(join(tmpdir(), "quillmere-bench-"));
const measuresCpu = existsSync("/proc/self/schedstat");

// CPU time in ms of the main thread of each page renderer of this profile
// (not the one of the browser's own interface, which keeps busy too).
function rendererCpuTimes() {
  const times = new Map();
  for (const pid of readdirSync("/proc").filter((entry) => /^\d+$/.test(entry))) {
    try {
      // Chromium rewrites its command line as one string with spaces.
      const flags = readFileSync(`/proc/${pid}/cmdline`, "utf8").split(/[\0 ]/);
      if (!flags.includes("--type=renderer") || flags.includes("--top-chrome-webui")) continue;
      if (!flags.includes(`--user-data-dir=${profile}`)) continue;
      times.set(pid, Number(readFileSync(`/proc/${pid}/schedstat`, "utf8").split(" ")[0]) / 1e6);
    } catch {
      // the process ended meanwhile
    }
  }
  return times;
}

// The page spins between /cpu/start and /cpu/pick; of the renderers that
// existed at the start, the one that gained the most CPU time is running it.
let before = new Map();
let renderer = null;
const cpuRoutes = {
  "/cpu/start": () => {
    before = rendererCpuTimes();
    return "";
  },
  "/cpu/pick": () => {
    let most = -1;
    for (const [pid, time] of rendererCpuTimes()) {
      const gain = time - (before.get(pid) ?? Infinity);
      if (gain > most) [renderer, most] = [pid, gain];
    }
    return "";
  },
  "/cpu": () => String(rendererCpuTimes().get(renderer) ?? NaN),
};

const files = {
  "/engine.mjs": readFileSync(modulePath),
  // The module fetches its WebAssembly from beside itself.
  "/quillmere-engine.wasm": readFileSync(modulePath.replace(/\.mjs$/, ".wasm")),
  "/cases.mjs": readFileSync(join(here, "herblore_wasm_cases.mjs")),
  "/bank.tsv": readFileSync(join(here, "bank_export_2000.tsv")),
  "/": `<!doctype html><script type="module">
import createQuillmereEngine from "/engine.mjs";
import { runHerbloreBenchmarks } from "/cases.mjs";
const bankExport = await (await fetch("/bank.tsv")).text();
let cpuTime;
if (${measuresCpu}) {
  await fetch("/cpu/start");
  for (const until = performance.now() + 300; performance.now() < until; );
  await fetch("/cpu/pick");
  cpuTime = async () => Number(await (await fetch("/cpu")).text());
}
await runHerbloreBenchmarks(await createQuillmereEngine(), (line) => console.log("BENCH " + line), bankExport, cpuTime);
console.log("BENCH-DONE");
</script>`,
};
const server = createServer((request, response) => {
  const route = cpuRoutes[request.url];
  const body = route ? route() : files[request.url];
  response.writeHead(body !== undefined ? 200 : 404, {
    "content-type": request.url.endsWith(".mjs")
      ? "text/javascript"
      : request.url.endsWith(".wasm")
        ? "application/wasm"
        : request.url.endsWith(".tsv") || route
        ? "text/plain; charset=utf-8"
        : "text/html",
  });
  response.end(body ?? "");
});
await new Promise((done) => server.listen(0, "127.0.0.1", done));

const chromium = spawn("/usr/bin/chromium", [
  "--headless",
  "--no-sandbox",
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--enable-logging=stderr",
  "--v=0",
  `--user-data-dir=${profile}`,
  `http://127.0.0.1:${server.address().port}/`,
]);
chromium.once("exit", () => {
  server.close();
  rmSync(profile, { recursive: true, force: true });
});
const finish = (status) => {
  process.exitCode = status;
  chromium.kill();
  // A browser that ignores the request must not outlive the run.
  setTimeout(() => chromium.kill("SIGKILL"), 5000).unref();
};
for (const signal of ["SIGINT", "SIGTERM"]) process.once(signal, () => finish(1));
const timer = setTimeout(() => {
  console.error("no result from Chromium within 300 s");
  finish(1);
}, 300_000);
let pending = "";
chromium.stderr.on("data", (chunk) => {
  pending += chunk;
  const lines = pending.split("\n");
  pending = lines.pop();
  for (const line of lines) {
    const message = /"BENCH(-DONE| .*)"/.exec(line);
    if (!message) continue;
    if (message[1] === "-DONE") {
      clearTimeout(timer);
      finish(0);
    } else {
      console.log(message[1].slice(1));
    }
  }
});
