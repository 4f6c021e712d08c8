import { readFileSync } from "node:fs";

const BODY = readFileSync(new URL("./service-worker.js", import.meta.url), "utf8");

/** "/sw.js": the worker with its cache name and precache list written in. */
export function serviceWorkerFile(fingerprint: string, precache: readonly string[]): string {
  return (
    `const CACHE_NAME = ${JSON.stringify(`quillmere-${fingerprint}`)};\n` +
    `const PRECACHE = ${JSON.stringify(precache)};\n\n${BODY}`
  );
}
