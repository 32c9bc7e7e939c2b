// The browser build's figures, in headless Chromium on an emulated phone (390 x 844 CSS px,
// device pixel ratio 3, touch): first load to first frame, from cache, the bytes fetched, and
// the busiest battle frame beside a bare WebGL page drawing the same quads. Prints one JSON
// object. Run by scripts/web_bench.sh, which serves the site and the benchmark page.
//   node bench.mjs SITE_URL BENCH_URL [SHOT_DIR]
import { chromium } from "playwright-core";
import { execFileSync } from "node:child_process";

const [siteUrl, benchUrl, shotDir] = process.argv.slice(2);
const chromiumPath = execFileSync("which", ["chromium"]).toString().trim();
const args = ["--use-gl=swiftshader", "--enable-unsafe-swiftshader"];
if (process.getuid && process.getuid() === 0) args.unshift("--no-sandbox");
const browser = await chromium.launch({ executablePath: chromiumPath, args });
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

async function Load(page) {
  const started = Date.now();
  await page.goto(siteUrl);
  await page.evaluate(() => window.diceDelve.ready);
  return Date.now() - started;
}

const figures = {};
{
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const fetched = [];
  page.on("requestfinished", async (request) => {
    const sizes = await request.sizes().catch(() => null);
    const response = await request.response();
    if (sizes && response) {
      fetched.push({ url: request.url(), bytes: sizes.responseBodySize });
    }
  });
  figures.firstLoadMs = await Load(page);
  // Whatever the page still fetches after its first frame (the offline copy) counts as well.
  await page.waitForTimeout(3000);
  const network = fetched.slice();
  figures.firstLoadBytes = network.reduce((sum, f) => sum + f.bytes, 0);
  figures.wasmBytes = network.filter((f) => f.url.endsWith(".wasm")).reduce((s, f) => s + f.bytes, 0);
  figures.largest = network.sort((a, b) => b.bytes - a.bytes).slice(0, 6)
    .map((f) => `${f.url.split("/").pop()} ${f.bytes}`);
  if (shotDir) await page.screenshot({ path: `${shotDir}/web-title.png` });
  figures.cachedLoadMs = await Load(page);
  await context.close();
}
{
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await page.goto(benchUrl + "bench.html");
  const game = await page.evaluate(() => window.bench);
  if (shotDir) await page.screenshot({ path: `${shotDir}/web-battle.png` });
  await page.route("**/quads.json", (route) => route.fulfill({ json: game.quadList }));
  await page.goto(benchUrl + "bare.html");
  const bare = await page.evaluate(() => window.bench);
  delete game.quadList;
  figures.battle = { game, bare, frameRateRatio: game.fps / bare.fps };
  await context.close();
}
await browser.close();
console.log(JSON.stringify(figures, null, 2));
