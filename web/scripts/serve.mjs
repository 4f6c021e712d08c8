#!/usr/bin/env node
// Serves the exported site the way the web host does: rewrites from
// "_redirects", headers from "_headers", clean addresses ("/x" -> "x.html"),
// and "404.html" with status 404 for a path with no file.
//   node scripts/serve.mjs --root dist --host 127.0.0.1 --port 4173
import { createReadStream, existsSync, readFileSync, statSync } from "node:fs";
import { createServer } from "node:http";
import path from "node:path";
import { parseArgs } from "node:util";
import { matchHeaders, matchRewrite, parseHeaders, parseRedirects } from "./site-rules.mjs";

const CONTENT_TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".xml": "application/xml",
  ".txt": "text/plain; charset=utf-8",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".ico": "image/x-icon",
  ".woff2": "font/woff2",
  ".woff": "font/woff",
  ".wasm": "application/wasm",
};

const { values } = parseArgs({
  options: {
    root: { type: "string", default: "dist" },
    host: { type: "string", default: "127.0.0.1" },
    port: { type: "string", default: "4173" },
  },
});
const root = path.resolve(values.root);
if (!existsSync(path.join(root, "index.html"))) {
  console.error(`serve: no exported site at ${root} (run the build first)`);
  process.exit(1);
}
const readRules = (name) => {
  const file = path.join(root, name);
  return existsSync(file) ? readFileSync(file, "utf8") : "";
};
const rewrites = parseRedirects(readRules("_redirects"));
const headerRules = parseHeaders(readRules("_headers"));

/** The file under root for a request path, or null; never a path outside root. */
function resolveFile(requestPath) {
  const bare = requestPath.replace(/\/+$/, "");
  // The file system reads "/a//b" as "/a/b", the pages' router does not: such
  // an address is not a page, lest the two disagree while hydrating.
  if (bare.includes("//")) return null;
  const candidates = [requestPath];
  if (bare !== requestPath || !path.extname(bare)) candidates.push(`${bare}.html`);
  candidates.push(`${bare}/index.html`);
  for (const candidate of candidates) {
    const file = path.join(root, candidate);
    if (file !== root && !file.startsWith(root + path.sep)) return null;
    try {
      if (statSync(file).isFile()) return file;
    } catch {
      // try the next form
    }
  }
  return null;
}

function send(response, status, file, requestPath, method) {
  const headers = {
    "Content-Type": CONTENT_TYPES[path.extname(file)] ?? "application/octet-stream",
    "Content-Length": statSync(file).size,
    "X-Content-Type-Options": "nosniff",
    ...matchHeaders(headerRules, requestPath),
  };
  response.writeHead(status, headers);
  if (method === "HEAD") response.end();
  else createReadStream(file).pipe(response);
}

const server = createServer((request, response) => {
  if (request.method !== "GET" && request.method !== "HEAD") {
    response.writeHead(405, { Allow: "GET, HEAD" }).end();
    return;
  }
  let requestPath;
  try {
    requestPath = decodeURIComponent(new URL(request.url ?? "/", "http://localhost").pathname);
  } catch {
    response.writeHead(400).end();
    return;
  }
  if (requestPath.includes("\0")) {
    response.writeHead(400).end();
    return;
  }
  const rewrite = matchRewrite(rewrites, requestPath);
  const file = resolveFile(rewrite ?? requestPath);
  if (file) send(response, 200, file, requestPath, request.method);
  else send(response, 404, path.join(root, "404.html"), requestPath, request.method);
});

server.listen(Number(values.port), values.host, () => {
  const { address, port } = server.address();
  console.log(`Serving ${root} at http://${address}:${port}/`);
});
for (const signal of ["SIGINT", "SIGTERM"])
  process.on(signal, () => server.close(() => process.exit(0)));
