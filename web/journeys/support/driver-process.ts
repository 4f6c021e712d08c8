import { spawn, type ChildProcess } from "node:child_process";
import { freePort } from "./free-port";

export interface DriverProcess {
  /** The driver's address, for Selenium's usingServer. */
  url: string;
  /** What the driver and the browser it started printed, for failure messages. */
  output(): string;
  stop(): Promise<void>;
}

const READY_TIMEOUT_MS = 15_000;
const KEPT_OUTPUT_CHARS = 4_000;

/**
 * Starts a WebDriver server from an explicit path on a free port of
 * 127.0.0.1 and waits until it answers /status. Starting it ourselves is
 * what keeps Selenium Manager, which would download a driver, out of the run.
 */
export async function startDriver(
  binary: string,
  args: (port: number) => string[],
): Promise<DriverProcess> {
  // The port is free when asked but could be taken before the driver binds
  // it; a driver that exits at once gets another.
  let lastError: unknown;
  for (let attempt = 0; attempt < 3; attempt++) {
    const port = await freePort();
    const child = spawn(binary, args(port), { stdio: ["ignore", "pipe", "pipe"] });
    let output = "";
    const keep = (chunk: Buffer) => {
      output = (output + chunk.toString()).slice(-KEPT_OUTPUT_CHARS);
    };
    child.stdout!.on("data", keep);
    child.stderr!.on("data", keep);
    const exited = new Promise<void>((resolve) => child.once("exit", () => resolve()));
    const url = `http://127.0.0.1:${port}`;
    try {
      await waitUntilReady(url, child, () => output);
      return { url, output: () => output, stop: () => stop(child, exited) };
    } catch (error) {
      lastError = error;
      await stop(child, exited);
    }
  }
  throw lastError;
}

async function waitUntilReady(url: string, child: ChildProcess, output: () => string) {
  const deadline = Date.now() + READY_TIMEOUT_MS;
  while (Date.now() < deadline) {
    if (child.exitCode !== null || child.signalCode !== null)
      throw new Error(`${child.spawnfile} exited before it answered:\n${output()}`);
    try {
      const status = (await (await fetch(`${url}/status`)).json()) as {
        value?: { ready?: boolean };
      };
      if (status.value?.ready) return;
    } catch {
      // Not listening yet.
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error(`${child.spawnfile} did not answer at ${url} within ${READY_TIMEOUT_MS} ms`);
}

async function stop(child: ChildProcess, exited: Promise<void>) {
  if (child.exitCode === null && child.signalCode === null) child.kill();
  await exited;
}
