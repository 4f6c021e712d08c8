import type { MetaFunction } from "react-router";
import { toolMeta } from "~/site/metadata/page-meta";
import { GatherTimePage } from "~/tools/woodcutting/gather-time-page";

export const meta: MetaFunction = () => toolMeta("/woodcutting/gather-time");

export default function GatherTimeRoute() {
  return <GatherTimePage />;
}
