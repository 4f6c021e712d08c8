// @vitest-environment happy-dom
// @vitest-environment-options {"url": "quillmere://localhost/woodcutting/gather-time"}
import { act, type ReactNode } from "react";
import { createRoot, type Root } from "react-dom/client";
import { renderToStaticMarkup } from "react-dom/server";
import { toast } from "sonner";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { storedFlag, storedLevel, usePersistentSettings } from "~/lib/storage";
import { CopyLinkButton } from "./copy-link-button";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

vi.mock("sonner", () => ({ toast: { success: vi.fn(), error: vi.fn() } }));

const SETTINGS = {
  target: storedLevel("test:v1:target", 99),
  inGuild: storedFlag("test:v1:inGuild", true),
};

function Page({ leftOut }: { leftOut?: string }) {
  usePersistentSettings(SETTINGS);
  return <CopyLinkButton path="/woodcutting/gather-time" leftOut={leftOut} />;
}

let root: Root | undefined;

async function pressCopyLink(writeText: (text: string) => Promise<void>, leftOut?: string) {
  Object.defineProperty(navigator, "clipboard", { value: { writeText }, configurable: true });
  const container = document.createElement("div");
  root = createRoot(container);
  act(() => root!.render(<Page leftOut={leftOut} />));
  await act(async () => {});
  const button = container.querySelector("button");
  expect(button?.textContent).toBe("Copy link");
  await act(async () => button!.click());
}

beforeEach(() => {
  localStorage.clear();
  vi.clearAllMocks();
});
afterEach(() => act(() => root?.unmount()));

describe("CopyLinkButton", () => {
  it("copies the website's address of the page, never the desktop app's own", async () => {
    expect(window.location.href).toBe("quillmere://localhost/woodcutting/gather-time");
    localStorage.setItem("test:v1:target", "75");
    localStorage.setItem("test:v1:inGuild", "false");
    const writeText = vi.fn(async () => {});
    await pressCopyLink(writeText);
    const expected = "https://quillmere.app/woodcutting/gather-time?target=75&inGuild=0";
    expect(writeText).toHaveBeenCalledWith(expected);
    expect(toast.success).toHaveBeenCalledWith("Link copied", { description: expected });
    expect(toast.error).not.toHaveBeenCalled();
  });

  it("says so when the clipboard refuses, and never reports a failure as success", async () => {
    await pressCopyLink(async () => {
      throw new DOMException("Write permission denied.", "NotAllowedError");
    });
    expect(toast.error).toHaveBeenCalledWith("Couldn't copy the link", {
      description: "https://quillmere.app/woodcutting/gather-time?target=99",
    });
    expect(toast.success).not.toHaveBeenCalled();
  });

  it("says with the confirmation what the link leaves out, beside the address", async () => {
    const leftOut = "Your bank export is not in the link.";
    await pressCopyLink(async () => {}, leftOut);
    const [title, { description }] = vi.mocked(toast.success).mock.calls[0] as [
      string,
      { description: ReactNode },
    ];
    expect(title).toBe("Link copied");
    const shown = document.createElement("div");
    shown.innerHTML = renderToStaticMarkup(description);
    expect([...shown.querySelectorAll("span")].map((line) => line.textContent)).toEqual([
      "https://quillmere.app/woodcutting/gather-time?target=99",
      leftOut,
    ]);
  });
});
