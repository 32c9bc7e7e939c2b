// The browser skips drawing a frame in which nothing on screen changed, and the picture it
// keeps showing is the one a full redraw gives (on a held game, so that nothing moves unless the
// test steps it); and a hidden page stops the game until it is shown again.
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
    RequireSite(["dice-delve.js", "dice-delve.wasm", "build.json"]);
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

describe("a hidden page", () => {
  let server;
  let browser;

  before(async () => {
    RequireSite();
    server = await Serve(kSite);
    browser = await Launch();
  });
  after(async () => {
    await browser?.close();
    server?.close();
  });

  it("stops the game's frames until the page is shown again", async () => {
    const page = await (await browser.newContext(kPhone)).newPage();
    await page.goto(server.url + "?save=hidden");
    await WaitReady(page);
    const frame = async () => (await page.evaluate(() => window.diceDelve.state())).frame;
    const show = (hidden) =>
      page.evaluate((h) => {
        Object.defineProperty(document, "hidden", { value: h, configurable: true });
        Object.defineProperty(document, "visibilityState", {
          value: h ? "hidden" : "visible",
          configurable: true,
        });
        document.dispatchEvent(new Event("visibilitychange"));
      }, hidden);
    await AnimationFrames(page, 5);
    await show(true);
    const hiddenAt = await frame();
    await AnimationFrames(page, 10);
    assert.equal(await frame(), hiddenAt, "the game stepped while the page was hidden");
    await show(false);
    await AnimationFrames(page, 10);
    assert.ok((await frame()) > hiddenAt, "the game did not come back with the page");
  });
});
