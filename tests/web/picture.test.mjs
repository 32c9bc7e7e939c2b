// The browser draws what the desktop draws: its title and a battle against the headless game's
// shots of the same moment. The page is held (hold= on its address), so that it steps by whole
// frames on a virtual clock exactly as the headless game does, and both are driven by the same
// steps: the same touches on the same frames, from the same epoch.

import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { it } from "node:test";
import { ClosestPicture, OpenGame, Sleep, StageBox, UseSite, WaitReady, kPhone } from "./harness.mjs";
import { DesktopSave, RunDesktop } from "./save_files.mjs";

const kStagePixels = "1170x1755";

// Pictures that differ in more than this share of design points are not the same picture.
const kMostOff = 0.01;

const site = UseSite();

const kEpoch = 1000000;

// Steps as [command, ...arguments]: ["tap", x, y] (down, a frame, up, a frame, as a headless
// `tap`) or ["frames", n].
const ScriptOf = (steps) => steps.map((step) => step.join(" "));
const Seconds = (s) => ["frames", Math.ceil(s * 60)];

async function PlayHeld(page, steps) {
  const client = await page.context().newCDPSession(page);
  const box = await StageBox(page);
  const frames = (n) => page.evaluate((count) => window.diceDelve.frames(count), n);
  for (const [command, a, b] of steps) {
    if (command === "frames") {
      await frames(a);
      continue;
    }
    const point = { x: box.x + (a / 320) * box.width, y: box.y + ((480 - b) / 480) * box.height };
    await client.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [point] });
    await frames(1);
    await client.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await frames(1);
  }
}

// The stage as the player sees it, device pixel for device pixel.
async function Stage(page) {
  return page.screenshot({ clip: await StageBox(page) });
}

// The headless game's picture after `steps`, drawn at the size of the phone's stage.
function DesktopShot(store, steps, epoch = kEpoch) {
  const file = path.join(path.dirname(store), "shot.png");
  RunDesktop(store, [...ScriptOf(steps), `shot ${file}`], epoch, ["--window", kStagePixels]);
  return fs.readFileSync(file);
}

// Fails unless the pictures match; keeps the pair for a look when they do not.
async function AssertSamePicture(page, name, mine, theirs) {
  const closest = await ClosestPicture(page, mine, [theirs]);
  if (closest.off < kMostOff) return;
  const kept = path.join(os.tmpdir(), "dd-web-pictures");
  fs.mkdirSync(kept, { recursive: true });
  fs.writeFileSync(path.join(kept, `${name}-browser.png`), mine);
  fs.writeFileSync(path.join(kept, `${name}-desktop.png`), theirs);
  assert.fail(`${name}: ${(closest.off * 100).toFixed(1)}% of points differ (mean ${closest.mean.toFixed(1)}); see ${kept}`);
}

function Store(name, from) {
  const store = path.join(site.folder, name, "settings.db");
  fs.mkdirSync(path.dirname(store), { recursive: true });
  if (from) fs.copyFileSync(from, store);
  return store;
}

it("shows the same title as the desktop", async () => {
  const context = await site.browser.newContext(kPhone);
  const page = await OpenGame(context, site.server.url, `?save=title&epoch=${kEpoch}&hold=1`);
  const steps = [Seconds(1.5)];
  await PlayHeld(page, steps);
  await AssertSamePicture(page, "title", await Stage(page), DesktopShot(Store("title"), steps));
  await context.close();
});

it("shows the same battle as the desktop after the same touches", async () => {
  const desktop = DesktopSave(site.folder);
  // Title, hub, level 1, then the die until a battle: the desktop finds how many throws it takes
  // from this epoch, then both play exactly that.
  const walk = [["tap", 160, 300], Seconds(2), ["tap", 263, 377], Seconds(1)];
  const toss = [["tap", 222, 58], Seconds(5)];
  const probe = [...walk, ...Array(8).fill(toss).flatMap((t) => [...t, ["state"]])];
  let epoch = kEpoch;
  let throws = 0;
  for (; epoch < kEpoch + 30 && !throws; ++epoch) {
    const runs = RunDesktop(Store(`probe-${epoch}`, desktop), ScriptOf(probe), epoch)
      .stdout.trim()
      .split("\n")
      .map((line) => JSON.parse(line).run);
    const battle = runs.findIndex((run) => run.inBattle);
    const elsewhere = runs.findIndex((run) => run.popupOpen || run.chestWaiting || run.inPub);
    if (battle >= 0 && (elsewhere < 0 || elsewhere > battle)) throws = battle + 1;
  }
  --epoch;
  assert.ok(throws > 0, `from no epoch near ${kEpoch} does the die lead straight to a battle`);
  const steps = [...walk, ...Array(throws).fill(toss).flat(), Seconds(2.5)];

  // The rest of the game comes late, as on a slow line, so the first touches wait for it.
  const context = await site.browser.newContext({ ...kPhone, serviceWorkers: "block" });
  await context.route(/rest\.pack/, async (route) => {
    await Sleep(1500);
    await route.continue();
  });
  const page = await OpenGame(context, site.server.url, `?save=battle&epoch=${epoch}&hold=1`);
  await Promise.all([page.waitForEvent("load"), page.setInputFiles("#import-file", desktop)]);
  await WaitReady(page);
  await PlayHeld(page, steps);
  assert.deepEqual(
    (await page.evaluate(() => window.diceDelve.state())).run,
    JSON.parse(RunDesktop(Store("state", desktop), [...ScriptOf(steps), "state"], epoch).stdout).run,
  );
  const theirs = DesktopShot(Store("battle", desktop), steps, epoch);
  await AssertSamePicture(page, "battle", await Stage(page), theirs);
  await context.close();
});
