// @vitest-environment happy-dom
import { act, StrictMode } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { byText, cleanup, click, render } from "~/test/render";
import { ThemeProvider } from "../theme/theme-provider";
import { dismissNotification } from "../toast/notify";
import { Toaster } from "../toast/toaster";
import { DesktopUpdateChecker } from "./desktop-update-checker";
import { FakeBridge } from "./fake-bridge";

const loaded: string[] = [];
vi.mock("./updater", async (importOriginal) => {
  loaded.push("updater");
  return importOriginal();
});
vi.mock("./process", async (importOriginal) => {
  loaded.push("process");
  return importOriginal();
});

const FOUND = {
  rid: 1,
  currentVersion: "0.1.5",
  version: "0.2.0",
  date: null,
  body: null,
  rawJson: {},
};

// A host whose download sends its events, then answers with archive id 2.
function hostWith(overrides: Record<string, (args: Record<string, unknown>) => unknown> = {}) {
  const bridge: FakeBridge = new FakeBridge({
    "plugin:updater|check": () => FOUND,
    "plugin:updater|download": (args) => {
      bridge.sendOnChannel(args.onEvent, { index: 0, message: { event: "Finished" } });
      bridge.sendOnChannel(args.onEvent, { index: 1, end: true });
      return 2;
    },
    "plugin:updater|install": () => null,
    "plugin:process|restart": () => new Promise(() => {}),
    ...overrides,
  });
  bridge.install();
  return bridge;
}

function mount() {
  render(
    <StrictMode>
      <ThemeProvider>
        <Toaster />
        <DesktopUpdateChecker />
      </ThemeProvider>
    </StrictMode>,
  );
}

const toastTexts = () =>
  [...document.querySelectorAll("[data-sonner-toast] [data-title]")].map((t) => t.textContent);

// Lets pending promises, dynamic imports and the toast host's next task run.
const settle = () =>
  act(async () => {
    for (let i = 0; i < 5; i++) await new Promise((resolve) => setTimeout(resolve, 0));
  });

let warn: ReturnType<typeof vi.spyOn>;
beforeEach(() => {
  warn = vi.spyOn(console, "warn").mockImplementation(() => {});
});
afterEach(() => {
  act(() => dismissNotification());
  cleanup();
  FakeBridge.uninstall();
  vi.restoreAllMocks();
});

describe("DesktopUpdateChecker", () => {
  // First: the modules are cached once any later case loads them.
  it("does nothing on the website: no command, no module loaded", async () => {
    mount();
    await settle();
    expect(loaded).toEqual([]);
    expect(toastTexts()).toEqual([]);
    expect(warn).not.toHaveBeenCalled();
  });

  it("stays silent when the host finds no update", async () => {
    const bridge = hostWith({ "plugin:updater|check": () => null });
    mount();
    await vi.waitFor(() => expect(bridge.calls.length).toBe(1));
    await settle();
    expect(bridge.calls).toEqual([{ cmd: "plugin:updater|check", args: {} }]);
    expect(toastTexts()).toEqual([]);
    expect(warn).not.toHaveBeenCalled();
  });

  it("only warns when the download fails its signature check", async () => {
    const bridge = hostWith({
      "plugin:updater|download": () => {
        throw "The signature verification failed";
      },
    });
    mount();
    await vi.waitFor(() =>
      expect(warn).toHaveBeenCalledWith(
        "Desktop update check failed",
        "The signature verification failed",
      ),
    );
    await settle();
    expect(bridge.calls.map((call) => call.cmd)).toEqual([
      "plugin:updater|check",
      "plugin:updater|download",
    ]);
    expect(toastTexts()).toEqual([]);
  });

  it("checks once under a double effect and offers the update until acted on", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    const bridge = hostWith();
    mount();
    await vi.waitFor(() => expect(toastTexts()).toEqual(["Update 0.2.0 is ready"]));
    expect(bridge.calls.filter((call) => call.cmd === "plugin:updater|check")).toHaveLength(1);
    expect(loaded).not.toContain("process");

    await act(async () => void vi.advanceTimersByTime(60 * 60 * 1000));
    expect(toastTexts()).toEqual(["Update 0.2.0 is ready"]);

    click(byText("Restart to update", "button"));
    await vi.waitFor(() =>
      expect(bridge.calls.map((call) => call.cmd)).toContain("plugin:process|restart"),
    );
    expect(bridge.calls.find((call) => call.cmd === "plugin:updater|install")?.args).toEqual({
      updateRid: 1,
      bytesRid: 2,
    });
    expect(loaded).toContain("process");
    await vi.waitFor(() => expect(toastTexts()).toEqual(["Installing update"]));
    vi.useRealTimers();
  });

  it("turns the loading toast into the error when installing fails", async () => {
    hostWith({
      "plugin:updater|install": () => {
        throw "Failed to move the new app into place";
      },
    });
    mount();
    await vi.waitFor(() => expect(byText("Restart to update", "button")).not.toBeNull());
    click(byText("Restart to update", "button"));
    await vi.waitFor(() =>
      expect(warn).toHaveBeenCalledWith(
        "Installing the update failed",
        "Failed to move the new app into place",
      ),
    );
    await vi.waitFor(() => expect(toastTexts()).toEqual(["Installing the update failed"]));
  });

  it("says the update is installed when only the restart fails", async () => {
    hostWith({ "plugin:process|restart": () => Promise.reject("Command not allowed") });
    mount();
    await vi.waitFor(() => expect(byText("Restart to update", "button")).not.toBeNull());
    click(byText("Restart to update", "button"));
    await vi.waitFor(() =>
      expect(toastTexts()).toEqual(["Update installed; restart Quillmere to finish"]),
    );
    expect(warn).toHaveBeenCalledWith("Restarting after the update failed", "Command not allowed");
    expect(warn).not.toHaveBeenCalledWith("Installing the update failed", expect.anything());
  });
});
