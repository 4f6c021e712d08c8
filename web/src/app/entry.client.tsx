import { startTransition, Suspense } from "react";
import { hydrateRoot } from "react-dom/client";
import { HydratedRouter } from "react-router/dom";
import { runEffectsBeforeInput } from "./effects-before-input";

// A page opened by its file name ("/x.html", as the offline worker and some
// hosts serve it) is the page of its clean address; the router knows only those.
const { pathname, search, hash } = window.location;
if (pathname.endsWith(".html")) {
  const clean = pathname.replace(/(\/index)?\.html$/, "") || "/";
  window.history.replaceState(window.history.state, "", `${clean}${search}${hash}`);
}

runEffectsBeforeInput(window);

// The router suspends until it has read the pre-rendered page's state; the
// boundary keeps the page as it is meanwhile (without one, Preact would treat
// the wait as an error and leave the page unhydrated).
startTransition(() => {
  hydrateRoot(
    document,
    <Suspense>
      <HydratedRouter />
    </Suspense>,
  );
});
