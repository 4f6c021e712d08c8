import { describe, expect, it } from "vitest";
import { detectPlatform } from "./platforms";

const UA = {
  windows:
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0 Safari/537.36",
  mac: "Mozilla/5.0 (Macintosh; Intel Mac OS X 14_5) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.5 Safari/605.1.15",
  x11: "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0 Safari/537.36",
  freebsd: "Mozilla/5.0 (X11; FreeBSD amd64; rv:127.0) Gecko/20100101 Firefox/127.0",
  iphone:
    "Mozilla/5.0 (iPhone; CPU iPhone OS 17_5 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Mobile/15E148",
  ipad: "Mozilla/5.0 (iPad; CPU OS 17_5 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Mobile/15E148",
  android:
    "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0 Mobile Safari/537.36",
};

describe("detectPlatform", () => {
  it.each([
    [{ userAgent: UA.windows, platform: "Win32" }, "windows"],
    [{ userAgent: UA.mac, platform: "MacIntel" }, "macos"],
    [{ userAgent: UA.x11, platform: "Linux x86_64" }, "linux"],
    [{ userAgent: UA.freebsd, platform: "FreeBSD amd64" }, "linux"],
    [{ userAgent: `${UA.x11} (compatible; Windows helper)` }, "windows"],
    [{ platformHint: "macOS", userAgent: "Mozilla/5.0" }, "macos"],
    [{ userAgent: UA.iphone, platform: "iPhone" }, null],
    [{ userAgent: UA.ipad, platform: "MacIntel" }, null],
    [{ userAgent: UA.mac, platform: "MacIntel", maxTouchPoints: 5 }, null],
    [{ userAgent: UA.android, platform: "Linux armv8l" }, null],
    [{ userAgent: "curl/8.0", platform: "" }, null],
    [{}, null],
  ])("%j is %j", (hints, expected) => {
    expect(detectPlatform(hints)).toBe(expected);
  });
});
