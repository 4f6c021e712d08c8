import type { MetaFunction } from "react-router";
import { toolMeta } from "~/site/metadata/page-meta";
import { BankXpPage } from "~/tools/herblore/bank-xp-page";

export const meta: MetaFunction = () => toolMeta("/herblore/bank-xp");

export default function BankXpRoute() {
  return <BankXpPage />;
}
