// What the assembled site holds, as written into the page when it is assembled: its version, the
// game's files with their sizes and content hashes, and the two packs of pictures and sounds
// (what the title needs, and the rest).

const kAssetFolder = "/assets";

export function ReadBuild(doc = document) {
  const element = doc.getElementById("build");
  if (!element) throw new Error("this page was not assembled: build it with bash scripts/web.sh");
  return JSON.parse(element.textContent);
}

// Writes a pack's files into the game's file system, where its pictures and sounds are read.
export function WritePack(fs, pack, bytes) {
  if (!fs.analyzePath(kAssetFolder).exists) fs.mkdir(kAssetFolder);
  let at = 0;
  for (const [name, size] of pack.files) {
    fs.writeFile(`${kAssetFolder}/${name}`, bytes.subarray(at, at + size));
    at += size;
  }
}
