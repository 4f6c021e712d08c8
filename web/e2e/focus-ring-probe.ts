import type { Page } from "@playwright/test";
import { CONTROLS } from "./control-surfaces";

export interface Ring {
  control: string;
  kind: string;
  /** The lowest contrast where the ring is painted, against what it is painted on; null for no ring. */
  ratio: number | null;
  ring?: string;
  under?: string;
  /** The part at 3:1 or more is at least as large as a 2 px line around the control. */
  enough: boolean;
}

/**
 * Focuses each keyboard-reachable control in `root` and measures its focus
 * indicator (an outline, or a solid box-shadow ring that focus adds) from
 * computed styles: along the middle of the ring's stroke, where it is not cut
 * off, the ring's colour under the opacity of the control and its ancestors
 * against the backgrounds of the boxes stacked there. Where the ring meets
 * 3:1 must add up to at least the area of a 2 px line around the control: a
 * ring may cross a neighbour of its own colour on one side.
 */
export function focusRings(page: Page, root: string): Promise<Ring[]> {
  return page.evaluate(
    ({ root, controls }) => {
      const canvas = document.createElement("canvas");
      canvas.width = canvas.height = 1;
      const paint = canvas.getContext("2d", { willReadFrequently: true })!;
      type Rgba = [number, number, number, number];
      // Any CSS colour (rgb(), color(srgb …), oklab() …) as sRGB bytes and alpha.
      const rgba = (colour: string): Rgba => {
        paint.clearRect(0, 0, 1, 1);
        paint.fillStyle = "#000";
        paint.fillStyle = colour;
        paint.fillRect(0, 0, 1, 1);
        const [r, g, b, a] = paint.getImageData(0, 0, 1, 1).data;
        return a === 0 ? [0, 0, 0, 0] : [r!, g!, b!, a! / 255];
      };
      const over = ([r, g, b, a]: Rgba, [R, G, B]: Rgba): Rgba => [
        r * a + R * (1 - a),
        g * a + G * (1 - a),
        b * a + B * (1 - a),
        1,
      ];
      const luminance = ([r, g, b]: Rgba) => {
        const linear = (c: number) =>
          c / 255 <= 0.04045 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4;
        return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
      };
      const contrast = (a: Rgba, b: Rgba) => {
        const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
        return (light! + 0.05) / (dark! + 0.05);
      };
      const hex = (colour: Rgba) =>
        `#${colour
          .slice(0, 3)
          .map((c) => Math.round(c).toString(16).padStart(2, "0"))
          .join("")}`;

      const chain = (element: Element) => {
        const nodes: Element[] = [];
        for (let node: Element | null = element; node; node = node.parentElement) nodes.push(node);
        return nodes;
      };
      const opacity = (element: Element) =>
        chain(element).reduce(
          (product, node) => product * Number(getComputedStyle(node).opacity),
          1,
        );
      // The canvas: the root's background, or the body's, which the root takes over.
      const canvasColour = (): Rgba => {
        const root = rgba(getComputedStyle(document.documentElement).backgroundColor);
        return root[3] > 0
          ? root
          : over(rgba(getComputedStyle(document.body).backgroundColor), [255, 255, 255, 1]);
      };
      // What is painted at a point of the window under everything of `element`
      // but its own background: the backgrounds of the boxes stacked there
      // (an overlay, a card, the dialog), each under its opacity, over the canvas.
      const paintedAt = (x: number, y: number, element: Element): Rgba =>
        document
          .elementsFromPoint(x, y)
          .filter(
            (node) =>
              node !== document.documentElement &&
              node !== document.body &&
              !(node !== element && element.contains(node)),
          )
          .reverse()
          .reduce<Rgba>((under, node) => {
            const [r, g, b, a] = rgba(getComputedStyle(node).backgroundColor);
            return over([r, g, b, a * opacity(node)], under);
          }, canvasColour());
      // Hit testing skips what takes no pointer events, as a page behind a
      // modal dialog does; while measuring, everything takes them.
      const everythingHit = document.createElement("style");
      everythingHit.textContent = "*, *::before, *::after { pointer-events: auto !important; }";

      // The part of the window where `element` and what it draws can show:
      // the viewport, cut by every ancestor that clips overflow on the way
      // up its containing blocks (which a fixed box leaves at once, and an
      // absolute one at its nearest positioned ancestor).
      const clipOf = (element: Element) => {
        const clip = { left: 0, top: 0, right: innerWidth, bottom: innerHeight };
        let position = getComputedStyle(element).position;
        for (
          let node = element.parentElement;
          node && position !== "fixed";
          node = node.parentElement
        ) {
          const style = getComputedStyle(node);
          const positioned = style.position !== "static";
          if (position === "absolute" && !positioned) continue;
          if (style.overflowX !== "visible" || style.overflowY !== "visible") {
            const box = node.getBoundingClientRect();
            clip.left = Math.max(clip.left, box.left);
            clip.top = Math.max(clip.top, box.top);
            clip.right = Math.min(clip.right, box.right);
            clip.bottom = Math.min(clip.bottom, box.bottom);
          }
          position =
            style.position === "fixed" || style.position === "absolute" ? style.position : "static";
        }
        return clip;
      };

      // Box-shadow lists split at their top-level commas.
      const shadows = (value: string) => {
        if (value === "none") return [];
        const parts: string[] = [];
        let depth = 0;
        let start = 0;
        for (let i = 0; i < value.length; i++) {
          if (value[i] === "(") depth++;
          else if (value[i] === ")") depth--;
          else if (value[i] === "," && depth === 0) {
            parts.push(value.slice(start, i).trim());
            start = i + 1;
          }
        }
        parts.push(value.slice(start).trim());
        return parts.map((shadow) => {
          const colour = /^[a-z-]+\([^)]*\)|^#[0-9a-f]+|^[a-z]+/i.exec(shadow)?.[0] ?? "";
          const lengths = [...shadow.slice(colour.length).matchAll(/-?[\d.]+px/g)].map((m) =>
            parseFloat(m[0]),
          );
          return {
            text: shadow,
            colour,
            blur: lengths[2] ?? 0,
            spread: lengths[3] ?? 0,
            inset: /\binset\b/.test(shadow),
          };
        });
      };

      const style = (element: HTMLElement) => {
        const computed = getComputedStyle(element);
        return {
          outlineStyle: computed.outlineStyle,
          outlineWidth: parseFloat(computed.outlineWidth),
          outlineOffset: parseFloat(computed.outlineOffset),
          outlineColor: computed.outlineColor,
          boxShadow: computed.boxShadow,
          background: computed.backgroundColor,
        };
      };
      const settle = (element: Element) => {
        for (const animation of element.getAnimations()) {
          try {
            animation.finish();
          } catch {
            // An endless animation cannot finish; none of the rings is one.
          }
        }
      };
      const describe = (element: HTMLElement) =>
        `${element.localName}${element.getAttribute("role") ? `[role=${element.getAttribute("role")}]` : ""} "${(
          element.getAttribute("aria-label") ??
          (element as HTMLInputElement).labels?.[0]?.textContent ??
          element.textContent ??
          ""
        )
          .trim()
          .slice(0, 40)}"`;
      const kind = (element: HTMLElement) => {
        const role = element.getAttribute("role");
        if (role) return role;
        if (element.localName === "input") return `input ${(element as HTMLInputElement).type}`;
        return element.localName;
      };

      const scope = document.querySelector(root)!;
      // The tabs last: focusing one chooses it and swaps the panel beneath.
      // A tab list is left out: it passes focus on to its chosen tab, which is measured.
      const all = [...scope.querySelectorAll<HTMLElement>(controls)].filter(
        (element) =>
          element.tabIndex >= 0 &&
          element.getAttribute("role") !== "tablist" &&
          !(element as HTMLButtonElement).disabled &&
          element.checkVisibility({ checkVisibilityCSS: true }) &&
          !element.closest("[inert], [aria-hidden=true]"),
      );
      const ordered = [
        ...all.filter((element) => element.getAttribute("role") !== "tab"),
        ...all.filter((element) => element.getAttribute("role") === "tab"),
      ];

      const rings: Ring[] = [];
      for (const element of ordered) {
        if (!element.isConnected || !element.checkVisibility({ checkVisibilityCSS: true }))
          continue;
        settle(element);
        const before = style(element);
        // Scrolled into view: what lies under the ring is read off the window.
        element.focus();
        // Focus handed on elsewhere is measured where it lands.
        if (document.activeElement !== element) continue;
        if (!element.matches(":focus-visible")) {
          rings.push({
            control: describe(element),
            kind: kind(element),
            ratio: null,
            enough: false,
          });
          continue;
        }
        settle(element);
        const after = style(element);
        const fade = opacity(element);
        const box = element.getBoundingClientRect();
        const clip = clipOf(element);
        const radii = getComputedStyle(element);
        // Percentages count as pixels: the bend is held to half the box below.
        const corner = Math.max(
          ...[
            radii.borderTopLeftRadius,
            radii.borderTopRightRadius,
            radii.borderBottomLeftRadius,
            radii.borderBottomRightRadius,
          ].map(parseFloat),
        );
        const measured: Required<Omit<Ring, "control" | "kind">>[] = [];
        // `reach` is how far out from the border edge the middle of the
        // ring's stroke lies (negative: inside), `thickness` its width.
        const measure = (colour: string, reach: number, thickness: number) => {
          const path = {
            left: box.left - reach,
            top: box.top - reach,
            right: box.right + reach,
            bottom: box.bottom + reach,
          };
          const width = path.right - path.left;
          const height = path.bottom - path.top;
          if (width <= 0 || height <= 0) return;
          // The straight runs of each side: a rounded corner's bend leaves the box's corner.
          const bend = Math.min(Math.max(corner + reach, 0), width / 2, height / 2);
          const points: { x: number; y: number }[] = [];
          const side = (length: number, at: (along: number) => { x: number; y: number }) => {
            const run = length - 2 * bend;
            const count = Math.max(1, Math.round(run / 4));
            for (let i = 0; i < count; i++) points.push(at(bend + ((i + 0.5) / count) * run));
          };
          side(width, (along) => ({ x: path.left + along, y: path.top }));
          side(width, (along) => ({ x: path.left + along, y: path.bottom }));
          side(height, (along) => ({ x: path.left, y: path.top + along }));
          side(height, (along) => ({ x: path.right, y: path.top + along }));
          const [r, g, b, a] = rgba(colour);
          let good = 0;
          let shown = 0;
          let worst: { ratio: number; ring: string; under: string } | undefined;
          for (const point of points) {
            const inside =
              point.x >= clip.left &&
              point.x < clip.right &&
              point.y >= clip.top &&
              point.y < clip.bottom;
            if (!inside) continue;
            shown++;
            const under = paintedAt(point.x, point.y, element);
            const ring = over([r, g, b, a * fade], under);
            const ratio = contrast(ring, under);
            if (ratio >= 3) good++;
            if (!worst || ratio < worst.ratio)
              worst = { ratio, ring: hex(ring), under: hex(under) };
          }
          if (!worst) return;
          // What lies outside the window or a scrolling parent is taken to
          // go on as the part that shows.
          const line = 2 * Math.max(0, 2 * (box.width - 2) + 2 * (box.height - 2));
          const area = (good / shown) * 2 * (width + height) * thickness;
          measured.push({ ...worst, enough: area + 0.01 >= line });
        };
        document.head.append(everythingHit);
        if (after.outlineStyle !== "none" && after.outlineWidth > 0)
          measure(
            after.outlineColor,
            after.outlineOffset + after.outlineWidth / 2,
            after.outlineWidth,
          );
        const previous = new Set(shadows(before.boxShadow).map((shadow) => shadow.text));
        for (const shadow of shadows(after.boxShadow))
          if (!previous.has(shadow.text) && shadow.spread > 0 && shadow.blur === 0)
            measure(shadow.colour, ((shadow.inset ? -1 : 1) * shadow.spread) / 2, shadow.spread);
        everythingHit.remove();
        const best = measured.sort(
          (a, b) => Number(b.enough) - Number(a.enough) || (b.ratio ?? 0) - (a.ratio ?? 0),
        )[0];
        rings.push({
          control: describe(element),
          kind: kind(element),
          ...(best ?? { ratio: null, enough: false }),
        });
      }
      (document.activeElement as HTMLElement | null)?.blur();
      return rings;
    },
    { root, controls: CONTROLS },
  );
}
