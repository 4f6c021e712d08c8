import type { ReactNode } from "react";
import { Switch } from "~/components/ui/switch";

interface SettingSwitchProps {
  id: string;
  icon?: ReactNode;
  label: string;
  note: ReactNode;
  checked: boolean;
  onCheckedChange(checked: boolean): void;
}

/** A switch with its label and note; the label spans the row, so a click anywhere on it toggles. */
export function SettingSwitch({
  id,
  icon,
  label,
  note,
  checked,
  onCheckedChange,
}: SettingSwitchProps) {
  return (
    <label
      htmlFor={id}
      className="flex cursor-pointer items-center justify-between gap-4 rounded-md border p-3"
    >
      <span className="space-y-1">
        <span className="flex items-center gap-2 text-sm font-medium">
          {icon}
          {label}
        </span>
        <span className="block text-xs text-muted-foreground">{note}</span>
      </span>
      <Switch id={id} checked={checked} onCheckedChange={onCheckedChange} />
    </label>
  );
}
