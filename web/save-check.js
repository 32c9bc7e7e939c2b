// Opens a save's database file in memory and checks it the way the desktop game checks its
// settings.db before trusting it: SQLite's own quick check, then our one table, its exact shape,
// and nothing else in the file.
// The same checks guard a stored save that may have been damaged and a file the player imports.

const kSchema =
  "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

const kSqliteHeader = "SQLite format 3\0";

function HasSqliteHeader(bytes) {
  if (bytes.length < 100) return false;
  for (let i = 0; i < kSqliteHeader.length; ++i) {
    if (bytes[i] !== kSqliteHeader.charCodeAt(i)) return false;
  }
  return true;
}

// The desktop keeps its file in write-ahead-log mode, which an in-memory database cannot read;
// once the game has closed the file its log is folded in, so the pages read the same in rollback
// mode. The two header bytes say which mode a file is in.
function WithoutWalMode(bytes) {
  const copy = new Uint8Array(bytes);
  if (HasSqliteHeader(copy) && copy[18] === 2 && copy[19] === 2) {
    copy[18] = 1;
    copy[19] = 1;
  }
  return copy;
}

function Deserialize(sqlite3, db, bytes) {
  const { capi, wasm } = sqlite3;
  const data = wasm.allocFromTypedArray(bytes);
  // SQLite owns the memory from here on, even when it refuses it.
  return capi.sqlite3_deserialize(
    db.pointer,
    "main",
    data,
    bytes.length,
    bytes.length,
    capi.SQLITE_DESERIALIZE_FREEONCLOSE | capi.SQLITE_DESERIALIZE_RESIZEABLE,
  );
}

function Rows(db, sql) {
  return db.exec({ sql, rowMode: "array", returnValue: "resultRows" });
}

function TableIsOurs(db) {
  const columns = Rows(db, "PRAGMA main.table_info(settings)");
  const table = Rows(db, "PRAGMA main.table_list(settings)");
  // table_info: cid, name, type, notnull, dflt_value, pk. table_list: schema, name, type, ncol,
  // wr, strict.
  const same = (a, b) => String(a).toUpperCase() === b;
  return (
    columns.length === 2 &&
    columns[0][1] === "key" &&
    same(columns[0][2], "TEXT") &&
    columns[0][3] === 1 &&
    columns[0][5] === 1 &&
    columns[1][1] === "value" &&
    columns[1][2] === "" &&
    columns[1][3] === 1 &&
    columns[1][5] === 0 &&
    table.length === 1 &&
    table[0][4] === 1
  );
}

// Why the open database is not a usable save, or "" when it is. `needsTable` is set when it is
// an empty database, which becomes a new save. A save holds our one table and nothing else: a
// trigger, a view or an index in it would be someone else's code or data, run or trusted by the
// game on every write.
function Inspect(db, result) {
  const check = Rows(db, "PRAGMA main.quick_check");
  if (!(check.length === 1 && check[0][0] === "ok")) {
    return `it fails its integrity check (${check.length ? check[0][0] : "no answer"})`;
  }
  const objects = Rows(db, "SELECT type, name FROM main.sqlite_schema ORDER BY type, name");
  if (!objects.length) {
    result.empty = true;
    return "";
  }
  if (objects.length === 1 && objects[0][0] === "table" && objects[0][1] === "settings") {
    return TableIsOurs(db) ? "" : "its settings table is not the game's";
  }
  const foreign = objects.find(([type]) => type !== "table");
  if (foreign) {
    const article = /^[aeiou]/.test(foreign[0]) ? "an" : "a";
    return `it holds ${article} ${foreign[0]} (${foreign[1]}), which no save has`;
  }
  return "it is a database of something else";
}

// Returns {db, empty} with an open in-memory database holding the checked file, or {reason}.
// An empty `bytes` is a new, empty save.
export function OpenCheckedSave(sqlite3, bytes) {
  const db = new sqlite3.oo1.DB(":memory:", "c");
  // Nothing a file brings may run while it is checked.
  db.exec("PRAGMA trusted_schema = OFF");
  const result = { empty: bytes.length === 0 };
  let reason = "";
  try {
    if (bytes.length) {
      if (!HasSqliteHeader(bytes)) {
        reason = "it is not a database";
      } else if (Deserialize(sqlite3, db, WithoutWalMode(bytes)) !== 0) {
        reason = "it is not a database SQLite can read";
      } else {
        reason = Inspect(db, result);
      }
    }
    if (!reason && result.empty) db.exec(kSchema);
  } catch (e) {
    // A damaged file makes SQLite fail on the first page it reads, with its own words.
    reason = String(e.message || e).replace(/^SQLITE_\w+:\s*(sqlite3 result code \d+:\s*)?/, "");
  }
  if (reason) {
    db.close();
    return { reason };
  }
  result.db = db;
  return result;
}

// The database's file as the desktop game reads it.
export function DatabaseBytes(sqlite3, db) {
  return sqlite3.capi.sqlite3_js_db_export(db.pointer);
}
