import { options, type VNode } from "preact";
import { renderToStringAsync } from "preact-render-to-string";
import { Suspense } from "react";
import { type EntryContext, ServerRouter } from "react-router";

// Only the build renders on a server, to pre-render the pages. Rendering to a
// string waits for whatever suspends (the router writes its state into the
// page that way) and writes each page whole and in order, without the script
// a streaming render adds to move late parts into place. The boundary matches
// the one the client hydrates under, so both count `useId` alike.
// React's hint to its own hydration check, which the router puts on its
// scripts; Preact's string renderer would write it out as an attribute.
const nextVNodeHook = options.vnode;
options.vnode = (vnode: VNode<{ suppressHydrationWarning?: boolean }>) => {
  if (typeof vnode.type === "string") delete vnode.props.suppressHydrationWarning;
  nextVNodeHook?.(vnode);
};

export default async function handleRequest(
  request: Request,
  responseStatus: number,
  responseHeaders: Headers,
  routerContext: EntryContext,
) {
  let status = responseStatus;
  let html: string;
  try {
    html = await renderToStringAsync(
      <Suspense>
        <ServerRouter context={routerContext} url={request.url} />
      </Suspense>,
    );
  } catch (error) {
    console.error(error);
    status = 500;
    html = "";
  }
  responseHeaders.set("Content-Type", "text/html");
  return new Response(`<!DOCTYPE html>${finish(html)}`, { headers: responseHeaders, status });
}

// Two fixes to the rendered document. The router writes its state after the
// document: like React's renderer, put what follows the closing tags before
// them, so the page stays valid HTML. And the router suspends in the browser
// until it has read that state: Preact keeps the pre-rendered nodes of a
// suspended part only as far as the part is marked out, so the contents of
// <html> are marked as one, the way Preact's streaming renderer marks them.
function finish(html: string) {
  const end = "</body></html>";
  const at = html.indexOf(end);
  if (at >= 0) html = html.slice(0, at) + html.slice(at + end.length) + end;
  return html.replace(/^<html[^>]*>/, "$&<!--$s-->").replace(/<\/html>$/, "<!--/$s--></html>");
}
