import { RotateCcw } from "~/lib/icons/line-icons";
import { Link } from "react-router";
import { Button } from "~/components/ui/button";

export function ErrorView({ onRetry }: { onRetry: () => void }) {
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
      <div className="flex gap-2">
        <Button onClick={onRetry}>
          <RotateCcw aria-hidden />
          Try again
        </Button>
        <Button asChild variant="outline">
          <Link to="/">Back to home</Link>
        </Button>
      </div>
    </div>
  );
}
