import { Compass } from "~/lib/icons/line-icons";
import { Link } from "react-router";
import { Button } from "~/components/ui/button";

export function NotFoundView() {
  return (
    <div className="mx-auto flex max-w-md flex-col items-center gap-4 py-24 text-center">
      <Compass aria-hidden className="size-12 text-muted-foreground" />
      <h1 className="text-2xl font-semibold">Page not found</h1>
      <p className="text-muted-foreground">
        This page does not exist. The tool may have moved, or the link is stale.
      </p>
      <Button asChild>
        <Link to="/">Back to the toolbox</Link>
      </Button>
    </div>
  );
}
