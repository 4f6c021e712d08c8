import { useSyncExternalStore } from "react";

const nothingToWatch = () => () => {};

/**
 * True while the component renders to match pre-rendered HTML: when the page
 * is pre-rendered, and as the browser hydrates it. False for a component
 * first mounted in the browser afterwards (a client-side navigation), which
 * may render what only the browser knows from its first render.
 */
export function useHydrating(): boolean {
  return useSyncExternalStore(
    nothingToWatch,
    () => false,
    () => true,
  );
}
