import type { ReactNode } from "react";
import { useCurrentPath } from "~/lib/registry/current-path";
import { findSection, findTool } from "~/lib/registry/sections";
import { ownFiguresPendingScript } from "~/lib/storage/own-figures-pending";

/** The centred column of a skill's pages: its header, then the page's figures. */
export function SectionFrame({ header, children }: { header: ReactNode; children: ReactNode }) {
  const path = useCurrentPath();
  // Only a tool page has a store to take the placeholder away again.
  const keyPrefixes = findTool(path) ? findSection(path)?.storage.keyPrefixes : undefined;
  return (
    <div className="mx-auto w-full max-w-6xl">
      {header}
      {/* The script may mark the area busy before it hydrates. */}
      <div data-figures="" suppressHydrationWarning>
        {keyPrefixes && (
          <script dangerouslySetInnerHTML={{ __html: ownFiguresPendingScript(keyPrefixes) }} />
        )}
        {children}
      </div>
    </div>
  );
}
