// The browser skips drawing a frame in which nothing on screen changed, and the picture it
// keeps showing is the one a full redraw gives. Runs the game held, so that nothing moves
// unless the test steps it.
import assert from "node:assert/strict";
import path from "node:path";
import { after, before, describe, it } from "node:test";

import { kPhone, kSite, Launch, RequireSite, Serve, WaitReady } from "../web/harness.mjs";

const kHeldPage = path.join(path.dirname(new URL(import.meta.url).pathname), "held");

async function AnimationFrames(page, count) {
  await page.evaluate(
    (n) => new Promise((resolve) => {
      const tick = (left) => (left === 0 ? resolve() : requestAnimationFrame(() => tick(left - 1)));
      tick(n);
    }),
    count,
  );
}

describe("unchanged frames in the browser", () => {
  let server;
  let browser;
  let page;
  const draws = () => page.evaluate(() => window.game._dd_web_draws());

  before(async () => {
    RequireSite(["dice-delve.js", "dice-delve.wasm", "dice-delve.data"]);
    server = await Serve(kSite, kHeldPage);
    browser = await Launch();
    page = await (await browser.newContext(kPhone)).newPage();
    await page.goto(server.url + "held.html");
    await WaitReady(page);
    await page.waitForFunction(() => window.game !== undefined);
  });
  after(async () => {
    await browser?.close();
    server?.close();
  });

  it("draws a still screen once and a stepped one again", async () => {
    await AnimationFrames(page, 10);
    assert.equal(await draws(), 1, "a held title changes nothing after its first frame");
    assert.equal(await page.evaluate(() => window.game._dd_web_frames(30)), 0);
    await AnimationFrames(page, 5);
    assert.equal(await draws(), 2, "thirty steps of the title's animations make one new picture");
    await AnimationFrames(page, 5);
    assert.equal(await draws(), 2);
  });

  it("keeps showing the picture a full redraw gives", async () => {
    const stage = page.locator("#stage");
    const before = await draws();
    const kept = await stage.screenshot();
    await page.evaluate(() => window.game._dd_web_redraw());
    await AnimationFrames(page, 3);
    assert.equal(await draws(), before + 1);
    assert.ok(kept.equals(await stage.screenshot()), "the skipped frames showed another picture");
  });
});
