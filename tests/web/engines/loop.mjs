// The page loop every engine must play: title → prologue → hub → a throw with touches, a reload
// that keeps the save, and an export that imports again into another save. `Launch(folder)`
// starts the engine and gives { name, page, downloads, close }; its page offers evaluate,
// touchscreen.tap, goto, reload, click, upload and press (a key). The desktop's keys play too.

import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { describe, it } from "node:test";
import { Sleep, Until, WaitReady } from "../harness.mjs";
import { SaveRows } from "../save_files.mjs";
import { InScene, Tap, WaitState } from "../touch.mjs";
import { UseEngine } from "./fixture.mjs";

// Waits for the browser to finish writing the download `name` and returns its path.
async function Downloaded(folder, name, seconds = 30) {
  const file = path.join(folder, name);
  const deadline = Date.now() + seconds * 1000;
  while (Date.now() < deadline) {
    // Browsers write under another name (.part, .wkdownload) and rename when done.
    const writing = fs.readdirSync(folder).some((f) => f.startsWith(name) && f !== name);
    if (!writing && fs.existsSync(file) && fs.statSync(file).size > 0) return file;
    await Sleep(100);
  }
  throw new Error(`no download ${name} in ${folder} after ${seconds} s: ${fs.readdirSync(folder)}`);
}

async function Export(engine, name) {
  // Where the page keeps its buttons behind a ⋯ menu, that opens first.
  if (await engine.page.evaluate(() => document.getElementById("menu")?.classList.contains("shown"))) {
    await engine.page.click("#menu");
  }
  await engine.page.click("#export");
  return Downloaded(engine.downloads, name);
}

// Picks `file` for the import and waits for the game to start again in the new document.
async function Import(page, file) {
  await page.evaluate(() => (window.ddBeforeImport = true));
  await page.upload("#import-file", file);
  await Until(page, "the page to start again after the import", () => !window.ddBeforeImport && window.diceDelve);
  await WaitReady(page);
}

export function EngineLoop(Launch) {
  describe("the page loop", () => {
    const run = UseEngine(Launch);

    it("plays title, prologue, hub and a throw in level 1 with touches", async () => {
      const { page, server } = run;
      await page.goto(server.url + "?save=loop&epoch=1000000");
      await WaitReady(page);
      const title = await page.evaluate(() => window.diceDelve.state());
      assert.equal(title.scene, "LoadingLayer");
      assert.ok(title.time >= 1000000 && title.time < 1000030, `the clock starts at the epoch: ${title.time}`);

      await Tap(page, 160, 300);
      await WaitState(page, "the prologue", InScene("OpeningScene"));
      await WaitState(page, "the hub", InScene("RankScene"), 40);
      await Tap(page, 263, 377);
      const map = await WaitState(page, "level 1", (s) => InScene("MapLayer")(s) && s.run);
      assert.deepEqual([map.run.level, map.run.area, map.run.squaresMoved], [1, 1, 0]);
      await page.evaluate(() => window.diceDelve.events());

      await Tap(page, 222, 58);
      const walked = await WaitState(
        page,
        "the walk",
        (s) => s.run && s.run.squaresMoved > 0 && (!s.run.diceBusy || s.run.inBattle),
        15,
      );
      assert.ok(walked.run.squaresMoved <= 6, JSON.stringify(walked.run));
      const calls = (await page.evaluate(() => window.diceDelve.events())).calls;
      assert.ok(calls.includes("effect se_dice_roll.wav"), JSON.stringify(calls));
    });

    it("keeps the save across a reload: the title leads straight to the hub", async () => {
      const { page } = run;
      await page.reload();
      await WaitReady(page);
      await Tap(page, 160, 300);
      await WaitState(page, "the hub without the prologue", InScene("RankScene"), 8);
    });

    it("exports the save, and the file imports into another save unchanged", async () => {
      const { engine, page, server } = run;
      const exported = await Export(engine, "settings-loop.db");
      const rows = SaveRows(exported);
      await page.goto(server.url + "?save=copy&epoch=1000000");
      await WaitReady(page);
      await Import(page, exported);
      const copied = await Export(engine, "settings-copy.db");
      assert.deepEqual(SaveRows(copied), rows);
      await Tap(page, 160, 300);
      await WaitState(page, "the hub of the imported save", InScene("RankScene"), 8);
    });

    it("leaves the title on Space, as the desktop does", async () => {
      const { page, server } = run;
      await page.goto(server.url + "?save=keys&epoch=1000000");
      await WaitReady(page);
      // Pressed at once: a key before the rest of the assets have arrived waits for them.
      await page.press(" ");
      await WaitState(page, "the prologue", InScene("OpeningScene"));
    });
  });
}
