// How a save's database file is kept in the browser's local storage: one text value holding a
// tag, a checksum and the file in base64. The checksum catches damage SQLite's own check cannot
// see, such as a changed byte inside a stored value.

const kTag = "DDSAVE1";

let crcTable = null;

function Crc32(bytes) {
  if (!crcTable) {
    crcTable = new Uint32Array(256);
    for (let n = 0; n < 256; ++n) {
      let c = n;
      for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      crcTable[n] = c >>> 0;
    }
  }
  let crc = 0xffffffff;
  for (let i = 0; i < bytes.length; ++i) crc = crcTable[(crc ^ bytes[i]) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

function ToBase64(bytes) {
  // String.fromCharCode takes arguments, so big files go through in slices.
  let binary = "";
  for (let i = 0; i < bytes.length; i += 0x8000) {
    binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  }
  return btoa(binary);
}

function FromBase64(text) {
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

export function EncodeSave(bytes) {
  return `${kTag} ${Crc32(bytes).toString(16).padStart(8, "0")} ${ToBase64(bytes)}`;
}

// Returns {bytes} or {reason} when the text is not a save this page wrote, or was changed.
export function DecodeSave(text) {
  const parts = String(text).split(" ");
  if (parts.length !== 3 || parts[0] !== kTag || !/^[0-9a-f]{8}$/.test(parts[1])) {
    return { reason: "it is not in the form this page stores saves in" };
  }
  let bytes;
  try {
    bytes = FromBase64(parts[2]);
  } catch (e) {
    return { reason: "its data is garbled" };
  }
  if (Crc32(bytes).toString(16).padStart(8, "0") !== parts[1]) {
    return { reason: "its checksum does not match" };
  }
  return { bytes };
}
