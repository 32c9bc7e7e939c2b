// A page driven through WebDriver classic: plain HTTP to the driver, offering what the shared
// helpers ask of a page (evaluate, touchscreen.tap) and what the engine runs add (goto, reload,
// click, upload, press).

const kElement = "element-6066-11e4-a52e-4f735466cecf";

export class WebDriverPage {
  // `endpoint` is the driver's address; `pointerType` the kind of pointer a tap uses.
  constructor(endpoint, session, pointerType) {
    this.endpoint = endpoint;
    this.session = session;
    this.touchscreen = { tap: (x, y) => this.#Tap(x, y, pointerType) };
  }

  static async Open(endpoint, capabilities, pointerType) {
    const { sessionId } = await Command(endpoint, "POST", "/session", { capabilities });
    return new WebDriverPage(endpoint, sessionId, pointerType);
  }

  #Do(method, path, body) {
    return Command(this.endpoint, method, `/session/${this.session}${path}`, body);
  }

  // Runs `fn(arg)` in the page and resolves with what it returns, promises awaited, as
  // playwright's and puppeteer's evaluate do; a throw in the page becomes a rejection here.
  async evaluate(fn, arg = null) {
    const script = `const done = arguments[1];
      Promise.resolve().then(() => (${fn})(arguments[0])).then(
        (value) => done({ value }),
        (error) => done({ error: String((error && error.stack) || error) }));`;
    const result = await this.#Do("POST", "/execute/async", { script, args: [arg] });
    if (result.error) throw new Error(`in the page: ${result.error}`);
    return result.value;
  }

  goto(url) {
    return this.#Do("POST", "/url", { url });
  }

  reload() {
    return this.#Do("POST", "/refresh", {});
  }

  setWindow(width, height) {
    return this.#Do("POST", "/window/rect", { width, height });
  }

  async #Find(css) {
    const found = await this.#Do("POST", "/element", { using: "css selector", value: css });
    return found[kElement];
  }

  async click(css) {
    await this.#Do("POST", `/element/${await this.#Find(css)}/click`, {});
  }

  // Picks `file` in the file input `css`, as a player choosing it in the browser's dialog.
  async upload(css, file) {
    await this.#Do("POST", `/element/${await this.#Find(css)}/value`, { text: file });
  }

  // Presses and lets go of `key`, a character or a WebDriver key code.
  press(key) {
    return this.#Do("POST", "/actions", {
      actions: [{ type: "key", id: "keyboard", actions: [{ type: "keyDown", value: key }, { type: "keyUp", value: key }] }],
    });
  }

  #Tap(x, y, pointerType) {
    const point = { type: "pointerMove", duration: 0, x: Math.round(x), y: Math.round(y) };
    return this.#Do("POST", "/actions", {
      actions: [
        {
          type: "pointer",
          id: "finger",
          parameters: { pointerType },
          actions: [point, { type: "pointerDown", button: 0 }, { type: "pause", duration: 60 }, { type: "pointerUp", button: 0 }],
        },
      ],
    });
  }

  close() {
    return this.#Do("DELETE", "", undefined);
  }
}

// One request to the driver: its value, or a thrown error naming what the driver said.
export async function Command(endpoint, method, path, body) {
  const response = await fetch(endpoint + path, {
    method,
    headers: { "Content-Type": "application/json; charset=utf-8" },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const text = await response.text();
  let value;
  try {
    ({ value } = JSON.parse(text));
  } catch {
    throw new Error(`WebDriver ${method} ${path}: ${response.status} ${text.slice(0, 200)}`);
  }
  if (!response.ok || (value && value.error)) {
    throw new Error(`WebDriver ${method} ${path}: ${value?.error}: ${value?.message}`);
  }
  return value;
}
