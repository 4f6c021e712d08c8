import { Link } from "~/lib/icons/line-icons";
import { toast } from "sonner";
import { Button } from "~/components/ui/button";
import { pageLinkParams, shareAddress } from "~/lib/storage";

async function copyText(text: string): Promise<boolean> {
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    return false;
  }
}

/**
 * Copies the website's address of the page `path` with the page's settings
 * in it; `leftOut` says, with the confirmation, what the page shows that the
 * link does not carry.
 */
export function CopyLinkButton({ path, leftOut }: { path: string; leftOut?: string }) {
  const copy = async () => {
    const address = shareAddress(__QUILLMERE_SITE__.url, path, pageLinkParams());
    if (await copyText(address)) {
      const description = leftOut ? (
        <>
          <span className="block break-all">{address}</span>
          <span className="mt-1 block">{leftOut}</span>
        </>
      ) : (
        address
      );
      toast.success("Link copied", { description });
    } else {
      toast.error("Couldn't copy the link", { description: address });
    }
  };
  return (
    <Button variant="outline" size="sm" onClick={() => void copy()}>
      <Link aria-hidden />
      Copy link
    </Button>
  );
}
