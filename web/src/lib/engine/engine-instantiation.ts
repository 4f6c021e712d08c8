type Receive = (instance: WebAssembly.Instance, module: WebAssembly.Module) => void;

/** Emscripten's hook for a module that instantiates its WebAssembly itself. */
export interface InstantiateWasm {
  instantiateWasm(imports: WebAssembly.Imports, receive: Receive): object;
}

function answered(response: Response): Response {
  if (!response.ok) throw new Error(`the engine's WebAssembly answered ${response.status}`);
  return response;
}

async function compiledWhileDownloading(response: Response, imports: WebAssembly.Imports) {
  answered(response);
  if (typeof WebAssembly.instantiateStreaming === "function")
    return WebAssembly.instantiateStreaming(response, imports);
  return WebAssembly.instantiate(await response.arrayBuffer(), imports);
}

// A second request, so a response that failed in any way (no answer, an
// error status, a type the streaming compiler refuses) costs one more
// request at most, never the page.
async function fromBytes(fetchOwn: () => Promise<Response>, imports: WebAssembly.Imports) {
  const response = answered(await fetchOwn());
  return WebAssembly.instantiate(await response.arrayBuffer(), imports);
}

/**
 * Options that make the engine's module instantiate from `handed`, a response
 * already on its way, and from `fetchOwn()` where that fails. `failed`
 * rejects when neither serves: the hook itself cannot fail the module's load.
 */
export function instantiatingFrom(
  handed: Promise<Response>,
  fetchOwn: () => Promise<Response>,
): { options: InstantiateWasm; failed: Promise<never> } {
  let fail: (reason: unknown) => void = () => {};
  const failed = new Promise<never>((_resolve, reject) => (fail = reject));
  const options: InstantiateWasm = {
    instantiateWasm(imports, receive) {
      handed
        .then((response) => compiledWhileDownloading(response, imports))
        .catch(() => fromBytes(fetchOwn, imports))
        .then(({ instance, module }) => receive(instance, module), fail);
      // Emscripten takes the exports from `receive`.
      return {};
    },
  };
  return { options, failed };
}
