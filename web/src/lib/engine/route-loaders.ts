import { engine, loadEngine } from "./engine";
import { warmUpWhenIdle } from "./warm-up";

/** Loads the engine, then warms the code of the area of `path` while the browser is idle. */
export async function prepareEngineFor(path: string): Promise<void> {
  await loadEngine();
  warmUpWhenIdle(engine, path);
}

/**
 * The loaders of a route whose pages compute. The router awaits them before
 * it renders the route, so the engine is in place whichever way the page is
 * reached. Pre-rendering runs `engineLoader`; in the browser the router calls
 * `engineClientLoader` on every navigation to the route, never the build's
 * loader, and not for the page it hydrates (the client entry sees to that).
 */
export async function engineLoader(): Promise<null> {
  await loadEngine();
  return null;
}

export async function engineClientLoader({ request }: { request: Request }): Promise<null> {
  await prepareEngineFor(new URL(request.url).pathname);
  return null;
}
