// How much the drawing buffer's cap at twice the CSS size costs the picture on a DPR-3 phone: the
// title and a prologue page drawn with the buffer at 3× and at 2× the CSS size, the same frame of
// a held game, screenshotted at the phone's 3× and compared pixel by pixel. Not a test: it prints
// the figures (pixels filled a frame, share of pixels that differ, mean difference).
//   node bench/web_pixel_ratio.mjs [SITE_DIR]

import { Launch, Serve, WaitReady, kPhone } from "../tests/web/harness.mjs";

const server = await Serve(...(process.argv[2] ? [process.argv[2]] : []));
const browser = await Launch();

// Screenshots of the stage on the title and `later` frames into the prologue, the buffer capped.
async function Shots(cap) {
  const context = await browser.newContext(kPhone);
  await context.addInitScript((value) => (window.ddMaxPixelRatio = value), cap);
  const page = await context.newPage();
  await page.goto(`${server.url}?save=ratio-${cap}&hold&epoch=1000000`);
  await WaitReady(page);
  const stage = page.locator("#stage");
  const buffer = await page.$eval("#stage", (c) => [c.width, c.height]);
  const title = await stage.screenshot();
  await page.keyboard.press("Space");
  await page.evaluate(() => window.diceDelve.frames(240));
  const prologue = await stage.screenshot();
  await context.close();
  return { buffer, shots: [title, prologue] };
}

async function Difference(a, b) {
  const page = await browser.newPage();
  const url = (png) => `data:image/png;base64,${png.toString("base64")}`;
  const result = await page.evaluate(
    async ([first, second]) => {
      const pixels = async (src) => {
        const image = new Image();
        image.src = src;
        await image.decode();
        const canvas = new OffscreenCanvas(image.width, image.height);
        const context = canvas.getContext("2d");
        context.drawImage(image, 0, 0);
        return context.getImageData(0, 0, image.width, image.height).data;
      };
      const x = await pixels(first);
      const y = await pixels(second);
      let off = 0;
      let total = 0;
      for (let p = 0; p < x.length; p += 4) {
        const d = Math.max(Math.abs(x[p] - y[p]), Math.abs(x[p + 1] - y[p + 1]), Math.abs(x[p + 2] - y[p + 2]));
        total += d;
        if (d > 32) ++off;
      }
      return { offOver32: off / (x.length / 4), meanDifference: total / (x.length / 4) };
    },
    [url(a), url(b)],
  );
  await page.close();
  return result;
}

const full = await Shots(3);
const capped = await Shots(2);
const figures = { buffer3x: full.buffer, buffer2x: capped.buffer };
for (const [i, name] of ["title", "prologue"].entries()) {
  figures[name] = await Difference(full.shots[i], capped.shots[i]);
}
figures.pixelsPerFrame = {
  at3x: full.buffer[0] * full.buffer[1],
  at2x: capped.buffer[0] * capped.buffer[1],
};
console.log(JSON.stringify(figures, null, 2));
await browser.close();
server.close();
