export type SettingsOpener = (tab: string) => void;

/**
 * One module-level slot for the open function of a skill's settings dialog,
 * so that a tool view can open the dialog at a tab without a reference to it.
 */
export function createOpenerSlot() {
  let slot: SettingsOpener | null = null;
  return {
    /** Fills the slot; the returned function empties it only if it still holds `opener`. */
    register(opener: SettingsOpener): () => void {
      slot = opener;
      return () => {
        if (slot === opener) slot = null;
      };
    },
    /** Opens the registered dialog at `tab`; does nothing while none is registered. */
    open(tab = "levels"): void {
      slot?.(tab);
    },
  };
}
