// WebKit as an iPhone's browsers run it: WebKitGTK's MiniBrowser, driven by Debian's
// WebKitWebDriver on a display of its own (MiniBrowser has no headless mode).

import { spawn } from "node:child_process";
import fs from "node:fs";
import net from "node:net";
import path from "node:path";
import { Sleep } from "../harness.mjs";
import { StartDisplay } from "./display.mjs";
import { Command, WebDriverPage } from "./webdriver.mjs";

function MiniBrowser() {
  if (process.env.DD_MINIBROWSER) return process.env.DD_MINIBROWSER;
  const lib = "/usr/lib";
  const found = fs
    .readdirSync(lib)
    .map((dir) => path.join(lib, dir, "webkit2gtk-4.1", "MiniBrowser"))
    .find((file) => fs.existsSync(file));
  if (!found) throw new Error("WebKitGTK's MiniBrowser is not installed: run bash scripts/deps.sh as root");
  return found;
}

function FreePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.on("error", reject);
    probe.listen(0, "127.0.0.1", () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function WaitDriver(endpoint, driver) {
  for (let i = 0; i < 100; ++i) {
    if (driver.failure) throw new Error(`WebKitWebDriver did not start (${driver.failure.message}): run bash scripts/deps.sh as root`);
    if (driver.exitCode !== null) throw new Error(`WebKitWebDriver stopped (${driver.exitCode})`);
    try {
      if ((await Command(endpoint, "GET", "/status")).ready) return;
    } catch {
      // Not listening yet.
    }
    await Sleep(100);
  }
  throw new Error("WebKitWebDriver did not answer within 10 s");
}

// Starts MiniBrowser in a window of about a phone's size, with `folder` as its home, where its
// downloads land. Returns { name, page, downloads, close }.
export async function LaunchWebKit(folder) {
  const binary = MiniBrowser();
  const display = await StartDisplay();
  const home = path.join(folder, "webkit-home");
  fs.mkdirSync(home, { recursive: true });
  const port = await FreePort();
  const driver = spawn("WebKitWebDriver", [`--port=${port}`], {
    env: { ...process.env, DISPLAY: display.name, HOME: home, XDG_CONFIG_HOME: path.join(home, ".config") },
    stdio: "ignore",
  });
  const stopped = new Promise((resolve) => {
    driver.on("exit", resolve);
    driver.on("error", (error) => {
      driver.failure = error;
      resolve();
    });
  });
  const close = async () => {
    driver.kill();
    await stopped;
    display.close();
  };
  try {
    const endpoint = `http://127.0.0.1:${port}`;
    await WaitDriver(endpoint, driver);
    // WebKitGTK turns a WebDriver touch into a mouse press anyway; the page takes a mouse
    // press on the stage as a finger's.
    const page = await WebDriverPage.Open(
      endpoint,
      { alwaysMatch: { "webkitgtk:browserOptions": { binary, args: ["--automation"] } } },
      "mouse",
    );
    await page.setWindow(390, 844);
    return {
      name: "WebKit",
      page,
      downloads: home,
      close: async () => {
        await page.close().catch(() => {});
        await close();
      },
    };
  } catch (error) {
    await close();
    throw error;
  }
}
