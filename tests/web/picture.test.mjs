// The browser draws what the desktop draws: its title and a battle against the headless game's
// shots of the same moment, compared at the design size so that font smoothing does not count.

import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, it } from "node:test";
import { ClosestPicture, Launch, OpenGame, RequireSite, Serve, WaitReady, kPhone } from "./harness.mjs";
import { DesktopSave, RunDesktop, RunDesktopAsync, TempFolder } from "./save_files.mjs";
import { InScene, Tap, WaitState } from "./touch.mjs";

const kStagePixels = "1170x1755";

// Pictures that differ in more than this share of design points are not the same picture.
const kMostOff = 0.01;

let server;
let browser;
let folder;
before(async () => {
  RequireSite();
  folder = TempFolder();
  server = await Serve();
  browser = await Launch();
});
after(async () => {
  await browser?.close();
  server?.close();
  if (folder) fs.rmSync(folder, { recursive: true, force: true });
});

// Headless shots after `lines`, one every `step` frames for `count` shots, as PNG buffers.
function DesktopShots(name, store, lines, epoch, { count = 1, step = 1, extra = [] } = {}) {
  // Drawn at the size of the phone's stage, so neither picture is resampled before comparing.
  extra = [...extra, "--window", kStagePixels];
  const shots = [];
  const script = [...lines];
  for (let i = 0; i < count; ++i) {
    const file = path.join(folder, `${name}-${i}.png`);
    if (i) script.push(`frames ${step}`);
    script.push(`shot ${file}`);
    shots.push(file);
  }
  RunDesktop(store, script, epoch, extra);
  return shots.map((file) => fs.readFileSync(file));
}

// The stage as the player sees it, device pixel for device pixel.
async function Stage(page) {
  const clip = await page.$eval("#stage", (canvas) => {
    const r = canvas.getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  });
  return page.screenshot({ clip });
}

// Fails unless `mine` matches one of `theirs`; keeps the pair for a look when it does not.
async function AssertSamePicture(page, name, mine, theirs) {
  const closest = await ClosestPicture(page, mine, theirs);
  if (closest.off < kMostOff) return;
  const kept = path.join(os.tmpdir(), "dd-web-pictures");
  fs.mkdirSync(kept, { recursive: true });
  fs.writeFileSync(path.join(kept, `${name}-browser.png`), mine);
  fs.writeFileSync(path.join(kept, `${name}-desktop.png`), theirs[closest.index]);
  assert.fail(`${name}: ${(closest.off * 100).toFixed(1)}% of points differ (mean ${closest.mean.toFixed(1)}); see ${kept}`);
}

it("shows the same title as the desktop", async () => {
  const context = await browser.newContext(kPhone);
  const page = await OpenGame(context, server.url, "?save=title&epoch=1000000");
  await page.waitForTimeout(1500);
  const mine = await Stage(page);
  const store = path.join(folder, "title", "settings.db");
  fs.mkdirSync(path.dirname(store), { recursive: true });
  const theirs = DesktopShots("title", store, ["wait 1.5"], 1000000, { count: 3, step: 30 });
  await AssertSamePicture(page, "title", mine, theirs);
  await context.close();
});

// The desktop starts the run at once, so its clock at the start is the seed.
const kLevelOne = ["--start", "MapLayer", "--dungeon", "1:1"];
const kThrow = [222, 58];
const kMostThrows = 8;

// Nothing moving: the walk over, or the battle waiting for its first spin (the die stays busy
// through a battle).
const Quiet = (s) =>
  !s.transition && s.run && (!s.run.diceBusy || s.run.inBattle) && !s.run.actionRunning && !s.run.reelsSpinning;

const ThrowScript = (throws) => ["wait 1", ...Array(throws).fill(`tap ${kThrow.join(" ")}\nwait 5`)];

