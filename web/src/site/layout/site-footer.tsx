import { Mail } from "~/lib/icons/line-icons";
import { SITE } from "../site-config";

export function SiteFooter() {
  return (
    <footer className="border-t px-4 py-8 text-center text-sm text-muted-foreground">
      <p>
        {SITE.name} is a free, ad-free toolbox built by a fellow ironman. Found a bug or have an
        idea for a new tool? I would love to hear from you.
      </p>
      <a
        href={`mailto:${SITE.email}`}
        className="mt-2 inline-flex items-center gap-1.5 hover:text-foreground"
      >
        <Mail aria-hidden className="size-4" />
        {SITE.email}
      </a>
    </footer>
  );
}
