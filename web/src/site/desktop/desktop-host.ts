// The desktop host's bridge script defines these two globals before any page
// script runs; either one present means the page runs inside the desktop app.
export const DESKTOP_BRIDGE_GLOBAL = "__QUILLMERE__";
export const DESKTOP_FLAG_GLOBAL = "__QUILLMERE_HOST__";

export function isDesktopHost(scope: object = globalThis): boolean {
  return DESKTOP_BRIDGE_GLOBAL in scope || DESKTOP_FLAG_GLOBAL in scope;
}
