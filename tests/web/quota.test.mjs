// A browser whose storage for the site is full: the player is told, nothing saved before is
// lost, and the game saves again as soon as there is room.

import assert from "node:assert/strict";
import { it } from "node:test";
import { OpenGame, PageMessages, UseSite, WaitReady, kPhone } from "./harness.mjs";
import { InScene, Tap, WaitState } from "./touch.mjs";

const site = UseSite();

// Fills local storage with junk until not even a few bytes more fit.
function FillStorage(page) {
  return page.evaluate(() => {
    let size = 16 * 1024 * 1024;
    for (let n = 0; size >= 16; ++n) {
      try {
        localStorage.setItem(`junk-${n}`, "j".repeat(size));
      } catch (e) {
        size = Math.floor(size / 2);
      }
    }
  });
}

const FreeStorage = (page) =>
  page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith("junk-")).forEach((k) => localStorage.removeItem(k)));

const Stored = (page, name) => page.evaluate((key) => localStorage.getItem(key), `dice-delve:save:${name}`);

const QuotaMessage = async (page) =>
  (await PageMessages(page)).find((text) => /storage for the game is full/.test(text));

it("tells the player when the quota is full, loses nothing, and saves again once there is room", async () => {
  const context = await site.browser.newContext(kPhone);
  // A save made before the storage filled up.
  const page = await OpenGame(context, site.server.url, "?save=earlier");
  const earlier = await Stored(page, "earlier");
  assert.ok(earlier);
  await FillStorage(page);

  // A first launch of another save: the new save does not fit. (A changed value that keeps the
  // save's size always fits, since storage counts the difference.)
  await page.goto(site.server.url + "?save=full");
  await WaitReady(page);
  assert.match(await QuotaMessage(page), /Everything saved before stays safe/);
  assert.equal(await Stored(page, "full"), null);
  // The game goes on meanwhile.
  await Tap(page, 160, 300);
  await WaitState(page, "the prologue", InScene("OpeningScene"));
  assert.equal(await Stored(page, "earlier"), earlier);

  // Room again: the game's next writes are saved, and the message is gone.
  await FreeStorage(page);
  await page.reload();
  await WaitReady(page);
  assert.equal(await QuotaMessage(page), undefined);
  assert.ok(await Stored(page, "full"));
  assert.equal(await Stored(page, "earlier"), earlier);
  await context.close();
});
