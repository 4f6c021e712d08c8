// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from "vitest";
import { ENGINE_WASM_URL, engineFetchScript, takeEngineResponse } from "./engine-fetch-script";

// The inline script as the page's parser runs it: before any module.
const runScript = () => new Function(engineFetchScript())();

afterEach(() => {
  vi.unstubAllGlobals();
  takeEngineResponse();
});

describe("the engine's fetch from the page's head", () => {
  it("requests the engine's WebAssembly and hands the response over once", async () => {
    const response = new Response("bytes");
    const fetch = vi.fn(async () => response);
    vi.stubGlobal("fetch", fetch);
    runScript();
    expect(fetch).toHaveBeenCalledWith(ENGINE_WASM_URL);
    expect(ENGINE_WASM_URL).toMatch(/\.wasm$/);
    await expect(takeEngineResponse()).resolves.toBe(response);
    expect(takeEngineResponse()).toBeUndefined();
  });

  it("hands over a failed request without reporting it as unhandled", async () => {
    const unhandled: unknown[] = [];
    const note = (reason: unknown) => unhandled.push(reason);
    process.on("unhandledRejection", note);
    vi.stubGlobal("fetch", () => Promise.reject(new TypeError("offline")));
    runScript();
    await new Promise((settled) => setTimeout(settled, 10));
    process.off("unhandledRejection", note);
    expect(unhandled).toEqual([]);
    await expect(takeEngineResponse()).rejects.toThrow("offline");
  });

  it("hands over nothing, and throws nothing, where the browser cannot fetch", () => {
    vi.stubGlobal("fetch", undefined);
    expect(runScript).not.toThrow();
    expect(takeEngineResponse()).toBeUndefined();
  });
});
