// The page around the game: the stage's fit in every shape of screen, the buttons kept out of
// the game's way, an app that neither scrolls nor zooms, and the offline copy.

import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { describe, it } from "node:test";
import { FitStage, kBandMin } from "../../web/stage-fit.js";
import { OpenGame, PageMessages, UseSite, WaitReady, kPhone, kRepo } from "./harness.mjs";

function Overlaps(a, b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

describe("stage fit", () => {
  // [viewport, device pixel ratio, stage box, where the buttons go]
  const cases = [
    [[390, 844], 3, [0, 388 / 3, 390, 585], "below"],
    [[844, 390], 3, [292, 0, 260, 390], "right"],
    // Exactly 2:3, and a tablet a little taller: the stage gives up room for both bands.
    [[400, 600], 1, [30, 45, 340, 510], "below"],
    [[820, 1180], 2, [46, 44, 728, 1092], "below"],
    [[1920, 1080], 1, [600, 0, 720, 1080], "right"],
    [[320, 481], 1, [29, 44, 262, 393], "below"],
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
      assert.equal(fit.controls.column ? "right" : "below", place);
      assert.ok(!Overlaps(fit.controls, fit.stage) && !Overlaps(fit.messages, fit.stage));
      assert.ok(Math.min(fit.controls.width, fit.controls.height) >= kBandMin);
      assert.ok(Math.min(fit.messages.width, fit.messages.height) >= kBandMin);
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
      return { stage: box("stage"), controls: box("controls") };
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
      // The game draws sharp but not wastefully: its backing store follows the CSS box at the
      // phone's pixel ratio, up to twice the CSS size.
      const store = await page.$eval("#stage", (c) => [c.width, c.height]);
      assert.ok(Math.abs(store[0] - want.width * 2) <= 2 && Math.abs(store[1] - want.height * 2) <= 2, `${store}`);
    }
    await context.close();
  });

  // Every element of the page a player sees, and whether it lies over the stage; each button's size.
  function PageOverStage(page) {
    return page.evaluate(() => {
      const stage = document.getElementById("stage").getBoundingClientRect();
      const over = [];
      const small = [];
      for (const element of document.querySelectorAll("body *:not(#stage):not(#stage *)")) {
        const r = element.getBoundingClientRect();
        if (r.width === 0 || r.height === 0 || getComputedStyle(element).visibility === "hidden") continue;
        // What a band scrolls is cut to the band.
        const band = element.closest("#messages, #controls");
        if (band && band !== element) {
          const b = band.getBoundingClientRect();
          r.y = Math.max(r.y, b.y);
          r.height = Math.max(0, Math.min(r.bottom, b.bottom) - r.y);
          if (r.height === 0) continue;
        }
        if (r.x < stage.right - 0.5 && stage.x < r.right - 0.5 && r.y < stage.bottom - 0.5 && stage.y < r.bottom - 0.5) {
          over.push(element.id || element.className || element.tagName);
        }
        if (element.tagName === "BUTTON" && (r.width < 44 || r.height < 44)) small.push(element.id || element.className);
      }
      return { over, small };
    });
  }

  // [what, viewport, device pixel ratio, mobile]
  const screens = [
    ["a phone", [390, 844], 3, true],
    ["a phone sideways", [844, 390], 3, true],
    ["a tablet", [820, 1180], 2, true],
    ["an exactly 2:3 screen", [400, 600], 1, true],
    ["a desktop", [1280, 720], 1, false],
  ];
  for (const [what, [width, height], ratio, mobile] of screens) {
    it(`puts nothing of the page over the stage on ${what}, with buttons a finger can hit`, async () => {
      const context = await site.browser.newContext({
        viewport: { width, height },
        deviceScaleFactor: ratio,
        isMobile: mobile,
        hasTouch: mobile,
      });
      const page = await OpenGame(context, site.server.url, "?save=over");
      // A message with a button (as an update offers) stands in the band too.
      await page.evaluate(() => {
        const box = document.getElementById("messages");
        const item = document.createElement("div");
        item.className = "message";
        item.innerHTML = "<span>A new version of Dice Delve is ready.</span><button class=action>Restart</button>";
        box.append(item);
      });
      assert.deepEqual(await PageOverStage(page), { over: [], small: [] });
      await context.close();
    });
  }

  it("uses nothing the browser has deprecated, from the start to the rest of the game", async () => {
    const context = await site.browser.newContext(kPhone);
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    const deprecated = [];
    cdp.on("Audits.issueAdded", ({ issue }) => {
      if (issue.code === "DeprecationIssue") deprecated.push(JSON.stringify(issue.details.deprecationIssueDetails));
    });
    await cdp.send("Audits.enable");
    await page.goto(site.server.url + "?save=deprecated");
    await WaitReady(page);
    // The prologue comes once the rest of the game is in.
    await page.keyboard.press("Space");
    await page.waitForFunction(() => window.diceDelve.state().scene === "OpeningScene");
    assert.deepEqual(deprecated, []);
    await context.close();
  });

  it("asks for a phone held sideways to be turned upright", async () => {
    const context = await site.browser.newContext({ ...kPhone, viewport: { width: 844, height: 390 } });
    const page = await OpenGame(context, site.server.url);
    assert.match((await PageMessages(page)).join("\n"), /Turn your phone upright/);
    await page.setViewportSize({ width: 390, height: 844 });
    await page.waitForFunction(() => !document.querySelector('#messages [data-id="upright"]'));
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
    // The browser may still zoom the page for a player who needs it; the game's own touches
    // never do.
    assert.deepEqual(
      { ...facts, viewport: /user-scalable=no|maximum-scale/.test(facts.viewport) },
      { scrollY: 0, overflow: true, touchAction: "none", userSelect: "none", menuBlocked: true, viewport: false },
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
        icons.push({ sizes: icon.sizes, purpose: icon.purpose, real: `${image.naturalWidth}x${image.naturalHeight}` });
      }
      return { id: body.id, name: body.name, display: body.display, orientation: body.orientation, icons };
    });
    assert.ok(manifest.id);
    assert.equal(manifest.name, "Dice Delve");
    assert.equal(manifest.display, "standalone");
    assert.equal(manifest.orientation, "portrait");
    const has = (sizes, purpose) => manifest.icons.some((icon) => icon.sizes === sizes && icon.purpose === purpose);
    assert.ok(has("192x192", "any") && has("512x512", "any") && has("512x512", "maskable"), JSON.stringify(manifest.icons));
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
