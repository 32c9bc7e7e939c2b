// The page's own buttons beside the stage: export the save, import one, full screen.

import { NoteExport, WantsHomeScreen } from "./keep-save.js";

// A save is a few kilobytes; anything far bigger is not one, and would not fit the quota anyway.
const kLargestImport = 4 * 1024 * 1024;

export function ExportName(save) {
  return save === "default" ? "settings.db" : `settings-${save}.db`;
}

function Download(bytes, name) {
  const url = URL.createObjectURL(new Blob([bytes], { type: "application/vnd.sqlite3" }));
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

async function ImportFile(file, store, messages) {
  if (file.size > kLargestImport) {
    messages.Show("import", `That file is not a Dice Delve save: it is far too large. Your save is unchanged.`);
    return;
  }
  const why = store.Import(new Uint8Array(await file.arrayBuffer()));
  if (why) {
    messages.Show("import", `${why} Your save is unchanged.`);
    return;
  }
  // The running game still holds the old save in its memory; a fresh start reads the new one,
  // and says so once it runs.
  sessionStorage.setItem("dice-delve:imported", "The save was imported; the game started again from it.");
  window.location.reload();
}

export function ToggleFullscreen() {
  if (!document.fullscreenEnabled) return;
  if (document.fullscreenElement) {
    document.exitFullscreen().catch(() => {});
    return;
  }
  document.documentElement
    .requestFullscreen({ navigationUI: "hide" })
    .then(() => screen.orientation?.lock?.("portrait"))
    .catch(() => {});
}

export function AttachControls({ store, save, messages }) {
  const picker = document.getElementById("import-file");
  const fullscreen = document.getElementById("fullscreen");
  document.getElementById("export").addEventListener("click", () => {
    Download(store.ExportBytes(), ExportName(save));
    NoteExport(window.localStorage, save);
    messages.Show("keep-save", "");
  });
  document.getElementById("import").addEventListener("click", () => picker.click());
  picker.addEventListener("change", () => {
    const file = picker.files && picker.files[0];
    picker.value = "";
    if (file) ImportFile(file, store, messages);
  });
  // Phones that cannot go full screen (or already run from the home screen) show no button; an
  // iPhone is offered the home screen instead.
  fullscreen.hidden = !document.fullscreenEnabled || WantsHomeScreen();
  fullscreen.addEventListener("click", ToggleFullscreen);
}
