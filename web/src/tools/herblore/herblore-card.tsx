import type { ComponentProps, ReactNode } from "react";
import { cn } from "~/lib/cn";

interface HerbloreCardProps extends Omit<ComponentProps<"section">, "title"> {
  title?: ReactNode;
  icon?: ReactNode;
  description?: ReactNode;
  /** The card that answers the page, drawn raised in the primary colour. */
  highlighted?: boolean;
}

/** A card of the Herblore pages: an optional titled head, then its content. */
export function HerbloreCard({
  title,
  icon,
  description,
  highlighted,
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
          <h2 className="flex items-center gap-2 font-semibold">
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
