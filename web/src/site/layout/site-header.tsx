import { Download, Heart } from "~/lib/icons/line-icons";
import { Link } from "react-router";
import { Button } from "~/components/ui/button";
import { CommandMenu } from "../command/command-menu";
import { SITE } from "../site-config";
import { ThemeToggle } from "../theme/theme-toggle";
import { SidebarNav } from "./sidebar-nav";

export function SiteHeader() {
  return (
    <header className="sticky top-0 z-40 flex h-14 items-center gap-2 border-b bg-background/80 px-4 backdrop-blur supports-[backdrop-filter]:bg-background/60">
      <SidebarNav mobile />
      <Link to="/" className="flex items-center gap-2 font-semibold md:hidden">
        <img src="/brand/crest.svg" width={24} height={24} alt="" />
        {SITE.name}
      </Link>
      <div className="ml-auto flex items-center gap-1.5">
        <Button asChild variant="outline" size="sm">
          <a href={SITE.donateUrl} target="_blank" rel="noopener noreferrer">
            <Heart aria-hidden />
            <span className="sr-only sm:not-sr-only">Donate</span>
          </a>
        </Button>
        <Button asChild size="sm">
          <Link to="/download">
            <Download aria-hidden />
            <span className="sr-only sm:not-sr-only">Download</span>
          </Link>
        </Button>
        <CommandMenu />
        <ThemeToggle />
      </div>
    </header>
  );
}
