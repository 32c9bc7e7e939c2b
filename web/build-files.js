// What the assembled site holds, as written into the page when it is assembled: its version, the
// game's files with their sizes and content hashes, and the two packs of pictures and sounds
// (what the title needs, and the rest).

const kAssetFolder = "/assets";

export function ReadBuild(doc = document) {
  const element = doc.getElementById("build");
  if (!element) throw new Error("this page was not assembled: build it with bash scripts/web.sh");
  return JSON.parse(element.textContent);
}

// Each file of a pack: its name and where its bytes lie in the pack.
export function* PackFiles(pack) {
  let at = 0;
  for (const [name, size] of pack.files) {
    yield { path: `${kAssetFolder}/${name}`, from: at, to: at + size };
    at += size;
  }
}

function MakeFolder(fs) {
  if (!fs.analyzePath(kAssetFolder).exists) fs.mkdir(kAssetFolder);
}

// Writes a pack's files into the game's file system, where its pictures and sounds are read.
export function WritePack(fs, pack, bytes) {
  MakeFolder(fs);
  for (const file of PackFiles(pack)) fs.writeFile(file.path, bytes.subarray(file.from, file.to));
}

// The same, a megabyte or so at a time, letting the game draw its frames in between.
export async function WritePackGently(fs, pack, bytes, pause) {
  MakeFolder(fs);
  let written = 0;
  for (const file of PackFiles(pack)) {
    fs.writeFile(file.path, bytes.subarray(file.from, file.to));
    written += file.to - file.from;
    if (written >= 1 << 20) {
      written = 0;
      await pause();
    }
  }
}
