import type { ComponentProps, ReactNode, Ref } from "react";
import { cn } from "~/lib/cn";

interface HerbloreCardProps extends Omit<ComponentProps<"section">, "title"> {
  title?: ReactNode;
  icon?: ReactNode;
  description?: ReactNode;
  /** The card that answers the page, drawn raised in the primary colour. */
  highlighted?: boolean;
  /** The title's heading; it can take focus from a script (never from Tab). */
  headingRef?: Ref<HTMLHeadingElement>;
}

/** A card of the Herblore pages: an optional titled head, then its content. */
export function HerbloreCard({
  title,
  icon,
  description,
  highlighted,
  headingRef,
  className,
  children,
  ...props
}: HerbloreCardProps) {
  return (
    <section
      className={cn(
        "relative overflow-hidden rounded-xl border bg-card p-5 text-card-foreground shadow-sm",
        highlighted && "border-primary/40 bg-primary/5",
        className,
      )}
      {...props}
    >
      {title && (
        <header className="mb-4 space-y-1">
          <h2
            ref={headingRef}
            tabIndex={headingRef ? -1 : undefined}
            className="flex items-center gap-2 rounded-sm font-semibold focus-visible:ring-2 focus-visible:ring-ring focus-visible:outline-none"
          >
            {icon}
            {title}
          </h2>
          {description && <p className="text-sm text-muted-foreground">{description}</p>}
        </header>
      )}
      {children}
    </section>
  );
}
