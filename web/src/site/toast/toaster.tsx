// The toasts' styles from the style sheet: the copy the library adds to the
// head when it loads is not part of the pre-rendered page, and hydration
// removes it.
import "sonner/dist/styles.css";
import { createPortal } from "react-dom";
import { Toaster as SonnerToaster } from "sonner";
import { useModalLayerHost } from "~/components/ui/modal-layer-host";
import { useTheme } from "../theme/theme-provider";

/**
 * The toast area. It lives in the layer that an open dialog takes in, so a
 * toast raised from the dialog (Clear's "Undo") is in its tab order and
 * reachable by Alt+T; it has nothing to show before the page runs.
 */
export function Toaster() {
  const { theme } = useTheme();
  const host = useModalLayerHost();
  if (!host) return null;
  return createPortal(
    <SonnerToaster
      position="bottom-right"
      visibleToasts={3}
      duration={4000}
      hotkey={["altKey", "KeyT"]}
      // The widget would append its shortcut to the label otherwise.
      customAriaLabel="Notifications"
      theme={theme === "light" ? "light" : "dark"}
      toastOptions={{
        // The widget's own focus rings are faint greys: the site's ring
        // instead, inside the toast, where the dimmed page behind a dialog
        // cannot swallow it.
        classNames: {
          toast:
            "!bg-popover !text-popover-foreground !border-border focus-visible:!outline-2 focus-visible:!-outline-offset-2 focus-visible:!outline-ring",
          description: "!text-muted-foreground",
          actionButton:
            "!bg-primary !text-primary-foreground focus-visible:!outline-2 focus-visible:!outline-offset-2 focus-visible:!outline-ring",
        },
      }}
    />,
    host,
  );
}
