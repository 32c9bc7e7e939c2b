// The page's start as a player meets it: a loading bar that rises on a slow line, a download that
// fails and starts on Try again, words for a browser without WebGL, the desktop's keys, sound
// that stops with a hidden page, a save the browser is asked to keep, and an import that says
// so after the page starts again from it.

import assert from "node:assert/strict";
import { before, describe, it } from "node:test";
import { Launch, OpenGame, PageMessages, Sleep, UseSite, WaitReady, kPhone } from "./harness.mjs";
import { DesktopSave } from "./save_files.mjs";
import { InScene, WaitState } from "./touch.mjs";

// Records every value the loading bar shows, and whether it is still shown at the first frame.
function WatchLoadingBar(context) {
  return context.addInitScript(() => {
    window.ddBar = { values: [], shownAtFirstFrame: null };
    document.addEventListener("DOMContentLoaded", () => {
      const bar = document.querySelector('[role="progressbar"]');
      new MutationObserver(() => {
        const value = Number(bar.getAttribute("aria-valuenow"));
        if (!bar.hidden && window.ddBar.values.at(-1) !== value) window.ddBar.values.push(value);
      }).observe(bar, { attributes: true });
    });
  });
}

// A phone's line: `kbit` kilobits a second down and up, `latency` ms each way and back.
async function Throttle(context, page, kbit, latency) {
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions", {
    offline: false,
    latency,
    downloadThroughput: (kbit * 1000) / 8,
    uploadThroughput: (kbit * 1000) / 8,
  });
}

