// Lighthouse's scores of the page (performance, accessibility, best practices, SEO) on its
// emulated mobile phone, with the site served compressed by scripts/site_server.mjs as a static
// host serves it. Not a test: it prints the scores and the figures behind performance.
//   node bench/web_lighthouse.mjs [SITE_DIR]

import { execFileSync } from "node:child_process";
import * as chromeLauncher from "chrome-launcher";
import lighthouse from "lighthouse";
import { SiteServer } from "../scripts/site_server.mjs";
import { kSite } from "../tests/web/harness.mjs";

const { server } = SiteServer([process.argv[2] || kSite]);
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const url = `http://127.0.0.1:${server.address().port}/`;

const chrome = await chromeLauncher.launch({
  chromePath: process.env.DD_CHROMIUM || execFileSync("which", ["chromium"], { encoding: "utf8" }).trim(),
  chromeFlags: [
    "--headless=new",
    "--no-sandbox",
    "--use-gl=swiftshader",
    "--enable-unsafe-swiftshader",
    "--disable-background-networking",
    "--no-first-run",
  ],
});
try {
  const result = await lighthouse(url, { port: chrome.port, output: "json", logLevel: "error" });
  const { categories, audits } = result.lhr;
  const scores = Object.fromEntries(Object.values(categories).map((c) => [c.id, c.score]));
  const figures = Object.fromEntries(
    [
      "first-contentful-paint",
      "largest-contentful-paint",
      "total-blocking-time",
      "cumulative-layout-shift",
      "speed-index",
      "total-byte-weight",
    ].map((id) => [id, audits[id]?.displayValue]),
  );
  const failed = Object.values(categories).flatMap((c) =>
    c.auditRefs
      .filter((ref) => ref.weight > 0 && audits[ref.id].score !== null && audits[ref.id].score < 1)
      .map((ref) => `${c.id}: ${ref.id} (${audits[ref.id].score})`),
  );
  // Where the main thread's time goes, by script and by long task.
  const busiest = (audits["bootup-time"]?.details?.items || [])
    .slice(0, 5)
    .map((item) => `${item.url.replace(url, "/")}: ${Math.round(item.scripting)} ms scripting`);
  const longTasks = (audits["long-tasks"]?.details?.items || [])
    .slice(0, 8)
    .map((item) => `${String(item.url).replace(url, "/")} at ${Math.round(item.startTime)} ms: ${Math.round(item.duration)} ms`);
  console.log(JSON.stringify({ scores, figures, belowFull: failed, busiest, longTasks }, null, 2));
} finally {
  await chrome.kill();
  server.close();
}
