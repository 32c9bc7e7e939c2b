// Real touches on the stage at the game's design points (320 × 480, origin at the bottom left,
// as in the headless scripts), and waiting on the game's own state. `page` is anything with
// `evaluate` and `touchscreen.tap`: playwright's and puppeteer's pages, or the WebDriver one.

import { Sleep, StageBox } from "./harness.mjs";

const kSlack = 3;

export async function Tap(page, x, y) {
  const box = await StageBox(page);
  await page.touchscreen.tap(box.x + (x / 320) * box.width, box.y + ((480 - y) / 480) * box.height);
}

// Polls state() until `test(state)` holds; returns that state, or fails with the last one seen.
// The limits are generous: a busy machine draws the phone's big stage slowly, and the game's
// steps are capped, so it then plays slower than the clock.
export async function WaitState(page, what, test, seconds = 10) {
  const deadline = Date.now() + seconds * 1000 * kSlack;
  let state;
  while (Date.now() < deadline) {
    state = await page.evaluate(() => window.diceDelve.state());
    if (test(state)) return state;
    await Sleep(100);
  }
  throw new Error(`waited ${seconds} s for ${what}; the game is at ${JSON.stringify(state)}`);
}

export const InScene = (scene) => (state) => state.scene === scene && !state.transition;
