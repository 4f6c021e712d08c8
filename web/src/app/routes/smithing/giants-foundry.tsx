import type { MetaFunction } from "react-router";
import { toolMeta } from "~/site/metadata/page-meta";
import { TOOL_PAGES } from "~/site/metadata/tool-pages";
import { GiantsFoundryPage } from "~/tools/smithing/giants-foundry-page";

const HREF = "/smithing/giants-foundry";

export const meta: MetaFunction = () => toolMeta(HREF, TOOL_PAGES[HREF]);

export default function GiantsFoundryRoute() {
  return <GiantsFoundryPage />;
}
