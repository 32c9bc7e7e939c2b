// Firefox ESR from Debian, driven through WebDriver BiDi by puppeteer-core, in a window on a
// display of its own: headless Firefox draws no WebGL on a machine without a GPU.

import fs from "node:fs";
import path from "node:path";
import puppeteer from "puppeteer-core";
import { BrowserPath } from "../harness.mjs";
import { StartDisplay } from "./display.mjs";

// What the shared helpers and the engine runs ask of a page, on puppeteer's page.
function PuppeteerPage(page) {
  return {
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    // puppeteer's own touchscreen sends an altitude angle that Firefox's touch synthesis refuses
    // (NS_ERROR_ILLEGAL_VALUE), so the touch goes as plain BiDi pointer actions.
    touchscreen: {
      tap: (x, y) =>
        page.mainFrame().browsingContext.performActions([
          {
            type: "pointer",
            id: "finger",
            parameters: { pointerType: "touch" },
            actions: [
              { type: "pointerMove", x: Math.round(x), y: Math.round(y) },
              { type: "pointerDown", button: 0 },
              { type: "pause", duration: 60 },
              { type: "pointerUp", button: 0 },
            ],
          },
        ]),
    },
    goto: (url) => page.goto(url),
    reload: () => page.reload(),
    click: (css) => page.click(css),
    upload: async (css, file) => (await page.$(css)).uploadFile(file),
    press: (key) => page.keyboard.press(key),
  };
}

// Starts Firefox with a phone-sized viewport; its downloads land in a folder of `folder`.
// Returns { name, page, downloads, close }.
export async function LaunchFirefox(folder) {
  const executablePath = BrowserPath("firefox-esr", "DD_FIREFOX");
  const display = await StartDisplay();
  const downloads = path.join(folder, "firefox-downloads");
  fs.mkdirSync(downloads, { recursive: true });
  try {
    const browser = await puppeteer.launch({
      browser: "firefox",
      protocol: "webDriverBiDi",
      executablePath,
      headless: false,
      defaultViewport: { width: 390, height: 844 },
      env: { ...process.env, DISPLAY: display.name },
      extraPrefsFirefox: {
        "browser.download.folderList": 2,
        "browser.download.dir": downloads,
        "browser.download.useDownloadDir": true,
        "browser.download.always_ask_before_handling_new_types": false,
        "browser.download.alwaysOpenPanel": false,
      },
    });
    const page = (await browser.pages())[0] ?? (await browser.newPage());
    page.on("pageerror", (error) => console.error("page error:", error.message));
    return {
      name: "Firefox",
      page: PuppeteerPage(page),
      downloads,
      close: async () => {
        await browser.close().catch(() => {});
        display.close();
      },
    };
  } catch (error) {
    display.close();
    throw error;
  }
}
