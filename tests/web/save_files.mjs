// Save files for the browser tests, made with the desktop game and Debian's sqlite3, and read
// back with sqlite3: the same tools a player uses with the desktop's settings.db.

import { execFile, execFileSync } from "node:child_process";
import { promisify } from "node:util";
import fs from "node:fs";
import path from "node:path";
import { kGame } from "./harness.mjs";

export function Sql(file, sql) {
  return execFileSync("sqlite3", [file, sql], { encoding: "utf8" });
}

// Every row of a save, as "key|value" lines in key order.
export function SaveRows(file) {
  return Sql(file, "SELECT key, quote(value) FROM settings ORDER BY key").trim().split("\n");
}

// Runs the desktop game headless on `store` with `script` lines and `extra` options; returns
// {stdout}.
export function RunDesktop(store, lines, epoch = 1000000, extra = []) {
  if (!fs.existsSync(kGame)) throw new Error(`${kGame} is missing: build the desktop game first`);
  const script = path.join(path.dirname(store), "script.txt");
  fs.writeFileSync(script, lines.join("\n") + "\n");
  const args = ["--headless", "--store", store, "--epoch", String(epoch), ...extra, "--script", script];
  const stdout = execFileSync(kGame, args, { encoding: "utf8", stdio: ["ignore", "pipe", "pipe"] });
  return { stdout };
}

// As RunDesktop, without waiting: several runs go side by side.
export async function RunDesktopAsync(store, lines, epoch = 1000000, extra = []) {
  const script = path.join(path.dirname(store), "script.txt");
  fs.writeFileSync(script, lines.join("\n") + "\n");
  const args = ["--headless", "--store", store, "--epoch", String(epoch), ...extra, "--script", script];
  const { stdout } = await promisify(execFile)(kGame, args, { encoding: "utf8" });
  return { stdout };
}

// A desktop save past the prologue, with the hub's first-run set-up written: what a player
// brings over after a first evening on the desktop.
export function DesktopSave(folder) {
  const store = path.join(folder, "desktop", "settings.db");
  fs.mkdirSync(path.dirname(store), { recursive: true });
  RunDesktop(store, ["tap 160 300", "wait 24", "state"]);
  return store;
}

// Files a player might pick by mistake, each refused by the import: [name, bytes, why].
export function NotSaves(folder, desktopSave) {
  const make = (name, sql) => {
    const file = path.join(folder, name);
    fs.rmSync(file, { force: true });
    Sql(file, sql);
    return fs.readFileSync(file);
  };
  // A real save with something of someone else's added to it.
  const added = (name, sql) => {
    const file = path.join(folder, name);
    fs.copyFileSync(desktopSave, file);
    Sql(file, sql);
    return fs.readFileSync(file);
  };
  const whole = fs.readFileSync(desktopSave);
  const torn = Buffer.from(whole);
  // Keep the header, scribble over the table's pages.
  torn.fill(0x5a, 100, torn.length);
  return [
    ["a picture", Buffer.from("\x89PNG\r\n\x1a\n" + "x".repeat(200), "latin1"), "not a database"],
    ["an empty file", Buffer.alloc(0), "holds no saved game"],
    ["another program's database", make("other.db", "CREATE TABLE notes (body TEXT);"), "something else"],
    [
      "a settings table of another shape",
      make("shape.db", "CREATE TABLE settings (key TEXT, value TEXT);"),
      "not the game's",
    ],
    ["an empty database", make("empty.db", "PRAGMA user_version = 1;"), "holds no saved game"],
    [
      "a save with a trigger",
      added(
        "trigger.db",
        "CREATE TRIGGER rich AFTER UPDATE ON settings BEGIN UPDATE settings SET value = 7777777 WHERE key = 'data_Money'; END;",
      ),
      "holds a trigger",
    ],
    ["a save with a view", added("view.db", "CREATE VIEW gold AS SELECT value FROM settings;"), "holds a view"],
    ["a save with an index", added("index.db", "CREATE INDEX by_value ON settings (value);"), "holds an index"],
    ["a save with another table", added("extra.db", "CREATE TABLE notes (body TEXT);"), "something else"],
    ["a torn save", torn, ""],
  ];
}
