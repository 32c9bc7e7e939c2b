// The work of web_page.sh: puts the page into the site, packs the game's pictures and sounds in
// two (what the title needs, then the rest), gives every file the page asks for an address
// carrying its content hash, writes what the page must know into index.html and the service
// worker's list of every file into sw.js.
//   node scripts/assemble_page.mjs SITE_DIR ASSET_DIR [PACK_DIR]
import { createHash } from "node:crypto";
import fs from "node:fs";
import path from "node:path";

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), "..");
const [site, assets, packFolder = path.join(root, "build-web/pack")] = process.argv.slice(2);
const sqliteDist = path.join(root, "node_modules/@sqlite.org/sqlite-wasm/dist");
const web = path.join(root, "web");

// What the title screen draws, and the font of a notice shown over it; everything else arrives
// while the title plays. Its music waits for the rest: no browser plays it before the first
// touch anyway.
const kTitleFiles = ["img_title01.png", "img_ww_banner.png", "img_btn_start(256x58).png", "DejaVuSans.ttf"];

const Sha256 = (bytes) => createHash("sha256").update(bytes).digest("hex");
const Short = (bytes) => Sha256(bytes).slice(0, 16);

function Write(file, bytes) {
  fs.mkdirSync(path.dirname(path.join(site, file)), { recursive: true });
  fs.writeFileSync(path.join(site, file), bytes);
}

const Read = (file) => fs.readFileSync(path.join(site, file));

fs.rmSync(site, { recursive: true, force: true, maxRetries: 2 });
fs.mkdirSync(site, { recursive: true });
for (const name of ["dice-delve.js", "dice-delve.wasm"]) {
  fs.copyFileSync(path.join(root, "build-web", name), path.join(site, name));
}

// The browser build of SQLite: its entry, the module it pulls in (named by a hash that changes
// with each release) and its wasm.
const wanted = (name) =>
  name === "index.mjs" ||
  name === "sqlite3.wasm" ||
  name === "LICENSE.md" ||
  name === "sqlite3-worker1-promiser.mjs" ||
  /^sqlite3-bundler-friendly.*\.mjs$/.test(name);
for (const name of fs.readdirSync(sqliteDist).filter(wanted)) {
  Write(`sqlite/${name}`, fs.readFileSync(path.join(sqliteDist, name)));
}

// The forge's app icons: each size it draws, and the one drawn for a mask.
const icons = [];
for (const name of fs.existsSync(assets) ? fs.readdirSync(assets) : []) {
  const icon = /^dice-delve-icon-(maskable-)?(\d+)\.png$/.exec(name);
  if (!icon) continue;
  const file = `icons/icon-${icon[1] || ""}${icon[2]}.png`;
  Write(file, fs.readFileSync(path.join(assets, name)));
  icons.push({ src: file, sizes: `${icon[2]}x${icon[2]}`, type: "image/png", purpose: icon[1] ? "maskable" : "any" });
}
if (!icons.length) console.warn(`web_page.sh: no app icon in ${assets}; the manifest has none`);
icons.sort((a, b) => parseInt(a.sizes) - parseInt(b.sizes) || a.purpose.localeCompare(b.purpose));

// Every file the page asks for by an address of its content.
const versioned = new Map();
function Versioned(file) {
  if (!versioned.has(file)) versioned.set(file, `${file}?v=${Short(Read(file))}`);
  return versioned.get(file);
}
const Described = (file) => ({ url: Versioned(file), size: Read(file).length, sha256: Sha256(Read(file)) });

// The packs: each file's bytes one after the other, in the order of its list.
function Pack(name, names) {
  const parts = names.map((n) => fs.readFileSync(path.join(packFolder, n)));
  Write(`assets/${name}.pack`, Buffer.concat(parts));
  return { ...Described(`assets/${name}.pack`), files: names.map((n, i) => [n, parts[i].length]) };
}
if (!fs.existsSync(packFolder)) throw new Error(`no packed assets in ${packFolder}: run the web build first`);
const packed = fs
  .readdirSync(packFolder)
  .filter((n) => !n.startsWith("dice-delve-icon-"))
  .sort();
const missing = kTitleFiles.filter((n) => !packed.includes(n));
if (missing.length) throw new Error(`the title's files are not in ${packFolder}: ${missing.join(", ")}`);
const packs = {
  title: Pack("title", kTitleFiles),
  rest: Pack(
    "rest",
    packed.filter((n) => !kTitleFiles.includes(n)),
  ),
};

