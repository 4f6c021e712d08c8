import type { MetaFunction } from "react-router";
import { NotFoundView } from "~/site/fallback/not-found-view";
import { notFoundMeta } from "~/site/metadata/page-meta";

export const meta: MetaFunction = () => notFoundMeta();

export default function NotFoundRoute() {
  return <NotFoundView />;
}
