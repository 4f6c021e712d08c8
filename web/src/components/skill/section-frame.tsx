import type { ReactNode } from "react";

/** The centred column of a skill's pages: its header, then the page's figures. */
export function SectionFrame({ header, children }: { header: ReactNode; children: ReactNode }) {
  return (
    <div className="mx-auto w-full max-w-6xl">
      {header}
      <div data-figures="">{children}</div>
    </div>
  );
}
