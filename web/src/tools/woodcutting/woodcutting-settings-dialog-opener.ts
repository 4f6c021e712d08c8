import { createOpenerSlot } from "~/components/skill/opener-slot";

const slot = createOpenerSlot();

/** Puts the Woodcutting settings dialog's open function in the slot; returns the unregister function. */
export const registerWoodcuttingSettingsDialogOpener = slot.register;

/** Opens the Woodcutting settings dialog at `tab` ("levels" by default) if one is mounted. */
export const openWoodcuttingSettings = slot.open;
