import type { MetaFunction } from "react-router";
import { toolMeta } from "~/site/metadata/page-meta";
import { LogsToLevelPage } from "~/tools/woodcutting/logs-to-level-page";

export const meta: MetaFunction = () => toolMeta("/woodcutting/logs-to-level");

export default function LogsToLevelRoute() {
  return <LogsToLevelPage />;
}
