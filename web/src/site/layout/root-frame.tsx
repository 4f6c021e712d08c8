import { type ReactNode, useState } from "react";
import { useLocation } from "react-router";
import { TooltipProvider } from "~/components/ui/tooltip";
import type { RestorableSetting } from "~/lib/settings-file/restorable-setting";
import { DesktopUpdateChecker } from "../desktop/desktop-update-checker";
import { PageErrorBoundary } from "../fallback/page-error-boundary";
import { ServiceWorkerRegister } from "../offline/service-worker-register";
import { ThemeHotkey } from "../theme/theme-hotkey";
import { ThemeProvider } from "../theme/theme-provider";
import { StorageRefusalNotice } from "../toast/storage-refusal-notice";
import { Toaster } from "../toast/toaster";
import { YourDataDialog } from "../your-data/your-data-dialog";
import { SidebarNav } from "./sidebar-nav";
import { SiteFooter } from "./site-footer";
import { SiteHeader } from "./site-header";

interface RootFrameProps {
  children: ReactNode;
  /** The keys a settings file may set, for the "Your data" dialog; loaded only when it imports. */
  restorableSettings: () => Promise<RestorableSetting[]>;
}

/** The frame of every page: sidebar, header, the page, footer and the invisible pieces. */
export function RootFrame({ children, restorableSettings }: RootFrameProps) {
  const { pathname } = useLocation();
  // Bumped when an import, a clear or an undo replaced the stored entries:
  // the page mounts again, so every store reads them as on a fresh load.
  const [storedGeneration, setStoredGeneration] = useState(0);
  return (
    <>
      <ThemeProvider>
        <TooltipProvider delayDuration={300}>
          <a
            href="#content"
            onClick={(event) => {
              // Focus the page itself without adding "#content" to the address.
              event.preventDefault();
              document.getElementById("content")?.focus();
            }}
            className="sr-only rounded-md bg-background text-sm font-medium shadow-md ring-2 ring-ring focus:not-sr-only focus:fixed focus:top-2 focus:left-2 focus:z-50 focus:px-3 focus:py-2"
          >
            Skip to content
          </a>
          <div className="flex min-h-screen">
            <aside className="sticky top-0 hidden h-screen w-60 shrink-0 overflow-y-auto border-r md:block">
              <SidebarNav />
            </aside>
            <div className="flex min-w-0 flex-1 flex-col">
              <SiteHeader />
              <main id="content" tabIndex={-1} className="flex-1 px-4 py-8 outline-none sm:px-6">
                <PageErrorBoundary key={storedGeneration} resetKey={pathname}>
                  {children}
                </PageErrorBoundary>
              </main>
              <SiteFooter />
            </div>
          </div>
          <ThemeHotkey />
          <YourDataDialog
            restorableSettings={restorableSettings}
            onStoredDataChanged={() => setStoredGeneration((generation) => generation + 1)}
          />
          <Toaster />
          <StorageRefusalNotice />
        </TooltipProvider>
      </ThemeProvider>
      <ServiceWorkerRegister />
      <DesktopUpdateChecker />
    </>
  );
}
