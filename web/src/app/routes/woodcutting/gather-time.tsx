import type { MetaFunction } from "react-router";
import { toolMeta } from "~/site/metadata/page-meta";
import { TOOL_PAGES } from "~/site/metadata/tool-pages";
import { GatherTimePage } from "~/tools/woodcutting/gather-time-page";

const HREF = "/woodcutting/gather-time";

export const meta: MetaFunction = () => toolMeta(HREF, TOOL_PAGES[HREF]);

export default function GatherTimeRoute() {
  return <GatherTimePage />;
}
