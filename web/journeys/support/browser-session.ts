import { Builder, type WebDriver } from "selenium-webdriver";
import type { BrowserLaunch } from "./browser-launch";
import { chromiumLaunch } from "./chromium-session";
import { startDriver } from "./driver-process";
import type { Engine } from "./engines";
import { webkitLaunch } from "./webkit-session";

export interface BrowserSession {
  driver: WebDriver;
  quit(): Promise<void>;
}

const LAUNCHES: Record<Engine, () => BrowserLaunch> = {
  webkit: webkitLaunch,
  chromium: chromiumLaunch,
};

// The same window in both engines: wide enough for the sidebar and the
// tools' wide tables.
const WINDOW = { width: 1280, height: 900 };

/** A new browser of `engine`, driven through a driver process of its own. */
export async function openSession(engine: Engine): Promise<BrowserSession> {
  const launch = LAUNCHES[engine]();
  const driverProcess = await startDriver(launch.driver, launch.driverArgs).catch((error) => {
    launch.cleanUp();
    throw error;
  });
  let driver: WebDriver;
  try {
    driver = await new Builder()
      // SELENIUM_REMOTE_URL and the like must not send the session elsewhere.
      .disableEnvironmentOverrides()
      .usingServer(driverProcess.url)
      .withCapabilities(launch.capabilities)
      .build();
  } catch (error) {
    await driverProcess.stop();
    launch.cleanUp();
    throw new Error(`no ${engine} session: ${String(error)}\n${driverProcess.output()}`);
  }
  await driver.manage().window().setRect(WINDOW);
  // axe-core answers through an asynchronous script, and takes its time on a busy machine.
  await driver.manage().setTimeouts({ script: 60_000 });
  return {
    driver,
    quit: async () => {
      try {
        await driver.quit();
      } finally {
        await driverProcess.stop();
        launch.cleanUp();
      }
    },
  };
}
