// Keeps the whole site in the browser's cache after the first visit, so the game starts with no
// network at all. Each build of the site has its own cache, named after its version; the list of
// files and the version are written into this file when the site is assembled, so a new build is
// a new service worker.

const kSite = { version: "unassembled", files: [] }; // filled in when the site is assembled

const kCache = `dice-delve-${kSite.version}`;

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(kCache)
      // Revalidated, not fetched again: the page has just loaded the same files.
      .then((cache) => cache.addAll(kSite.files.map((file) => new Request(file, { cache: "no-cache" }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names
            .filter((name) => name.startsWith("dice-delve-") && name !== kCache)
            .map((name) => caches.delete(name)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  // The page is one file whatever its save= and epoch= say.
  const lookup =
    request.mode === "navigate"
      ? caches.open(kCache).then((cache) => cache.match("index.html", { ignoreSearch: true }))
      : caches.open(kCache).then((cache) => cache.match(request));
  event.respondWith(lookup.then((hit) => hit || fetch(request)));
});
