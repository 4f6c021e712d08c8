import type { MetaFunction } from "react-router";
import { toolMeta } from "~/site/metadata/page-meta";
import { TOOL_PAGES } from "~/site/metadata/tool-pages";
import { ValeTotemsPage } from "~/tools/fletching/vale-totems-page";

const HREF = "/fletching/vale-totems";

export const meta: MetaFunction = () => toolMeta(HREF, TOOL_PAGES[HREF]);

export default function ValeTotemsRoute() {
  return <ValeTotemsPage />;
}
