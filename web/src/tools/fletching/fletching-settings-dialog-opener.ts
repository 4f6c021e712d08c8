import { createOpenerSlot } from "~/components/skill/opener-slot";

const slot = createOpenerSlot();

/** Puts the Fletching settings dialog's open function in the slot; returns the unregister function. */
export const registerFletchingSettingsDialogOpener = slot.register;

/** Opens the Fletching settings dialog at `tab` ("levels" by default) if one is mounted. */
export const openFletchingSettings = slot.open;
