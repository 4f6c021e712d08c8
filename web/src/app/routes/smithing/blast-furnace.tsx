import type { MetaFunction } from "react-router";
import { toolMeta } from "~/site/metadata/page-meta";
import { BlastFurnacePage } from "~/tools/smithing/blast-furnace-page";

export const meta: MetaFunction = () => toolMeta("/smithing/blast-furnace");

export default function BlastFurnaceRoute() {
  return <BlastFurnacePage />;
}
