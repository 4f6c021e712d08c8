import type { MetaFunction } from "react-router";
import { HomePage } from "~/site/home/home-page";
import { homeMeta } from "~/site/metadata/page-meta";

export const meta: MetaFunction = () => homeMeta();

export default function HomeRoute() {
  return <HomePage />;
}
