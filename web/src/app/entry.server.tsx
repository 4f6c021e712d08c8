import { renderToReadableStream } from "react-dom/server";
import { type EntryContext, ServerRouter } from "react-router";

// Only the build renders on a server, to pre-render the pages. Waiting for
// every boundary writes each page whole, without the script React otherwise
// inlines to move late boundaries into place.
export default async function handleRequest(
  request: Request,
  responseStatus: number,
  responseHeaders: Headers,
  routerContext: EntryContext,
) {
  let status = responseStatus;
  const body = await renderToReadableStream(
    <ServerRouter context={routerContext} url={request.url} />,
    {
      onError(error) {
        status = 500;
        console.error(error);
      },
    },
  );
  await body.allReady;
  responseHeaders.set("Content-Type", "text/html");
  return new Response(body, { headers: responseHeaders, status });
}
