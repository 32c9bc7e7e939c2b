// A first evening on a phone: real touches take the game from the title through the prologue to
// the hub and a throw of the die in level 1; a reload then starts from the same save.

import assert from "node:assert/strict";
import { it } from "node:test";
import { OpenGame, UseSite, WaitReady, kPhone } from "./harness.mjs";
import { InScene, Tap, WaitState } from "./touch.mjs";

const site = UseSite();

it("plays title, prologue, hub and a throw in level 1 with touches, and a reload keeps the save", async () => {
  const context = await site.browser.newContext(kPhone);
  const page = await OpenGame(context, site.server.url, "?save=play&epoch=1000000");
  const title = await page.evaluate(() => window.diceDelve.state());
  assert.equal(title.scene, "LoadingLayer");
  assert.ok(title.time >= 1000000 && title.time < 1000010, `the clock starts at the epoch: ${title.time}`);
  assert.ok((await page.evaluate(() => window.diceDelve.events())).calls.includes("music bg_title_opening.mp3"));

  await Tap(page, 160, 300);
  await WaitState(page, "the prologue", InScene("OpeningScene"));
  await WaitState(page, "the hub", InScene("RankScene"), 40);

  await Tap(page, 263, 377);
  const map = await WaitState(page, "level 1", (s) => InScene("MapLayer")(s) && s.run);
  assert.deepEqual(
    [map.run.level, map.run.area, map.run.squaresMoved, map.run.hp, map.run.hp === map.run.maxHp],
    [1, 1, 0, map.run.maxHp, true],
  );
  await page.evaluate(() => window.diceDelve.events());

  await Tap(page, 222, 58);
  await WaitState(page, "the die to be thrown", (s) => s.run && s.run.diceBusy);
  // The walk ends on a square, or in the battle waiting there (the die stays busy through it).
  const walked = await WaitState(
    page,
    "the walk",
    (s) => s.run && s.run.squaresMoved > 0 && (!s.run.diceBusy || s.run.inBattle),
    15,
  );
  assert.ok(walked.run.squaresMoved >= 1 && walked.run.squaresMoved <= 6, JSON.stringify(walked.run));
  const calls = (await page.evaluate(() => window.diceDelve.events())).calls;
  assert.ok(calls.includes("effect se_dice_roll.wav"), JSON.stringify(calls));

  // The hub's first-run set-up was saved: after a reload the title leads straight to the hub.
  await page.reload();
  await WaitReady(page);
  await Tap(page, 160, 300);
  await WaitState(page, "the hub without the prologue", InScene("RankScene"), 8);
  await context.close();
});
