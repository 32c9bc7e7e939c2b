// The pictures of a pack decoded by the browser, which does it off the main thread while the
// game's own files are still arriving; the game's decoder would do the same work on the main
// thread and hold its start up. The game takes each one by its path in its file system. A
// picture the browser will not decode is left out, and the game decodes it itself.

import { PackFiles } from "./build-files.js";

// Decoded as the file stores them: no premultiplied alpha, no colour conversion, exactly the
// pixels the game's own decoder gives.
const kAsStored = { premultiplyAlpha: "none", colorSpaceConversion: "none" };

export async function DecodePictures(pack, bytes) {
  const pictures = new Map();
  if (typeof createImageBitmap !== "function") return pictures;
  const decoding = [...PackFiles(pack)]
    .filter((file) => file.path.endsWith(".png"))
    .map(async (file) => {
      try {
        const blob = new Blob([bytes.subarray(file.from, file.to)], { type: "image/png" });
        pictures.set(file.path, await createImageBitmap(blob, kAsStored));
      } catch (e) {
        console.warn(`the browser did not decode ${file.path}; the game does: ${e.message}`);
      }
    });
  await Promise.all(decoding);
  return pictures;
}
