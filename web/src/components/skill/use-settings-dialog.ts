import { useEffect, useState } from "react";
import type { SettingsOpener } from "./opener-slot";

/**
 * Open and tab state of a skill's settings dialog. With `register`, the
 * dialog's open function sits in the skill's opener slot while it is mounted.
 */
export function useSettingsDialog(
  openingTab: string,
  register?: (opener: SettingsOpener) => () => void,
) {
  const [open, setOpen] = useState(false);
  const [tab, setTab] = useState(openingTab);

  useEffect(() => {
    if (!register) return;
    return register((requested) => {
      setTab(requested);
      setOpen(true);
    });
  }, [register]);

  return { open, onOpenChange: setOpen, tab, onTabChange: setTab };
}
