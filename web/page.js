// Starts the game in the page: fits the stage, opens the save, loads the game's module and
// offers the automation handle window.diceDelve.

import { FitStage } from "./stage-fit.js";
import { Messages } from "./messages.js";
import { SaveStore } from "./save-store.js";
import { AttachControls } from "./controls.js";

const canvas = document.getElementById("stage");
const controls = document.getElementById("controls");
const menu = document.getElementById("menu");
const messageBox = document.getElementById("messages");
const messages = new Messages(messageBox);

let game = null;
let resolveReady;
let rejectReady;
const ready = new Promise((resolve, reject) => {
  resolveReady = resolve;
  rejectReady = reject;
});
// A failed start is also reported on the page; nobody need be waiting on the promise.
ready.catch(() => {});

function ReadJson(exportName) {
  if (!game) throw new Error("the game has not started");
  return JSON.parse(game.UTF8ToString(game[exportName]()));
}

// Steps a held game (hold= on the address) by `count` frames of 1/60 s, as a headless run's
// `frames` does; resolves once the result is on screen.
async function StepFrames(count) {
  if (!game || game._dd_web_frames(count) !== 0) throw new Error("the game is not held");
  await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
}

window.diceDelve = {
  ready,
  state: () => ReadJson("_dd_web_state"),
  events: () => ReadJson("_dd_web_events"),
  frames: StepFrames,
};

function Place(element, box) {
  element.style.left = `${box.x}px`;
  element.style.top = `${box.y}px`;
  element.style.width = `${box.width}px`;
  element.style.height = `${box.height}px`;
}

function Layout() {
  const fit = FitStage(window.innerWidth, window.innerHeight, window.devicePixelRatio || 1);
  Place(canvas, fit.stage);
  canvas.classList.add("fitted");
  const corner = !fit.controls;
  menu.classList.toggle("shown", corner);
  controls.classList.toggle("corner", corner);
  messageBox.classList.toggle("corner", corner);
  for (const element of [controls, messageBox]) element.removeAttribute("style");
  if (corner) return;
  controls.classList.remove("open");
  Place(controls, fit.controls);
  Place(messageBox, fit.messages);
  controls.classList.toggle("column", fit.controls.column);
  controls.classList.toggle("narrow", fit.controls.column && fit.controls.width < 150);
}

// The page fits the stage before the game's own resize handler runs, which reads the new size.
window.addEventListener("resize", Layout);
window.addEventListener("orientationchange", Layout);
document.addEventListener("fullscreenchange", Layout);
if (window.visualViewport) window.visualViewport.addEventListener("resize", Layout);
Layout();

// No long-press menu, pinch or double-tap zoom anywhere on the page.
document.addEventListener("contextmenu", (event) => event.preventDefault());
for (const type of ["gesturestart", "gesturechange", "dblclick"]) {
  document.addEventListener(type, (event) => event.preventDefault(), { passive: false });
}
document.addEventListener(
  "touchmove",
  (event) => {
    if (!event.target.closest(".message")) event.preventDefault();
  },
  { passive: false },
);

function Fail(text) {
  messages.Show("start", text);
  rejectReady(new Error(text));
}

function ReadParameters() {
  const query = new URLSearchParams(window.location.search);
  const save = query.has("save") ? query.get("save") : "default";
  const epoch = query.get("epoch");
  const args = ["--save", save];
  if (epoch !== null) {
    if (/^\d{1,15}$/.test(epoch)) {
      args.push("--epoch", epoch);
    } else {
      messages.Show("epoch", `epoch=${epoch} is not a whole number of seconds; the real clock is used.`);
    }
  }
  return { save, args, hold: query.has("hold") };
}

// Two tabs on one save would each write their own copy over the other's, so the second is
// turned away, as a second copy of the desktop game is.
function HoldSaveLock(save) {
  if (!navigator.locks) return Promise.resolve(true);
  return new Promise((resolve) => {
    navigator.locks.request(`dice-delve-save-${save}`, { ifAvailable: true }, (lock) => {
      resolve(lock !== null);
      // Held for as long as the page lives.
      return lock ? new Promise(() => {}) : undefined;
    });
  });
}

function LoadScript(src) {
  return new Promise((resolve, reject) => {
    const script = document.createElement("script");
    script.src = src;
    script.onload = resolve;
    script.onerror = () => reject(new Error(`could not load ${src}`));
    document.head.append(script);
  });
}

// The offline copy is made once the game runs, from the files the browser has just fetched.
ready.then(() => {
  if ("serviceWorker" in navigator) {
    navigator.serviceWorker.register("sw.js").catch((e) => console.warn("no offline copy:", e));
  }
});

async function Start() {
  const { save, args, hold } = ReadParameters();
  if (!(await HoldSaveLock(save))) {
    Fail(`The save "${save}" is already open in another tab or window of this browser.`);
    return;
  }
  let sqlite3;
  try {
    const { default: init } = await import("./sqlite/index.mjs");
    sqlite3 = await init({ print: console.log, printErr: console.warn });
  } catch (e) {
    Fail(`The save library could not start, so the game cannot keep a save: ${e.message}`);
    return;
  }
  const opened = SaveStore.Open(sqlite3, save, window.localStorage, (id, text) =>
    messages.Show(id, text),
  );
  if (opened.error) {
    Fail(opened.error);
    return;
  }
  opened.notices.forEach((text, i) => messages.Show(`notice-${i}`, text));
  AttachControls({ store: opened.store, save, messages, controls, menu });
  try {
    await LoadScript("dice-delve.js");
    const module = {
      canvas,
      arguments: args,
      ddSave: opened.store,
      ddHold: hold,
      onFirstFrame: () => resolveReady(),
      onStartFailed: () => Fail("The game could not start; the browser's console says why."),
      onStoreMessage: (text) => messages.Show("game", text),
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
    };
    game = module;
    // The factory hands back the same object once the runtime is up.
    game = await window.createDiceDelve(module);
  } catch (e) {
    Fail(`The game could not start: ${e.message || e}`);
  }
}

Start();
