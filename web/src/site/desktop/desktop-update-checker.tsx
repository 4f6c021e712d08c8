import { useEffect, useRef } from "react";
import { notify, notifyError, notifyLoading } from "../toast/notify";
import { desktopBridge } from "./bridge";
import type { Update } from "./updater";

async function installAndRelaunch(update: Update) {
  const loading = notifyLoading("Installing update");
  try {
    await update.install();
  } catch (error) {
    console.warn("Installing the update failed", error);
    notifyError("Installing the update failed", loading);
    return;
  }
  try {
    const { relaunch } = await import("./process");
    await relaunch();
  } catch (error) {
    // The new version is in place; only the restart is missing.
    console.warn("Restarting after the update failed", error);
    notify({
      message: "Update installed; restart Quillmere to finish",
      duration: Infinity,
      id: loading,
    });
  }
}

async function checkForUpdate() {
  try {
    const { check } = await import("./updater");
    const update = await check();
    if (update?.available !== true) return;
    await update.download();
    notify({
      message: `Update ${update.version} is ready`,
      duration: Infinity,
      action: { label: "Restart to update", onClick: () => void installAndRelaunch(update) },
    });
  } catch (error) {
    console.warn("Desktop update check failed", error);
  }
}

/** Inside the desktop app: checks once per page load and offers a found update. */
export function DesktopUpdateChecker() {
  const started = useRef(false);
  useEffect(() => {
    if (!desktopBridge() || started.current) return;
    started.current = true;
    void checkForUpdate();
  }, []);
  return null;
}
