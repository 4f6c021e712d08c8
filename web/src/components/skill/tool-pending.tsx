import { findTool } from "~/lib/registry/sections";

/** Holds a tool page's place until the tool itself is built. */
export function ToolPending({ href }: { href: string }) {
  const tool = findTool(href);
  return (
    <div className="rounded-lg border border-dashed p-8 text-center text-muted-foreground">
      The {tool?.label ?? "tool"} calculator is not built yet.
    </div>
  );
}
