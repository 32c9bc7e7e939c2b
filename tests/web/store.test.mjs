// The save bridge itself: what the game's C++ reads back from values of every type a hand-edited
// or foreign settings.db may hold (as the desktop reads them), what it writes, and when the page
// writes the save to storage: once per set, once per outermost transaction, never on a rollback.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { Launch, RequireSite, Serve, TempFolder, kRepo, kPhone } from "./harness.mjs";

const kIntMax = 2147483647;
const kIntMin = -2147483648;

// [value as an SQL literal, GetInt, GetBool, GetString]
const kReads = [
  ["42", 42, true, "42"],
  ["-7", -7, true, "-7"],
  ["0", 0, false, "0"],
  ["1099511627776", kIntMax, true, "1099511627776"],
  ["-1099511627776", kIntMin, true, "-1099511627776"],
  ["0.5", 0, true, "0.5"],
  ["-2.75", -2, true, "-2.75"],
  ["1e300", kIntMax, true, "1.0e+300"],
  ["'12'", 12, true, "12"],
  ["'-12'", -12, true, "-12"],
  ["'12 gold'", 0, false, "12 gold"],
  ["''", 0, false, ""],
  ["'0.5'", 0, false, "0.5"],
  ["'99999999999'", kIntMax, true, "99999999999"],
  ["'héllo, wörld'", 0, false, "héllo, wörld"],
  ["x'00ff'", 0, false, ""],
];

function BuildProbe(folder) {
  const source = path.join(kRepo, "tests/web/store_probe.cpp");
  const sources = ["web/web_store.cpp", "key_value_store.cpp", "log.cpp"].map((file) =>
    path.join(kRepo, "src/platform", file),
  );
  execFileSync("em++", [
    "-std=c++17", "-O1", "-Wall", "-Wextra", "-Werror", `-I${path.join(kRepo, "src")}`,
    source, ...sources, "-sMODULARIZE=1", "-sEXPORT_NAME=createProbe",
    "-sEXPORTED_RUNTIME_METHODS=ccall", "-o", path.join(folder, "probe.js"),
  ]);
}

