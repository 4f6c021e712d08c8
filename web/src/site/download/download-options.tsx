import { Download } from "~/lib/icons/line-icons";
import { useEffect, useState } from "react";
import { Button } from "~/components/ui/button";
import { cn } from "~/lib/cn";
import { isDesktopHost } from "../desktop/desktop-host";
import { detectPlatform, downloadUrl, PLATFORMS, type PlatformId, RELEASE } from "./platforms";

interface NavigatorWithHints extends Navigator {
  userAgentData?: { platform?: string };
}

/** The platform chooser; the detected card needs the browser, so it appears after start. */
export function DownloadOptions() {
  const [detected, setDetected] = useState<PlatformId | null>(null);
  useEffect(() => {
    // Inside the desktop app the page names the running version instead.
    if (isDesktopHost()) return;
    const nav = navigator as NavigatorWithHints;
    setDetected(
      detectPlatform({
        platformHint: nav.userAgentData?.platform,
        platform: nav.platform,
        userAgent: nav.userAgent,
        maxTouchPoints: nav.maxTouchPoints,
      }),
    );
  }, []);
  const mine = PLATFORMS.find((platform) => platform.os === detected);

  return (
    <div className="flex flex-col gap-6">
      {mine && (
        <div
          data-testid="detected-platform"
          className="flex flex-col items-start gap-3 rounded-lg border border-primary bg-accent/40 p-6"
        >
          <p className="text-sm text-muted-foreground">
            We detected <span className="font-semibold text-foreground">{mine.label}</span>
          </p>
          {RELEASE[mine.os] ? (
            <Button asChild size="lg">
              <a href={downloadUrl(mine)}>
                <Download aria-hidden />
                Download for {mine.label}
              </a>
            </Button>
          ) : (
            // Drawn muted rather than faded, so the text keeps its contrast.
            <Button
              size="lg"
              variant="outline"
              disabled
              className="border-dashed text-muted-foreground disabled:opacity-100"
            >
              Build coming soon
            </Button>
          )}
          <p className="text-xs text-muted-foreground">{mine.note}</p>
        </div>
      )}
      <div>
        <h2 className="mb-3 text-sm font-medium text-muted-foreground">
          {mine ? "Other platforms" : "Choose your platform"}
        </h2>
        <ul className="grid grid-cols-1 gap-3 sm:grid-cols-3">
          {PLATFORMS.map((platform) => (
            <li key={platform.os}>
              {RELEASE[platform.os] ? (
                <a
                  href={downloadUrl(platform)}
                  className={cn(
                    "flex h-full flex-col gap-1 rounded-lg border p-4 transition-colors hover:bg-accent",
                    platform.os === detected && "border-primary",
                  )}
                >
                  <span className="flex items-center gap-2 font-medium">
                    <Download aria-hidden className="size-4" />
                    {platform.label}
                  </span>
                  <span className="text-xs text-muted-foreground">{platform.note}</span>
                </a>
              ) : (
                <div
                  aria-disabled="true"
                  className="flex h-full flex-col gap-1 rounded-lg border border-dashed bg-muted/40 p-4"
                >
                  <span className="font-medium text-muted-foreground">{platform.label}</span>
                  <span className="text-xs text-muted-foreground">Coming soon</span>
                </div>
              )}
            </li>
          ))}
        </ul>
      </div>
    </div>
  );
}
