// Figures of the browser build's start on the emulated phone: bytes fetched on a first visit,
// time to the first frame on that visit and on a second one served from the offline copy.
// Not a test: it prints the figures.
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
const byFile = [...sizes.entries()].sort((a, b) => b[1] - a[1]);
const total = byFile.reduce((sum, [, bytes]) => sum + bytes, 0);
console.log(
  JSON.stringify({
    firstVisitMs: first,
    secondVisitMs: cached,
    bytesFetchedByThePage: total,
    bytesServedOnFirstVisit: servedOnFirstVisit,
    bytesServedOnSecondVisit: server.served.bytes - servedOnFirstVisit,
  }),
);
for (const [url, bytes] of byFile.slice(0, 8)) console.log(`${String(bytes).padStart(9)}  ${new URL(url).pathname}`);
await browser.close();
server.close();
