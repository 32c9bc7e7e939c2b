// Two tabs on one save would each write their own copy over the other's, so a second tab waits
// for the save until the first one lets it go, as a second copy of the desktop game is turned
// away; it then starts by itself.

// Resolves once this page holds the save's lock, which it keeps as long as it lives.
// `onWaiting()` is told when another tab has it first.
export function HoldSaveLock(save, onWaiting) {
  if (!navigator.locks) return Promise.resolve();
  const name = `dice-delve-save-${save}`;
  const forever = () => new Promise(() => {});
  return new Promise((resolve) => {
    navigator.locks.request(name, { ifAvailable: true }, (lock) => {
      if (lock) {
        resolve();
        return forever();
      }
      onWaiting();
      navigator.locks.request(name, () => {
        resolve();
        return forever();
      });
      return undefined;
    });
  });
}
