import { createHash } from "node:crypto";
import { readFileSync } from "node:fs";
import { engineWasmFile } from "./engine-alias.ts";

// Settings the build writes into the pages. Each can be changed per build
// through the environment.
const env = process.env;

export const siteSettings = {
  url: (env.QUILLMERE_SITE_URL ?? "https://quillmere.app").replace(/\/+$/, ""),
  donateUrl: env.QUILLMERE_DONATE_URL ?? "https://quillmere.app/donate",
  email: env.QUILLMERE_EMAIL ?? "hello@quillmere.app",
};

/** Which installers are published; in this build none is. */
export const releaseSettings = env.QUILLMERE_RELEASE
  ? JSON.parse(env.QUILLMERE_RELEASE)
  : { version: null, releasedAt: null, windows: false, macos: false, linux: false };

// The project's version is written once, in the top-level CMakeLists.txt,
// which the native builds read too.
function projectVersion(): string {
  const cmake = readFileSync(new URL("../CMakeLists.txt", import.meta.url), "utf8");
  const version = /^project\(quillmere VERSION (\d+\.\d+\.\d+)\b/m.exec(cmake)?.[1];
  if (!version) throw new Error("CMakeLists.txt names no project version");
  return version;
}

export const appVersion = projectVersion();

const contentHash = (file: string) =>
  createHash("sha256")
    .update(readFileSync(new URL(file, import.meta.url)))
    .digest("hex")
    .slice(0, 16);

export function buildDefines() {
  return {
    __QUILLMERE_SITE__: JSON.stringify(siteSettings),
    __QUILLMERE_VERSION__: JSON.stringify(appVersion),
    __QUILLMERE_RELEASE__: JSON.stringify(releaseSettings),
    // Read only by code that runs in Node; the pages' bundle drops it.
    __QUILLMERE_ENGINE_WASM_FILE__: JSON.stringify(engineWasmFile),
    __QUILLMERE_ICON_HASHES__: JSON.stringify({
      favicon: contentHash("./public/favicon.ico"),
      appleIcon: contentHash("./public/apple-icon.png"),
    }),
  };
}
