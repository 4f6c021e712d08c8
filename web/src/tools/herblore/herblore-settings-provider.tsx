import type { ReactNode } from "react";

/**
 * The place of the Herblore settings store, mounted by the section layout so that
 * the settings outlive moves between the skill's tools. A pass-through until
 * the Herblore tools bring their settings.
 */
export function HerbloreSettingsProvider({ children }: { children: ReactNode }) {
  return <>{children}</>;
}
