// @vitest-environment happy-dom
import { act } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { byText, cleanup, click, render } from "~/test/render";
import { ThemeProvider } from "../theme/theme-provider";
import { dismissNotification, notify } from "./notify";
import { Toaster } from "./toaster";

afterEach(() => {
  act(() => dismissNotification());
  cleanup();
  vi.useRealTimers();
});

// The toast host takes new toasts on the next task.
const raise = async (fn: () => void) => {
  await act(async () => {
    fn();
    await new Promise((resolve) => setTimeout(resolve, 0));
  });
};

const toasts = () => [...document.querySelectorAll("[data-sonner-toast]")];

describe("Toaster", () => {
  it("labels its region and shows at most three toasts at the bottom right", async () => {
    render(
      <ThemeProvider>
        <Toaster />
      </ThemeProvider>,
    );
    await raise(() => {
      for (let i = 1; i <= 5; i++) notify({ message: `toast ${i}` });
    });
    expect(toasts()).toHaveLength(5);
    const region = document.querySelector("section[aria-label]");
    expect(region?.getAttribute("aria-label")).toBe("Notifications");
    expect(toasts()[0]?.getAttribute("data-y-position")).toBe("bottom");
    expect(toasts()[0]?.getAttribute("data-x-position")).toBe("right");
    expect(toasts().filter((toast) => toast.getAttribute("data-visible") === "true")).toHaveLength(
      3,
    );
  });

  it("runs a toast's one action", async () => {
    render(
      <ThemeProvider>
        <Toaster />
      </ThemeProvider>,
    );
    const onClick = vi.fn();
    await raise(() => {
      notify({
        message: "Update 0.2.0 is ready",
        action: { label: "Restart", onClick },
        duration: Infinity,
      });
    });
    click(byText("Restart", "button"));
    expect(onClick).toHaveBeenCalledTimes(1);
  });

  it("closes a toast without its own duration after four seconds", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    render(
      <ThemeProvider>
        <Toaster />
      </ThemeProvider>,
    );
    await raise(() => notify({ message: "Saved" }));
    expect(toasts()).toHaveLength(1);
    act(() => vi.advanceTimersByTime(3500));
    expect(toasts()[0]?.getAttribute("data-removed")).toBe("false");
    act(() => vi.advanceTimersByTime(1000));
    expect(toasts()[0]?.getAttribute("data-removed") ?? "true").toBe("true");
  });
});
