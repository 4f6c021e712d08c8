import type { ReactNode } from "react";
import { Switch } from "~/components/ui/switch";
import { cn } from "~/lib/cn";

interface SwitchRowProps {
  id: string;
  icon?: ReactNode;
  title: string;
  hint: ReactNode;
  checked: boolean;
  onCheckedChange(checked: boolean): void;
  /** Greyed out and no longer clickable. */
  disabled?: boolean;
}

/** A setting that is on or off, with its hint; a click anywhere on the row toggles it. */
export function SwitchRow({
  id,
  icon,
  title,
  hint,
  checked,
  onCheckedChange,
  disabled = false,
}: SwitchRowProps) {
  return (
    <label
      htmlFor={id}
      data-disabled={disabled || undefined}
      className={cn(
        "flex items-center justify-between gap-4 rounded-md border p-3",
        disabled ? "pointer-events-none opacity-50" : "cursor-pointer",
      )}
    >
      <span className="space-y-1">
        <span className="flex items-center gap-2 text-sm font-medium">
          {icon}
          {title}
        </span>
        <span className="block text-xs text-muted-foreground">{hint}</span>
      </span>
      <Switch id={id} checked={checked} onCheckedChange={onCheckedChange} disabled={disabled} />
    </label>
  );
}