describe("page start", () => {
  const site = UseSite();
  let desktop;
  before(() => {
    desktop = DesktopSave(site.folder);
  });

  it("shows the bar rising on a slow line until the first frame, then the title", async () => {
    const context = await site.browser.newContext(kPhone);
    await WatchLoadingBar(context);
    const page = await context.newPage();
    await Throttle(context, page, 5000, 150);
    await page.goto(site.server.url + "?save=slow");
    await WaitReady(page);
    const { values } = await page.evaluate(() => window.ddBar);
    assert.ok(values.length >= 4, `the bar showed ${values}`);
    for (let i = 1; i < values.length; ++i) assert.ok(values[i] >= values[i - 1], `the bar went back: ${values}`);
    assert.ok(values.at(-1) >= 99, `the bar ended at ${values.at(-1)}`);
    assert.ok(await page.$eval("#loading", (bar) => bar.hidden), "the bar stays over the title");
    await context.close();
  });

  // SQLite's code is made ready on a worker before the save is opened, and the rest of the game
  // is hashed on one; the workers are only a help.
  const kWorkers = [
    { name: "workers", save: "warm", breakWorkers: null, said: ["done"] },
    { name: "no workers", save: "warm-none", breakWorkers: "constructor", said: [] },
    { name: "the workers' scripts missing", save: "warm-missing", breakWorkers: "scripts", said: [] },
  ];
  for (const { name, save, breakWorkers, said } of kWorkers) {
    it(`opens the save and takes in the rest of the game with ${name}`, async () => {
      const context = await site.browser.newContext(kPhone);
      await context.addInitScript((broken) => {
        const Original = window.Worker;
        window.ddWorkerSaid = [];
        window.Worker = class extends Original {
          constructor(...args) {
            if (broken === "constructor") throw new TypeError("workers are not supported");
            super(...args);
            this.addEventListener("message", (event) => {
              if (typeof event.data === "string") window.ddWorkerSaid.push(event.data);
            });
          }
        };
      }, breakWorkers);
      const page = await context.newPage();
      if (breakWorkers === "scripts") {
        await page.route(/(sqlite-warm-worker|hash-worker)\.js/, (route) => route.fulfill({ status: 404 }));
      }
      await page.goto(site.server.url + `?save=${save}`);
      await WaitReady(page);
      assert.deepEqual(await page.evaluate(() => window.ddWorkerSaid), said);
      const stored = await page.evaluate((key) => localStorage.getItem(key), `dice-delve:save:${save}`);
      assert.ok(stored, "the new save was not written");
      // The prologue needs the rest of the game, which is taken in only once its hash is right.
      await page.keyboard.press("Space");
      await WaitState(page, "the prologue", InScene("OpeningScene"));
      await context.close();
    });
  }

  it("says a failed download in words with Try again, and starts when it is tried again", async () => {
    const context = await site.browser.newContext(kPhone);
    const page = await context.newPage();
    let blocked = true;
    await page.route(/\/assets\/title\.pack/, (route) => (blocked ? route.abort("connectionfailed") : route.continue()));
    await page.goto(site.server.url + "?save=retry");
    await page.waitForSelector("#fault:not([hidden])");
    assert.match(await page.textContent("#fault"), /could not be downloaded.*online.*try again/is);
    assert.equal(await page.textContent("#retry"), "Try again");
    blocked = false;
    await page.tap("#retry");
    await WaitReady(page);
    assert.ok(await page.$eval("#fault", (fault) => fault.hidden));
    await context.close();
  });

  it("plays the desktop's keys: Space leaves the title, even before the rest of the game is in", async () => {
    const context = await site.browser.newContext(kPhone);
    // The rest comes late, so the key is pressed while it is still on its way.
    await context.route(/\/assets\/rest\.pack/, async (route) => {
      await new Promise((resolve) => setTimeout(resolve, 1500));
      await route.continue();
    });
    const page = await OpenGame(context, site.server.url, "?save=keys");
    assert.equal(await page.$eval("#loading", (bar) => bar.hidden), true);
    await page.keyboard.press("Space");
    await page.waitForSelector("#loading.over-game:not([hidden])");
    await WaitState(page, "the prologue", InScene("OpeningScene"));
    await context.close();
  });

  it("leaves Space to the page's own button that has the focus", async () => {
    const context = await site.browser.newContext(kPhone);
    const page = await OpenGame(context, site.server.url, "?save=focus");
    await page.focus("#export");
    await page.keyboard.press("Space");
    await page.waitForTimeout(300);
    assert.equal((await page.evaluate(() => window.diceDelve.state())).scene, "LoadingLayer");
    await context.close();
  });

  it("says what is missing and what to try when the browser gives no WebGL", async () => {
    const browser = await Launch(["--disable-3d-apis"]);
    try {
      const page = await (await browser.newContext(kPhone)).newPage();
      await page.goto(site.server.url + "?save=nogl");
      await page.waitForSelector("#fault:not([hidden])");
      assert.match(await page.textContent("#fault"), /draws with WebGL.*hardware acceleration.*another browser/s);
      assert.equal(await page.evaluate(() => window.diceDelve.ready.then(() => "started", () => "refused")), "refused");
    } finally {
      await browser.close();
    }
  });

  it("holds the sound while the page is hidden and plays it again when shown", async () => {
    const context = await site.browser.newContext(kPhone);
    await context.addInitScript(() => {
      const Original = window.AudioContext;
      window.ddContexts = [];
      window.AudioContext = class extends Original {
        constructor(...args) {
          super(...args);
          window.ddContexts.push(this);
          window.ddSourcesStarted = 0;
        }

        createBufferSource() {
          const source = super.createBufferSource();
          const start = source.start.bind(source);
          source.start = (...args) => {
            window.ddSourcesStarted += 1;
            start(...args);
          };
          return source;
        }
      };
    });
    const page = await context.newPage();
    const rest = page.waitForResponse(/\/assets\/rest\.pack/);
    await page.goto(site.server.url + "?save=hidden-sound");
    await WaitReady(page);
    // The title's music is in by the touch, so only the page can have held it back.
    await (await rest).finished();
    await Sleep(1000);
    // Sound starts at the first touch, as browsers want, and its context is made only then.
    assert.equal(await page.evaluate(() => window.ddContexts.length), 0, "the title made a sound context before a touch");
    await page.touchscreen.tap(5, 5);
    const state = () => page.evaluate(() => window.ddContexts[0].state);
    await page.waitForFunction(() => window.ddContexts[0].state === "running");
    // The title's music, asked for before the touch, begins with the context.
    await page.waitForFunction(() => window.ddSourcesStarted > 0);
    const show = (hidden) =>
      page.evaluate((h) => {
        Object.defineProperty(document, "hidden", { value: h, configurable: true });
        Object.defineProperty(document, "visibilityState", { value: h ? "hidden" : "visible", configurable: true });
        document.dispatchEvent(new Event("visibilitychange"));
      }, hidden);
    await show(true);
    await page.waitForFunction(() => window.ddContexts[0].state === "suspended");
    await show(false);
    await page.waitForFunction(() => window.ddContexts[0].state === "running");
    assert.equal(await state(), "running");
    await context.close();
  });

  // Safari on an iPhone has no element full screen and keeps a site's storage only from the home
  // screen, which it tells by `navigator.standalone`.
  const kScreens = [
    { what: "a browser that goes full screen", fullscreen: true, standalone: undefined, button: true, hint: false },
    { what: "an iPhone's Safari", fullscreen: false, standalone: false, button: false, hint: true },
    { what: "the game run from an iPhone's home screen", fullscreen: false, standalone: true, button: false, hint: false },
  ];
  for (const { what, fullscreen, standalone, button, hint } of kScreens) {
    it(`offers the home screen instead of Full screen only where it is the way: ${what}`, async () => {
      const context = await site.browser.newContext(kPhone);
      await context.addInitScript(
        ([fullscreen, standalone]) => {
          Object.defineProperty(Document.prototype, "fullscreenEnabled", { get: () => fullscreen, configurable: true });
          if (standalone !== null) Object.defineProperty(Navigator.prototype, "standalone", { get: () => standalone });
        },
        [fullscreen, standalone ?? null],
      );
      const page = await OpenGame(context, site.server.url, "?save=home-screen");
      assert.equal(await page.isVisible("#fullscreen"), button);
      const said = (await PageMessages(page)).join("\n");
      assert.equal(/add Dice Delve to the Home Screen: Share, then Add to Home Screen/.test(said), hint, said);
      await context.close();
    });
  }

  it("asks the browser to keep a save with progress, says where it lives, and confirms an import after the restart", async () => {
    const context = await site.browser.newContext(kPhone);
    await context.addInitScript(() => {
      window.ddPersistAsked = 0;
      navigator.storage.persist = async () => {
        window.ddPersistAsked += 1;
        return false;
      };
      navigator.storage.persisted = async () => false;
    });
    const page = await OpenGame(context, site.server.url, "?save=kept");
    assert.equal(await page.evaluate(() => window.ddPersistAsked), 0, "a new save has nothing to keep yet");
    await Promise.all([page.waitForEvent("load"), page.setInputFiles("#import-file", desktop)]);
    await WaitReady(page);
    await page.waitForFunction(() => document.querySelector('#messages [data-id="keep-save"]'));
    assert.equal(await page.evaluate(() => window.ddPersistAsked), 1);
    const said = (await PageMessages(page)).join("\n");
    assert.match(said, /The save was imported/);
    assert.match(said, /lives only in this browser.*Export keeps a copy.*never been exported/);
    await context.close();
  });
});
