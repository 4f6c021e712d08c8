// The toasts' styles from the style sheet: the copy the library adds to the
// head when it loads is not part of the pre-rendered page, and hydration
// removes it.
import "sonner/dist/styles.css";
import { Toaster as SonnerToaster } from "sonner";
import { useTheme } from "../theme/theme-provider";

export function Toaster() {
  const { theme } = useTheme();
  return (
    <SonnerToaster
      position="bottom-right"
      visibleToasts={3}
      duration={4000}
      hotkey={["altKey", "KeyT"]}
      // The widget would append its shortcut to the label otherwise.
      customAriaLabel="Notifications"
      theme={theme === "light" ? "light" : "dark"}
      toastOptions={{
        classNames: {
          toast: "!bg-popover !text-popover-foreground !border-border",
          description: "!text-muted-foreground",
          actionButton: "!bg-primary !text-primary-foreground",
        },
      }}
    />
  );
}
