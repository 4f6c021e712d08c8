import { useEffect } from "react";
import { isDesktopHost } from "../desktop/desktop-host";

/** Registers the website's offline worker; never inside the desktop app. */
export function ServiceWorkerRegister() {
  useEffect(() => {
    if (!("serviceWorker" in navigator) || isDesktopHost()) return;
    navigator.serviceWorker.register("/sw.js", { scope: "/" }).catch(() => {});
  }, []);
  return null;
}
