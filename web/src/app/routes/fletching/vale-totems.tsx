import type { MetaFunction } from "react-router";
import { toolMeta } from "~/site/metadata/page-meta";
import { ValeTotemsPage } from "~/tools/fletching/vale-totems-page";

export const meta: MetaFunction = () => toolMeta("/fletching/vale-totems");

export default function ValeTotemsRoute() {
  return <ValeTotemsPage />;
}
