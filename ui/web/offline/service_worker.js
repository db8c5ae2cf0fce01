// The page's service worker: keeps every file of one version of the page in a cache of that
// version and answers the page's requests from it, so that after a first visit the page loads
// and computes with no network. A page is served by one version from its load to its end: a new
// version's worker fills its own cache and then waits, the browser's way, until no page of the
// version before is open; only then does it take over and drop that version's cache. Caches are
// named after the registration's scope, so that another copy of the page on the same origin
// keeps its own. The build writes the version and the list of files in place of the markers.
'use strict';

const version = '@VERSION@';
// Relative to the worker's scope, './' standing for the page itself.
const files = [/* @FILES@ */];

const scopePrefix = `vrel-thaumix ${self.registration.scope} `;
const cacheName = scopePrefix + version;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    // Checked with the server, so that no file of an earlier version held in the browser's HTTP
    // cache passes for this one's, while an unchanged file is not downloaded again.
    await cache.addAll(files.map((file) => new Request(file, { cache: 'no-cache' })));
  })());
});

// Active only once no page of an earlier version is open: their caches are no one's now.
self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(scopePrefix) && name !== cacheName) await caches.delete(name);
    }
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
