import { spawn } from "node:child_process";
import { fileURLToPath } from "node:url";

/** The exported site on a free port of 127.0.0.1: its address, and how to stop it. */
export async function startSite(): Promise<{ address: string; stop: () => Promise<void> }> {
  const web = fileURLToPath(new URL("..", import.meta.url));
  const server = spawn(
    process.execPath,
    ["scripts/serve.mjs", "--root", "dist", "--host", "127.0.0.1", "--port", "0"],
    { cwd: web, stdio: ["ignore", "pipe", "inherit"] },
  );
  const exited = new Promise<void>((resolve) => server.once("exit", () => resolve()));
  const address = await new Promise<string>((resolve, reject) => {
    server.once("exit", (code) => reject(new Error(`serve.mjs exited with ${code}`)));
    server.stdout.on("data", (chunk: Buffer) => {
      const match = /http:\/\/\S+/.exec(chunk.toString());
      if (match) resolve(match[0].replace(/\/$/, ""));
    });
  });
  return {
    address,
    stop: async () => {
      if (server.exitCode === null && server.signalCode === null) server.kill();
      await exited;
    },
  };
}

// Starts the exported site on a free port of 127.0.0.1; the tests read the
// address from QUILLMERE_SITE_URL.
export default async function serveSite() {
  const site = await startSite();
  process.env.QUILLMERE_SITE_URL = site.address;
  return site.stop;
}
