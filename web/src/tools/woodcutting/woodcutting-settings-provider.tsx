import type { ReactNode } from "react";

/**
 * The place of the Woodcutting settings store, mounted by the section layout so that
 * the settings outlive moves between the skill's tools. A pass-through until
 * the Woodcutting tools bring their settings.
 */
export function WoodcuttingSettingsProvider({ children }: { children: ReactNode }) {
  return <>{children}</>;
}
