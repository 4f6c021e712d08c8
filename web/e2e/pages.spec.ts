import { readSkillDescriptions } from "../src/lib/registry/read-skill-descriptions.mjs";
import { expect, open, test } from "./fixtures";

const SITE = "https://quillmere.app";
const TOOL_PAGES = readSkillDescriptions().flatMap((skill) =>
  skill.tools.map(
    (tool) =>
      [
        `/${skill.id}/${tool.slug}`,
        `${tool.page.title} · Quillmere`,
        tool.page.structuredName,
      ] as const,
  ),
);

function head(html: string) {
  const attr = (pattern: RegExp) => pattern.exec(html)?.[1];
  const ld = [...html.matchAll(/<script type="application\/ld\+json">(.*?)<\/script>/g)];
  return {
    title: attr(/<title>(.*?)<\/title>/)
      ?.replace(/&amp;/g, "&")
      .replace(/&#x27;|&#39;/g, "'"),
    canonical: attr(/<link rel="canonical" href="([^"]*)"/),
    robots: attr(/<meta name="robots" content="([^"]*)"/),
    ogImage: attr(/<meta property="og:image" content="([^"]*)"/),
    twitterCard: attr(/<meta name="twitter:card" content="([^"]*)"/),
    manifest: attr(/<link rel="manifest" href="([^"]*)"/),
    icon: attr(/<link rel="icon" href="([^"]*)"/),
    appleIcon: attr(/<link rel="apple-touch-icon" href="([^"]*)"/),
    jsonLd: ld.map((match) => JSON.parse(match[1])),
  };
}

test("every pre-rendered page carries its head tags and hydrates without errors", async ({
  page,
  pageErrors,
  request,
}) => {
  const pages = [
    ["/", "Quillmere: Ironman Calculators & Tools for Old School RuneScape", "WebSite"],
    ["/download", "Download Quillmere for Windows, macOS & Linux", "SoftwareApplication"],
    ...TOOL_PAGES.map(([path, title]) => [path, title, "WebApplication"] as const),
  ] as const;
  // One test walks every page; its time limit grows with them.
  test.setTimeout(15_000 * pages.length);
  for (const [path, title, type] of pages) {
    const html = await (await request.get(path)).text();
    const tags = head(html);
    expect(tags.title, path).toBe(title);
    expect(tags.canonical, path).toBe(path === "/" ? SITE : `${SITE}${path}`);
    expect(tags.ogImage).toBe(`${SITE}/opengraph-image.png`);
    expect(tags.twitterCard).toBe("summary_large_image");
    expect(tags.manifest).toBe("/manifest.webmanifest");
    expect(tags.icon).toMatch(/^\/favicon\.ico\?v=[0-9a-f]+$/);
    expect(tags.appleIcon).toMatch(/^\/apple-icon\.png\?v=[0-9a-f]+$/);
    expect(tags.jsonLd).toHaveLength(1);
    expect(tags.jsonLd[0]).toMatchObject({ "@context": "https://schema.org", "@type": type });
    await open(page, path);
    await page.waitForLoadState("networkidle");
  }
  for (const [path, , name] of TOOL_PAGES) {
    const tags = head(await (await request.get(path)).text());
    expect(tags.jsonLd[0]).toMatchObject({ name, url: `${SITE}${path}`, isPartOf: { url: SITE } });
  }
  expect(pageErrors).toEqual([]);
});

// An id from `useId` that the client counted differently from the
// pre-rendering would leave the widgets' aria references pointing nowhere, and
// any other difference makes React throw the page away and render it anew.
test("every page keeps its pre-rendered ids and references once hydrated, with a quiet console", async ({
  page,
  request,
}) => {
  const paths = ["/", "/download", ...TOOL_PAGES.map(([path]) => path)];
  test.setTimeout(15_000 * paths.length);
  const messages: string[] = [];
  page.on("console", (message) => {
    // The suite blocks the offline worker, which the browser reports.
    const blocked = message.text().startsWith("Service Worker registration blocked");
    if ((message.type() === "error" || message.type() === "warning") && !blocked)
      messages.push(`${page.url()}: ${message.text()}`);
  });
  for (const path of paths) {
    const html = await (await request.get(path)).text();
    await open(page, path);
    const { fromFile, live } = await page.evaluate((html) => {
      const names = ["id", "for", "aria-controls", "aria-labelledby", "aria-describedby"];
      const wiring = (root: ParentNode) =>
        [...root.querySelectorAll("body *")].flatMap((element) =>
          names
            .filter((name) => element.hasAttribute(name))
            .map((name) => `${element.localName} ${name}="${element.getAttribute(name)}"`),
        );
      return {
        fromFile: wiring(new DOMParser().parseFromString(html, "text/html")),
        live: wiring(document),
      };
    }, html);
    expect(fromFile.length, path).toBeGreaterThan(0);
    expect(live, path).toEqual(fromFile);
  }
  expect(messages).toEqual([]);
});

test("a path with no page gets the not-found page: status 404, noindex, no canonical", async ({
  page,
  request,
}) => {
  const response = await request.get("/herblore/no-such-tool");
  expect(response.status()).toBe(404);
  const tags = head(await response.text());
  expect(tags.title).toBe("Quillmere");
  expect(tags.robots).toBe("noindex");
  expect(tags.canonical).toBeUndefined();
  expect(tags.jsonLd).toEqual([]);
  await open(page, "/herblore/no-such-tool");
  await expect(page.getByRole("heading", { name: "Page not found" })).toBeVisible();
  await page.getByRole("link", { name: "Back to the toolbox" }).click();
  await expect(page).toHaveURL(/\/$/);
});

test("the web host's headers and rewrites apply", async ({ request }) => {
  const page = await request.get("/download");
  expect(page.status()).toBe(200);
  expect(page.headers()["cache-control"]).toBe("public, max-age=0, must-revalidate");
  const icon = await request.get("/icons/icon-192.png");
  expect(icon.headers()["cache-control"]).toBe("public, max-age=31536000, immutable");
});

test("the server never answers with a file outside the exported site", async ({ request }) => {
  for (const address of [
    "/..%2fpackage.json",
    "/%2e%2e/%2e%2e/package.json",
    "/assets/..%2f..%2fpackage.json",
  ]) {
    const response = await request.get(address);
    expect(response.status(), address).toBe(404);
    expect(await response.text()).toContain("Page not found");
  }
});
