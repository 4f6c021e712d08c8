import type { MetaDescriptor } from "react-router";
import { findTool } from "~/lib/registry/sections";
import { SITE } from "../site-config";

const SCHEMA_ORG = "https://schema.org";
const FREE_OFFER = { "@type": "Offer", price: "0", priceCurrency: "USD" };

interface PageMetaOptions {
  title: string;
  description: string;
  /** The page path for the canonical address; null for none (the not-found view). */
  path: string | null;
  structuredData?: Record<string, unknown>;
  noindex?: boolean;
}

/** Everything a page's head carries: the router replaces a parent's list, so each page builds it whole. */
export function pageMeta({
  title,
  description,
  path,
  structuredData,
  noindex,
}: PageMetaOptions): MetaDescriptor[] {
  const image = `${SITE.url}/opengraph-image.png`;
  const meta: MetaDescriptor[] = [
    { title },
    { name: "description", content: description },
    { name: "application-name", content: SITE.name },
    { property: "og:title", content: SITE.name },
    { property: "og:description", content: SITE.tagline },
    { property: "og:url", content: SITE.url },
    { property: "og:site_name", content: SITE.name },
    { property: "og:type", content: "website" },
    { property: "og:image", content: image },
    { property: "og:image:type", content: "image/png" },
    { property: "og:image:width", content: "1200" },
    { property: "og:image:height", content: "630" },
    { name: "twitter:card", content: "summary_large_image" },
    { name: "twitter:title", content: SITE.name },
    { name: "twitter:description", content: SITE.tagline },
    { name: "twitter:image", content: image },
  ];
  if (noindex) meta.push({ name: "robots", content: "noindex" });
  if (path !== null) {
    meta.push({
      tagName: "link",
      rel: "canonical",
      href: path === "/" ? SITE.url : `${SITE.url}${path}`,
    });
  }
  if (structuredData)
    meta.push({ "script:ld+json": { "@context": SCHEMA_ORG, ...structuredData } });
  return meta;
}

export function homeMeta(): MetaDescriptor[] {
  return pageMeta({
    title: "Quillmere: Ironman Calculators & Tools for Old School RuneScape",
    description:
      "A free toolbox of ironman-honest calculators for Old School RuneScape: Herblore XP, Giants' Foundry, Blast Furnace, and Vale Totems. No ads, works offline.",
    path: "/",
    structuredData: {
      "@type": "WebSite",
      name: SITE.name,
      url: SITE.url,
      description: SITE.tagline,
    },
  });
}

export function downloadMeta(): MetaDescriptor[] {
  return pageMeta({
    title: "Download Quillmere for Windows, macOS & Linux",
    description:
      "Download the free Quillmere toolbox as a desktop app for Windows, macOS, or Linux. Offline, no ads, no account.",
    path: "/download",
    structuredData: {
      "@type": "SoftwareApplication",
      name: SITE.name,
      url: `${SITE.url}/download`,
      description:
        "The Quillmere toolbox as a native desktop app for Windows, macOS, and Linux. Free and offline.",
      applicationCategory: "GameApplication",
      operatingSystem: "Windows, macOS, Linux",
      isAccessibleForFree: true,
      offers: FREE_OFFER,
    },
  });
}

export function notFoundMeta(): MetaDescriptor[] {
  return pageMeta({ title: SITE.name, description: SITE.tagline, path: null, noindex: true });
}

/** The head of the tool page at `href`, from the tool's description. */
export function toolMeta(href: string): MetaDescriptor[] {
  const page = findTool(href)?.page;
  if (!page) throw new Error(`no tool is registered at ${href}`);
  return pageMeta({
    title: `${page.title} · ${SITE.name}`,
    description: page.description,
    path: href,
    structuredData: {
      "@type": "WebApplication",
      name: page.structuredName,
      url: `${SITE.url}${href}`,
      description: page.structuredDescription,
      applicationCategory: "GameApplication",
      operatingSystem: "Web browser",
      isAccessibleForFree: true,
      offers: FREE_OFFER,
      isPartOf: { "@type": "WebSite", name: SITE.name, url: SITE.url },
    },
  });
}
