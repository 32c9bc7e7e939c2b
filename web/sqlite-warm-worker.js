// The worker of sqlite-warm.js: it loads SQLite's script as soon as it is told where it is, then
// starts SQLite from the page's compiled module and takes a throwaway save through the steps the
// page's start takes (a new save, its file, that file opened and checked again, a value read),
// and says it is done, whatever happened.

import { FromCompiled } from "./compiled-wasm.js";
import { DatabaseBytes, OpenCheckedSave } from "./save-check.js";

let sqliteScript = null;

self.onmessage = async ({ data }) => {
  if (data.sqliteModule) {
    sqliteScript = import(data.sqliteModule);
    sqliteScript.catch(() => {});
    return;
  }
  try {
    const { default: init } = await sqliteScript;
    const sqlite3 = await init({ print: () => {}, printErr: () => {}, instantiateWasm: FromCompiled(data.compiled) });
    const fresh = OpenCheckedSave(sqlite3, new Uint8Array());
    fresh.db.exec({ sql: "INSERT INTO settings (key, value) VALUES (?1, ?2)", bind: ["warm", 1] });
    const again = OpenCheckedSave(sqlite3, DatabaseBytes(sqlite3, fresh.db));
    again.db.exec({ sql: "SELECT value FROM settings WHERE key = ?1", bind: ["warm"] });
    fresh.db.close();
    again.db.close();
  } finally {
    self.postMessage("done");
  }
};
