// Updates of the site: a server caught halfway through putting up a new build never gets a page
// that runs the two builds' files together, and once the new build is whole a return visit offers
// it in the band and restarts into it at the player's touch.

import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { it } from "node:test";
import { PutUp, SecondBuild } from "./deploy.mjs";
import { OpenGame, PageMessages, Serve, UseSite, WaitReady, kPhone, kSite } from "./harness.mjs";

const site = UseSite();

const Version = (page) => page.evaluate(() => window.diceDelve.version);

async function Visit(page) {
  await page.reload();
  await WaitReady(page);
}

// What becomes of each new worker, as Chromium tells its developer tools: "installed",
// "redundant" (an install that failed) and so on, by worker.
async function WatchWorkers(context, page) {
  const states = new Map();
  const cdp = await context.newCDPSession(page);
  cdp.on("ServiceWorker.workerVersionUpdated", ({ versions }) => {
    for (const v of versions) states.set(v.versionId, v.status);
  });
  await cdp.send("ServiceWorker.enable");
  // Chromium may hold a worker's first look at the server back for a minute.
  return async (what, test, seconds = 120) => {
    const deadline = Date.now() + seconds * 1000;
    while (Date.now() < deadline) {
      if (test([...states.values()])) return;
      await page.waitForTimeout(200);
    }
    throw new Error(`waited ${seconds} s for ${what}: ${JSON.stringify([...states])}`);
  };
}

// What a browser asks when it revalidates its copy of `url`, from the headers it was given.
const Revalidate = (url, given) =>
  fetch(url, {
    headers: {
      ...(given.get("etag") ? { "If-None-Match": given.get("etag") } : {}),
      ...(given.get("last-modified") ? { "If-Modified-Since": given.get("last-modified") } : {}),
    },
  });

it("tells a browser's copy from a file put up over it within the same second", async () => {
  const folder = path.join(site.folder, "same-second");
  fs.mkdirSync(folder);
  const file = path.join(folder, "sw.js");
  fs.writeFileSync(file, "const kVersion = 'aaaa';");
  const put = fs.statSync(file).mtime;
  const server = await Serve(folder);
  try {
    const url = `${server.url}sw.js`;
    const first = await fetch(url);
    assert.equal(await first.text(), "const kVersion = 'aaaa';");
    assert.equal((await Revalidate(url, first.headers)).status, 304, "an unchanged file is not sent again");
    fs.writeFileSync(file, "const kVersion = 'bbbb';");
    fs.utimesSync(file, put, put);
    const again = await Revalidate(url, first.headers);
    assert.equal(again.status, 200);
    assert.equal(await again.text(), "const kVersion = 'bbbb';");
  } finally {
    server.close();
  }
});

it("never serves a half-put-up build, and offers the whole one at a later visit", async () => {
  const served = path.join(site.folder, "served");
  fs.cpSync(kSite, served, { recursive: true });
  const { folder: second, version: next } = SecondBuild(site.folder);
  const server = await Serve(served);
  try {
    const context = await site.browser.newContext(kPhone);
    const page = await OpenGame(context, server.url, "?save=update");
    const WorkersUntil = await WatchWorkers(context, page);
    const first = await Version(page);
    await page.waitForFunction(() => navigator.serviceWorker.controller);

    // The new page, worker and game are up; the rest of the assets are still the old ones.
    PutUp(second, served, [path.join("assets", "rest.pack")]);
    await Visit(page);
    await WorkersUntil("the new worker to turn the half build away", (states) => states.includes("redundant"));
    assert.equal(await Version(page), first, "the old build runs whole");
    assert.ok(!(await PageMessages(page)).some((text) => /new version/.test(text)));
    await Visit(page);
    assert.equal(await Version(page), first);

    PutUp(second, served);
    await Visit(page);
    await page.waitForSelector('#messages [data-id="update"] button.action', { timeout: 120000 });
    assert.equal(await Version(page), first, "nothing restarts before the player asks");
    await Promise.all([page.waitForEvent("load"), page.tap('#messages [data-id="update"] button.action')]);
    await WaitReady(page);
    assert.equal(await Version(page), next);
    assert.notEqual(next, first);
    // The build before stays cached for a page still running it.
    const caches = await page.evaluate(() => caches.keys());
    assert.deepEqual(caches.sort(), [`dice-delve-${first}`, `dice-delve-${next}`].sort());
    await context.close();
  } finally {
    server.close();
  }
});
