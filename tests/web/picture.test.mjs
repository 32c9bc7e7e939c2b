// The browser draws what the desktop draws: its title and a battle against the headless game's
// shots of the same moment, compared at the design size so that font smoothing does not count.

import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { after, before, it } from "node:test";
import { ClosestPicture, Launch, OpenGame, RequireSite, Serve, WaitReady, kPhone } from "./harness.mjs";
import { DesktopSave, RunDesktop, TempFolder } from "./save_files.mjs";
import { InScene, Tap, WaitState } from "./touch.mjs";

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

it("shows the same title as the desktop", async () => {
  const context = await browser.newContext(kPhone);
  const page = await OpenGame(context, server.url, "?save=title&epoch=1000000");
  await page.waitForTimeout(1500);
  const mine = await Stage(page);
  const store = path.join(folder, "title", "settings.db");
  fs.mkdirSync(path.dirname(store), { recursive: true });
  const theirs = DesktopShots("title", store, ["wait 1.5"], 1000000, { count: 3, step: 30 });
  const closest = await ClosestPicture(page, mine, theirs);
  assert.ok(closest.off < kMostOff, JSON.stringify(closest));
  await context.close();
});

// The desktop starts the run at once, so its clock at the start is the seed.
const kLevelOne = ["--start", "MapLayer", "--dungeon", "1:1"];

const Quiet = (s) =>
  !s.transition && s.run && !s.run.diceBusy && !s.run.actionRunning && !s.run.reelsSpinning;

it("shows the same battle as the desktop after the same throws from the same seed", async () => {
  const desktop = DesktopSave(folder);
  const context = await browser.newContext(kPhone);
  const page = await OpenGame(context, server.url, "?save=battle&epoch=1000000");
  await Promise.all([page.waitForEvent("load"), page.setInputFiles("#import-file", desktop)]);
  await WaitReady(page);
  await Tap(page, 160, 300);
  await WaitState(page, "the hub", InScene("RankScene"));
  await Tap(page, 263, 377);
  // The run draws from a generator seeded with the clock as it starts.
  const start = await WaitState(page, "level 1", (s) => InScene("MapLayer")(s) && s.run);
  const taps = [];
  let state = start;
  while (!state.run.inBattle) {
    assert.ok(taps.length < 12, `no battle after ${taps.length} touches: ${JSON.stringify(state.run)}`);
    // The die, or a touch that closes whatever the square opened.
    const tap = state.run.popupOpen || state.run.chestWaiting || state.run.inPub ? [160, 300] : [222, 58];
    taps.push(tap);
    await Tap(page, ...tap);
    await page.waitForTimeout(300);
    state = await WaitState(page, "the walk to end", Quiet, 15);
  }
  await page.waitForTimeout(2500);
  state = await WaitState(page, "the battle to settle", Quiet);
  const mine = await Stage(page);

  // The same touches on the desktop, from each second the run may have started in.
  const script = ["wait 1", ...taps.flatMap(([x, y]) => [`tap ${x} ${y}`, "wait 5"])];
  const same = (a, b) => ["squaresMoved", "monsterKind", "monsterHp", "hp", "inBattle"].every((k) => a[k] === b[k]);
  let seed = null;
  for (const candidate of [start.time, start.time - 1, start.time + 1, start.time - 2]) {
    const store = path.join(folder, `seed-${candidate}`, "settings.db");
    fs.mkdirSync(path.dirname(store), { recursive: true });
    fs.copyFileSync(desktop, store);
    const { stdout } = RunDesktop(store, [...script, "state"], candidate, kLevelOne);
    const lines = stdout.trim().split("\n");
    if (same(JSON.parse(lines.at(-1)).run, state.run)) {
      seed = candidate;
      break;
    }
  }
  assert.ok(seed !== null, `no seed near ${start.time} plays as the browser did: ${JSON.stringify(state.run)}`);
  const store = path.join(folder, "battle", "settings.db");
  fs.mkdirSync(path.dirname(store), { recursive: true });
  fs.copyFileSync(desktop, store);
  const theirs = DesktopShots("battle", store, [...script, "wait 2.5"], seed, {
    count: 40,
    step: 3,
    extra: kLevelOne,
  });
  const closest = await ClosestPicture(page, mine, theirs);
  assert.ok(closest.off < kMostOff, JSON.stringify(closest));
  await context.close();
});
