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

/** Copies the website's address of the page `path` with the page's settings in it. */
export function CopyLinkButton({ path }: { path: string }) {
  const copy = async () => {
    const address = shareAddress(__QUILLMERE_SITE__.url, path, pageLinkParams());
    if (await copyText(address)) toast.success("Link copied", { description: address });
    else toast.error("Couldn't copy the link", { description: address });
  };
  return (
    <Button variant="outline" size="sm" onClick={() => void copy()}>
      <Link aria-hidden />
      Copy link
    </Button>
  );
}
