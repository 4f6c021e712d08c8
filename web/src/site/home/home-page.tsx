import { ArrowRight } from "~/lib/icons/line-icons";
import { Link } from "react-router";
import { SECTIONS } from "~/lib/registry/sections";
import { SITE } from "../site-config";

export function HomePage() {
  return (
    <div className="mx-auto flex max-w-4xl flex-col gap-10">
      <div className="text-center">
        <h1 className="text-4xl font-bold tracking-tight">{SITE.name}</h1>
        <p className="mt-3 text-lg text-muted-foreground">{SITE.tagline}</p>
      </div>
      {SECTIONS.map((section) => (
        <section key={section.id} aria-labelledby={`section-${section.id}`}>
          <h2
            id={`section-${section.id}`}
            className="mb-4 flex items-center gap-2 text-xl font-semibold"
          >
            <section.icon aria-hidden className="size-5 text-primary" />
            {section.label}
          </h2>
          <div className="grid grid-cols-1 gap-4 sm:grid-cols-2">
            {section.tools.map((tool) => (
              <Link
                key={tool.href}
                to={tool.href}
                className="group flex flex-col gap-2 rounded-lg border bg-card p-5 text-card-foreground transition-colors hover:border-primary/60 hover:bg-accent/40"
              >
                <span className="flex items-center gap-3 font-medium">
                  <span className="flex size-8 items-center justify-center rounded-md bg-primary/15 text-primary">
                    <tool.icon aria-hidden className="size-4" />
                  </span>
                  {tool.label}
                  <ArrowRight
                    aria-hidden
                    className="ml-auto size-4 text-muted-foreground transition-transform group-hover:translate-x-0.5"
                  />
                </span>
                <span className="text-sm text-muted-foreground">{tool.description}</span>
              </Link>
            ))}
          </div>
        </section>
      ))}
    </div>
  );
}
