// Keeps the site's files so that the games play with no network once the page has loaded once.
// The build writes the list of files and a stamp of their contents into the two lines below: a new
// build is a new cache, which replaces the old one once it holds every file.
const STAMP = "@STAMP@";
const FILES = [@FILES@];
const CACHE = `tapyard-${STAMP}`;

self.addEventListener("install", (event) => {
  // Asked again of the server, so that no stale copy of a file enters the new cache.
  const requests = FILES.map((file) => new Request(file, {cache: "no-cache"}));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(requests)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  const old = (name) => name.startsWith("tapyard-") && name !== CACHE;
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter(old).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(event.request, {ignoreSearch: true}))
      .then((kept) => kept || fetch(event.request)));
});