// The page's modules, each importing the others (or starting them as workers) by their content's
// address: a module's address changes with what it imports.
const pageScripts = fs.readdirSync(web).filter((n) => n.endsWith(".js") && n !== "sw.js");
const rewritten = new Set();
function PutModule(name) {
  if (rewritten.has(name)) return;
  rewritten.add(name);
  const text = fs
    .readFileSync(path.join(web, name), "utf8")
    .replace(/(from\s+|import\(|new URL\()"\.\/([\w-]+\.js)"/g, (whole, head, imported) => {
      PutModule(imported);
      return `${head}"./${Versioned(imported)}"`;
    });
  Write(name, text);
}
pageScripts.forEach(PutModule);
const manifest = JSON.parse(fs.readFileSync(path.join(web, "manifest.webmanifest"), "utf8"));
manifest.icons = icons;
Write("manifest.webmanifest", JSON.stringify(manifest, null, 2) + "\n");

const files = {
  sqliteModule: Described("sqlite/index.mjs"),
  sqliteWasm: Described("sqlite/sqlite3.wasm"),
  gameScript: Described("dice-delve.js"),
  gameWasm: Described("dice-delve.wasm"),
};
const sqliteInner = fs
  .readdirSync(path.join(site, "sqlite"))
  .filter((n) => n.endsWith(".mjs") && n !== "index.mjs")
  .map((n) => `sqlite/${n}`);

// The version names the whole build: every file but the page and the worker, which say it.
const version = (() => {
  const hash = createHash("sha256");
  const all = (folder, prefix = "") =>
    fs.readdirSync(folder, { withFileTypes: true }).flatMap((entry) =>
      entry.isDirectory() ? all(path.join(folder, entry.name), `${prefix}${entry.name}/`) : [`${prefix}${entry.name}`],
    );
  for (const file of all(site).sort()) hash.update(file).update(Read(file));
  hash.update(fs.readFileSync(path.join(web, "index.html")));
  return hash.digest("hex").slice(0, 16);
})();

// The page: its own files by address, the modules and the downloads before the title asked for
// at once with the page rather than one after another, and what it must know of the build. The
// big downloads are asked for at a low priority, so that the page's own small files, which put
// the loading bar on the screen, come first on a slow line.
const build = { version, files, packs };
// Workers' scripts are not the page's modules: each worker fetches its own when it starts.
const kWorkerScripts = /-worker\.js$/;
const preloads = ["page.js", ...pageScripts.filter((n) => n !== "page.js" && !kWorkerScripts.test(n))]
  .map((n) => Versioned(n))
  .map((url) => `  <link rel="modulepreload" href="${url}">`)
  .concat([files.sqliteModule.url, ...sqliteInner].map((url) => `  <link rel="modulepreload" fetchpriority="low" href="${url}">`))
  .concat(
    [files.sqliteWasm, files.gameScript, files.gameWasm, packs.title].map(
      (file) => `  <link rel="preload" as="fetch" crossorigin fetchpriority="low" href="${file.url}">`,
    ),
  )
  .join("\n");
const page = fs
  .readFileSync(path.join(web, "index.html"), "utf8")
  .replace('href="manifest.webmanifest"', `href="${Versioned("manifest.webmanifest")}"`)
  // The page's style is written into it, so the loading bar paints with the page's own bytes
  // rather than a round trip later.
  .replace('<link rel="stylesheet" href="page.css">', () => `<style>\n${fs.readFileSync(path.join(web, "page.css"), "utf8")}</style>`)
  .replace(
    '<script type="module" src="page.js"></script>',
    `<script type="module" src="${Versioned("page.js")}"></script>\n${preloads}\n` +
      `  <script type="application/json" id="build">${JSON.stringify(build)}</script>`,
  );
Write("index.html", page);

// The worker's list: every file of the site under the address the page asks for it by.
const listed = {};
for (const file of [...versioned.keys()].sort()) listed[versioned.get(file)] = Sha256(Read(file));
for (const file of ["index.html", ...sqliteInner, ...icons.map((icon) => icon.src), "sqlite/LICENSE.md"]) {
  listed[file] = Sha256(Read(file));
}
const worker = fs
  .readFileSync(path.join(web, "sw.js"), "utf8")
  .replace(/^const kSite = .*$/m, `const kSite = ${JSON.stringify({ version, files: listed })};`);
Write("sw.js", worker);
Write("build.json", JSON.stringify(build));
const bytes = Object.keys(listed).reduce((sum, url) => sum + Read(url.replace(/\?.*$/, "")).length, 0);
const first = [files.sqliteWasm, files.gameScript, files.gameWasm, packs.title].reduce((s, f) => s + f.size, 0);
console.log(
  `web_page.sh: ${Object.keys(listed).length} files, ${bytes} bytes (${first} before the title), version ${version}`,
);
