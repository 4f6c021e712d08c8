import "./app.css";
import interFont from "../../generated/inter-text.woff2?url";
import monoFont from "../../generated/jetbrains-mono-text.woff2?url";
import type { ReactNode } from "react";
import { Links, type LinksFunction, Meta, Outlet, Scripts, ScrollRestoration } from "react-router";
import { ErrorView } from "~/site/fallback/error-view";
import { RootFrame } from "~/site/layout/root-frame";
import { THEME_SCRIPT } from "~/site/theme/theme";

export const links: LinksFunction = () => [
  { rel: "manifest", href: "/manifest.webmanifest" },
  { rel: "icon", href: `/favicon.ico?v=${__QUILLMERE_ICON_HASHES__.favicon}`, sizes: "48x48" },
  {
    rel: "apple-touch-icon",
    href: `/apple-icon.png?v=${__QUILLMERE_ICON_HASHES__.appleIcon}`,
    sizes: "180x180",
  },
  // The header's crest, requested before the style sheets hold up the body.
  { rel: "preload", href: "/brand/crest.svg", as: "image" },
  { rel: "preload", href: interFont, as: "font", type: "font/woff2", crossOrigin: "anonymous" },
  { rel: "preload", href: monoFont, as: "font", type: "font/woff2", crossOrigin: "anonymous" },
];

export function Layout({ children }: { children: ReactNode }) {
  return (
    // The pre-paint script sets the theme class before the page starts, which
    // the pre-rendered element cannot know.
    <html lang="en" suppressHydrationWarning>
      <head>
        <meta charSet="utf-8" />
        <meta name="viewport" content="width=device-width, initial-scale=1" />
        <Meta />
        <Links />
      </head>
      <body>
        <script dangerouslySetInnerHTML={{ __html: THEME_SCRIPT }} />
        {children}
        <ScrollRestoration />
        <Scripts />
      </body>
    </html>
  );
}

// What an import may set: each skill's store with its revive rules, which
// need the engine; loaded only when the "Your data" dialog imports.
const restorableSettings = () =>
  import("./settings-file/restorable-settings").then((module) => module.loadRestorableSettings());

export default function Root() {
  return (
    <RootFrame restorableSettings={restorableSettings}>
      <Outlet />
    </RootFrame>
  );
}

export function ErrorBoundary({ error }: { error: unknown }) {
  console.error(error);
  return <ErrorView onRetry={() => window.location.reload()} />;
}
