import type { MetaFunction } from "react-router";
import { toolMeta } from "~/site/metadata/page-meta";
import { GiantsFoundryPage } from "~/tools/smithing/giants-foundry-page";

export const meta: MetaFunction = () => toolMeta("/smithing/giants-foundry");

export default function GiantsFoundryRoute() {
  return <GiantsFoundryPage />;
}
