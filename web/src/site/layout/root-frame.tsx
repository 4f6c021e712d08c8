import type { ReactNode } from "react";
import { useLocation } from "react-router";
import { TooltipProvider } from "~/components/ui/tooltip";
import { DesktopUpdateChecker } from "../desktop/desktop-update-checker";
import { PageErrorBoundary } from "../fallback/page-error-boundary";
import { ServiceWorkerRegister } from "../offline/service-worker-register";
import { ThemeHotkey } from "../theme/theme-hotkey";
import { ThemeProvider } from "../theme/theme-provider";
import { StorageRefusalNotice } from "../toast/storage-refusal-notice";
import { Toaster } from "../toast/toaster";
import { SidebarNav } from "./sidebar-nav";
import { SiteFooter } from "./site-footer";
import { SiteHeader } from "./site-header";

/** The frame of every page: sidebar, header, the page, footer and the invisible pieces. */
export function RootFrame({ children }: { children: ReactNode }) {
  const { pathname } = useLocation();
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
                <PageErrorBoundary resetKey={pathname}>{children}</PageErrorBoundary>
              </main>
              <SiteFooter />
            </div>
          </div>
          <ThemeHotkey />
          <Toaster />
          <StorageRefusalNotice />
        </TooltipProvider>
      </ThemeProvider>
      <ServiceWorkerRegister />
      <DesktopUpdateChecker />
    </>
  );
}
