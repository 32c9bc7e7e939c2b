// The offline copy and its updates. The service worker holds each build whole under its version;
// at every start the page asks it to look for a newer one, and once that is installed the band
// offers a restart into it. Nothing reloads under the player unless they ask.

const kReady = "A new version of Dice Delve is ready.";

export function WatchForUpdates(messages) {
  const workers = navigator.serviceWorker;
  if (!workers) return;
  let asked = false;
  const startedOffline = !!workers.controller;
  workers.addEventListener("controllerchange", () => {
    // Only the tab whose player asked restarts; another tab runs on with the files it has.
    if (asked) window.location.reload();
  });
  const offer = (registration) => {
    if (!registration.waiting || !workers.controller) return;
    messages.Show("update", kReady, {
      action: {
        label: "Restart",
        run: () => {
          asked = true;
          registration.waiting.postMessage("take-over");
        },
      },
    });
  };
  workers
    .register("sw.js", { updateViaCache: "none" })
    .then((registration) => {
      const watch = (installing) =>
        installing?.addEventListener("statechange", () => {
          if (installing.state === "installed") offer(registration);
        });
      offer(registration);
      // The browser looks for an update itself a moment after the page loads, and the game's
      // first frame can come later: a worker already installing by then is watched too.
      watch(registration.installing);
      registration.addEventListener("updatefound", () => watch(registration.installing));
      // A return visit, started from the offline copy, checks the server; a first visit has
      // only just put up the worker it would check.
      return startedOffline ? registration.update() : undefined;
    })
    .catch((e) => console.warn("no offline copy:", e));
}
