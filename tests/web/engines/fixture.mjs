// An engine for the tests of a suite: the site served, the browser started on it and a scratch
// folder, made before them and cleared after them.

import fs from "node:fs";
import { after, before } from "node:test";
import { RequireSite, Serve, TempFolder, kSite } from "../harness.mjs";

// `Launch(folder)` starts the engine; `Roots(run)` may fill the scratch folder `run.folder` and
// returns the folders to serve. Gives { folder, server, engine, page } once the suite starts.
export function UseEngine(Launch, Roots = () => [kSite]) {
  const run = {};
  before(async () => {
    RequireSite();
    run.folder = TempFolder();
    run.server = await Serve(...Roots(run));
    run.engine = await Launch(run.folder);
    run.page = run.engine.page;
  });
  after(async () => {
    await run.engine?.close();
    run.server?.close();
    if (run.folder) fs.rmSync(run.folder, { recursive: true, force: true });
  });
  return run;
}
