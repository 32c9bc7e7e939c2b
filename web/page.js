// Starts the game in the page: fits the stage, waits for the save, downloads what the title
// needs with a loading bar, starts the game's module, streams the rest of its pictures and
// sounds while the title plays, and offers the automation handle window.diceDelve.

import { FitStage } from "./stage-fit.js";
import { Messages } from "./messages.js";
import { SaveStore } from "./save-store.js";
import { AttachControls, ToggleFullscreen } from "./controls.js";
import { Progress } from "./fetch-files.js";
import { FetchWithRetry, HideLoading, LoadingOverGame, ShowFault, ShowLoading } from "./loading.js";
import { HoldSaveLock } from "./save-lock.js";
import { KeepSave } from "./keep-save.js";
import { WatchForUpdates } from "./updates.js";
import { ReadBuild, WritePack, WritePackGently } from "./build-files.js";
import { StartFailure } from "./start-failure.js";
import { DecodePictures } from "./pack-pictures.js";
import { FromCompiled } from "./compiled-wasm.js";
import { SqliteWarmer } from "./sqlite-warm.js";

const canvas = document.getElementById("stage");
const controls = document.getElementById("controls");
const messageBox = document.getElementById("messages");
const messages = new Messages(messageBox);
const build = ReadBuild();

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
// `frames` does; resolves once the result is on screen. Touches and keys made before the rest of
// the game arrived are played when it is in, so the held clock waits for it too: each lands on
// the frame it was made on, as in a headless run, however slow the line.
async function StepFrames(count) {
  if (waitingForRest) await restWritten;
  if (!game || game._dd_web_frames(count) !== 0) throw new Error("the game is not held");
  await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
}

