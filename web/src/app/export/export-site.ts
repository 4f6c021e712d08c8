import { createHash } from "node:crypto";
import { copyFile, cp, readdir, readFile, rename, rm, rmdir, writeFile } from "node:fs/promises";
import path from "node:path";
import { serviceWorkerFile } from "../../site/offline/service-worker-source";
import {
  headersFile,
  manifestFile,
  precacheList,
  redirectsFile,
  rewrittenPages,
  robotsFile,
  sitemapFile,
} from "../../site/website/website-files";

interface ExportOptions {
  clientDirectory: string;
  exportDirectory: string;
  siteUrl: string;
  /** Pages for the site map after the home page, in order. */
  sitemapPaths: readonly string[];
  buildTime?: Date;
}

export async function exportSite(options: ExportOptions) {
  const { clientDirectory, exportDirectory, siteUrl } = options;
  await rm(exportDirectory, { recursive: true, force: true });
  await cp(clientDirectory, exportDirectory, { recursive: true });
  await rm(path.join(exportDirectory, "__spa-fallback.html"), { force: true });
  await removeLoaderData(exportDirectory);
  await flattenPages(exportDirectory);
  await copyFile(
    path.join(exportDirectory, "404.html"),
    path.join(exportDirectory, "_not-found.html"),
  );

  const buildTime = (options.buildTime ?? new Date()).toISOString();
  const write = (name: string, text: string) => writeFile(path.join(exportDirectory, name), text);
  await write("manifest.webmanifest", manifestFile());
  await write("robots.txt", robotsFile(siteUrl));
  await write("sitemap.xml", sitemapFile(siteUrl, options.sitemapPaths, buildTime));
  await write("_headers", headersFile());
  await write(
    "_redirects",
    redirectsFile(siteUrl, rewrittenPages(await listFiles(exportDirectory))),
  );

  const precache = precacheList(await listFiles(exportDirectory));
  const fingerprint = await fingerprintOf(exportDirectory, precache);
  await write("sw.js", serviceWorkerFile(fingerprint, precache));
}

// The routes' build-time loaders only load the engine, and their answers
// ("<path>.data") are never asked for: in the browser the routes load it
// themselves. Shipped, they would only be downloaded for the offline cache.
async function removeLoaderData(root: string) {
  const entries = await readdir(root, { recursive: true, withFileTypes: true });
  for (const entry of entries) {
    if (entry.isFile() && entry.name.endsWith(".data"))
      await rm(path.join(entry.parentPath, entry.name));
  }
}

// The router writes "<path>/index.html"; the site and the desktop host look
// pages up as "<path>.html", so each page moves up one level.
async function flattenPages(root: string) {
  const entries = await readdir(root, { recursive: true, withFileTypes: true });
  const pages = entries
    .filter((entry) => entry.isFile() && entry.name === "index.html")
    .map((entry) => path.join(entry.parentPath, entry.name))
    .filter((page) => path.dirname(page) !== root)
    .sort((a, b) => b.length - a.length);
  for (const page of pages) {
    const folder = path.dirname(page);
    await rename(page, `${folder}.html`);
    await rmdir(folder).catch(() => {});
  }
}

/** Every file under root as a site address ("/assets/x.js"). */
async function listFiles(root: string): Promise<string[]> {
  const entries = await readdir(root, { recursive: true, withFileTypes: true });
  return entries
    .filter((entry) => entry.isFile())
    .map(
      (entry) =>
        `/${path.relative(root, path.join(entry.parentPath, entry.name)).split(path.sep).join("/")}`,
    )
    .sort();
}

/** Twelve hex digits that change whenever a precached file does. */
async function fingerprintOf(root: string, precache: readonly string[]): Promise<string> {
  const hash = createHash("sha256");
  for (const address of precache) {
    if (address === "/") continue;
    hash.update(address);
    hash.update(await readFile(path.join(root, address)));
  }
  return hash.digest("hex").slice(0, 12);
}
