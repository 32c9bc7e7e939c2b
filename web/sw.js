// Keeps the whole site in the browser's cache after the first visit, so the game starts with no
// network at all. Each build has its own cache, named after its version, holding every file
// under an address carrying that file's content hash; a file whose bytes do not match the hash
// this worker was built with fails the install, so a build is cached whole or not at all and a
// server halfway through an update is never copied. The version and the list are written into
// this file when the site is assembled, so a new build is a new service worker.

const kSite = { version: "unassembled", files: {} }; // filled in when the site is assembled

const kCache = `dice-delve-${kSite.version}`;
// A page started from the build before keeps finding its files while it runs.
const kKept = 2;

async function Hex(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
  return [...digest].map((b) => b.toString(16).padStart(2, "0")).join("");
}

async function CacheChecked(cache, url, sha256) {
  const response = await fetch(new Request(url, { cache: "no-cache" }));
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  const bytes = await response.clone().arrayBuffer();
  if ((await Hex(bytes)) !== sha256) throw new Error(`${url} is not the file of this build`);
  await cache.put(url, response);
}

self.addEventListener("install", (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(kCache);
      try {
        await Promise.all(Object.entries(kSite.files).map(([url, sha256]) => CacheChecked(cache, url, sha256)));
      } catch (e) {
        await caches.delete(kCache);
        throw e;
      }
      // The first install has no page to disturb.
      if (!self.registration.active) await self.skipWaiting();
    })(),
  );
});

// A page of this site asks the waiting worker to take over once its player chose to restart.
self.addEventListener("message", (event) => {
  if (event.data === "take-over") self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    (async () => {
      // Caches list in the order they were made: the oldest go, the newest few stay.
      const names = (await caches.keys()).filter((name) => name.startsWith("dice-delve-"));
      const others = names.filter((name) => name !== kCache);
      await Promise.all(others.slice(0, Math.max(0, others.length - (kKept - 1))).map((name) => caches.delete(name)));
      await self.clients.claim();
    })(),
  );
});

async function Lookup(request) {
  if (request.mode === "navigate") {
    // The page is one file whatever its save= and epoch= say.
    const page = await (await caches.open(kCache)).match("index.html", { ignoreSearch: true });
    return page || fetch(request);
  }
  // An address names one file's content, so any build's cache may answer it.
  return (await (await caches.open(kCache)).match(request)) || (await caches.match(request)) || fetch(request);
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(Lookup(request));
});
