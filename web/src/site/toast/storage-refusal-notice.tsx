import { useEffect } from "react";
import { type RefusalReason, watchRefusedWrites } from "~/lib/storage/refused-writes";
import { notifyLastingError } from "./notify";

const KEPT_UNTIL_CLOSED = "It stays in effect until you close this page.";

export const REFUSAL_MESSAGES: Record<RefusalReason, string> = {
  full: `Your change could not be kept on this device: its storage is full. ${KEPT_UNTIL_CLOSED}`,
  unavailable: `Your change could not be kept on this device: this browser lets the site store nothing. ${KEPT_UNTIL_CLOSED}`,
};

/** Tells, once per page session, that storage refused to keep a change. Renders nothing. */
export function StorageRefusalNotice() {
  useEffect(() => watchRefusedWrites((reason) => notifyLastingError(REFUSAL_MESSAGES[reason])), []);
  return null;
}
