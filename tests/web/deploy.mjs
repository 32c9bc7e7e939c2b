// Putting up a new build of the site while browsers visit it, as a static host's upload does.

import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { kRepo } from "./harness.mjs";

// A second build of the site in `folder`/b: the same game with one picture's bytes changed,
// assembled as web_page.sh assembles it. Returns its folder and version.
export function SecondBuild(folder) {
  const pack = path.join(folder, "pack");
  fs.cpSync(path.join(kRepo, "build-web/pack"), pack, { recursive: true });
  // Bytes after a PNG's end change its file, not its picture.
  fs.appendFileSync(path.join(pack, "img_cha_01_02(256x256).png"), Buffer.from("second build"));
  const built = path.join(folder, "b");
  execFileSync("node", [path.join(kRepo, "scripts/assemble_page.mjs"), built, path.join(kRepo, "build/assets"), pack]);
  return { folder: built, version: BuildVersion(built) };
}

export function BuildVersion(site) {
  return JSON.parse(fs.readFileSync(path.join(site, "build.json"), "utf8")).version;
}

// Copies every file of `build` over the served folder `served`, but those named in `except`
// (paths inside the build, such as "assets/rest.pack").
export function PutUp(build, served, except = []) {
  for (const file of fs.readdirSync(build, { recursive: true })) {
    const from = path.join(build, file);
    if (fs.statSync(from).isDirectory() || except.includes(file)) continue;
    fs.mkdirSync(path.dirname(path.join(served, file)), { recursive: true });
    fs.copyFileSync(from, path.join(served, file));
  }
}
