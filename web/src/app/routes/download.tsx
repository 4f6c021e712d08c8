import type { MetaFunction } from "react-router";
import { DownloadPage } from "~/site/download/download-page";
import { downloadMeta } from "~/site/metadata/page-meta";

export const meta: MetaFunction = () => downloadMeta();

export default function DownloadRoute() {
  return <DownloadPage />;
}
