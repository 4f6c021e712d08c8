import { Link } from "react-router";
import { cn } from "~/lib/cn";
import { useCurrentPath } from "~/lib/registry/current-path";
import { SECTIONS } from "~/lib/registry/sections";
import { SITE } from "../site-config";

/** The brand and every tool link; `onNavigate` runs when any link is chosen. */
export function NavPanel({ onNavigate }: { onNavigate?: () => void }) {
  const path = useCurrentPath();
  return (
    <nav aria-label="Tools" className="flex flex-col gap-6 p-4">
      <Link
        to="/"
        onClick={onNavigate}
        className="flex items-center gap-2 px-2 text-lg font-semibold"
      >
        <img src="/brand/crest.svg" width={36} height={36} alt="" loading="lazy" />
        {SITE.name}
      </Link>
      {SECTIONS.map((section) => (
        <div key={section.id} className="flex flex-col gap-1">
          <h2 className="flex items-center gap-2 px-2 text-xs font-semibold tracking-wide text-muted-foreground uppercase">
            <section.icon aria-hidden className="size-3.5" />
            {section.label}
          </h2>
          <ul className="flex flex-col gap-0.5">
            {section.tools.map((tool) => {
              const active = tool.href === path;
              return (
                <li key={tool.href}>
                  <Link
                    to={tool.href}
                    onClick={onNavigate}
                    aria-current={active ? "page" : undefined}
                    className={cn(
                      "flex items-center gap-2 rounded-md px-2 py-1.5 text-sm transition-colors hover:bg-accent hover:text-accent-foreground",
                      active && "bg-accent font-medium text-accent-foreground",
                    )}
                  >
                    <tool.icon aria-hidden className="size-4" />
                    {tool.label}
                  </Link>
                </li>
              );
            })}
          </ul>
        </div>
      ))}
    </nav>
  );
}