// Plays level 1 from `seed` on the desktop, throwing until a battle: the number of throws it
// takes (0 when a square opens anything else on the way: a chest, a pub, a notice) and the run
// as the battle begins.
async function ThrowsToBattle(desktop, seed) {
  const store = path.join(folder, `scan-${seed}`, "settings.db");
  fs.mkdirSync(path.dirname(store), { recursive: true });
  fs.copyFileSync(desktop, store);
  const script = ["wait 1", ...Array(kMostThrows).fill([`tap ${kThrow.join(" ")}`, "wait 5", "state"]).flat()];
  const { stdout } = await RunDesktopAsync(store, script, seed, kLevelOne);
  const states = stdout.trim().split("\n").map((line) => JSON.parse(line).run);
  for (let n = 0; n < states.length; ++n) {
    if (states[n].popupOpen || states[n].chestWaiting || states[n].inPub) break;
    if (states[n].inBattle) return { throws: n + 1, run: states[n] };
  }
  return { throws: 0 };
}

it("shows the same battle as the desktop after the same throws from the same seed", async () => {
  const desktop = DesktopSave(folder);
  const context = await browser.newContext(kPhone);
  const page = await OpenGame(context, server.url, "?save=battle&epoch=1000000");
  await Promise.all([page.waitForEvent("load"), page.setInputFiles("#import-file", desktop)]);
  await WaitReady(page);
  await Tap(page, 160, 300);
  const hub = await WaitState(page, "the hub", InScene("RankScene"));

  // The run draws from a generator seeded with the clock as it starts. Find, on the desktop,
  // three seconds in a row from which plain throws lead to a battle, then start the run as the
  // first begins: whichever of them it starts in (a busy machine is slow to start it), the
  // desktop can replay it.
  const seeds = Array.from({ length: 16 }, (_, i) => hub.time + 3 + i);
  const scans = await Promise.all(seeds.map((seed) => ThrowsToBattle(desktop, seed)));
  const throws = scans.map((scan) => scan.throws);
  const now = (await page.evaluate(() => window.diceDelve.state())).time;
  const pick = seeds.findIndex((seed, i) => seed > now && throws[i] && throws[i + 1] && throws[i + 2]);
  assert.ok(pick >= 0, `no three seconds in a row from ${seeds[0]} lead straight to a battle: ${throws}`);
  await page.waitForFunction((second) => window.diceDelve.state().time >= second, seeds[pick], { polling: 20 });
  await Tap(page, 263, 377);
  let state = await WaitState(page, "level 1", (s) => InScene("MapLayer")(s) && s.run);
  let thrown = 0;
  while (!state.run.inBattle) {
    const opened = state.run.popupOpen || state.run.chestWaiting || state.run.inPub;
    assert.ok(thrown < kMostThrows && !opened, `no battle: ${JSON.stringify(state.run)}`);
    await Tap(page, ...kThrow);
    ++thrown;
    await page.waitForTimeout(300);
    state = await WaitState(page, "the walk to end", Quiet, 15);
  }
  await page.waitForTimeout(2500);
  state = await WaitState(page, "the battle to settle", Quiet);
  const mine = await Stage(page);

  // A second whose run meets the same monster on the same square with the same score draws the
  // same battle; the seconds scanned hold the one the browser started in.
  const same = (a, b) => ["squaresMoved", "monsterKind", "monsterHp", "hp", "totalScore"].every((k) => a[k] === b[k]);
  const match = scans.findIndex((scan) => scan.throws && same(scan.run, state.run));
  assert.ok(match >= 0, `no second scanned from ${seeds[0]} plays as the browser did: ${JSON.stringify(state.run)}`);
  const seed = seeds[match];
  const lines = ThrowScript(scans[match].throws);
  const store = path.join(folder, "battle", "settings.db");
  fs.mkdirSync(path.dirname(store), { recursive: true });
  fs.copyFileSync(desktop, store);
  const theirs = DesktopShots("battle", store, [...lines, "wait 2.5"], seed, {
    count: 40,
    step: 3,
    extra: kLevelOne,
  });
  await AssertSamePicture(page, "battle", mine, theirs);
  await context.close();
});
