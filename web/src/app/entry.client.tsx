import { startTransition, StrictMode } from "react";
import { hydrateRoot } from "react-dom/client";
import { HydratedRouter } from "react-router/dom";
import { findTool } from "~/lib/registry/sections";
import { currentPath } from "~/lib/registry/current-path";
import { warmUpOf } from "~/lib/registry/skills";

// A page opened by its file name ("/x.html", as the offline worker and some
// hosts serve it) is the page of its clean address; the router knows only those.
const { pathname, search, hash } = window.location;
if (pathname.endsWith(".html")) {
  const clean = pathname.replace(/(\/index)?\.html$/, "") || "/";
  window.history.replaceState(window.history.state, "", `${clean}${search}${hash}`);
}

// A tool page computes as it hydrates, so its engine must be in place first.
// Routes load it themselves on every later navigation; the router does not run
// their loaders for the page it hydrates. Pages without a tool never fetch it.
// A page whose engine cannot load still hydrates: it shows the error view,
// whose retry loads the page again.
async function engineForFirstPage() {
  const path = currentPath(window.location.pathname);
  if (!findTool(path)) return;
  try {
    const { prepareEngineFor } = await import("~/lib/engine");
    await prepareEngineFor(path, warmUpOf(path.split("/")[1] ?? ""));
  } catch (error) {
    console.error(error);
  }
}

void engineForFirstPage().then(() =>
  startTransition(() => {
    hydrateRoot(
      document,
      <StrictMode>
        <HydratedRouter />
      </StrictMode>,
    );
  }),
);
