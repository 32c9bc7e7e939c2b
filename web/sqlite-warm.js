// Makes SQLite's code ready on another thread before the page opens the save with it. The
// browser compiles each function of a WebAssembly module the first time it runs, on the thread
// that runs it, and the code it compiles belongs to the module wherever the module is used. A
// worker that first opens, checks and writes a throwaway save with the same compiled module spares
// the main thread most of that compiling, which otherwise held the start up at the save.

const kWorker = new URL("./sqlite-warm-worker.js", import.meta.url);

// The worker is a help, never a condition: without module workers, with a worker that fails or
// one that takes longer than this, the page goes on without it.
const kLongestWaitMs = 3000;

export class SqliteWarmer {
  // The worker starts loading SQLite's script at once, while the page downloads the rest.
  constructor(sqliteModuleUrl) {
    this.failed = false;
    this.onFailed = () => {};
    try {
      this.worker = new Worker(kWorker, { type: "module" });
    } catch {
      this.worker = null;
      return;
    }
    this.worker.onerror = () => {
      this.failed = true;
      this.onFailed();
    };
    this.worker.postMessage({ sqliteModule: new URL(sqliteModuleUrl, document.baseURI).href });
  }

  // Resolves once the worker has run SQLite from `compiled` (its WebAssembly.Module), or gave up.
  Warm(compiled) {
    return new Promise((resolve) => {
      if (!this.worker || this.failed) {
        resolve();
        return;
      }
      const finish = () => {
        clearTimeout(timer);
        this.worker.terminate();
        resolve();
      };
      const timer = setTimeout(finish, kLongestWaitMs);
      this.onFailed = finish;
      this.worker.onmessage = finish;
      this.worker.postMessage({ compiled });
    });
  }
}
