// The exported site served by serve.mjs on a free port of 127.0.0.1, for the
// scripts that measure pages in Chromium.
import { spawn } from "node:child_process";
import { createServer } from "node:net";

const freePort = () =>
  new Promise((resolve) => {
    const probe = createServer().listen(0, "127.0.0.1", () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });

// Resolves once the server answers; `stop` ends it.
export async function startSiteServer(site) {
  const port = await freePort();
  const server = spawn(
    process.execPath,
    [new URL("serve.mjs", import.meta.url).pathname, "--root", site, "--port", String(port)],
    { stdio: ["ignore", "pipe", "inherit"] },
  );
  await new Promise((resolve) => server.stdout.once("data", resolve));
  return { origin: `http://127.0.0.1:${port}`, stop: () => server.kill() };
}