describe("save bridge", () => {
  let server;
  let browser;
  let page;
  let folder;
  before(async () => {
    RequireSite(["index.html", "sqlite/index.mjs", "save-store.js"]);
    folder = TempFolder();
    BuildProbe(folder);
    fs.writeFileSync(path.join(folder, "probe.html"), "<!doctype html><title>probe</title>");
    server = await Serve(folder, process.env.DD_SITE || path.join(kRepo, "build-web/site"));
    browser = await Launch();
    page = await (await browser.newContext(kPhone)).newPage();
    await page.goto(server.url + "probe.html");
    await page.evaluate(async () => {
      const { default: init } = await import("./sqlite/index.mjs");
      const { SaveStore } = await import("./save-store.js");
      const { DecodeSave } = await import("./save-codec.js");
      const { OpenCheckedSave } = await import("./save-check.js");
      const sqlite3 = await init();
      // Storage that counts its writes, so a test sees when the page wrote the save, and that
      // can be full.
      const values = new Map();
      const storage = {
        writes: 0,
        full: false,
        getItem: (k) => (values.has(k) ? values.get(k) : null),
        setItem(k, v) {
          if (this.full) throw new DOMException("the quota is full", "QuotaExceededError");
          if (k.startsWith("dice-delve:save:")) ++this.writes;
          values.set(k, String(v));
        },
        removeItem: (k) => values.delete(k),
        key: (i) => [...values.keys()][i] ?? null,
        get length() {
          return values.size;
        },
      };
      const shown = new Map();
      // Opened a second time, the save comes back from its stored copy, as on every reload.
      SaveStore.Open(sqlite3, "probe", storage, () => {}).store.db.close();
      const { store } = SaveStore.Open(sqlite3, "probe", storage, (id, text) => shown.set(id, text));
      await new Promise((resolve, reject) => {
        const script = document.createElement("script");
        script.src = "probe.js";
        script.onload = resolve;
        script.onerror = reject;
        document.head.append(script);
      });
      const probe = await window.createProbe({ ddSave: store });
      const call = (name, ...args) =>
        probe.ccall(
          `probe_${name}`,
          name.startsWith("get_string") || name === "take_notice" ? "string" : "number",
          args.map((a) => (typeof a === "string" ? "string" : "number")),
          args,
        );
      // What a reload would find: the stored copy's values of `keys`.
      const stored = (...keys) => {
        const { db } = OpenCheckedSave(sqlite3, DecodeSave(storage.getItem("dice-delve:save:probe")).bytes);
        const rows = keys.map((key) => db.selectValue("SELECT value FROM settings WHERE key = ?1", [key]) ?? null);
        db.close();
        return rows;
      };
      window.t = { store, storage, probe, shown, call, stored };
      if (!probe.ccall("probe_open", "number", [], [])) throw new Error("no store");
    });
  });
  after(async () => {
    await browser?.close();
    server?.close();
    if (folder) fs.rmSync(folder, { recursive: true, force: true });
  });

  it("reads every kind of stored value as the desktop does", async () => {
    const read = await page.evaluate((cases) => {
      const { store, probe } = window.t;
      return cases.map(([literal], i) => {
        const key = `k${i}`;
        store.db.exec(`INSERT OR REPLACE INTO settings (key, value) VALUES ('${key}', ${literal})`);
        return [
          literal,
          probe.ccall("probe_get_int", "number", ["string"], [key]),
          probe.ccall("probe_get_bool", "number", ["string"], [key]) === 1,
          probe.ccall("probe_get_string", "string", ["string"], [key]),
        ];
      });
    }, kReads);
    assert.deepEqual(read, kReads);
    const absent = await page.evaluate(() => {
      const { probe } = window.t;
      return [
        probe.ccall("probe_get_int", "number", ["string"], ["never"]),
        probe.ccall("probe_get_bool", "number", ["string"], ["never"]),
        probe.ccall("probe_get_string", "string", ["string"], ["never"]),
      ];
    });
    assert.deepEqual(absent, [0, 0, ""]);
  });

  it("writes integers, bools and strings in the desktop's types, each set saved at once", async () => {
    const written = await page.evaluate(() => {
      const { store, storage, probe } = window.t;
      const before = storage.writes;
      probe.ccall("probe_set_int", null, ["string", "number"], ["gold", -2147483648]);
      probe.ccall("probe_set_bool", null, ["string", "number"], ["sound", 1]);
      probe.ccall("probe_set_string", null, ["string", "string"], ["name", "Ünïcode 'quoted'"]);
      probe.ccall("probe_set_int", null, ["string", "number"], ["gold", 25]);
      const rows = store.db.exec({
        sql: "SELECT key, typeof(value), value FROM settings WHERE key IN ('gold', 'sound', 'name') ORDER BY key",
        rowMode: "array",
        returnValue: "resultRows",
      });
      return { rows, writes: storage.writes - before, stored: window.t.stored("gold", "name", "sound") };
    });
    assert.deepEqual(written, {
      rows: [
        ["gold", "integer", 25],
        ["name", "text", "Ünïcode 'quoted'"],
        ["sound", "integer", 1],
      ],
      writes: 4,
      stored: [25, "Ünïcode 'quoted'", 1],
    });
  });

  it("saves a transaction once, whole, at its outermost commit; an abandoned part undoes it all", async () => {
    const seen = await page.evaluate(() => {
      const { storage, call } = window.t;
      const stored = () => storage.getItem("dice-delve:save:probe");
      const steps = [];
      let writes = storage.writes;
      const note = (what, result) => {
        steps.push([what, result, storage.writes - writes]);
        writes = storage.writes;
      };
      call("begin");
      call("set_int", "a", 1);
      call("begin");
      call("set_int", "b", 2);
      note("inner commit", call("commit"));
      note("outer commit", call("commit"));
      const committed = stored();
      call("begin");
      call("set_int", "a", 10);
      call("begin");
      call("set_int", "b", 20);
      call("abandon");
      note("outer commit after an abandoned part", call("commit"));
      return {
        steps,
        a: call("get_int", "a"),
        b: call("get_int", "b"),
        unchanged: stored() === committed,
        kept: window.t.stored("a", "b"),
      };
    });
    assert.deepEqual(seen, {
      steps: [
        ["inner commit", 1, 0],
        ["outer commit", 1, 1],
        ["outer commit after an abandoned part", 0, 0],
      ],
      a: 1,
      b: 2,
      unchanged: true,
      kept: [1, 2],
    });
  });

  it("refuses writes whole when storage is full, tells the game and the page, and heals", async () => {
    const seen = await page.evaluate(() => {
      const { storage, shown, call } = window.t;
      call("set_int", "gold", 5);
      const before = storage.getItem("dice-delve:save:probe");
      storage.full = true;
      call("set_int", "gold", 6);
      call("begin");
      call("set_int", "gold", 7);
      call("set_string", "hero", "new");
      const committed = call("commit");
      const whileFull = {
        gold: call("get_int", "gold"),
        hero: call("get_string", "hero"),
        committed,
        failure: call("last_failure"),
        notice: call("take_notice"),
        page: shown.get("quota"),
        unchanged: storage.getItem("dice-delve:save:probe") === before,
      };
      storage.full = false;
      call("set_int", "gold", 8);
      const healed = [call("get_int", "gold"), call("last_failure"), shown.get("quota"), ...window.t.stored("gold", "hero")];
      return { whileFull, healed };
    });
    assert.match(seen.whileFull.page, /storage for the game is full.*Everything saved before stays safe/);
    delete seen.whileFull.page;
    assert.deepEqual(seen, {
      whileFull: { gold: 5, hero: "", committed: 0, failure: 1, notice: "Could not save: the disk is full.", unchanged: true },
      healed: [8, 0, "", 8, null],
    });
  });
});
