// Downloads the game's files with the bytes counted as they arrive, each checked against the
// content hash the site was assembled with, so that a half-finished update on the server is
// noticed instead of run. A failure carries a sentence a player can act on.

export class FetchError extends Error {
  constructor(sentence, detail) {
    super(`${sentence} (${detail})`);
    this.sentence = sentence;
  }
}

const kOffline =
  "The game could not be downloaded: the connection to the server was lost. Check that this device is online, then try again.";
const kMixed =
  "The game's files on the server do not belong together, which happens while an update is being put up. Wait a minute, then try again.";
const kRefused = (status) =>
  `The server did not send the game's files (it answered ${status}). Try again in a moment.`;

const Hex = (digest) => [...new Uint8Array(digest)].map((b) => b.toString(16).padStart(2, "0")).join("");

// Hashing this much on the main thread would hold it up for a frame or more.
const kHashedAsideBytes = 1 << 20;
const kHashWorker = new URL("./hash-worker.js", import.meta.url);

// The digest of `bytes` from a worker (null without a secure context), or undefined when no
// worker would do it.
function HashAside(bytes) {
  return new Promise((resolve) => {
    let worker;
    try {
      worker = new Worker(kHashWorker);
    } catch {
      resolve(undefined);
      return;
    }
    const answer = (digest) => {
      worker.terminate();
      resolve(digest);
    };
    worker.onmessage = ({ data }) => answer(data);
    worker.onerror = () => answer(undefined);
    // A copy goes to the worker, so the bytes are still the page's should it fail.
    worker.postMessage(bytes);
  });
}

async function Sha256(bytes) {
  if (bytes.length >= kHashedAsideBytes) {
    const digest = await HashAside(bytes);
    if (digest !== undefined) return digest && Hex(digest);
  }
  // Without a secure context (a plain http address other than this machine) there is no digest
  // to check with; the bytes are taken as they came.
  if (!globalThis.crypto?.subtle) return null;
  return Hex(await crypto.subtle.digest("SHA-256", bytes));
}

// Fetches `file` ({url, size, sha256}) and returns its bytes; `onBytes(n)` hears of every chunk.
export async function FetchFile(file, onBytes = () => {}) {
  let response;
  try {
    // As low as the page's preload of it, which this request then takes over.
    response = await fetch(file.url, { priority: "low" });
  } catch (e) {
    throw new FetchError(kOffline, `${file.url}: ${e.message}`);
  }
  // A missing file is one the update has not put up yet.
  if (response.status === 404) throw new FetchError(kMixed, `${file.url}: 404`);
  if (!response.ok) throw new FetchError(kRefused(response.status), file.url);
  // The bytes go straight into one buffer of the size the file should have (grown should the
  // server send more), so that a big download is neither held twice nor copied at its end.
  let bytes = new Uint8Array(file.size || 0);
  let length = 0;
  try {
    const reader = response.body.getReader();
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      if (length + value.length > bytes.length) {
        const grown = new Uint8Array(Math.max(bytes.length * 2, length + value.length));
        grown.set(bytes.subarray(0, length));
        bytes = grown;
      }
      bytes.set(value, length);
      length += value.length;
      onBytes(value.length);
    }
  } catch (e) {
    throw new FetchError(kOffline, `${file.url}: ${e.message}`);
  }
  if (length !== bytes.length) bytes = bytes.slice(0, length);
  const hash = file.sha256 ? await Sha256(bytes) : null;
  if (hash !== null && hash !== file.sha256) throw new FetchError(kMixed, `${file.url}: wrong content`);
  return bytes;
}

// Counts bytes against a known total and tells `show(done)` the share done, 0 to 1.
export class Progress {
  constructor(total, show) {
    this.total = Math.max(1, total);
    this.done = 0;
    this.show = show;
    show(0);
  }

  Add(bytes) {
    this.done += bytes;
    this.show(Math.min(1, this.done / this.total));
  }
}
