// Times the herblore benchmark calls in the WebAssembly build inside headless
// Chromium (/usr/bin/chromium), served from 127.0.0.1; needs no packages:
//   node engine/bench/herblore_chromium_bench.mjs [path/to/quillmere-engine.mjs]
import { spawn } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const modulePath = resolve(
  process.argv[2] ?? join(here, "../../build/wasm/engine/wasm/quillmere-engine.mjs"),
);
const files = {
  "/engine.mjs": readFileSync(modulePath),
  "/cases.mjs": readFileSync(join(here, "herblore_wasm_cases.mjs")),
  "/bank.tsv": readFileSync(join(here, "bank_export_2000.tsv")),
  "/": `<!doctype html><script type="module">
import createQuillmereEngine from "/engine.mjs";
import { runHerbloreBenchmarks } from "/cases.mjs";
const bankExport = await (await fetch("/bank.tsv")).text();
runHerbloreBenchmarks(await createQuillmereEngine(), (line) => console.log("BENCH " + line), bankExport);
console.log("BENCH-DONE");
</script>`,
};
const server = createServer((request, response) => {
  const body = files[request.url];
  response.writeHead(body ? 200 : 404, {
    "content-type": request.url.endsWith(".mjs")
      ? "text/javascript"
      : request.url.endsWith(".tsv")
        ? "text/plain; charset=utf-8"
        : "text/html",
  });
  response.end(body ?? "");
});
await new Promise((done) => server.listen(0, "127.0.0.1", done));

const profile = mkdtempSync(join(tmpdir(), "quillmere-bench-"));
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
const finish = (status) => {
  process.exitCode = status;
  chromium.once("exit", () => {
    server.close();
    rmSync(profile, { recursive: true, force: true });
  });
  chromium.kill();
};
const timer = setTimeout(() => {
  console.error("no result from Chromium within 120 s");
  finish(1);
}, 120_000);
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
