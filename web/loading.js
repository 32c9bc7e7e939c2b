// The loading bar in the middle of the screen until the game's first frame, the same bar over
// the game while a touch waits for the rest of it, and a failed download's sentence with its
// Try again button.

import { FetchFile } from "./fetch-files.js";

const bar = document.getElementById("loading");
const fault = document.getElementById("fault");
const retry = document.getElementById("retry");

export function ShowLoading(done, words) {
  bar.hidden = false;
  const percent = Math.round(done * 100);
  bar.setAttribute("aria-valuenow", String(percent));
  bar.style.setProperty("--done", String(done));
  if (words) bar.querySelector(".words").textContent = words;
}

export function HideLoading() {
  bar.hidden = true;
}

// From the first frame on, the bar is only shown over the game, smaller.
export function LoadingOverGame() {
  bar.classList.add("over-game");
}

// Shows `sentence`; resolves when the player asks to try again. Downloads that fail together
// wait on the one button. Without a way to go on (the browser lacks something) the button
// starts the page afresh.
let waiting = null;
export function ShowFault(sentence, { reload = false } = {}) {
  fault.querySelector(".words").textContent = sentence;
  fault.hidden = false;
  bar.hidden = true;
  waiting ??= new Promise((resolve) => {
    retry.onclick = () => {
      if (reload) {
        window.location.reload();
        return;
      }
      fault.hidden = true;
      retry.onclick = null;
      waiting = null;
      resolve();
    };
  });
  return waiting;
}

export function FaultShown() {
  return fault.hidden ? "" : fault.querySelector(".words").textContent;
}

// Fetches `file`, counting its bytes in `progress`; a failure is told to the player, and the
// download starts over each time they ask. `onFailed` hears of each failure.
export async function FetchWithRetry(file, progress, onFailed = () => {}) {
  for (;;) {
    let counted = 0;
    try {
      return await FetchFile(file, (n) => {
        counted += n;
        progress.Add(n);
      });
    } catch (e) {
      progress.Add(-counted);
      if (!e.sentence) throw e;
      console.warn(e.message);
      onFailed(e);
      await ShowFault(e.sentence);
      bar.hidden = false;
    }
  }
}
