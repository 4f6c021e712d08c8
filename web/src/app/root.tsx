import "./app.css";
import interFont from "../../generated/inter-text.woff2?url";
import monoFont from "../../generated/jetbrains-mono-text.woff2?url";
import type { ReactNode } from "react";
import {
  Links,
  type LinksFunction,
  Meta,
  Outlet,
  Scripts,
  ScrollRestoration,
  useMatches,
} from "react-router";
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

/**
 * What a route may put in its `handle`: an inline script for the head, run
 * before the style sheets and modules load. Given as text, so the root's
 * chunk holds none of the route's code.
 */
export interface HeadScriptHandle {
  headScript: string;
}

const isHeadScriptHandle = (handle: unknown): handle is HeadScriptHandle =>
  typeof (handle as Partial<HeadScriptHandle> | null)?.headScript === "string";

export function Layout({ children }: { children: ReactNode }) {
  const headScripts = useMatches()
    .map((match) => match.handle)
    .filter(isHeadScriptHandle)
    .map((handle) => handle.headScript);
  return (
    // The pre-paint script sets the theme class before the page starts, which
    // the pre-rendered element cannot know.
    <html lang="en" suppressHydrationWarning>
      <head>
        <meta charSet="utf-8" />
        <meta name="viewport" content="width=device-width, initial-scale=1" />
        {/* Ahead of the style sheets, which would hold them back. */}
        {headScripts.map((script) => (
          <script key={script} dangerouslySetInnerHTML={{ __html: script }} />
        ))}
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
