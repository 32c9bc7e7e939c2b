// The browser's save: moved in from the desktop and back out again, kept across reloads, and
// protected from damaged storage, a full quota and files that are not saves.

import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { before, describe, it } from "node:test";
import { OpenGame, PageMessages, UseSite, WaitReady, kPhone } from "./harness.mjs";
import { DesktopSave, NotSaves, RunDesktop, SaveRows } from "./save_files.mjs";

const Stored = (page, name) =>
  page.evaluate((key) => localStorage.getItem(key), `dice-delve:save:${name}`);

async function Export(page, file) {
  const [download] = await Promise.all([page.waitForEvent("download"), page.tap("#export")]);
  await download.saveAs(file);
  return file;
}

// Imports `file` and waits for the game to start again from it.
async function Import(page, file) {
  await Promise.all([page.waitForEvent("load"), page.setInputFiles("#import-file", file)]);
  await WaitReady(page);
}

async function ImportRefused(page, bytes) {
  await page.setInputFiles("#import-file", { name: "settings.db", mimeType: "application/octet-stream", buffer: bytes });
  await page.waitForFunction(() => document.querySelector('#messages [data-id="import"]'));
  return (await PageMessages(page)).join("\n");
}

// Writes `bytes` as the stored save `name`, framed as the page frames it, checksum and all.
function StoreRaw(page, name, bytes) {
  return page.evaluate(
    async ([key, data]) => {
      const { EncodeSave } = await import("./save-codec.js");
      localStorage.setItem(key, EncodeSave(new Uint8Array(data)));
    },
    [`dice-delve:save:${name}`, [...bytes]],
  );
}

describe("browser save", () => {
  const site = UseSite();
  let desktop;
  before(() => {
    desktop = DesktopSave(site.folder);
  });

  it("moves a desktop save in, keeps it across a reload, and exports it back unchanged", async () => {
    const context = await site.browser.newContext({ ...kPhone, acceptDownloads: true });
    const page = await OpenGame(context, site.server.url, "?save=moved");
    await Import(page, desktop);
    await page.reload();
    await WaitReady(page);
    const exported = await Export(page, path.join(site.folder, "moved.db"));
    assert.deepEqual(SaveRows(exported), SaveRows(desktop));
    // Into a second save, and out again: the same keys and values.
    await page.goto(site.server.url + "?save=copy");
    await WaitReady(page);
    await Import(page, exported);
    const copied = await Export(page, path.join(site.folder, "copy.db"));
    assert.deepEqual(SaveRows(copied), SaveRows(desktop));
    // The desktop game takes the exported file as its own, without setting it aside.
    const home = path.join(site.folder, "back", "settings.db");
    fs.mkdirSync(path.dirname(home), { recursive: true });
    fs.copyFileSync(copied, home);
    RunDesktop(home, ["state"]);
    assert.deepEqual(
      fs.readdirSync(path.dirname(home)).filter((f) => f.includes("damaged")),
      [],
    );
    assert.deepEqual(SaveRows(home), SaveRows(desktop));
    await context.close();
  });

  it("refuses files that are not saves and leaves the current save alone", async () => {
    const context = await site.browser.newContext(kPhone);
    const page = await OpenGame(context, site.server.url, "?save=picky");
    await Import(page, desktop);
    const before = await Stored(page, "picky");
    for (const [what, bytes, why] of NotSaves(site.folder, desktop)) {
      await page.evaluate(() => document.querySelector('#messages [data-id="import"] .close')?.click());
      const message = await ImportRefused(page, bytes);
      assert.match(message, /not a Dice Delve save/, what);
      assert.match(message, new RegExp(why), what);
      assert.match(message, /Your save is unchanged/, what);
      assert.equal(await Stored(page, "picky"), before, what);
    }
    // The game went on throughout.
    assert.equal((await page.evaluate(() => window.diceDelve.state())).scene, "LoadingLayer");
    await context.close();
  });

  describe("damaged storage", () => {
    // [what happens to the stored save, what the player is told]
    const damages = [
      ["a changed character", (text) => text.slice(0, -12) + (text.at(-12) === "A" ? "B" : "A") + text.slice(-11), "checksum"],
      ["cut short", (text) => text.slice(0, text.length / 2), "garbled|checksum"],
      ["overwritten by something else", () => "{\"hello\":1}", "not in the form"],
    ];
    for (const [what, damage, why] of damages) {
      it(`goes on from the last good copy when the save is ${what}`, async () => {
        const context = await site.browser.newContext({ ...kPhone, acceptDownloads: true });
        const page = await OpenGame(context, site.server.url, "?save=hurt");
        await Import(page, desktop);
        const good = await Stored(page, "hurt");
        await page.evaluate(([key, text]) => localStorage.setItem(key, text), ["dice-delve:save:hurt", damage(good)]);
        await page.reload();
        await WaitReady(page);
        const message = (await PageMessages(page)).join("\n");
        assert.match(message, new RegExp(`damaged \\([^)]*(${why})`));
        assert.match(message, /goes on from the last good copy/);
        const rows = SaveRows(await Export(page, path.join(site.folder, "hurt.db")));
        assert.deepEqual(rows, SaveRows(desktop));
        // The damaged text is kept aside, not thrown away.
        const aside = await page.evaluate(() =>
          Object.keys(localStorage)
            .filter((k) => k.startsWith("dice-delve:aside:hurt:") && k.endsWith("-damaged"))
            .map((k) => localStorage.getItem(k)),
        );
        assert.deepEqual(aside, [damage(good)]);
        await context.close();
      });
    }

    it("starts a new save when the stored file is no database and there is no good copy", async () => {
      const context = await site.browser.newContext(kPhone);
      const page = await OpenGame(context, site.server.url, "?save=lost");
      await page.evaluate(() => localStorage.removeItem("dice-delve:last-good:lost"));
      await StoreRaw(page, "lost", Buffer.from("not a database at all, but framed like one".repeat(4)));
      await page.reload();
      await WaitReady(page);
      const message = (await PageMessages(page)).join("\n");
      assert.match(message, /damaged \(it is not a database\).*starts a new save/);
      await context.close();
    });
  });

  it("keeps a second tab on the same save waiting until the first one closes, then starts it", async () => {
    const context = await site.browser.newContext(kPhone);
    const first = await OpenGame(context, site.server.url, "?save=twice");
    const second = await context.newPage();
    await second.goto(site.server.url + "?save=twice");
    await second.waitForFunction(() => document.querySelector('#messages [data-id="lock"]'));
    assert.match((await PageMessages(second)).join("\n"), /open in another tab.*starts by itself/);
    assert.equal(await second.evaluate(() => Promise.race([window.diceDelve.ready.then(() => "started"), new Promise((r) => setTimeout(() => r("waiting"), 500))])), "waiting");
    await first.close();
    await WaitReady(second);
    assert.deepEqual(await PageMessages(second), []);
    await context.close();
  });
});
