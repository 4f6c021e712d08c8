import { useEffect, useState } from "react";
import { isDesktopHost } from "../desktop/desktop-host";
import { APP_VERSION, SITE } from "../site-config";
import { DownloadOptions } from "./download-options";

export function DownloadPage() {
  const [inDesktopApp, setInDesktopApp] = useState(false);
  useEffect(() => setInDesktopApp(isDesktopHost()), []);
  return (
    <div className="mx-auto flex max-w-3xl flex-col gap-8">
      <div>
        <h1 className="text-3xl font-semibold tracking-tight">Download {SITE.name}</h1>
        <p className="mt-2 text-muted-foreground">
          The desktop app runs fully offline: the same tools, in a native window. Free, no account
          needed.
        </p>
      </div>
      {inDesktopApp && (
        <p className="rounded-lg border bg-card p-4 text-card-foreground">
          You're running {SITE.name} {APP_VERSION}
        </p>
      )}
      <DownloadOptions />
      <p className="text-sm text-muted-foreground">
        The apps aren't code-signed yet, so Windows SmartScreen / macOS Gatekeeper may warn on first
        launch. Choose “More info → Run anyway” (Windows) or right-click → Open (macOS).
      </p>
    </div>
  );
}
