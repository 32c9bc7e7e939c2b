// What every browser test shares: the assembled site served on localhost, Debian's Chromium
// started headless through playwright-core, and an emulated phone. The helpers that only talk to
// the page through `page.evaluate` serve the other engines' drivers too.

import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before } from "node:test";
import { chromium } from "playwright-core";
import { SiteServer } from "../../scripts/site_server.mjs";

export const kRepo = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../..");
export const kSite = process.env.DD_SITE || path.join(kRepo, "build-web/site");
export const kGame = process.env.DD_GAME || path.join(kRepo, "build/dice-delve");

export const kPhone = {
  viewport: { width: 390, height: 844 },
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
};

export function TempFolder() {
  return fs.mkdtempSync(path.join(os.tmpdir(), "dd-web-"));
}

// The served site, a browser and a scratch folder for the tests of a file or a suite: made
// before them, cleared after them.
export function UseSite() {
  const site = {};
  before(async () => {
    RequireSite();
    site.folder = TempFolder();
    site.server = await Serve();
    site.browser = await Launch();
  });
  after(async () => {
    await site.browser?.close();
    site.server?.close();
    if (site.folder) fs.rmSync(site.folder, { recursive: true, force: true });
  });
  return site;
}

// A site that was never built must fail the test, not pass it with nothing checked.
export function RequireSite(files = ["index.html", "dice-delve.js", "dice-delve.wasm"]) {
  for (const file of files) {
    if (!fs.existsSync(path.join(kSite, file))) {
      throw new Error(`${path.join(kSite, file)} is missing: build the site with bash scripts/web.sh --build-only`);
    }
  }
}

// Serves `roots` on localhost as the site's own server does (compressed), the first folder
// holding a file winning.
export async function Serve(...roots) {
  if (!roots.length) roots = [kSite];
  const { server, served } = SiteServer(roots);
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, served, close: () => server.close() };
}

// Where the browser `program` is installed, unless the variable `override` names another.
export function BrowserPath(program, override) {
  if (process.env[override]) return process.env[override];
  try {
    return execFileSync("which", [program], { encoding: "utf8" }).trim();
  } catch {
    throw new Error(`${program} is not installed: run bash scripts/deps.sh as root`);
  }
}

// `extra` switches are added to Chromium's command line (such as one taking WebGL away).
export function Launch(extra = []) {
  return chromium.launch({
    executablePath: BrowserPath("chromium", "DD_CHROMIUM"),
    headless: true,
    // Playwright adds --no-sandbox itself when it runs as root, where Chromium needs it.
    args: [
      "--use-gl=swiftshader",
      "--enable-unsafe-swiftshader",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--no-first-run",
      ...extra,
    ],
  });
}

// Opens `query` (such as "?save=a") on the served site in `context` and waits for the first frame.
export async function OpenGame(context, base, query = "") {
  const page = await context.newPage();
  page.on("pageerror", (error) => console.error("page error:", error.message));
  await page.goto(base + query);
  await WaitReady(page);
  return page;
}

export const Sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Polls `probe` in the page until it returns something truthy, and returns that. A page being
// replaced by a navigation has no document to ask for a moment; its errors count only at the end.
export async function Until(page, what, probe, seconds = 30) {
  const deadline = Date.now() + seconds * 1000;
  let failure;
  while (Date.now() < deadline) {
    try {
      const value = await page.evaluate(probe);
      if (value) return value;
      failure = undefined;
    } catch (error) {
      failure = error;
    }
    await Sleep(100);
  }
  throw new Error(`waited ${seconds} s for ${what}${failure ? `: ${failure.message}` : ""}`);
}

export async function WaitReady(page) {
  await Until(page, "the game's automation handle", () => window.diceDelve !== undefined);
  await page.evaluate(() => window.diceDelve.ready);
}

export async function PageMessages(page) {
  return page.evaluate(() => [...document.querySelectorAll("#messages .message span")].map((s) => s.textContent));
}

// How far apart two pictures of the stage are, seen at the game's design size and softened by a
// point, so that font smoothing and where each renderer samples a stretched picture (to a pixel
// or so) do not count: the share of points whose colour is off by more than `tolerance` in any
// channel, and the mean difference. Compares `picture` with each of `candidates` (PNG buffers)
// and returns the closest.
export async function ClosestPicture(page, picture, candidates, tolerance = 40) {
  const url = (png) => `data:image/png;base64,${png.toString("base64")}`;
  return page.evaluate(
    async ([mine, theirs, tolerance]) => {
      const pixels = async (src) => {
        const image = new Image();
        image.src = src;
        await image.decode();
        const canvas = new OffscreenCanvas(320, 480);
        const context = canvas.getContext("2d");
        context.imageSmoothingQuality = "high";
        context.filter = "blur(1px)";
        context.drawImage(image, 0, 0, 320, 480);
        return context.getImageData(0, 0, 320, 480).data;
      };
      const a = await pixels(mine);
      let best = null;
      for (let i = 0; i < theirs.length; ++i) {
        const b = await pixels(theirs[i]);
        let off = 0;
        let total = 0;
        for (let p = 0; p < a.length; p += 4) {
          const d = Math.max(Math.abs(a[p] - b[p]), Math.abs(a[p + 1] - b[p + 1]), Math.abs(a[p + 2] - b[p + 2]));
          total += d;
          if (d > tolerance) ++off;
        }
        const score = { index: i, off: off / (a.length / 4), mean: total / (a.length / 4) };
        if (!best || score.off < best.off) best = score;
      }
      return best;
    },
    [url(picture), candidates.map(url), tolerance],
  );
}

// The stage's box on the page, in CSS pixels.
export function StageBox(page) {
  return page.evaluate(() => {
    const r = document.getElementById("stage").getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  });
}
