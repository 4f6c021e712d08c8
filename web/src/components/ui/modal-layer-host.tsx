import { useEffect, useLayoutEffect, useRef, useState } from "react";

// What must stay within reach while a modal dialog is open (the toast area,
// whose "Undo" belongs to the dialog's own work) is portalled into one host
// element. The host sits at the end of the body, and while a modal dialog or
// sheet is open it moves into the innermost one: inside the dialog's focus
// trap, where Tab and a focus shortcut can reach it, and outside everything
// the dialog hides from assistive technology. The host is moved, never
// re-rendered, so what it shows (a toast and its timer) carries on.

let host: HTMLElement | null = null;
const slots: HTMLElement[] = [];

function place() {
  if (!host) return;
  const parent = slots.at(-1) ?? document.body;
  if (host.parentNode !== parent) parent.append(host);
}

/** The host element, once the page runs in a browser; null while rendering on the server. */
export function useModalLayerHost(): HTMLElement | null {
  const [element, setElement] = useState<HTMLElement | null>(null);
  useEffect(() => {
    host ??= document.createElement("div");
    place();
    setElement(host);
  }, []);
  return element;
}

/** Marks where, in an open modal, the host goes; the last slot opened holds it. */
export function ModalLayerSlot() {
  const slot = useRef<HTMLDivElement>(null);
  // Before the dialog's own effects, which hide the rest of the page and
  // look for the first control to focus.
  useLayoutEffect(() => {
    const element = slot.current!;
    slots.push(element);
    place();
    return () => {
      slots.splice(slots.indexOf(element), 1);
      place();
    };
  }, []);
  // Out of the dialog's layout; what the host shows places itself on the window.
  return <div ref={slot} className="absolute" />;
}
