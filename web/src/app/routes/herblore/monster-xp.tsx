import type { MetaFunction } from "react-router";
import { toolMeta } from "~/site/metadata/page-meta";
import { MonsterXpPage } from "~/tools/herblore/monster-xp-page";

export const meta: MetaFunction = () => toolMeta("/herblore/monster-xp");

export default function MonsterXpRoute() {
  return <MonsterXpPage />;
}
