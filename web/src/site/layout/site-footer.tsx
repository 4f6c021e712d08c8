import { Database, Mail } from "~/lib/icons/line-icons";
import { SITE } from "../site-config";
import { openYourData } from "../your-data/your-data-opener";

export function SiteFooter() {
  return (
    <footer className="border-t px-4 py-8 text-center text-sm text-muted-foreground">
      <p>
        {SITE.name} is a free, ad-free toolbox built by a fellow ironman. Found a bug or have an
        idea for a new tool? I would love to hear from you.
      </p>
      <div className="mt-2 flex flex-wrap items-center justify-center gap-x-4 gap-y-2">
        <a
          href={`mailto:${SITE.email}`}
          className="inline-flex items-center gap-1.5 hover:text-foreground"
        >
          <Mail aria-hidden className="size-4" />
          {SITE.email}
        </a>
        <button
          type="button"
          onClick={openYourData}
          className="inline-flex items-center gap-1.5 rounded-sm hover:text-foreground focus-visible:ring-2 focus-visible:ring-ring focus-visible:outline-none"
        >
          <Database aria-hidden className="size-4" />
          Your data
        </button>
      </div>
    </footer>
  );
}
