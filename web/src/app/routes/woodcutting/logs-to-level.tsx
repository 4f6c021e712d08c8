import type { MetaFunction } from "react-router";
import { toolMeta } from "~/site/metadata/page-meta";
import { TOOL_PAGES } from "~/site/metadata/tool-pages";
import { LogsToLevelPage } from "~/tools/woodcutting/logs-to-level-page";

const HREF = "/woodcutting/logs-to-level";

export const meta: MetaFunction = () => toolMeta(HREF, TOOL_PAGES[HREF]);

export default function LogsToLevelRoute() {
  return <LogsToLevelPage />;
}
