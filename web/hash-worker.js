// Hashes the bytes the page sends it with SHA-256 and answers with the digest, or null where
// there is no digest to hash with (no secure context). Browsers digest in the calling thread, so
// a big download is hashed here rather than on the page's main thread.

self.onmessage = async ({ data }) => {
  self.postMessage(self.crypto?.subtle ? await crypto.subtle.digest("SHA-256", data) : null);
};
