// Lighthouse's scores of the page (performance, accessibility, best practices, SEO) on its
// emulated mobile phone, with the site served compressed by scripts/site_server.mjs as a static
// host serves it. Not a test: it prints the scores and the figures behind performance.
// Performance swings from run to run with how busy the machine is, so it audits the page RUNS
// times (5 unless told), each in a fresh browser, and prints every run and the median.
//   node bench/web_lighthouse.mjs [SITE_DIR] [RUNS]

import { execFileSync } from "node:child_process";
import * as chromeLauncher from "chrome-launcher";
import lighthouse from "lighthouse";
import { SiteServer } from "../scripts/site_server.mjs";
import { kSite } from "../tests/web/harness.mjs";

const runs = Number(process.argv[3] || 5);
if (!Number.isInteger(runs) || runs < 1) {
  console.error("usage: node bench/web_lighthouse.mjs [SITE_DIR] [RUNS]");
  process.exit(2);
}

const { server } = SiteServer([process.argv[2] || kSite]);
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const url = `http://127.0.0.1:${server.address().port}/`;

const kFigures = [
  "first-contentful-paint",
  "largest-contentful-paint",
  "total-blocking-time",
  "cumulative-layout-shift",
  "speed-index",
  "total-byte-weight",
];

async function Audit() {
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
    const figures = Object.fromEntries(kFigures.map((id) => [id, audits[id]?.displayValue]));
    const failed = Object.values(categories).flatMap((c) =>
      c.auditRefs
        .filter((ref) => ref.weight > 0 && audits[ref.id].score !== null && audits[ref.id].score < 1)
        .map((ref) => `${c.id}: ${ref.id} (${audits[ref.id].score})`),
    );
    // Where the main thread's time goes, by script and by long task (as the simulated phone's
    // slower processor would take them).
    const busiest = (audits["bootup-time"]?.details?.items || [])
      .slice(0, 5)
      .map((item) => `${item.url.replace(url, "/")}: ${Math.round(item.scripting)} ms scripting`);
    const longTasks = (audits["long-tasks"]?.details?.items || [])
      .slice(0, 8)
      .map((item) => `${String(item.url).replace(url, "/")} at ${Math.round(item.startTime)} ms: ${Math.round(item.duration)} ms`);
    return { scores, figures, belowFull: failed, busiest, longTasks };
  } finally {
    await chrome.kill();
  }
}

const Median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

try {
  const audited = [];
  for (let i = 0; i < runs; ++i) {
    const run = await Audit();
    audited.push(run);
    console.log(JSON.stringify({ run: i + 1, ...run }, null, 2));
  }
  const categories = Object.keys(audited[0].scores);
  const summary = Object.fromEntries(
    categories.map((id) => {
      const scores = audited.map((run) => run.scores[id]);
      return [id, { every: scores, median: Median(scores), lowest: Math.min(...scores) }];
    }),
  );
  console.log(JSON.stringify({ runs, summary }, null, 2));
} finally {
  server.close();
}
