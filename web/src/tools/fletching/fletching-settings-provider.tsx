import type { ReactNode } from "react";

/**
 * The place of the Fletching settings store, mounted by the section layout so that
 * the settings outlive moves between the skill's tools. A pass-through until
 * the Fletching tools bring their settings.
 */
export function FletchingSettingsProvider({ children }: { children: ReactNode }) {
  return <>{children}</>;
}
