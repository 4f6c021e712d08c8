import { prerender } from "react-dom/static";
import { type EntryContext, ServerRouter } from "react-router";
import { loadEngine } from "~/lib/engine";

// Only the build renders on a server, to pre-render the pages. Every page is
// written whole, once all of it is ready, without the scripts a streaming
// render adds to move late parts into place. The tool pages compute while they
// render, so the engine is loaded before the first page.
export default async function handleRequest(
  request: Request,
  responseStatus: number,
  responseHeaders: Headers,
  routerContext: EntryContext,
) {
  await loadEngine();
  let status = responseStatus;
  const { prelude } = await prerender(<ServerRouter context={routerContext} url={request.url} />, {
    onError(error) {
      console.error(error);
      status = 500;
    },
  });
  responseHeaders.set("Content-Type", "text/html");
  return new Response(prelude, { headers: responseHeaders, status });
}
