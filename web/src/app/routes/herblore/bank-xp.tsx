import type { MetaFunction } from "react-router";
import { toolMeta } from "~/site/metadata/page-meta";
import { TOOL_PAGES } from "~/site/metadata/tool-pages";
import { BankXpPage } from "~/tools/herblore/bank-xp-page";

const HREF = "/herblore/bank-xp";

export const meta: MetaFunction = () => toolMeta(HREF, TOOL_PAGES[HREF]);

export default function BankXpRoute() {
  return <BankXpPage />;
}
