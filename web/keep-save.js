// Keeping the save in the browser: persistent storage is asked for once the save holds
// progress, and where the browser does not grant it the band says once, quietly, that the save
// lives only here and when it was last exported. Where the page cannot go full screen and the
// browser keeps a site's storage only from the home screen (Safari on an iPhone), the band
// suggests adding the game there instead.

const ExportKey = (save) => `dice-delve:last-export:${save}`;

export function NoteExport(storage, save, now = new Date()) {
  try {
    storage.setItem(ExportKey(save), now.toISOString());
  } catch {
    // A full storage keeps the export itself; only its date is not remembered.
  }
}

export function LastExportWords(storage, save, locale) {
  const when = storage.getItem(ExportKey(save));
  const date = when ? new Date(when) : null;
  if (!date || Number.isNaN(date.getTime())) return "It has never been exported.";
  const day = date.toLocaleDateString(locale, { year: "numeric", month: "long", day: "numeric" });
  return `It was last exported on ${day}.`;
}

// An iPhone's Safari: no element full screen, and a standalone mode the page is not in.
export function WantsHomeScreen(nav = navigator, doc = document) {
  return !doc.fullscreenEnabled && "standalone" in nav && nav.standalone === false;
}

const kHomeScreen =
  "To play full screen, and for Safari to keep your save, add Dice Delve to the Home Screen: Share, then Add to Home Screen.";

// `hasProgress()` says whether the save holds anything worth keeping; Watch() is called after
// each write of the save.
export class KeepSave {
  constructor({ save, storage, messages, hasProgress }) {
    this.save = save;
    this.storage = storage;
    this.messages = messages;
    this.hasProgress = hasProgress;
    this.asked = false;
    if (WantsHomeScreen()) this.messages.Show("home-screen", kHomeScreen, { quiet: true });
  }

  async Watch() {
    if (this.asked || !this.hasProgress()) return;
    this.asked = true;
    const storage = navigator.storage;
    if (!storage?.persist) return;
    let kept = false;
    try {
      kept = (await storage.persisted()) || (await storage.persist());
    } catch {
      kept = false;
    }
    if (kept) return;
    this.messages.Show(
      "keep-save",
      "Your save lives only in this browser, which may clear it. Export keeps a copy. " +
        LastExportWords(this.storage, this.save),
      { quiet: true },
    );
  }
}
