// The browser's save: a real SQLite database of the game's settings table, in memory, whose whole
// file is written to local storage in one step for every set and every transaction the game
// commits. Local storage replaces a value whole or not at all, so each set and each transaction
// lands entirely or leaves the previous save as it was; a write that does not fit (a full quota)
// is undone in the database too and reported to the game, as a full disk is on the desktop.

import { DecodeSave, EncodeSave } from "./save-codec.js";
import { DatabaseBytes, OpenCheckedSave } from "./save-check.js";

// Kept aside copies of damaged or replaced saves take room in the same small quota, so only the
// newest few of each save are kept.
const kAsideCopiesKept = 3;

export const kNameRule = /^[A-Za-z0-9_-]{1,40}$/;

export function StorageKeys(name) {
  return {
    save: `dice-delve:save:${name}`,
    lastGood: `dice-delve:last-good:${name}`,
    aside: `dice-delve:aside:${name}:`,
  };
}

function DateStamp(now) {
  const two = (n) => String(n).padStart(2, "0");
  return (
    `${now.getFullYear()}${two(now.getMonth() + 1)}${two(now.getDate())}-` +
    `${two(now.getHours())}${two(now.getMinutes())}${two(now.getSeconds())}`
  );
}

export function IsQuotaError(e) {
  return (
    e instanceof DOMException &&
    (e.name === "QuotaExceededError" || e.name === "NS_ERROR_DOM_QUOTA_REACHED" || e.code === 22)
  );
}

// Keeps `text` under a dated key beside the save, dropping the oldest copies past the limit.
function PutAside(storage, keys, tag, text) {
  const stem = keys.aside + DateStamp(new Date());
  let key = `${stem}-1-${tag}`;
  for (let n = 2; storage.getItem(key) !== null; ++n) key = `${stem}-${n}-${tag}`;
  storage.setItem(key, text);
  const copies = [];
  for (let i = 0; i < storage.length; ++i) {
    const k = storage.key(i);
    if (k && k.startsWith(keys.aside)) copies.push(k);
  }
  // The names start with their date, so they sort oldest first.
  copies.sort();
  while (copies.length > kAsideCopiesKept) storage.removeItem(copies.shift());
  return key;
}

function ReadStored(sqlite3, text) {
  const decoded = DecodeSave(text);
  if (decoded.reason) return decoded;
  return OpenCheckedSave(sqlite3, decoded.bytes);
}

// Kinds a stored value can read as, and what became of a write, for the game's side of the bridge.
export const kKind = { absent: 0, integer: 1, float: 2, text: 3, other: 4 };
export const kWrite = { saved: 0, full: 1, refused: 2 };

export class SaveStore {
  // Opens the save `name` from `storage`, going on from the last good copy or a new save when it
  // is damaged. Returns {store, notices} or, when the game cannot go on, {error}. `onMessage(id,
  // text)` shows (text) or clears ("") a message on the page.
  static Open(sqlite3, name, storage, onMessage) {
    if (!kNameRule.test(name)) {
      return {
        error: `The save name "${name}" cannot be used: a save name is 1 to 40 letters, digits, - or _.`,
      };
    }
    const keys = StorageKeys(name);
    const notices = [];
    const found = storage.getItem(keys.save);
    let opened = found === null ? OpenCheckedSave(sqlite3, new Uint8Array()) : ReadStored(sqlite3, found);
    let needsWrite = found === null;
    if (opened.reason) {
      let notice = `The saved game "${name}" in this browser is damaged (${opened.reason}).`;
      try {
        PutAside(storage, keys, "damaged", found);
        storage.removeItem(keys.save);
      } catch (e) {
        return {
          error: `${notice} It could not be kept aside, so the game does not start: ${e.message}`,
        };
      }
      notice += " It was kept aside in this browser's storage.";
      const spare = storage.getItem(keys.lastGood);
      opened = spare === null ? { reason: "none" } : ReadStored(sqlite3, spare);
      if (opened.reason) {
        opened = OpenCheckedSave(sqlite3, new Uint8Array());
        notice += " The game starts a new save.";
      } else {
        notice += " The game goes on from the last good copy.";
      }
      notices.push(notice);
      needsWrite = true;
    }
    const store = new SaveStore(sqlite3, opened.db, storage, keys, onMessage);
    if (needsWrite) store.Persist();
    store.KeepLastGoodCopy();
    return { store, notices };
  }

  constructor(sqlite3, db, storage, keys, onMessage) {
    this.sqlite3 = sqlite3;
    this.db = db;
    this.storage = storage;
    this.keys = keys;
    this.onMessage = onMessage || (() => {});
    this.get = db.prepare("SELECT value FROM settings WHERE key = ?1");
    this.set = db.prepare(
      "INSERT INTO settings (key, value) VALUES (?1, ?2) " +
        "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
    );
    this.inTransaction = false;
    this.undo = new Map();
    this.frozen = false;
    // The last value read, handed to the game in pieces.
    this.number = 0;
    this.text = "";
  }

