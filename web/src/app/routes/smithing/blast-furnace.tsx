import type { MetaFunction } from "react-router";
import { toolMeta } from "~/site/metadata/page-meta";
import { TOOL_PAGES } from "~/site/metadata/tool-pages";
import { BlastFurnacePage } from "~/tools/smithing/blast-furnace-page";

const HREF = "/smithing/blast-furnace";

export const meta: MetaFunction = () => toolMeta(HREF, TOOL_PAGES[HREF]);

export default function BlastFurnaceRoute() {
  return <BlastFurnacePage />;
}
