// A browser whose storage for the site is full: the player is told, nothing saved before is
// lost, and the game saves again as soon as there is room.

import assert from "node:assert/strict";
import path from "node:path";
import { after, before, it } from "node:test";
import { Launch, OpenGame, PageMessages, RequireSite, Serve, WaitReady, kPhone } from "./harness.mjs";
import { DesktopSave, SaveRows, TempFolder } from "./save_files.mjs";
import { InScene, Tap, WaitState } from "./touch.mjs";

let server;
let browser;
before(async () => {
  RequireSite();
  server = await Serve();
  browser = await Launch();
});
after(async () => {
  await browser?.close();
  server?.close();
});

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

const Stored = (page) => page.evaluate(() => localStorage.getItem("dice-delve:save:full"));

const QuotaMessage = async (page) =>
  (await PageMessages(page)).find((text) => /storage for the game is full/.test(text));

it("tells the player when the quota is full, loses nothing, and saves again once there is room", async () => {
  const folder = TempFolder();
  const desktop = DesktopSave(folder);
  const context = await browser.newContext({ ...kPhone, acceptDownloads: true });
  const page = await OpenGame(context, server.url, "?save=full");
  await Promise.all([page.waitForEvent("load"), page.setInputFiles("#import-file", desktop)]);
  await WaitReady(page);
  const saved = await Stored(page);
  await Tap(page, 160, 300);
  await WaitState(page, "the hub", InScene("RankScene"));
  await Tap(page, 295, 459);
  await page.waitForTimeout(1000);

  // The sound switch writes its setting at once; with the storage full it cannot.
  await FillStorage(page);
  await Tap(page, 210, 241);
  await page.waitForFunction(() => document.querySelector('#messages [data-id="quota"]'));
  assert.match(await QuotaMessage(page), /Everything saved before stays safe/);
  assert.equal(await Stored(page), saved);

  // Room again: the next switch is saved, and the message goes.
  await FreeStorage(page);
  await Tap(page, 210, 241);
  await page.waitForFunction(() => !document.querySelector('#messages [data-id="quota"]'));
  assert.notEqual(await Stored(page), saved);
  const [download] = await Promise.all([page.waitForEvent("download"), page.tap("#export")]);
  await download.saveAs(path.join(folder, "full.db"));
  assert.deepEqual(SaveRows(path.join(folder, "full.db")), SaveRows(desktop));
  await context.close();
});
