// @vitest-environment happy-dom
import { createMemoryRouter, RouterProvider } from "react-router";
import { afterEach, expect, it, vi } from "vitest";
import { byText, cleanup, click, render } from "~/test/render";
import { PageErrorBoundary } from "./page-error-boundary";

afterEach(cleanup);

it('shows the error view for a failing page and renders it again on "Try again"', () => {
  vi.spyOn(console, "error").mockImplementation(() => {});
  let broken = true;
  function Page() {
    if (broken) throw new Error("boom");
    return <p>page content</p>;
  }
  const router = createMemoryRouter([
    {
      path: "*",
      element: (
        <PageErrorBoundary resetKey="/">
          <Page />
        </PageErrorBoundary>
      ),
    },
  ]);
  render(<RouterProvider router={router} />);
  expect(byText("Something went wrong")).not.toBeNull();
  expect(byText("Back to home", "a")?.getAttribute("href")).toBe("/");
  broken = false;
  click(byText("Try again", "button"));
  expect(byText("page content")).not.toBeNull();
  expect(console.error).toHaveBeenCalled();
});
