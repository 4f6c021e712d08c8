// The website's offline worker. The build prepends CACHE_NAME and PRECACHE.
/* global CACHE_NAME, PRECACHE */

self.addEventListener("install", (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(CACHE_NAME);
      await cache.addAll(PRECACHE.map((url) => new Request(url, { cache: "reload" })));
      await self.skipWaiting();
    })(),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    (async () => {
      const names = await caches.keys();
      await Promise.all(
        names.filter((name) => name !== CACHE_NAME).map((name) => caches.delete(name)),
      );
      await self.clients.claim();
    })(),
  );
});

self.addEventListener("fetch", (event) => {
  const { request } = event;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  event.respondWith(request.mode === "navigate" ? networkFirst(request, url) : cacheFirst(request));
});

function store(request, response) {
  const copy = response.clone();
  caches
    .open(CACHE_NAME)
    .then((cache) => cache.put(request, copy))
    .catch(() => {});
}

async function networkFirst(request, url) {
  try {
    const response = await fetch(request);
    if (response.ok) store(request, response);
    return response;
  } catch (error) {
    const cache = await caches.open(CACHE_NAME);
    const path = url.pathname.replace(/\/$/, "");
    for (const candidate of [request, `${path}.html`, `${path}/index.html`, "/"]) {
      const hit = await cache.match(candidate, { ignoreSearch: true });
      if (hit) return hit;
    }
    throw error;
  }
}

async function cacheFirst(request) {
  const cache = await caches.open(CACHE_NAME);
  const hit = await cache.match(request, { ignoreSearch: true });
  if (hit) return hit;
  const response = await fetch(request);
  if (response.ok) store(request, response);
  return response;
}
