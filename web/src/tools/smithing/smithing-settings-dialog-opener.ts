import { createOpenerSlot } from "~/components/skill/opener-slot";

const slot = createOpenerSlot();

/** Puts the Smithing settings dialog's open function in the slot; returns the unregister function. */
export const registerSmithingSettingsDialogOpener = slot.register;

/** Opens the Smithing settings dialog at `tab` ("levels" by default) if one is mounted. */
export const openSmithingSettings = slot.open;
