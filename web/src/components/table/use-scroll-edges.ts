import { type RefObject, useEffect, useState } from "react";

export interface ScrollEdges {
  /** Content lies hidden to the left (the area has been scrolled). */
  before: boolean;
  /** Content lies hidden to the right. */
  after: boolean;
}

const NONE: ScrollEdges = { before: false, after: false };

/**
 * Which sides of a sideways-scrolling area hide content, followed through
 * scrolling and every change of the area's or its content's size. The
 * pre-rendered page knows no sizes, so both start false.
 */
export function useScrollEdges(area: RefObject<HTMLElement | null>): ScrollEdges {
  const [edges, setEdges] = useState(NONE);
  useEffect(() => {
    const element = area.current;
    if (!element) return;
    const measure = () => {
      const hidden = element.scrollWidth - element.clientWidth;
      // Sub-pixel widths leave a fraction of a pixel that no one can scroll to.
      const before = element.scrollLeft > 1;
      const after = hidden - element.scrollLeft > 1;
      setEdges((old) => (old.before === before && old.after === after ? old : { before, after }));
    };
    measure();
    element.addEventListener("scroll", measure, { passive: true });
    const resize = new ResizeObserver(measure);
    resize.observe(element);
    for (const child of element.children) resize.observe(child);
    return () => {
      element.removeEventListener("scroll", measure);
      resize.disconnect();
    };
  }, [area]);
  return edges;
}