  // A copy of the save as it passed its check, to fall back on if it is damaged later.
  KeepLastGoodCopy() {
    const text = this.storage.getItem(this.keys.save);
    if (text === null) return;
    try {
      this.storage.setItem(this.keys.lastGood, text);
    } catch (e) {
      this.onMessage(
        "spare",
        "There is no room in this browser's storage for a spare copy of the save; " +
          "the game goes on, but could not recover from a damaged save.",
      );
    }
  }

  // Finds `key`; returns its kind and leaves its value in this.number and this.text.
  Lookup(key) {
    const { capi } = this.sqlite3;
    const stmt = this.get;
    try {
      stmt.bind(1, key);
      if (!stmt.step()) return kKind.absent;
      switch (capi.sqlite3_column_type(stmt.pointer, 0)) {
        case capi.SQLITE_INTEGER:
          this.number = capi.sqlite3_column_double(stmt.pointer, 0);
          this.text = capi.sqlite3_column_text(stmt.pointer, 0);
          return kKind.integer;
        case capi.SQLITE_FLOAT:
          this.number = capi.sqlite3_column_double(stmt.pointer, 0);
          this.text = capi.sqlite3_column_text(stmt.pointer, 0);
          return kKind.float;
        case capi.SQLITE_TEXT:
          this.text = capi.sqlite3_column_text(stmt.pointer, 0) || "";
          return kKind.text;
        default:
          return kKind.other;
      }
    } finally {
      stmt.reset(true);
    }
  }

  // Writes one value; returns kWrite.saved when it is in storage. Inside a transaction it only
  // changes the database, and the commit writes everything at once. A write the storage turns
  // away is undone, so the game's store and the saved copy never disagree.
  SetValue(key, value) {
    if (this.frozen) return kWrite.saved;
    if (this.inTransaction) {
      this.Upsert(key, value);
      return kWrite.saved;
    }
    this.db.exec("BEGIN");
    this.Upsert(key, value);
    return this.Finish();
  }

  // Changes a value, noting first what it was, in case storage turns the change away.
  Upsert(key, value) {
    if (!this.undo.has(key)) {
      this.get.bind(1, key);
      this.undo.set(key, this.get.step() ? { value: this.get.get(0) } : null);
      this.get.reset(true);
    }
    this.set.bind([key, value]).stepReset();
    this.set.clearBindings();
  }

  // The game's store keeps the nesting; here there is only the outermost transaction.
  Begin() {
    this.db.exec("BEGIN");
    this.inTransaction = true;
  }

  Commit() {
    this.inTransaction = false;
    return this.Finish();
  }

  Rollback() {
    this.inTransaction = false;
    this.db.exec("ROLLBACK");
    this.undo.clear();
  }

  // Commits the open transaction and writes the database to storage. SQLite's file holds only
  // what is committed, so a write that storage refuses is undone afterwards, value by value.
  Finish() {
    this.db.exec("COMMIT");
    const outcome = this.Persist();
    if (outcome !== kWrite.saved) {
      this.db.exec("BEGIN");
      for (const [key, old] of this.undo) {
        if (old) {
          this.set.bind([key, old.value]).stepReset();
          this.set.clearBindings();
        } else {
          this.db.exec({ sql: "DELETE FROM settings WHERE key = ?1", bind: [key] });
        }
      }
      this.db.exec("COMMIT");
    }
    this.undo.clear();
    return outcome;
  }

  // Writes the whole database to storage.
  Persist() {
    if (this.frozen) return kWrite.saved;
    try {
      this.storage.setItem(this.keys.save, EncodeSave(DatabaseBytes(this.sqlite3, this.db)));
    } catch (e) {
      const full = IsQuotaError(e);
      this.onMessage(
        "quota",
        full
          ? "This browser's storage for the game is full, so the game cannot save. Everything " +
              "saved before stays safe. Free some space for this site (or export the save)."
          : `The browser would not store the save: ${e.message}`,
      );
      return full ? kWrite.full : kWrite.refused;
    }
    this.onMessage("quota", "");
    this.onWrite?.();
    return kWrite.saved;
  }

  // The save as a settings.db file the desktop game opens.
  ExportBytes() {
    return DatabaseBytes(this.sqlite3, this.db);
  }

  // Replaces this save with a checked file; the old one is kept aside. The store stops writing,
  // so the running game cannot overwrite the new save before the page restarts it. Returns ""
  // or why the file was refused.
  Import(bytes) {
    const opened = OpenCheckedSave(this.sqlite3, bytes);
    if (opened.reason) return `That file is not a Dice Delve save: ${opened.reason}.`;
    if (opened.empty) {
      opened.db.close();
      return "That file is not a Dice Delve save: it holds no saved game.";
    }
    const text = EncodeSave(DatabaseBytes(this.sqlite3, opened.db));
    opened.db.close();
    try {
      const old = this.storage.getItem(this.keys.save);
      if (old !== null) PutAside(this.storage, this.keys, "replaced", old);
      this.storage.setItem(this.keys.save, text);
    } catch (e) {
      if (!IsQuotaError(e)) throw e;
      return "There is no room in this browser's storage for that save; your save is unchanged.";
    }
    this.frozen = true;
    return "";
  }
}
