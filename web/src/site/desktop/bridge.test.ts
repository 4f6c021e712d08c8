import { afterEach, describe, expect, it } from "vitest";
import { Channel } from "./bridge";
import { FakeBridge } from "./fake-bridge";
import { normaliseHeaders } from "./headers";
import { check } from "./updater";

afterEach(() => FakeBridge.uninstall());

// A fixed pseudo-random order, so a failure can be replayed.
function shuffled<T>(items: T[], seed: number): T[] {
  const out = [...items];
  let state = seed;
  for (let i = out.length - 1; i > 0; i--) {
    state = (state * 1103515245 + 12345) % 2147483648;
    const j = state % (i + 1);
    [out[i], out[j]] = [out[j], out[i]];
  }
  return out;
}

describe("Channel", () => {
  it("delivers shuffled messages in index order and unregisters at the end marker", () => {
    for (const seed of [1, 7, 42, 1234]) {
      const bridge = new FakeBridge();
      bridge.install();
      const received: number[] = [];
      const channel = new Channel<number>((message) => received.push(message));
      expect(JSON.stringify({ onEvent: channel })).toBe(`{"onEvent":"__CHANNEL__:${channel.id}"}`);

      const deliveries: object[] = Array.from({ length: 20 }, (_, index) => ({
        index,
        message: index * 10,
      }));
      deliveries.push({ index: 20, end: true });
      for (const delivery of shuffled(deliveries, seed)) {
        expect(bridge.callbacks.has(channel.id)).toBe(true);
        bridge.sendOnChannel(channel.toJSON(), delivery);
      }
      expect(received).toEqual(Array.from({ length: 20 }, (_, index) => index * 10));
      expect(bridge.callbacks.has(channel.id)).toBe(false);
    }
  });

  it("waits for outstanding messages after an early end marker", () => {
    const bridge = new FakeBridge();
    bridge.install();
    const received: string[] = [];
    const channel = new Channel<string>((message) => received.push(message));
    bridge.sendOnChannel(channel.toJSON(), { index: 2, end: true });
    bridge.sendOnChannel(channel.toJSON(), { index: 1, message: "b" });
    expect(received).toEqual([]);
    expect(bridge.callbacks.has(channel.id)).toBe(true);
    bridge.sendOnChannel(channel.toJSON(), { index: 0, message: "a" });
    expect(received).toEqual(["a", "b"]);
    expect(bridge.callbacks.has(channel.id)).toBe(false);
  });

  it("unregisters at once for an end marker at index 0", () => {
    const bridge = new FakeBridge();
    bridge.install();
    const channel = new Channel();
    bridge.sendOnChannel(channel.toJSON(), { index: 0, end: true });
    expect(bridge.callbacks.has(channel.id)).toBe(false);
  });
});

describe("normaliseHeaders", () => {
  it.each([
    [
      "a record",
      { "X-B": "2", Accept: "text/plain" },
      [
        ["accept", "text/plain"],
        ["x-b", "2"],
      ],
    ],
    [
      "pairs with a repeated name",
      [
        ["X-Tag", "a"],
        ["Accept", "x"],
        ["x-tag", "b"],
      ],
      [
        ["accept", "x"],
        ["x-tag", "a, b"],
      ],
    ],
    [
      "a header object",
      new Headers({ "Z-Last": "z", "A-First": "a" }),
      [
        ["a-first", "a"],
        ["z-last", "z"],
      ],
    ],
  ])("turns %s into sorted lower-case pairs", (_, input, expected) => {
    expect(normaliseHeaders(input as HeadersInit)).toEqual(expected);
  });

  it("is applied to the options of check and download", async () => {
    const bridge = new FakeBridge({
      "plugin:updater|check": () => ({
        rid: 4,
        currentVersion: "0.1.5",
        version: "0.2.0",
        date: null,
        body: null,
        rawJson: { version: "0.2.0", extra: 1 },
      }),
      "plugin:updater|download": () => 9,
      "plugin:updater|install": () => null,
      "plugin:resources|close": () => null,
    });
    bridge.install();
    const update = await check({ headers: { "X-Key": "k" }, timeout: 5 });
    expect(bridge.calls[0].args).toEqual({ headers: [["x-key", "k"]], timeout: 5 });
    expect(update).toMatchObject({
      available: true,
      rid: 4,
      version: "0.2.0",
      rawJson: { extra: 1 },
    });

    await expect(update!.install()).rejects.toThrow("Update.install called before Update.download");
    await update!.download(undefined, {
      headers: [
        ["B", "1"],
        ["a", "2"],
      ],
    });
    expect(bridge.calls[1]).toMatchObject({
      cmd: "plugin:updater|download",
      args: {
        rid: 4,
        headers: [
          ["a", "2"],
          ["b", "1"],
        ],
      },
    });
    expect(String(bridge.calls[1].args.onEvent)).toMatch(/^__CHANNEL__:\d+$/);
    await update!.close();
    expect(bridge.calls.slice(2)).toEqual([
      { cmd: "plugin:resources|close", args: { rid: 9 } },
      { cmd: "plugin:resources|close", args: { rid: 4 } },
    ]);
  });
});
