// The page around the game: the stage's fit in every shape of screen, the buttons kept out of
// the game's way, an app that neither scrolls nor zooms, and the offline copy.

import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { describe, it } from "node:test";
import { FitStage, kBandMin } from "../../web/stage-fit.js";
import { OpenGame, UseSite, WaitReady, kPhone, kRepo } from "./harness.mjs";

function Overlaps(a, b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

describe("stage fit", () => {
  // [viewport, device pixel ratio, stage box, where the buttons go]
  const cases = [
    [[390, 844], 3, [0, 388 / 3, 390, 585], "below"],
    [[844, 390], 3, [292, 0, 260, 390], "right"],
    [[400, 600], 1, [0, 0, 400, 600], "corner"],
    [[400, 640], 1, [0, 20, 400, 600], "corner"],
    [[1920, 1080], 1, [600, 0, 720, 1080], "right"],
    [[320, 481], 1, [0, 0, 320, 480], "corner"],
    // An odd number of device pixels across would make the height a half pixel.
    [[301, 1000], 1, [0, 275, 300, 450], "below"],
    [[1366, 768], 1.5, [640 / 1.5, 0, 512, 768], "right"],
  ];
  for (const [[w, h], ratio, [x, y, sw, sh], place] of cases) {
    it(`${w}×${h} at ${ratio}×`, () => {
      const fit = FitStage(w, h, ratio);
      for (const [side, want] of Object.entries({ x, y, width: sw, height: sh })) {
        assert.ok(Math.abs(fit.stage[side] - want) < 1e-9, `${side}: ${fit.stage[side]} ≠ ${want}`);
      }
      assert.equal(fit.stage.height * 2, fit.stage.width * 3);
      const where = !fit.controls ? "corner" : fit.controls.column ? "right" : "below";
      assert.equal(where, place);
      if (fit.controls) {
        assert.ok(!Overlaps(fit.controls, fit.stage) && !Overlaps(fit.messages, fit.stage));
        assert.ok(Math.min(fit.controls.width, fit.controls.height) >= kBandMin);
      }
    });
  }
});

describe("page in Chromium", () => {
  const site = UseSite();

  async function Boxes(page) {
    return page.evaluate(() => {
      const box = (id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return { x: r.x, y: r.y, width: r.width, height: r.height, shown: r.width > 0 };
      };
      return { stage: box("stage"), controls: box("controls"), menu: box("menu") };
    });
  }

  it("fits the largest 2:3 stage in portrait and again after turning to landscape", async () => {
    const context = await site.browser.newContext(kPhone);
    const page = await OpenGame(context, site.server.url);
    for (const [width, height] of [
      [390, 844],
      [844, 390],
      [390, 844],
    ]) {
      await page.setViewportSize({ width, height });
      await page.waitForFunction(
        ([w, h]) => window.innerWidth === w && window.innerHeight === h,
        [width, height],
      );
      // The resize event comes after the new size; two frames later it has been handled.
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      const boxes = await Boxes(page);
      const want = FitStage(width, height, 3).stage;
      for (const side of ["x", "y", "width", "height"]) {
        assert.ok(Math.abs(boxes.stage[side] - want[side]) < 0.5, `${side} at ${width}×${height}`);
      }
      assert.ok(boxes.controls.shown && !Overlaps(boxes.controls, boxes.stage));
      assert.ok(!boxes.menu.shown);
      // The game draws sharp: its backing store follows the CSS box at the phone's pixel ratio.
      const store = await page.$eval("#stage", (c) => [c.width, c.height]);
      assert.ok(Math.abs(store[0] - want.width * 3) <= 3 && Math.abs(store[1] - want.height * 3) <= 3, `${store}`);
    }
    await context.close();
  });

  it("folds its buttons into a corner button when the screen is exactly 2:3", async () => {
    const context = await site.browser.newContext({ ...kPhone, viewport: { width: 400, height: 600 } });
    const page = await OpenGame(context, site.server.url);
    let boxes = await Boxes(page);
    assert.ok(boxes.menu.shown && boxes.menu.width <= 40 && !boxes.controls.shown);
    await page.tap("#menu");
    boxes = await Boxes(page);
    assert.ok(boxes.controls.shown);
    await context.close();
  });

  it("behaves as an app: no scrolling, zooming, selecting or long-press menu", async () => {
    const context = await site.browser.newContext(kPhone);
    const page = await OpenGame(context, site.server.url);
    const facts = await page.evaluate(() => {
      const style = getComputedStyle(document.body);
      const menu = new MouseEvent("contextmenu", { bubbles: true, cancelable: true });
      document.getElementById("stage").dispatchEvent(menu);
      window.scrollTo(0, 500);
      return {
        scrollY: window.scrollY,
        overflow: document.documentElement.scrollHeight <= window.innerHeight,
        touchAction: style.touchAction,
        userSelect: style.userSelect || style.webkitUserSelect,
        menuBlocked: menu.defaultPrevented,
        viewport: document.querySelector('meta[name="viewport"]').content,
        bands: style.backgroundColor,
      };
    });
    // The bands are the darkest colour of the pictures' palette, read from the asset forge.
    const palette = fs.readFileSync(path.join(kRepo, "tools/asset_forge/canvas.h"), "utf8");
    const night = parseInt(/kNight = Hex\(0x([0-9a-f]{6})\)/.exec(palette)[1], 16);
    assert.equal(facts.bands, `rgb(${night >> 16}, ${(night >> 8) & 255}, ${night & 255})`);
    delete facts.bands;
    assert.deepEqual(
      { ...facts, viewport: /user-scalable=no/.test(facts.viewport) },
      { scrollY: 0, overflow: true, touchAction: "none", userSelect: "none", menuBlocked: true, viewport: true },
    );
    await context.close();
  });

  it("installs as a portrait, standalone app with the forge's icons", async () => {
    const context = await site.browser.newContext(kPhone);
    const page = await OpenGame(context, site.server.url);
    const manifest = await page.evaluate(async () => {
      const link = document.querySelector('link[rel="manifest"]').href;
      const body = await (await fetch(link)).json();
      const icons = [];
      for (const icon of body.icons) {
        const image = new Image();
        image.src = new URL(icon.src, link).href;
        await image.decode();
        icons.push({ sizes: icon.sizes, real: `${image.naturalWidth}x${image.naturalHeight}` });
      }
      return { name: body.name, display: body.display, orientation: body.orientation, icons };
    });
    assert.equal(manifest.name, "Dice Delve");
    assert.equal(manifest.display, "standalone");
    assert.equal(manifest.orientation, "portrait");
    assert.ok(manifest.icons.some((icon) => parseInt(icon.sizes) >= 144), "an icon big enough to install");
    for (const icon of manifest.icons) assert.equal(icon.real, icon.sizes);
    await context.close();
  });

  it("starts with no network after the first visit", async () => {
    const context = await site.browser.newContext(kPhone);
    const page = await OpenGame(context, site.server.url, "?save=offline");
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    await page.reload();
    await WaitReady(page);
    assert.equal((await page.evaluate(() => window.diceDelve.state())).scene, "LoadingLayer");
    await context.close();
  });
});
