import { useCallback, useEffect, useRef, useState } from "react";
import type { SettingsOpener } from "./opener-slot";

/**
 * Open and tab state of a skill's settings dialog. With `register`, the
 * dialog's open function sits in the skill's opener slot while it is mounted.
 * Whatever had focus when the dialog opened (its trigger, a chip, the control
 * that called the opener) gets it back when the dialog closes.
 */
export function useSettingsDialog(
  openingTab: string,
  register?: (opener: SettingsOpener) => () => void,
) {
  const [open, setOpen] = useState(false);
  const [tab, setTab] = useState(openingTab);
  const openedFrom = useRef<HTMLElement | null>(null);

  const onOpenChange = useCallback((next: boolean) => {
    if (next) {
      const focused = document.activeElement;
      openedFrom.current =
        focused instanceof HTMLElement && focused !== document.body ? focused : null;
    }
    setOpen(next);
  }, []);

  useEffect(() => {
    if (!register) return;
    return register((requested) => {
      setTab(requested);
      onOpenChange(true);
    });
  }, [register, onOpenChange]);

  /** The element to focus once the dialog has closed, if it is still on the page. */
  const focusOnClose = useCallback(() => {
    const element = openedFrom.current;
    return element?.isConnected ? element : null;
  }, []);

  return { open, onOpenChange, tab, onTabChange: setTab, focusOnClose };
}
