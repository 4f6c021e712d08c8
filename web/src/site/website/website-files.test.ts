import { describe, expect, it } from "vitest";
import { serviceWorkerFile } from "../offline/service-worker-source";
import {
  headersFile,
  MANIFEST,
  precacheList,
  redirectsFile,
  rewrittenPages,
  robotsFile,
  sitemapFile,
} from "./website-files";

const SITE = "https://example.test";
const FILES = [
  "/_headers",
  "/_not-found.html",
  "/_redirects",
  "/404.html",
  "/assets/root-abc.js",
  "/download.html",
  "/herblore/bank-xp.html",
  "/index.html",
  "/sw.js",
];

describe("the website files", () => {
  it("robots.txt allows everything and names the site map", () => {
    expect(robotsFile(SITE).split("\n")).toEqual([
      "User-Agent: *",
      "Allow: /",
      "",
      "Sitemap: https://example.test/sitemap.xml",
      "",
    ]);
  });

  it("the site map lists the home page first, then the pages in order, with the build time", () => {
    const xml = sitemapFile(SITE, ["/download", "/herblore/bank-xp"], "2026-01-02T03:04:05.678Z");
    expect([...xml.matchAll(/<loc>(.*?)<\/loc>/g)].map((m) => m[1])).toEqual([
      SITE,
      `${SITE}/download`,
      `${SITE}/herblore/bank-xp`,
    ]);
    expect([...xml.matchAll(/<priority>(.*?)<\/priority>/g)].map((m) => m[1])).toEqual([
      "1",
      "0.8",
      "0.8",
    ]);
    expect(xml.match(/<lastmod>2026-01-02T03:04:05\.678Z<\/lastmod>/g)).toHaveLength(3);
    expect(xml).toContain('xmlns="http://www.sitemaps.org/schemas/sitemap/0.9"');
  });

  it("rewrites each exported page but the home and fallback pages to its file", () => {
    const rules = redirectsFile(SITE, rewrittenPages(FILES))
      .split("\n")
      .filter((line) => line && !line.startsWith("#"));
    expect(rules).toEqual([
      "https://www.example.test/* https://example.test/:splat 301!",
      "/download /download.html 200",
      "/herblore/bank-xp /herblore/bank-xp.html 200",
    ]);
  });

  it("caches hashed files and icons for a year and revalidates the rest", () => {
    const text = headersFile();
    expect(text).toMatch(/^\/icons\/\*\n {2}Cache-Control: public, max-age=31536000, immutable$/m);
    expect(text).toMatch(/^\/sw\.js\n {2}Cache-Control: public, max-age=0, must-revalidate$/m);
    expect(text.trim().split("\n").slice(-2)).toEqual([
      "/*",
      "  Cache-Control: public, max-age=0, must-revalidate",
    ]);
  });

  it("precaches every file but the worker and the host rules, plus the root", () => {
    const list = precacheList(FILES);
    expect(list).not.toContain("/sw.js");
    expect(list).not.toContain("/_headers");
    expect(list).not.toContain("/_redirects");
    expect(list).toHaveLength(FILES.length - 3 + 1);
    expect(list.at(-1)).toBe("/");
    const worker = serviceWorkerFile("0123456789ab", list);
    expect(worker).toContain('const CACHE_NAME = "quillmere-0123456789ab";');
    expect(worker).toContain(`const PRECACHE = ${JSON.stringify(list)};`);
  });

  it("the manifest names the app and its three icons", () => {
    expect(MANIFEST).toMatchObject({ name: "Quillmere", start_url: "/", display: "standalone" });
    expect(MANIFEST.icons.map((icon) => icon.src)).toEqual([
      "/icons/icon-192.png",
      "/icons/icon-512.png",
      "/icons/icon-512-maskable.png",
    ]);
  });
});
