import { Link } from "react-router";
import { Button } from "~/components/ui/button";
import { RotateCcw } from "~/lib/icons/line-icons";
import { useCurrentPath } from "~/lib/registry/current-path";
import { findSection } from "~/lib/registry/sections";
import { ResetSettingsButton } from "./reset-settings-button";

export function ErrorView({ onRetry }: { onRetry: () => void }) {
  // A stored setting that breaks a tool would break it again after "Try
  // again" and after a reload; resetting the tool's own settings is the way out.
  const section = findSection(useCurrentPath());
  return (
    <div
      role="alert"
      className="mx-auto flex max-w-md flex-col items-center gap-4 py-24 text-center"
    >
      <h1 className="text-2xl font-semibold">Something went wrong</h1>
      <p className="text-muted-foreground">
        The tool hit an unexpected error. Your settings and bank data live on this device, so trying
        again is safe.
      </p>
      <div className="flex flex-wrap justify-center gap-2">
        <Button onClick={onRetry}>
          <RotateCcw aria-hidden />
          Try again
        </Button>
        <Button asChild variant="outline">
          <Link to="/">Back to home</Link>
        </Button>
        {section && <ResetSettingsButton section={section} />}
      </div>
    </div>
  );
}
