// Deploys seen from any engine: a server halfway through putting up a build is never run nor
// offered; once the build is whole, a return visit offers it in the page's band, runs the old one
// until the player taps Restart, and then runs the new one. What the page and its
// service worker show along the way is printed, a line a moment, for comparing the engines.

import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { describe, it } from "node:test";
import { Sleep, Until, WaitReady, kSite } from "../harness.mjs";
import { BuildVersion, PutUp, SecondBuild } from "../deploy.mjs";
import { UseEngine } from "./fixture.mjs";

const kRestart = '#messages [data-id="update"] button.action';

// Where the page and its worker stand: the running build, the worker's registration and the band.
function Moment(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker?.getRegistration();
    const update = document.querySelector('#messages [data-id="update"]');
    return {
      version: window.diceDelve?.version,
      controlled: !!navigator.serviceWorker?.controller,
      installing: !!registration?.installing,
      waiting: !!registration?.waiting,
      band: update ? update.querySelector("span").textContent : null,
    };
  });
}

// Watches the page until `done(moment)` holds, logging each change with the time since `start`;
// with `done` null, for the whole `seconds`, returning every moment seen.
async function Watch(page, what, start, done, seconds = 60) {
  const deadline = Date.now() + seconds * 1000;
  const seen = [];
  let said = "";
  let moment;
  while (Date.now() < deadline) {
    try {
      moment = await Moment(page);
    } catch {
      moment = { between: "documents" };
    }
    const text = JSON.stringify(moment);
    if (text !== said) console.log(`  ${((Date.now() - start) / 1000).toFixed(1)} s ${what}: ${text}`);
    said = text;
    seen.push(moment);
    if (done?.(moment)) return moment;
    await Sleep(100);
  }
  if (!done) return seen;
  throw new Error(`waited ${seconds} s for ${what}; the page stands at ${said}`);
}

export function EngineUpdate(Launch) {
  describe("an update of the site", () => {
    let served;
    let first;
    let second;
    const run = UseEngine(Launch, ({ folder }) => {
      served = path.join(folder, "served");
      fs.cpSync(kSite, served, { recursive: true });
      first = BuildVersion(served);
      second = SecondBuild(folder);
      return [served];
    });

    it("keeps the first build for offline play once the page has run", async () => {
      const { page, server } = run;
      await page.goto(server.url + "?save=update");
      await WaitReady(page);
      await Watch(page, "first visit", Date.now(), (m) => m.controlled && !m.installing && !m.waiting);
      assert.equal((await Moment(page)).version, first);
    });

    it("neither runs nor offers a build whose last file is not up yet", async () => {
      const { page, server } = run;
      PutUp(second.folder, served, [path.join("assets", "rest.pack")]);
      const start = Date.now();
      await page.goto(server.url + "?save=update");
      await WaitReady(page);
      // The worker's look at the server fails, whenever it comes: watched for a while.
      const seen = await Watch(page, "visit to a half deploy", start, null, 8);
      assert.deepEqual(
        seen.filter((m) => m.version !== first || m.waiting || m.band),
        [],
        "the new build runs or is offered before it is whole",
      );
    });

    it("offers the new build at the return visit after a deploy, and runs it once Restart is tapped", async () => {
      const { page, server } = run;
      PutUp(second.folder, served);
      const start = Date.now();
      await page.goto(server.url + "?save=update");
      await WaitReady(page);
      const offered = await Watch(page, "return visit", start, (m) => m.band !== null);
      assert.equal(offered.version, first, "nothing restarts before the player asks");
      assert.match(offered.band, /A new version of Dice Delve is ready/);
      await page.evaluate(() => (window.ddBeforeRestart = true));
      await page.click(kRestart);
      await Until(page, "the restart", () => !window.ddBeforeRestart && window.diceDelve);
      await WaitReady(page);
      const restarted = await Watch(page, "after Restart", start, (m) => m.version !== undefined);
      assert.equal(restarted.version, second.version);
      assert.notEqual(second.version, first);
    });
  });
}
