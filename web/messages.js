// Messages to the player from the page itself (the save, an import, an update): each has an id,
// so a new text replaces the old one of its kind and an empty text takes it away. A quiet one
// only informs; one with an action carries its button.

export class Messages {
  constructor(box) {
    this.box = box;
    this.items = new Map();
  }

  // `action` is {label, run}.
  Show(id, text, { quiet = false, action = null } = {}) {
    let item = this.items.get(id);
    if (!text) {
      if (item) item.remove();
      this.items.delete(id);
      return;
    }
    if (!item) {
      item = document.createElement("div");
      item.className = "message";
      item.dataset.id = id;
      const words = document.createElement("span");
      const close = document.createElement("button");
      close.className = "close";
      close.textContent = "×";
      close.setAttribute("aria-label", "Dismiss");
      close.addEventListener("click", () => this.Show(id, ""));
      item.append(words, close);
      this.box.append(item);
      this.items.set(id, item);
    }
    item.classList.toggle("quiet", quiet);
    item.firstChild.textContent = text;
    item.querySelector(".action")?.remove();
    if (action) {
      const button = document.createElement("button");
      button.className = "action";
      button.type = "button";
      button.textContent = action.label;
      button.addEventListener("click", action.run);
      item.insertBefore(button, item.lastChild);
    }
  }

  Texts() {
    return [...this.items.values()].map((item) => item.firstChild.textContent);
  }
}
