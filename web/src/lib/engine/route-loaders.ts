import type { EngineCall } from "~/lib/registry/skill-description";
import { engine, loadEngine } from "./engine";
import { warmUpWhenIdle } from "./warm-up";

/** Loads the engine, then warms the code of the area of `path` with `warmUp` while the browser is idle. */
export async function prepareEngineFor(path: string, warmUp: readonly EngineCall[]): Promise<void> {
  await loadEngine();
  warmUpWhenIdle(engine, path, warmUp);
}

/**
 * The loaders of a route whose pages compute. The router awaits them before
 * it renders the route, so the engine is in place whichever way the page is
 * reached. Pre-rendering runs `engineLoader`; in the browser the router calls
 * the section's `engineClientLoaderWarming(…)` on every navigation to the route, never the build's
 * loader, and not for the page it hydrates (the client entry sees to that).
 */
export async function engineLoader(): Promise<null> {
  await loadEngine();
  return null;
}

/** `engineClientLoader` of a section whose area is warmed with `warmUp`. */
export function engineClientLoaderWarming(
  warmUp: readonly EngineCall[],
): (args: { request: Request }) => Promise<null> {
  return async ({ request }) => {
    await prepareEngineFor(new URL(request.url).pathname, warmUp);
    return null;
  };
}
