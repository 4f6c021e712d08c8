// @vitest-environment happy-dom
import { act } from "react";
import { afterEach, expect, it, vi } from "vitest";
import { writeStoredValue } from "~/lib/storage/stored-value";
import { cleanup, render } from "~/test/render";
import { ThemeProvider } from "../theme/theme-provider";
import { dismissNotification } from "./notify";
import { REFUSAL_MESSAGES, StorageRefusalNotice } from "./storage-refusal-notice";
import { Toaster } from "./toaster";

afterEach(() => {
  act(() => dismissNotification());
  cleanup();
  vi.restoreAllMocks();
});

it("tells once that full storage refused the changes, and keeps telling it until closed", async () => {
  vi.useFakeTimers({ shouldAdvanceTime: true });
  render(
    <ThemeProvider>
      <Toaster />
      <StorageRefusalNotice />
    </ThemeProvider>,
  );
  vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
    throw new DOMException("full", "QuotaExceededError");
  });
  await act(async () => {
    for (let level = 1; level <= 5; level++) writeStoredValue("woodcutting:v1:level", level);
    await new Promise((resolve) => setTimeout(resolve, 0));
  });
  const toasts = () => [...document.querySelectorAll("[data-sonner-toast]")];
  expect(toasts().map((toast) => toast.textContent)).toEqual([REFUSAL_MESSAGES.full]);
  act(() => vi.advanceTimersByTime(60_000));
  expect(toasts()[0]?.getAttribute("data-removed")).toBe("false");
  vi.useRealTimers();
});
