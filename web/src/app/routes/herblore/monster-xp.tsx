import type { MetaFunction } from "react-router";
import { toolMeta } from "~/site/metadata/page-meta";
import { TOOL_PAGES } from "~/site/metadata/tool-pages";
import { MonsterXpPage } from "~/tools/herblore/monster-xp-page";

const HREF = "/herblore/monster-xp";

export const meta: MetaFunction = () => toolMeta(HREF, TOOL_PAGES[HREF]);

export default function MonsterXpRoute() {
  return <MonsterXpPage />;
}
