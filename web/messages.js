// Messages to the player from the page itself (the save, an import): each has an id, so a new
// text replaces the old one of its kind and an empty text takes it away.

export class Messages {
  constructor(box) {
    this.box = box;
    this.items = new Map();
  }

  Show(id, text) {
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
    item.firstChild.textContent = text;
  }

  Texts() {
    return [...this.items.values()].map((item) => item.firstChild.textContent);
  }
}
