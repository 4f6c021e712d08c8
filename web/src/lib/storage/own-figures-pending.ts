/**
 * Set on the root element while a returning player's stored settings have
 * not yet reached the page's figures: the pre-rendered figures are the
 * defaults', so until then the figure areas show a neutral placeholder.
 */
export const OWN_FIGURES_PENDING = "data-own-figures-pending";

// Where the page's scripts never run (they failed to load, offline without a
// cache), the pre-rendered figures are shown after this rather than nothing.
const PLACEHOLDER_LIMIT_MS = 10_000;

/**
 * An inline script for the first child of a figure area: when storage holds
 * a key with one of `keyPrefixes`, it marks the document and the area busy
 * before the area's figures are parsed, so they never paint. A first-time
 * visitor's page is left as pre-rendered. Standalone: no module has loaded.
 */
export function ownFiguresPendingScript(keyPrefixes: readonly string[]): string {
  return `(function(){try{var s=localStorage,p=${JSON.stringify(keyPrefixes)};for(var i=0;i<s.length;i++){var k=s.key(i)||"";for(var j=0;j<p.length;j++)if(k.indexOf(p[j])===0){document.documentElement.setAttribute(${JSON.stringify(
    OWN_FIGURES_PENDING,
  )},"");var a=document.currentScript&&document.currentScript.parentNode;if(a)a.setAttribute("aria-busy","true");setTimeout(function(){document.documentElement.removeAttribute(${JSON.stringify(
    OWN_FIGURES_PENDING,
  )});if(a)a.removeAttribute("aria-busy")},${PLACEHOLDER_LIMIT_MS});return}}}catch(e){}})()`;
}

/** Shows the figure areas again: the stored settings are on screen. */
export function ownFiguresShown(): void {
  const root = document.documentElement;
  if (!root.hasAttribute(OWN_FIGURES_PENDING)) return;
  root.removeAttribute(OWN_FIGURES_PENDING);
  for (const area of document.querySelectorAll("[data-figures][aria-busy]"))
    area.removeAttribute("aria-busy");
}
