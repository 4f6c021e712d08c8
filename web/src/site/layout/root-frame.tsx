import type { ReactNode } from "react";
import { useLocation } from "react-router";
import { TooltipProvider } from "~/components/ui/tooltip";
import { DesktopUpdateChecker } from "../desktop/desktop-update-checker";
import { PageErrorBoundary } from "../fallback/page-error-boundary";
import { ServiceWorkerRegister } from "../offline/service-worker-register";
import { ThemeHotkey } from "../theme/theme-hotkey";
import { ThemeProvider } from "../theme/theme-provider";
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
          <div className="flex min-h-screen">
            <aside className="sticky top-0 hidden h-screen w-60 shrink-0 overflow-y-auto border-r md:block">
              <SidebarNav />
            </aside>
            <div className="flex min-w-0 flex-1 flex-col">
              <SiteHeader />
              <main className="flex-1 px-4 py-8 sm:px-6">
                <PageErrorBoundary resetKey={pathname}>{children}</PageErrorBoundary>
              </main>
              <SiteFooter />
            </div>
          </div>
          <ThemeHotkey />
          <Toaster />
        </TooltipProvider>
      </ThemeProvider>
      <ServiceWorkerRegister />
      <DesktopUpdateChecker />
    </>
  );
}
