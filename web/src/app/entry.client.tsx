import { startTransition } from "react";
import { hydrateRoot } from "react-dom/client";
import { HydratedRouter } from "react-router/dom";

// A page opened by its file name ("/x.html", as the offline worker and some
// hosts serve it) is the page of its clean address; the router knows only those.
const { pathname, search, hash } = window.location;
if (pathname.endsWith(".html")) {
  const clean = pathname.replace(/(\/index)?\.html$/, "") || "/";
  window.history.replaceState(window.history.state, "", `${clean}${search}${hash}`);
}

startTransition(() => {
  hydrateRoot(document, <HydratedRouter />);
});
