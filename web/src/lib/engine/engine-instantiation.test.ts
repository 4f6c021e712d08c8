import { readFileSync } from "node:fs";
import { describe, expect, it, vi } from "vitest";
import { createEngine, engine } from "./engine";
import { instantiatingFrom } from "./engine-instantiation";

const WASM = readFileSync(__QUILLMERE_ENGINE_WASM_FILE__);

const served = (type = "application/wasm", status = 200) =>
  new Response(status === 200 ? WASM : "missing", { status, headers: { "Content-Type": type } });

// The engine a page builds from the response its script fetched, or from a
// request of its own where that response does not serve.
describe("an engine instantiated from a handed response", () => {
  it.each<[name: string, handed: () => Promise<Response>, ownRequests: number]>([
    ["compiles the handed response and requests nothing more", async () => served(), 0],
    [
      "requests it again when the handed request failed",
      () => Promise.reject(new TypeError("offline")),
      1,
    ],
    [
      "requests it again when the handed response is an error",
      async () => served("text/html", 404),
      1,
    ],
    [
      "requests it again when the handed response has a type no compiler streams",
      async () => served("application/octet-stream"),
      1,
    ],
  ])("%s", async (_name, handed, ownRequests) => {
    const fetchOwn = vi.fn(async () => served());
    const made = await createEngine(instantiatingFrom(handed(), fetchOwn));
    expect(fetchOwn).toHaveBeenCalledTimes(ownRequests);
    expect(made.xpForLevel(99)).toBe(engine.xpForLevel(99));
    expect(made.formatInteger(1234567)).toBe(engine.formatInteger(1234567));
  });

  it("fails the load when its own request fails too", async () => {
    const load = instantiatingFrom(Promise.reject(new TypeError("offline")), async () =>
      served("text/html", 503),
    );
    await expect(createEngine(load)).rejects.toThrow("answered 503");
  });
});
