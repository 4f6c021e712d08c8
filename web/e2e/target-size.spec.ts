import type { Page } from "@playwright/test";
import { CONTROLS, seedToolSettings, visitSurfaces } from "./control-surfaces";
import { expect, test } from "./fixtures";

const MINIMUM = 24;

/**
 * The pointer targets in `root` smaller than 24×24 px that neither sit in a
 * line of text nor stand clear of every other target: a circle of 24 px
 * centred on each undersized target may touch no other target and no other
 * undersized target's circle.
 */
function undersizedTargets(page: Page, root: string) {
  return page.evaluate(
    ({ root, controls, minimum }) => {
      const scope = document.querySelector(root)!;
      const visuallyHidden = (element: Element) => {
        for (let node: Element | null = element; node; node = node.parentElement) {
          const style = getComputedStyle(node);
          if (style.clipPath === "inset(50%)" || style.clip === "rect(0px, 0px, 0px, 0px)")
            return true;
        }
        return false;
      };
      const targets = [...scope.querySelectorAll<HTMLElement>(controls)]
        .filter(
          (element) =>
            element.checkVisibility({ checkVisibilityCSS: true, checkOpacity: true }) &&
            !element.closest("[inert], [aria-hidden=true]") &&
            !visuallyHidden(element) &&
            getComputedStyle(element).pointerEvents !== "none",
        )
        // A control inside another (a focusable cell's button) is judged as itself.
        .map((element) => ({ element, box: element.getBoundingClientRect() }))
        .filter(({ box }) => box.width > 0 && box.height > 0);

      const small = (box: DOMRect) => box.width < minimum - 0.01 || box.height < minimum - 0.01;
      // In a sentence: laid out inline, with text of its block beside it.
      const inText = (element: HTMLElement) => {
        if (getComputedStyle(element).display !== "inline") return false;
        let block = element.parentElement;
        while (block && getComputedStyle(block).display === "inline") block = block.parentElement;
        const own = element.textContent?.trim().length ?? 0;
        return (block?.textContent?.trim().length ?? 0) > own;
      };
      const centre = (box: DOMRect) => ({ x: box.x + box.width / 2, y: box.y + box.height / 2 });
      const distanceToBox = (point: { x: number; y: number }, box: DOMRect) =>
        Math.hypot(
          Math.max(box.left - point.x, 0, point.x - box.right),
          Math.max(box.top - point.y, 0, point.y - box.bottom),
        );
      const describe = (element: HTMLElement) =>
        `${element.localName}${element.getAttribute("role") ? `[role=${element.getAttribute("role")}]` : ""} "${(
          element.getAttribute("aria-label") ??
          (element as HTMLInputElement).labels?.[0]?.textContent ??
          element.textContent ??
          ""
        )
          .trim()
          .slice(0, 40)}"`;

      return targets
        .filter(({ element, box }) => small(box) && !inText(element))
        .flatMap(({ element, box }) => {
          const middle = centre(box);
          const crowding = targets.find(
            (other) =>
              other.element !== element &&
              !other.element.contains(element) &&
              !element.contains(other.element) &&
              (distanceToBox(middle, other.box) < minimum / 2 ||
                (small(other.box) &&
                  Math.hypot(centre(other.box).x - middle.x, centre(other.box).y - middle.y) <
                    minimum)),
          );
          if (!crowding) return [];
          const size = `${Math.round(box.width * 10) / 10}×${Math.round(box.height * 10) / 10}`;
          return [`${describe(element)} ${size}, crowded by ${describe(crowding.element)}`];
        });
    },
    { root, controls: CONTROLS, minimum: MINIMUM },
  );
}

test("every pointer target is 24×24 px or stands clear of the others", async ({ page }) => {
  test.setTimeout(180_000);
  await seedToolSettings(page);
  const failures: string[] = [];
  await visitSurfaces(page, async ({ name, root }) => {
    for (const failure of await undersizedTargets(page, root)) failures.push(`${name}: ${failure}`);
  });
  expect(failures).toEqual([]);
});