window.diceDelve = {
  version: build.version,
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

// A phone held sideways shows a small stage; the band asks for it upright.
function HintUpright() {
  const sideways = window.matchMedia("(orientation: landscape) and (pointer: coarse)").matches;
  messages.Show("upright", sideways && window.innerHeight < 600 ? "Turn your phone upright to play at full size." : "", {
    quiet: true,
  });
}

function Layout() {
  const fit = FitStage(window.innerWidth, window.innerHeight, window.devicePixelRatio || 1);
  Place(canvas, fit.stage);
  Place(controls, fit.controls);
  Place(messageBox, fit.messages);
  canvas.classList.add("fitted");
  controls.classList.add("placed");
  messageBox.classList.add("placed");
  controls.classList.toggle("column", fit.controls.column);
  controls.classList.toggle("narrow", fit.controls.column && fit.controls.width < 150);
  HintUpright();
}

// The page fits the stage before the game's own resize handler runs, which reads the new size.
window.addEventListener("resize", Layout);
window.addEventListener("orientationchange", Layout);
document.addEventListener("fullscreenchange", Layout);
if (window.visualViewport) window.visualViewport.addEventListener("resize", Layout);
Layout();

// No long-press menu, pinch or double-tap zoom anywhere on the page (the page may still be
// zoomed by the browser's own means, for those who need it).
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

function Fail(text, options) {
  ShowFault(text, options);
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

// Lets the browser draw and answer the player between two long steps of the start.
const Breathe = () => new Promise((resolve) => setTimeout(resolve, 0));

function LoadScript(bytes) {
  const url = URL.createObjectURL(new Blob([bytes], { type: "text/javascript" }));
  return new Promise((resolve, reject) => {
    const script = document.createElement("script");
    script.src = url;
    script.onload = resolve;
    script.onerror = () => reject(new Error("the game's script would not run"));
    document.head.append(script);
  });
}

// What the title needs comes first, with the bar, its pictures decoded as soon as they are in;
// the rest follows once the title shows.
function DownloadTitle() {
  const { files, packs } = build;
  const items = [files.sqliteWasm, files.gameScript, files.gameWasm, packs.title];
  const progress = new Progress(
    items.reduce((sum, file) => sum + file.size, 0),
    (done) => ShowLoading(done),
  );
  const [sqliteWasm, gameScript, gameWasm, title] = items.map((file) => FetchWithRetry(file, progress));
  return {
    sqliteWasm: sqliteWasm.then((bytes) => WebAssembly.compile(bytes)),
    gameScript,
    gameWasm: gameWasm.then((bytes) => WebAssembly.compile(bytes)),
    title,
    pictures: title.then((bytes) => DecodePictures(packs.title, bytes)),
  };
}

let restArrived = false;
let waitingForRest = false;
let restWritten = null;
let restProgress = 0;

function StreamRest() {
  const progress = new Progress(build.packs.rest.size, (done) => {
    restProgress = done;
    if (waitingForRest) ShowLoading(done, "Loading the rest of the game…");
  });
  return FetchWithRetry(build.packs.rest, progress).then(async (bytes) => {
    await WritePackGently(game.FS, build.packs.rest, bytes, Breathe);
    restArrived = true;
    HideLoading();
    game._dd_web_rest_arrived();
  });
}

async function Start() {
  const { save, args, hold } = ReadParameters();
  await HoldSaveLock(save, () =>
    messages.Show(
      "lock",
      `The save "${save}" is open in another tab or window of this browser. This tab starts by itself once that one is closed.`,
    ),
  );
  messages.Show("lock", "");
  const imported = sessionStorage.getItem("dice-delve:imported");
  if (imported) {
    sessionStorage.removeItem("dice-delve:imported");
    messages.Show("import", imported);
  }
  const downloads = DownloadTitle();
  const warmer = new SqliteWarmer(build.files.sqliteModule.url);
  let sqlite3;
  try {
    const { default: init } = await import(`./${build.files.sqliteModule.url}`);
    const compiled = await downloads.sqliteWasm;
    // SQLite's own start runs here while the worker runs a save through it; the save waits for
    // the worker.
    const warmed = warmer.Warm(compiled);
    sqlite3 = await init({ print: console.log, printErr: console.warn, instantiateWasm: FromCompiled(compiled) });
    await warmed;
  } catch (e) {
    Fail(`The save library could not start, so the game cannot keep a save: ${e.message}`, { reload: true });
    return;
  }
  await Breathe();
  let keep = null;
  const opened = SaveStore.Open(sqlite3, save, window.localStorage, (id, text) => messages.Show(id, text));
  if (opened.error) {
    Fail(opened.error, { reload: true });
    return;
  }
  opened.notices.forEach((text, i) => messages.Show(`notice-${i}`, text));
  const store = opened.store;
  keep = new KeepSave({
    save,
    storage: window.localStorage,
    messages,
    hasProgress: () => store.Lookup("data_cha00_Lv") !== 0 && store.number > 0,
  });
  store.onWrite = () => keep.Watch();
  keep.Watch();
  AttachControls({ store, save, messages });
  const [script, wasm, title, pictures] = await Promise.all([
    downloads.gameScript,
    downloads.gameWasm,
    downloads.title,
    downloads.pictures,
  ]);
  try {
    await LoadScript(script);
    await Breathe();
    const module = {
      canvas,
      noInitialRun: true,
      ddSave: store,
      ddHold: hold,
      ddMaxPixelRatio: window.ddMaxPixelRatio || 2,
      ddPictures: pictures,
      ddRestArrived: () => restArrived,
      ddWaitForRest: () => {
        waitingForRest = true;
        ShowLoading(restProgress, "Loading the rest of the game…");
      },
      ddToggleFullscreen: ToggleFullscreen,
      instantiateWasm: FromCompiled(wasm),
      preRun: [() => WritePack(module.FS, build.packs.title, title)],
      onFirstFrame: () => {
        HideLoading();
        LoadingOverGame();
        resolveReady();
        restWritten = StreamRest();
        WatchForUpdates(messages);
      },
      onStartFailed: (why) => Fail(StartFailure(why), { reload: true }),
      onStoreMessage: (text) => messages.Show("game", text),
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
    };
    game = module;
    // The factory hands back the same object once the runtime is up; the game starts in a task
    // of its own.
    game = await window.createDiceDelve(module);
    await Breathe();
    game.callMain(args);
  } catch (e) {
    Fail(`The game could not start: ${e.message || e}. Reload the page to try again.`, { reload: true });
  }
}

Start();
