// The game speed on a phone: the option page's speed button, pressed with a finger, takes the
// page from one step a frame to two and three, the game clock runs that much faster than the
// wall's, the S key does the same, and the speed is kept with the save.

import assert from "node:assert/strict";
import { it } from "node:test";
import { OpenGame, UseSite, WaitReady, kPhone } from "./harness.mjs";
import { InScene, Tap, WaitState } from "./touch.mjs";

const site = UseSite();

const kOptions = [301, 470];
const kSpeedButton = [186, 205];

// Over the next `count` animation frames: the game's steps, and the wall and game seconds.
function Measure(page, count = 120) {
  return page.evaluate(
    (count) =>
      new Promise((resolve) => {
        const first = window.diceDelve.state().frame;
        const start = performance.now();
        let left = count;
        const tick = () => {
          if (--left > 0) {
            requestAnimationFrame(tick);
            return;
          }
          const steps = window.diceDelve.state().frame - first;
          const wall = (performance.now() - start) / 1000;
          resolve({ steps, wall, gameSeconds: steps / 60 });
        };
        requestAnimationFrame(tick);
      }),
    count,
  );
}

it("steps once, twice and three times a frame as the speed button is pressed, and keeps it", async () => {
  const context = await site.browser.newContext(kPhone);
  const page = await OpenGame(context, site.server.url, "?save=speed");
  assert.equal((await page.evaluate(() => window.diceDelve.state())).speed, 1);
  await Tap(page, 160, 300);
  await WaitState(page, "the hub", InScene("RankScene"), 40);
  await Tap(page, ...kOptions);
  await WaitState(page, "the option page to settle", InScene("RankScene"));

  const frames = 120;
  for (const speed of [1, 2, 3]) {
    if (speed > 1) {
      await Tap(page, ...kSpeedButton);
      await WaitState(page, `speed ${speed}`, (s) => s.speed === speed);
    }
    const m = await Measure(page, frames);
    console.log(
      `x${speed}: ${m.steps} steps in ${frames} frames, ${m.gameSeconds.toFixed(2)} game s in ` +
        `${m.wall.toFixed(2)} wall s: ${(m.gameSeconds / m.wall).toFixed(2)} game s per wall s`,
    );
    // Each animation frame takes `speed` steps; the first and last may fall either side.
    assert.ok(Math.abs(m.steps - speed * (frames - 1)) <= speed, `x${speed}: ${m.steps} steps`);
  }

  // Round again to 1; the S key presses the same button; a reload plays at the speed last chosen.
  await Tap(page, ...kSpeedButton);
  await WaitState(page, "speed 1 again", (s) => s.speed === 1);
  await page.keyboard.press("s");
  await WaitState(page, "speed 2 by the key", (s) => s.speed === 2);
  await page.reload();
  await WaitReady(page);
  assert.equal((await page.evaluate(() => window.diceDelve.state())).speed, 2);
  const m = await Measure(page, frames);
  assert.ok(Math.abs(m.steps - 2 * (frames - 1)) <= 2, `after the reload: ${m.steps} steps`);
  // Away from the option page the key steps the setting itself.
  await page.keyboard.press("s");
  await WaitState(page, "speed 3 by the key on the title", (s) => s.speed === 3);
  await context.close();
});
