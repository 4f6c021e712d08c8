import type { ReactNode } from "react";
import { cn } from "~/lib/cn";

/** A card of the Monster XP page: icon and title, a description, its content. */
export function MonsterCard({
  icon,
  title,
  description,
  highlighted = false,
  className,
  children,
}: {
  icon?: ReactNode;
  title: string;
  description?: string;
  highlighted?: boolean;
  className?: string;
  children: ReactNode;
}) {
  return (
    <section
      className={cn(
        "space-y-4 rounded-lg border bg-card p-4 text-card-foreground sm:p-6",
        highlighted && "border-primary/50 ring-1 ring-primary/30",
        className,
      )}
    >
      <div className="space-y-1">
        <h2 className="flex items-center gap-2 text-lg font-semibold">
          {icon}
          {title}
        </h2>
        {description && <p className="text-sm text-muted-foreground">{description}</p>}
      </div>
      {children}
    </section>
  );
}
