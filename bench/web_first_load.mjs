// Figures of the browser build's start on the emulated phone, served compressed as
// scripts/site_server.mjs serves it: bytes fetched on a first visit, time to the first frame on
// that visit and on a second one served from the offline copy, and a first visit on a phone's
// line (5 Mbit/s, 150 ms each way). Not a test: it prints the figures.
//   node bench/web_first_load.mjs [SITE_DIR]

import { Launch, Serve, WaitReady, kPhone, kSite } from "../tests/web/harness.mjs";

const server = await Serve(process.argv[2] || kSite);
const browser = await Launch();
const context = await browser.newContext(kPhone);
const page = await context.newPage();
const sizes = new Map();
page.on("response", async (response) => {
  if (response.fromServiceWorker()) return;
  try {
    sizes.set(response.url(), (await response.body()).length);
  } catch {
    // A redirect or a response the page dropped has no body to count.
  }
});

async function TimeToFirstFrame(url) {
  const started = Date.now();
  await page.goto(url);
  await WaitReady(page);
  return Date.now() - started;
}

const first = await TimeToFirstFrame(server.url);
await page.evaluate(() => navigator.serviceWorker.ready);
// The offline copy is filled in the background; let it finish before counting.
await page.waitForTimeout(2000);
const servedOnFirstVisit = server.served.bytes;
const cached = await TimeToFirstFrame(server.url);
const servedOnSecondVisit = server.served.bytes - servedOnFirstVisit;
// A phone's line, in a fresh browser profile: nothing cached.
async function ThrottledFirstVisit() {
  const fresh = await browser.newContext(kPhone);
  const slow = await fresh.newPage();
  const cdp = await fresh.newCDPSession(slow);
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions", {
    offline: false,
    latency: 150,
    downloadThroughput: 5e6 / 8,
    uploadThroughput: 5e6 / 8,
  });
  const started = Date.now();
  await slow.goto(server.url);
  await WaitReady(slow);
  const firstFrame = Date.now() - started;
  // The rest of the game arrives while the title plays.
  await slow.waitForFunction(() => document.getElementById("loading").hidden);
  await fresh.close();
  return firstFrame;
}
const throttled = [];
for (let i = 0; i < 3; ++i) throttled.push(await ThrottledFirstVisit());
throttled.sort((a, b) => a - b);

const byFile = [...sizes.entries()].sort((a, b) => b[1] - a[1]);
const total = byFile.reduce((sum, [, bytes]) => sum + bytes, 0);
console.log(
  JSON.stringify({
    firstVisitMs: first,
    secondVisitMs: cached,
    throttledFirstVisitMs: throttled,
    bytesFetchedByThePage: total,
    bytesServedOnFirstVisit: servedOnFirstVisit,
    bytesServedOnSecondVisit: servedOnSecondVisit,
  }),
);
for (const [url, bytes] of byFile.slice(0, 8)) console.log(`${String(bytes).padStart(9)}  ${new URL(url).pathname}`);
await browser.close();
server.close();
