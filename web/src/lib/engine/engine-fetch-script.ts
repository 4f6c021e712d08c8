import engineWasm from "quillmere-engine-build/quillmere-engine.wasm?url";

/** The address of the engine's WebAssembly, the hashed asset the build emits. */
export const ENGINE_WASM_URL: string = engineWasm;

// Where the page's script leaves the response for the engine's loader.
const HANDED = "__quillmereEngineResponse";

/**
 * An inline script for the head of a page that computes, ahead of its style
 * sheets and modules: it starts the request for the engine's WebAssembly as
 * the page starts and leaves the response for the engine's loader, so one
 * request serves both engines. (A `rel=preload` does not: WebKit's fetch()
 * does not take it over and requests the file again.) Standalone: no module
 * has loaded. A failed request is left for the loader to handle, not reported
 * as unhandled.
 */
export function engineFetchScript(): string {
  return `(function(){try{var r=fetch(${JSON.stringify(ENGINE_WASM_URL)});r.catch(function(){});window.${HANDED}=r}catch(e){}})()`;
}

/**
 * The response the page's script started, handed out once: a body can be
 * read only once, and a load tried again after a failure fetches anew.
 */
export function takeEngineResponse(): Promise<Response> | undefined {
  const slot = window as unknown as Record<string, unknown>;
  const handed = slot[HANDED];
  delete slot[HANDED];
  return handed instanceof Promise ? (handed as Promise<Response>) : undefined;
}
