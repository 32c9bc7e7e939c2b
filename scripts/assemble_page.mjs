// The work of web_page.sh: copies the page into the site and writes the service worker's list.
import { createHash } from "node:crypto";
import fs from "node:fs";
import path from "node:path";

const [site, assets] = process.argv.slice(2);
const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), "..");
const sqliteDist = path.join(root, "node_modules/@sqlite.org/sqlite-wasm/dist");

function Copy(from, to) {
  fs.mkdirSync(path.dirname(to), { recursive: true });
  fs.copyFileSync(from, to);
}

fs.mkdirSync(site, { recursive: true });
for (const name of fs.readdirSync(path.join(root, "web"))) {
  Copy(path.join(root, "web", name), path.join(site, name));
}

// The browser build of SQLite: its entry, the module it pulls in (named by a hash that changes
// with each release) and its wasm.
const wanted = (name) =>
  name === "index.mjs" ||
  name === "sqlite3.wasm" ||
  name === "LICENSE.md" ||
  name === "sqlite3-worker1-promiser.mjs" ||
  /^sqlite3-bundler-friendly.*\.mjs$/.test(name);
fs.rmSync(path.join(site, "sqlite"), { recursive: true, force: true });
for (const name of fs.readdirSync(sqliteDist).filter(wanted)) {
  Copy(path.join(sqliteDist, name), path.join(site, "sqlite", name));
}

// The forge's app icon at each size it draws.
const icons = [];
if (fs.existsSync(assets)) {
  for (const name of fs.readdirSync(assets)) {
    const size = /^dice-delve-icon-(\d+)\.png$/.exec(name);
    if (!size) continue;
    Copy(path.join(assets, name), path.join(site, "icons", `icon-${size[1]}.png`));
    icons.push({ src: `icons/icon-${size[1]}.png`, sizes: `${size[1]}x${size[1]}`, type: "image/png" });
  }
}
if (!icons.length) console.warn(`web_page.sh: no app icon in ${assets}; the manifest has none`);
icons.sort((a, b) => parseInt(a.sizes) - parseInt(b.sizes));
const manifestPath = path.join(site, "manifest.webmanifest");
const manifest = JSON.parse(fs.readFileSync(manifestPath, "utf8"));
manifest.icons = icons;
fs.writeFileSync(manifestPath, JSON.stringify(manifest, null, 2) + "\n");

function ListFiles(folder, prefix = "") {
  return fs.readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const relative = prefix + entry.name;
    if (entry.isDirectory()) return ListFiles(path.join(folder, entry.name), relative + "/");
    return [relative];
  });
}

const files = ListFiles(site)
  .filter((file) => file !== "sw.js")
  .sort();
const hash = createHash("sha256");
for (const file of files) hash.update(file).update(fs.readFileSync(path.join(site, file)));
const version = hash.digest("hex").slice(0, 16);
const worker = fs
  .readFileSync(path.join(root, "web/sw.js"), "utf8")
  .replace(/^const kSite = .*$/m, `const kSite = ${JSON.stringify({ version, files })};`);
fs.writeFileSync(path.join(site, "sw.js"), worker);
const bytes = files.reduce((sum, file) => sum + fs.statSync(path.join(site, file)).size, 0);
console.log(`web_page.sh: ${files.length} files, ${bytes} bytes, version ${version}`);
