// Serves a built site on localhost as a plain static host does: the right types, revalidation
// by content, and bodies compressed (brotli or gzip, as the browser accepts) once per file.
//   node scripts/site_server.mjs SITE_DIR [PORT]
import { createHash } from "node:crypto";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";

export const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".mjs": "text/javascript",
  ".css": "text/css",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm",
  ".png": "image/png",
  ".md": "text/plain; charset=utf-8",
};

// Pictures and music are compressed already; everything else is worth squeezing.
const Squeezable = (file) => ![".png", ".mp3"].includes(path.extname(file));

// The best brotli costs seconds on a few megabytes; the biggest files get a quicker one.
function Compress(bytes, coding) {
  if (coding === "br") {
    const quality = bytes.length < 2e6 ? 11 : 5;
    return zlib.brotliCompressSync(bytes, {
      params: { [zlib.constants.BROTLI_PARAM_QUALITY]: quality, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
    });
  }
  return zlib.gzipSync(bytes, { level: 9 });
}

// A static host compresses a file once, not per visitor: the squeezed bytes are kept by content,
// in memory and in a folder of the machine's temporary files, so later servers start warm.
const kSqueezedFolder = path.join(os.tmpdir(), "dice-delve-squeezed");
function Squeezed(bytes, digest, coding) {
  const name = `${digest}.${coding}`;
  const file = path.join(kSqueezedFolder, name);
  try {
    return fs.readFileSync(file);
  } catch {
    const squeezed = Compress(bytes, coding);
    try {
      fs.mkdirSync(kSqueezedFolder, { recursive: true });
      fs.writeFileSync(`${file}.${process.pid}`, squeezed);
      fs.renameSync(`${file}.${process.pid}`, file);
    } catch {
      // Without a writable temporary folder the bytes are only kept in memory.
    }
    return squeezed;
  }
}

// Finds the file of `pathname` in the first of `roots` that has it, never outside them.
function Locate(roots, pathname) {
  let file = path.normalize(decodeURIComponent(pathname));
  if (file.endsWith("/") || file.endsWith(path.sep)) file += "index.html";
  for (const root of roots) {
    const full = path.join(root, file);
    if (!full.startsWith(path.resolve(root) + path.sep)) continue;
    if (fs.existsSync(full) && fs.statSync(full).isFile()) return full;
  }
  return null;
}

// `served.bytes` counts what went on the wire; `options.compress` can be turned off.
export function SiteServer(roots, { compress = true } = {}) {
  roots = roots.map((root) => path.resolve(root));
  const served = { bytes: 0 };
  const squeezed = new Map();
  const server = http.createServer((request, response) => {
    let full;
    try {
      full = Locate(roots, new URL(request.url, "http://localhost").pathname);
    } catch {
      full = null;
    }
    if (!full) {
      response.writeHead(404).end("not found");
      return;
    }
    let body = fs.readFileSync(full);
    const accepted = String(request.headers["accept-encoding"] || "");
    const coding = !compress || !Squeezable(full) ? null : /\bbr\b/.test(accepted) ? "br" : /\bgzip\b/.test(accepted) ? "gzip" : null;
    // A date has whole seconds, and a deploy can replace a file within the second a browser
    // fetched it, so the browser's copy is checked against the bytes.
    const digest = createHash("sha256").update(body).digest("hex");
    const tag = `"${digest}${coding ? `-${coding}` : ""}"`;
    if (request.headers["if-none-match"] === tag) {
      response.writeHead(304, { ETag: tag }).end();
      return;
    }
    if (coding) {
      if (!squeezed.has(tag)) squeezed.set(tag, Squeezed(body, digest, coding));
      body = squeezed.get(tag);
    }
    response.writeHead(200, {
      "Content-Type": kTypes[path.extname(full)] || "application/octet-stream",
      "Cache-Control": "no-cache",
      ETag: tag,
      "Content-Length": body.length,
      Vary: "Accept-Encoding",
      ...(coding ? { "Content-Encoding": coding } : {}),
    });
    served.bytes += body.length;
    response.end(request.method === "HEAD" ? undefined : body);
  });
  return { server, served };
}

if (process.argv[1] && path.resolve(process.argv[1]) === path.resolve(new URL(import.meta.url).pathname)) {
  const [site, port = "8000"] = process.argv.slice(2);
  const { server } = SiteServer([site]);
  server.listen(Number(port), "127.0.0.1", () => console.log(`Serving ${site} on http://127.0.0.1:${port}/`));
}
