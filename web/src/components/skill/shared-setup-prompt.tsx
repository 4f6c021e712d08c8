import { useEffect } from "react";
import { toast } from "sonner";
import { Button } from "~/components/ui/button";
import { watchSharedSetup } from "~/lib/storage";

const TOAST_ID = "shared-setup";

/**
 * While the page shows settings from a shared link, a toast that stays until
 * it is answered asks whether to keep the stored settings or use the shared
 * ones.
 */
export function useSharedSetupPrompt() {
  useEffect(() => {
    const stop = watchSharedSetup((question) => {
      if (question === null) {
        toast.dismiss(TOAST_ID);
        return;
      }
      toast("Showing settings from a shared link", {
        id: TOAST_ID,
        description: "Your saved settings stay until you choose.",
        duration: Infinity,
        // Only an answer closes it; the answer itself dismisses the toast.
        dismissible: false,
        cancel: (
          <Button size="sm" variant="outline" className="ml-auto" onClick={question.keep}>
            Keep mine
          </Button>
        ),
        action: (
          <Button size="sm" className="ml-2" onClick={question.use}>
            Use these
          </Button>
        ),
      });
    });
    return () => {
      stop();
      toast.dismiss(TOAST_ID);
    };
  }, []);
}
