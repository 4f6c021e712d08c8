import type { ReactNode } from "react";

/**
 * The place of the Smithing settings store, mounted by the section layout so that
 * the settings outlive moves between the skill's tools. A pass-through until
 * the Smithing tools bring their settings.
 */
export function SmithingSettingsProvider({ children }: { children: ReactNode }) {
  return <>{children}</>;
}
