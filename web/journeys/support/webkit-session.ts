import { existsSync, readdirSync } from "node:fs";
import path from "node:path";
import type { BrowserLaunch } from "./browser-launch";

const DRIVER = "/usr/bin/WebKitWebDriver";

/** libwebkit2gtk-4.1-0 puts MiniBrowser under the machine's multiarch folder. */
function miniBrowser(): string {
  const found = readdirSync("/usr/lib")
    .map((folder) => path.join("/usr/lib", folder, "webkit2gtk-4.1", "MiniBrowser"))
    .find((candidate) => existsSync(candidate));
  if (!found)
    throw new Error("no MiniBrowser under /usr/lib/*/webkit2gtk-4.1: install libwebkit2gtk-4.1-0");
  return found;
}

export function webkitLaunch(): BrowserLaunch {
  if (!process.env.DISPLAY) throw new Error("WebKit needs an X display: run under xvfb-run -a");
  return {
    driver: DRIVER,
    driverArgs: (port) => [`--port=${port}`, "--host=local"],
    // An automation session is ephemeral: no storage outlives it.
    capabilities: {
      browserName: "MiniBrowser",
      "webkitgtk:browserOptions": { binary: miniBrowser(), args: ["--automation"] },
    },
    cleanUp: () => {},
  };
}
