// The game's message boxes, Yes/No questions and text prompt as modal dialogs
// of the page. Every text, the title and the buttons' captions included, comes
// from the game in the player's language (its page texts).

const icons = { critical: "⛔", question: "❓", exclamation: "⚠️", information: "ℹ️" };

export class Dialogs {
  constructor() {
    this.open = false;
    this.queue = Promise.resolve();
  }

  // One dialog at a time, in the order the game asked for them.
  show(build) {
    const run = () =>
      new Promise((resolve) => {
        const box = document.createElement("dialog");
        box.className = "box";
        this.open = true;
        const finish = (value) => {
          box.close();
          box.remove();
          this.open = false;
          resolve(value);
        };
        build(box, finish);
        document.body.appendChild(box);
        box.showModal();
        document.dispatchEvent(new Event("kontio-dialog"));
        const focus = box.querySelector("[autofocus]") || box.querySelector("button");
        if (focus) focus.focus();
      });
    const next = this.queue.then(run);
    this.queue = next.catch(() => {});
    return next;
  }

  static frame(box, title, text, icon) {
    const titleId = `d${Math.random().toString(36).slice(2)}`;
    const textId = `${titleId}t`;
    const h = document.createElement("h2");
    h.id = titleId;
    h.textContent = title || "";
    const body = document.createElement("div");
    body.className = "body";
    if (icon && icons[icon]) {
      const i = document.createElement("span");
      i.className = "icon";
      i.setAttribute("aria-hidden", "true");
      i.textContent = icons[icon];
      body.appendChild(i);
    }
    const p = document.createElement("p");
    p.id = textId;
    p.textContent = text;
    body.appendChild(p);
    box.setAttribute("aria-labelledby", titleId);
    box.setAttribute("aria-describedby", textId);
    box.append(h, body);
  }

  static buttons(box, list) {
    const row = document.createElement("div");
    row.className = "buttons";
    for (const { text, onClick, focus, name } of list) {
      const b = document.createElement("button");
      b.type = "button";
      b.textContent = text;
      if (name) b.dataset.answer = name;
      if (focus) b.autofocus = true;
      b.addEventListener("click", onClick);
      row.appendChild(b);
    }
    box.appendChild(row);
  }

  // A notice or refusal with one OK button; Escape and Enter close it too.
  message(text, { title, ok, icon } = {}) {
    return this.show((box, finish) => {
      box.setAttribute("role", "alertdialog");
      Dialogs.frame(box, title, text, icon);
      Dialogs.buttons(box, [{ text: ok, name: "ok", focus: true, onClick: () => finish(true) }]);
      box.addEventListener("cancel", (e) => {
        e.preventDefault();
        finish(true);
      });
    });
  }

  // A Yes/No question, answered by its buttons only: Escape does nothing.
  question(text, { title, yes, no, icon = "question", preselectNo = false } = {}) {
    return this.show((box, finish) => {
      box.setAttribute("role", "alertdialog");
      Dialogs.frame(box, title, text, icon);
      Dialogs.buttons(box, [
        { text: yes, name: "yes", focus: !preselectNo, onClick: () => finish(true) },
        { text: no, name: "no", focus: preselectNo, onClick: () => finish(false) },
      ]);
      box.addEventListener("cancel", (e) => e.preventDefault());
    });
  }

  // A text prompt (the top-ten name): OK gives the text, Cancel gives null.
  prompt(text, { title, value = "", ok, cancel } = {}) {
    return this.show((box, finish) => {
      Dialogs.frame(box, title, text);
      const input = document.createElement("input");
      input.type = "text";
      input.value = value;
      input.autofocus = true;
      input.setAttribute("aria-labelledby", box.getAttribute("aria-describedby"));
      box.appendChild(input);
      Dialogs.buttons(box, [
        { text: ok, name: "ok", onClick: () => finish(input.value) },
        { text: cancel, name: "cancel", onClick: () => finish(null) },
      ]);
      input.addEventListener("keydown", (e) => {
        if (e.key === "Enter") {
          e.preventDefault();
          finish(input.value);
        }
      });
      box.addEventListener("cancel", (e) => {
        e.preventDefault();
        finish(null);
      });
      setTimeout(() => input.select(), 0);
    });
  }

  // One of several names (which saved game to download).
  choose(text, names, { title, cancel } = {}) {
    return this.show((box, finish) => {
      Dialogs.frame(box, title, text);
      Dialogs.buttons(box, [
        ...names.map((n, i) => ({ text: n, name: `pick${i}`, focus: i === 0, onClick: () => finish(n) })),
        { text: cancel, name: "cancel", onClick: () => finish(null) },
      ]);
      box.querySelector(".buttons").style.flexWrap = "wrap";
      box.addEventListener("cancel", (e) => {
        e.preventDefault();
        finish(null);
      });
    });
  }
}
