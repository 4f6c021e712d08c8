import * as lucide from "lucide-react";
import { createElement } from "react";
import { renderToStaticMarkup } from "react-dom/server";
import { describe, expect, it } from "vitest";
import { spriteUrls } from "virtual:line-icon-sprite";
import type { LineIconProps } from "./line-icon";
import * as icons from "./line-icons";

function outerSvg(markup: string): { attributes: Record<string, string>; inner: string } {
  const [, attributeText = "", inner = ""] = /^<svg([^>]*)>(.*)<\/svg>$/.exec(markup) ?? [];
  const attributes = Object.fromEntries(
    [...attributeText.matchAll(/([\w:-]+)="([^"]*)"/g)].map(([, name, value]) => [name!, value!]),
  );
  return { attributes, inner };
}

const lucideIcons = lucide as unknown as Record<string, lucide.LucideIcon>;

// How the pages call icons: decorative with size classes, labelled, filled, thinner.
const PROPS: LineIconProps[] = [
  {},
  { className: "size-4 shrink-0", "aria-hidden": true },
  { "aria-label": "Pinned" },
  { className: "size-3 fill-current", fill: "currentColor" },
  { strokeWidth: 1.5, size: 16 },
];

describe("line icons", () => {
  it.each(PROPS)("keep lucide's attributes and classes with %o", (props) => {
    for (const [exportName, icon] of Object.entries(icons)) {
      const original = lucideIcons[exportName];
      expect(original, exportName).toBeDefined();
      const mine = outerSvg(renderToStaticMarkup(createElement(icon, props)));
      const theirs = outerSvg(renderToStaticMarkup(createElement(original!, props)));
      delete theirs.attributes.xmlns;
      expect(mine.attributes, exportName).toEqual(theirs.attributes);
      const name = /^lucide lucide-([a-z0-9-]+)/.exec(mine.attributes.class ?? "")?.[1];
      expect(mine.inner, exportName).toBe(`<use href="${spriteUrls[name!]}#${name}"></use>`);
    }
  });

  it("point at the content-hashed sprite files", () => {
    const urls = Object.values(spriteUrls);
    expect(urls.length).toBeGreaterThan(50);
    for (const url of urls) expect(url).toMatch(/^\/assets\/line-icons-[0-9a-f]{10}\.svg$/);
  });
});
