// The page's service worker: keeps every file of one version of the page in a cache of that
// version and answers the page's requests from it, so that after a first visit the page loads
// and computes with no network. A new version, whose worker differs by its version, fills its
// own cache, takes over at once and drops the caches of the others. The build writes the version
// and the list of files in place of the two markers.
'use strict';

const cachePrefix = 'vrel-thaumix-';
const cacheName = cachePrefix + '@VERSION@';
// Relative to the worker's scope, './' standing for the page itself.
const files = @FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    // Checked with the server, so that no file of an earlier version held in the browser's HTTP
    // cache passes for this one's, while an unchanged file is not downloaded again.
    await cache.addAll(files.map((file) => new Request(file, { cache: 'no-cache' })));
    // The page reads its core and forms once, at load: an open page of the old version has
    // what it needs already, and its next load is the new version's.
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(cachePrefix) && name !== cacheName) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    return (await cache.match(request, { ignoreSearch: true })) || fetch(request);
  })());
});
