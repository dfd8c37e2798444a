// The game's windows in the page. Every window is drawn from what the game
// says its controls show (kind, text, visible, enabled, checked, value, items,
// picture), placed where the desktop places them (layout.json), and every
// click, key and typed text goes back to the game by the control's name. The
// page keeps no rule, text or number of the game.
import { openBridge } from "./bridge-client.js";
import { readingOrder } from "./reading-order.js";
import { Dialogs } from "./dialogs.js";

const desk = document.getElementById("desk");
const boot = document.getElementById("boot");

// ---- Layout: the desktop's rectangles at the size nearest the page's ----

let layouts = null; // {"fi": {"1920x1080": {screen:[x,y,w,h], windows:{...}}, ...}, "en": ...}
let layout = null; // the one in use
let scale = 1;

let layoutLanguage = "";
function chooseLayout() {
  layoutLanguage = game.language();
  const inLanguage = layouts[layoutLanguage] || layouts.fi;
  const vw = window.innerWidth;
  const vh = window.innerHeight;
  let best = null;
  let bestScore = Infinity;
  for (const [key, l] of Object.entries(inLanguage)) {
    const [, , w, h] = l.screen;
    // The design closest in shape and size; one larger than the page is
    // scaled down, never cut.
    const s = Math.min(vw / w, vh / h);
    const score = Math.abs(Math.log(s)) + Math.abs(Math.log(w / h / (vw / vh)));
    if (score < bestScore) {
      bestScore = score;
      best = key;
    }
  }
  layout = inLanguage[best];
  const [, , w, h] = layout.screen;
  scale = Math.min(vw / w, vh / h);
  desk.style.width = `${Math.round(w * scale)}px`;
  desk.style.height = `${Math.round(h * scale)}px`;
  desk.style.left = `${Math.round((vw - w * scale) / 2)}px`;
  desk.style.top = `${Math.round((vh - h * scale) / 2)}px`;
  desk.dataset.layout = best;
}

function place(el, rect, origin) {
  const [x, y, w, h] = rect;
  const [ox, oy] = origin || [0, 0];
  el.style.left = `${(x - ox) * scale}px`;
  el.style.top = `${(y - oy) * scale}px`;
  el.style.width = `${w * scale}px`;
  el.style.height = `${h * scale}px`;
}

const fontFamilies = {
  "Times New Roman": '"Times New Roman", "Liberation Serif", "DejaVu Serif", serif',
  "MS Serif": '"Liberation Serif", "DejaVu Serif", serif',
  "MS Sans Serif": '"Liberation Sans", "DejaVu Sans", sans-serif',
  Tahoma: 'Tahoma, "DejaVu Sans", sans-serif',
  "Comic Sans MS": '"Comic Sans MS", "DejaVu Sans", sans-serif',
  "DejaVu Sans": '"DejaVu Sans", Verdana, sans-serif',
};

// The colours a desktop style sheet gives a control ("color: …; background: …");
// its alpha is 0 to 255 where the page's is 0 to 1.
function sheetColours(sheet) {
  const out = {};
  if (!sheet) return out;
  sheet = sheet.replace(/rgba\(([^,]+),([^,]+),([^,]+),\s*(\d+)\s*\)/g, (m, r, g, b, a) => `rgba(${r},${g},${b},${(Number(a) / 255).toFixed(3)})`);
  const body = sheet.includes("{") ? sheet.slice(sheet.indexOf("{") + 1, sheet.indexOf("}")) : sheet;
  for (const part of body.split(";")) {
    const [k, v] = part.split(":").map((s) => s && s.trim());
    if (!k || !v) continue;
    if (k === "color") out.color = v;
    if (k === "background" || k === "background-color") out.background = v;
    if (k === "border-radius") out.radius = v;
    if (k === "border") out.border = v;
  }
  return out;
}

function dress(el, look) {
  if (!look) return;
  const f = look.font;
  if (f) {
    el.style.fontFamily = fontFamilies[f.family] || `"${f.family}", "DejaVu Sans", sans-serif`;
    el.style.fontSize = `${Math.max(8, f.px * scale)}px`;
    el.style.fontWeight = f.bold ? "bold" : "normal";
    el.style.fontStyle = f.italic ? "italic" : "normal";
  }
  const sheet = sheetColours(look.style);
  if (sheet.color) el.style.color = sheet.color;
  else if (look.color && !el.classList.contains("button") && !el.classList.contains("textbox") &&
    !el.classList.contains("list")) el.style.color = look.color;
  if (sheet.background && !el.classList.contains("button")) el.style.backgroundColor = sheet.background;
  if (sheet.radius) el.style.borderRadius = sheet.radius;
  if (sheet.border && (el.classList.contains("picture") || el.classList.contains("deco"))) el.style.border = sheet.border;
  if (look.fill && !sheet.background) el.style.backgroundColor = look.fill;
  if (look.base && !sheet.background) el.style.backgroundColor = look.base;
  // Printed lines: their ink, and the shadow a little below and right of it.
  const css = (argb) => `#${argb.slice(3)}${argb.slice(1, 3)}`;
  if (look.ink) el.style.color = css(look.ink);
  if (look.shadow && look.font) {
    const off = Math.max(1, Math.floor((look.font.px * 1.15) / 16)) * scale;
    el.style.textShadow = `${off}px ${off}px 0 ${css(look.shadow)}`;
  }
  if (look.align) el.classList.add(look.align);
  if (look.valign === "top") el.classList.add("top");
  if (look.wrap) el.classList.add("wrap");
}

// ---- Pictures: the game names them as "\Kuvat\Lehmä.jpg"; the folder holds them lower-cased ----

function pictureUrl(gamePath) {
  if (!gamePath) return "";
  const path = gamePath.replace(/\\/g, "/").replace(/^\/+/, "").toLowerCase();
  return `url("${encodeURI(path)}")`;
}

// ---- Drawing a window from its controls ----

// The windows' layers, bottom to top, as the game names them.
const layers = { base: 1, screen: 2, small: 5 };

class WindowView {
  constructor(name) {
    this.name = name;
    this.el = document.createElement("section");
    this.el.className = "window";
    this.el.dataset.screen = name;
    this.el.setAttribute("role", "dialog");
    this.el.hidden = true;
    this.controls = new Map(); // name -> {el, kind, inner}
    this.shape = "";
    // The mouse over the bare window, between its controls.
    this.el.addEventListener("mouseover", (e) => {
      if (e.target !== this.el || !this.hovered) return;
      this.hovered = "";
      act({ do: "hover", screen: this.name });
    });
    desk.appendChild(this.el);
  }

  get look() {
    return (layout.windows[this.name] || {});
  }

  // Builds the controls anew when the window's set of controls changes (once,
  // normally), and places them by the layout.
  build(win) {
    const shape = win.controls.map((c) => `${c.name}:${c.kind}:${c.panel || ""}`).join("|") + layout.screen + win.layer;
    if (shape === this.shape) return;
    this.shape = shape;
    this.el.replaceChildren();
    this.controls.clear();
    // Where the desktop put each element, for the rows that grow.
    this.recorded = new Map();
    this.relabelled = true;
    const wl = this.look;
    const rect = wl.rect || layout.screen;
    place(this.el, rect, layout.screen.slice(0, 2));
    // The game says how the window lies among the others.
    this.el.classList.toggle("small", win.layer === "small");
    this.el.style.zIndex = layers[win.layer] ?? layers.screen;
    const lookOf = (c) => (wl.controls || {})[c.name];
    for (const c of win.controls) this.controls.set(c.name, this.make(c, lookOf(c)));
    // Each control in its panel, the panels' controls placed within them.
    for (const c of win.controls) {
      const view = this.controls.get(c.name);
      const parent = c.panel && this.controls.get(c.panel) ? this.controls.get(c.panel) : null;
      const l = lookOf(c);
      const parentLook = parent ? lookOf({ name: c.panel }) : null;
      if (l) {
        place(view.el, l.rect, parentLook ? parentLook.rect : [0, 0]);
        this.recorded.set(view.el, l.rect);
      }
      else view.el.classList.add("unplaced");
      (parent ? parent.el : this.el).appendChild(view.el);
    }
    // What the desktop's window shows besides the game's controls (a shaded
    // panel behind labels, the points between the date's numbers), behind them.
    const names = new Set(win.controls.map((c) => c.name));
    const extras = Object.entries(wl.controls || {}).filter(([name]) => !names.has(name));
    const decorations = extras.concat(Object.entries(wl.decorations || {}));
    for (const [key, d] of decorations.sort((a, b) => b[1].order - a[1].order)) {
      const el = document.createElement("div");
      el.className = d.text ? "deco label" : "deco";
      el.setAttribute("aria-hidden", "true");
      el.dataset.deco = key;
      if (d.text) el.textContent = d.text;
      if (!d.text && !d.fill && !/background/.test(d.style || "")) continue;
      const within = d.within && this.controls.get(d.within);
      place(el, d.rect, within ? lookOf({ name: d.within }).rect : [0, 0]);
      this.recorded.set(el, d.rect);
      dress(el, d);
      (within ? within.el : this.el).prepend(el);
    }
    // A small window that paints its own caption strip (the cash sign).
    this.strip = null;
    if (wl.titleStrip) {
      const t = wl.titleStrip;
      const el = document.createElement("div");
      el.className = "title-strip";
      el.setAttribute("aria-hidden", "true");
      place(el, t.rect);
      Object.assign(el.style, {
        background: `linear-gradient(to right, ${t.left}, ${t.right})`,
        color: t.color,
        fontFamily: fontFamilies[t.font.family] || t.font.family,
        fontSize: `${t.font.px * scale}px`,
        fontWeight: t.font.bold ? "bold" : "normal",
        fontStyle: t.font.italic ? "italic" : "normal",
        paddingLeft: `${6 * scale}px`,
      });
      this.el.prepend(el);
      this.strip = el;
    }
    this.order();
  }

  // Tab goes through the controls in reading order: the page's order of them.
  order() {
    const wl = this.look.controls || {};
    const sortIn = (container) => {
      const kids = [...container.children].filter((e) => e.dataset.control);
      const blocks = kids.map((e) => ({ el: e, rect: (wl[e.dataset.control] || {}).rect || [0, 0, 0, 0] }));
      for (const b of readingOrder(blocks)) container.appendChild(b.el);
      for (const e of kids) sortIn(e);
    };
    sortIn(this.el);
  }

  make(c, look) {
    const widget = look ? look.widget : "";
    let el;
    const view = { kind: c.kind, widget, look };
    switch (c.kind) {
      case "button":
        el = document.createElement("button");
        el.type = "button";
        el.className = "ctl button";
        view.caption = document.createElement("span");
        view.caption.className = "caption";
        el.appendChild(view.caption);
        el.addEventListener("click", () => act({ do: "click", screen: this.name, control: c.name }));
        break;
      case "textbox":
        el = document.createElement(widget === "QPlainTextEdit" ? "textarea" : "input");
        if (el.tagName === "INPUT") el.type = "text";
        el.className = "ctl textbox";
        el.spellcheck = false;
        el.autocomplete = "off";
        el.addEventListener("input", () => {
          // A text the box does not take stays out, as the desktop refuses it
          // as typed: the game's text is copied back.
          // While typed texts are on their way the box keeps what is typed.
          view.typing = (view.typing || 0) + 1;
          act({ do: "type", screen: this.name, control: c.name, text: el.value }).then((answer) => {
            view.typing -= 1;
            if (answer && answer.error && !view.typing) el.value = view.text ?? "";
          });
        });
        break;
      case "checkbox": {
        el = document.createElement("label");
        el.className = "ctl checkbox";
        view.input = document.createElement("input");
        view.input.type = "checkbox";
        view.caption = document.createElement("span");
        el.append(view.input, view.caption);
        view.input.addEventListener("change", () =>
          act({ do: "tick", screen: this.name, control: c.name, on: view.input.checked }));
        break;
      }
      case "scrollbar":
        el = document.createElement("input");
        el.type = "range";
        el.className = "ctl scrollbar";
        el.addEventListener("input", () =>
          act({ do: "scroll", screen: this.name, control: c.name, value: Number(el.value) }));
        break;
      case "list":
        el = document.createElement("div");
        el.className = "ctl list";
        // A list the player cannot choose from is printed lines.
        if (widget.includes("Printed") || c.printed) {
          el.classList.add("printed");
          el.setAttribute("role", "group");
        } else {
          el.setAttribute("role", "listbox");
          el.tabIndex = 0;
          el.addEventListener("keydown", (e) => {
            const n = view.items ? view.items.length : 0;
            if (!n) return;
            let i = view.selected;
            if (e.key === "ArrowDown") i = Math.min(n - 1, i + 1);
            else if (e.key === "ArrowUp") i = Math.max(0, i - 1);
            else if (e.key === "Home") i = 0;
            else if (e.key === "End") i = n - 1;
            else return;
            e.preventDefault();
            if (i !== view.selected) act({ do: "select", screen: this.name, control: c.name, index: i });
          });
        }
        break;
      default: {
        // Labels and pictures; a picture may be a panel that holds controls.
        el = document.createElement("div");
        el.className = c.kind === "label" ? "ctl label" : "ctl picture";
        if (widget.includes("PicturePanel") && look && look.stretch) el.classList.add("stretch");
        if (c.kind === "picture" && (widget.endsWith("FillBar") || widget.endsWith("LoadingBar"))) {
          el.classList.add("fill");
          view.bar = widget.endsWith("FillBar") ? "up" : "across";
        }
        el.addEventListener("click", (e) => {
          if (e.target.closest(".ctl") !== el || !view.pressable) return;
          act({ do: "click", screen: this.name, control: c.name });
        });
        el.addEventListener("keydown", (e) => {
          if (!view.pressable || e.target !== el || (e.key !== "Enter" && e.key !== " ")) return;
          e.preventDefault();
          if (!e.repeat) act({ do: "click", screen: this.name, control: c.name });
        });
      }
    }
    el.dataset.control = c.name;
    // The mouse coming over a control: the game answers it where it has
    // something to do (the main window's captions grow).
    el.addEventListener("mouseenter", () => {
      if (view.el.hidden || this.el.inert) return;
      this.hovered = c.name;
      act({ do: "hover", screen: this.name, control: c.name });
    });
    // Enter in a box presses the button the box names.
    if (c.enter) {
      el.addEventListener("keydown", (e) => {
        if (e.key !== "Enter" || e.altKey || e.ctrlKey || e.shiftKey) return;
        e.preventDefault();
        e.stopPropagation();
        if (!e.repeat) act({ do: "enter", screen: this.name, control: c.name });
      });
    }
    dress(el, look);
    view.el = el;
    return view;
  }

  // Copies what the game shows into the page, touching only what changed.
  update(win) {
    // "text box", "check box", "scroll bar": one word each here.
    for (const c of win.controls) c.kind = c.kind.replace(/\s/g, "");
    this.build(win);
    this.el.hidden = !win.visible;
    this.el.inert = !win.enabled;
    const title = win.caption || this.name;
    if (this.el.getAttribute("aria-label") !== title) this.el.setAttribute("aria-label", title);
    if (this.strip && this.strip.textContent !== (win.caption || "")) this.strip.textContent = win.caption || "";
    const bg = pictureUrl(win.shownBackground || win.background);
    if (this.bg !== bg) {
      this.bg = bg;
      this.el.style.backgroundImage = bg || "none";
    }
    for (const c of win.controls) this.copy(c, this.controls.get(c.name));
    if (this.relabelled && win.visible) {
      this.relabelled = false;
      this.rows();
    }
  }

  // Labels side by side in a row (the date's numbers and their points) move
  // along when one grows past the width the desktop gave its first text, as
  // the desktop's row of them does, keeping the gaps between them.
  rows() {
    const rows = new Map();
    for (const [el, r] of this.recorded) {
      if (el.hidden) continue;
      const key = `${r[1]}:${r[3]}`;
      if (!rows.has(el.parentElement)) rows.set(el.parentElement, new Map());
      const inParent = rows.get(el.parentElement);
      if (!inParent.has(key)) inParent.set(key, []);
      inParent.get(key).push([el, r]);
    }
    for (const inParent of rows.values())
      for (const row of inParent.values()) {
        if (row.length < 2 || !row.some(([el]) => el.classList.contains("label"))) continue;
        row.sort((a, b) => a[1][0] - b[1][0]);
        let before = null;
        for (const [el, r] of row) {
          let shift = 0;
          if (before) {
            const gap = (r[0] - before.r[0] - before.r[2]) * scale;
            shift = Math.max(0, before.right + gap - r[0] * scale);
          }
          const width = Math.max(el.offsetWidth, r[2] * scale);
          // The last one grows inwards rather than past its panel's end.
          const panel = this.recorded.get(el.parentElement);
          const end = panel ? (panel[0] + panel[2]) * scale : Infinity;
          if (r[0] * scale + shift + width > end + 0.5) shift = end - width - r[0] * scale;
          const moved = Math.abs(shift) > 0.5 ? `translateX(${shift}px)` : "";
          if (el.style.transform !== moved) el.style.transform = moved;
          // A label lying wholly in a wider one's blank end is not its neighbour.
          if (!before || r[0] + r[2] > before.r[0] + before.r[2]) before = { r, right: r[0] * scale + shift + width };
        }
      }
  }

  copy(c, v) {
    const el = v.el;
    if (el.hidden === c.visible) el.hidden = !c.visible;
    v.hover = !!c.hover;
    const spoken = c.spoken ?? c.text ?? "";
    const tip = c.tip || "";
    if (el.title !== tip) el.title = tip;
    const text = c.text ?? "";
    switch (c.kind) {
      case "button":
        if (v.caption.textContent !== text) v.caption.textContent = text;
        if (el.disabled === c.enabled) el.disabled = !c.enabled;
        this.picture(v, c.shownPicture || c.picture || (v.look && v.look.picture));
        if (c.captionSize && v.captionSize !== c.captionSize) {
          v.captionSize = c.captionSize;
          el.style.fontSize = `${(c.captionSize * 96) / 72 * this.fontScale() * scale}px`;
        }
        el.classList.toggle("pictured", !!(c.picture || (v.look && v.look.picture) || v.widget.endsWith("PictureButton")));
        if (v.fitted !== `${text}|${el.style.fontSize}`) this.fit(v, text);
        this.name_(el, spoken, text);
        this.keys(el, c.shortcut);
        break;
      case "textbox":
        v.text = text;
        if (el.value !== text && !v.typing) el.value = text;
        if (el.disabled === c.enabled) el.disabled = !c.enabled;
        if (c.maxLength) el.maxLength = Math.max(c.maxLength, text.length);
        this.name_(el, spoken, "");
        break;
      case "checkbox":
        if (v.caption.textContent !== text) v.caption.textContent = text;
        if (v.input.checked !== !!c.checked) v.input.checked = !!c.checked;
        if (v.input.disabled === c.enabled) v.input.disabled = !c.enabled;
        this.name_(v.input, spoken, text);
        break;
      case "scrollbar":
        if (Number(el.min) !== c.min) el.min = c.min;
        if (Number(el.max) !== c.max) el.max = c.max;
        if (Number(el.value) !== c.value) el.value = c.value;
        if (el.disabled === c.enabled) el.disabled = !c.enabled;
        this.name_(el, spoken, "");
        el.setAttribute("aria-valuetext", String(c.value));
        break;
      case "list": {
        const items = c.items || [];
        const same = v.items && v.items.length === items.length && v.items.every((x, i) => x === items[i]);
        if (!same) {
          v.items = items.slice();
          el.replaceChildren(...items.map((item, i) => {
            const d = document.createElement("div");
            d.className = "item";
            d.textContent = item;
            if (!el.classList.contains("printed")) {
              d.setAttribute("role", "option");
              d.id = `${this.name}-${c.name}-${i}`;
              d.addEventListener("click", () => act({ do: "select", screen: this.name, control: c.name, index: i }));
            } else {
              d.setAttribute("role", "none");
            }
            return d;
          }));
          v.selected = -2;
        }
        if (v.selected !== c.selected) {
          v.selected = c.selected ?? -1;
          [...el.children].forEach((d, i) => d.setAttribute("aria-selected", String(i === v.selected)));
          const chosen = el.children[v.selected];
          if (chosen) {
            el.setAttribute("aria-activedescendant", chosen.id);
            chosen.scrollIntoView({ block: "nearest" });
          } else el.removeAttribute("aria-activedescendant");
        }
        el.setAttribute("aria-disabled", String(!c.enabled));
        this.name_(el, spoken, "");
        break;
      }
      default: {
        if (c.kind === "label") {
          // A label that holds a panel's controls keeps them; its text is its own node.
          if (!v.textNode) {
            v.textNode = document.createElement("span");
            el.prepend(v.textNode);
          }
          if (v.textNode.textContent !== text) {
            v.textNode.textContent = text;
            this.relabelled = true;
          }
        }
        if (v.bar) {
          // A gauge's bar covers its frame from the bottom as far as the game
          // says; the loading bar grows across by its width in twips.
          if (v.bar === "up") {
            el.style.top = "auto";
            el.style.height = `${c.covers ?? 0}%`;
          } else {
            el.style.width = `${(c.value || 0) * (layout.twip || 0) * scale}px`;
          }
        }
        this.picture(v, c.shownPicture || c.picture);
        if ((c.lines && c.lines.length) || (v.look && v.look.chart)) this.draw(v, c.lines || []);
        else if (v.canvas) v.canvas.remove(), (v.canvas = null);
        v.pressable = !!(c.pressable || (v.look && v.look.pressable));
        // What the desktop tells a screen reader a gauge or printed lines are.
        const role = c.meter ? "progressbar" : v.widget.endsWith("QFrame") ? "group" : "";
        if (v.pressable) {
          el.classList.add("pressable");
          el.setAttribute("role", "button");
          el.tabIndex = c.enabled ? 0 : -1;
          el.setAttribute("aria-disabled", String(!c.enabled));
          this.name_(el, spoken, "");
        } else if (role) {
          el.setAttribute("role", role);
          this.name_(el, spoken, "");
        } else if (c.kind === "picture" && spoken) {
          el.setAttribute("role", "img");
          this.name_(el, spoken, "");
        }
        if (c.meter) {
          // The fill, and what the desktop says of it.
          const m = c.meter;
          const attrs = { "aria-valuenow": m.value, "aria-valuetext": m.spoken, "aria-valuemin": m.min, "aria-valuemax": m.max };
          for (const [k, value] of Object.entries(attrs))
            if (el.getAttribute(k) !== String(value)) el.setAttribute(k, String(value));
        }
      }
    }
  }

  // A caption too long for its button is drawn smaller rather than cut.
  fit(v, text) {
    const el = v.el;
    const base = v.baseSize || parseFloat(el.style.fontSize) || 14;
    v.baseSize = base;
    let size = v.captionSize ? parseFloat(el.style.fontSize) : base;
    v.caption.style.fontSize = "";
    // Measured only once the button is drawn; until then it is fitted again.
    if (!el.getClientRects().length) return;
    {
      while (size > 6 && (v.caption.scrollWidth > el.clientWidth - 12 || v.caption.scrollHeight > el.clientHeight - 8)) {
        size -= 0.5;
        v.caption.style.fontSize = `${size}px`;
      }
    }
    v.fitted = `${text}|${el.style.fontSize}`;
  }

  fontScale() {
    return this.look.fontScale || 1;
  }

  picture(v, path) {
    const url = pictureUrl(path);
    if (v.picture === url) return;
    v.picture = url;
    v.el.style.backgroundImage = url || "";
  }

  // A chart's lines, "x1 y1 x2 y2" in the chart's own pixels, over its grid,
  // as the desktop paints them (layout.json gives the chart's size and grid).
  draw(v, lines) {
    const key = lines.join(";") + scale;
    if (v.drawn === key) return;
    v.drawn = key;
    if (!v.canvas) {
      v.canvas = document.createElement("canvas");
      v.canvas.setAttribute("aria-hidden", "true");
      v.el.appendChild(v.canvas);
    }
    const look = v.look || {};
    const rect = look.rect || [0, 0, 100, 100];
    const chart = look.chart || { width: rect[2], height: rect[3], rows: 0, columns: 0 };
    const ratio = window.devicePixelRatio || 1;
    const w = rect[2] * scale;
    const h = rect[3] * scale;
    v.canvas.width = Math.max(1, Math.round(w * ratio));
    v.canvas.height = Math.max(1, Math.round(h * ratio));
    const g = v.canvas.getContext("2d");
    g.setTransform(ratio, 0, 0, ratio, 0, 0);
    if (look.chart) {
      g.fillStyle = "rgb(224,224,224)";
      g.fillRect(0, 0, w, h);
    }
    const sx = w / chart.width;
    const sy = h / (chart.height + (look.chart ? 2 : 0));
    const rowY = (row) => (row + (look.chart ? 0.5 : 0)) * sy;
    g.lineWidth = 1;
    for (let i = 0; i <= chart.rows; i++) {
      g.strokeStyle = i === chart.rows / 2 ? "rgb(150,150,150)" : "rgb(200,200,200)";
      const y = Math.round(rowY((chart.height * i) / chart.rows + 0.5)) + 0.5;
      g.beginPath();
      g.moveTo(0, y);
      g.lineTo(w, y);
      g.stroke();
    }
    g.strokeStyle = "rgb(200,200,200)";
    for (let i = 1; i < chart.columns; i++) {
      const x = Math.round((w * i) / chart.columns) + 0.5;
      g.beginPath();
      g.moveTo(x, 0);
      g.lineTo(x, h);
      g.stroke();
    }
    g.save();
    g.beginPath();
    g.rect(0, 0, w, h);
    g.clip();
    g.strokeStyle = look.chart ? "rgb(255,0,0)" : "#000";
    g.lineWidth = look.chart ? sy : Math.max(1, scale);
    g.lineCap = "round";
    g.beginPath();
    for (const line of lines) {
      const [x1, y1, x2, y2] = line.split(/\s+/).map(Number);
      g.moveTo(x1 * sx, rowY(y1));
      g.lineTo(x2 * sx, rowY(y2));
    }
    g.stroke();
    g.restore();
    if (look.chart) {
      g.strokeStyle = "rgb(110,110,110)";
      g.strokeRect(0.5, 0.5, w - 1, h - 1);
    }
  }

  name_(el, spoken, shown) {
    const want = spoken && spoken !== shown ? spoken : "";
    if (want) {
      if (el.getAttribute("aria-label") !== want) el.setAttribute("aria-label", want);
    } else if (el.hasAttribute("aria-label")) el.removeAttribute("aria-label");
  }

  keys(el, shortcut) {
    if (shortcut) {
      if (el.getAttribute("aria-keyshortcuts") !== shortcut) el.setAttribute("aria-keyshortcuts", shortcut);
    } else if (el.hasAttribute("aria-keyshortcuts")) el.removeAttribute("aria-keyshortcuts");
  }
}

// ---- The game ----

let game = null;
let dialogs = null;
const views = new Map();
let busy = false;
const shortcuts = new Map(); // "Alt+E" -> [screen, control]

// Sends one action to the game and repaints what it changed. Actions run one
// at a time in the order they came (a key held down queues its presses); the
// answer's promise resolves once the page shows what the action did.
let queue = Promise.resolve();
let clock = 0;
function act(command) {
  if (!game) return Promise.resolve(null);
  const run = queue.then(async () => {
    if (ended) return null;
    const answer = await game.send(command);
    await refresh();
    if (answer && (answer.ended || (answer.shown || []).some((s) => s.programEnd))) ending();
    // Time passes for the game's timers (the start screen's loader) a moment
    // after the player acts, once the page shows what came before.
    if (!["look", "hover", "wait"].includes(command.do)) {
      clearTimeout(clock);
      clock = setTimeout(() => act({ do: "wait" }), 100);
    }
    return answer;
  });
  queue = run.catch((e) => console.error(e));
  return run;
}

async function refresh() {
  if (layouts && game.language() !== layoutLanguage) {
    chooseLayout();
    document.documentElement.lang = game.language();
    for (const v of views.values()) v.shape = "";
    labelSaves();
  }
  const shown = await game.windows();
  shortcuts.clear();
  let top = null;
  let savesShown = false;
  for (const w of shown) {
    let view = views.get(w.screen);
    if (!w.visible) {
      if (view && !view.el.hidden) view.el.hidden = true;
      continue;
    }
    if (!view) {
      view = new WindowView(w.screen);
      views.set(w.screen, view);
    }
    const win = w.controls ? w : await game.look(w.screen);
    view.update(win);
    if (win.keepsSavedGames) savesShown = true;
    if (win.enabled) {
      for (const c of win.controls)
        if (c.shortcut && c.visible && c.enabled) shortcuts.set(c.shortcut, [w.screen, c.name]);
      // The keyboard goes to the front window that has something to press
      // (the cash sign has nothing and takes no keys).
      const pressable = view.el.querySelector("button, input, textarea, [tabindex]");
      if (pressable && (!top || Number(view.el.style.zIndex) >= Number(top.el.style.zIndex))) top = view;
    }
  }
  activeWindow = top;
  // Saved games go to and come from files in the window where the game saves
  // and opens them.
  const saves = document.getElementById("saves");
  const wantSaves = savesShown && saves.dataset.ready === "1";
  if (saves.hidden === wantSaves) saves.hidden = !wantSaves;
  // The keyboard stays in the window in front.
  if (top && !top.el.contains(document.activeElement) && !dialogs.open) focusFirst(top);
}

let activeWindow = null;

function focusFirst(view) {
  const first = view.el.querySelector(
    "input:not([disabled]), textarea:not([disabled]), button:not([disabled]), [tabindex='0']");
  if (first) {
    first.focus({ preventScroll: true });
    // A name box opens with its name chosen, so typing replaces it.
    if (first.select) first.select();
  }
}

function keyName(e) {
  let k = e.key;
  if (/^F\d+$/.test(k)) return (e.altKey ? "Alt+" : "") + k;
  if (e.altKey && !e.ctrlKey && e.code.startsWith("Key")) return `Alt+${e.code.slice(3)}`;
  return null;
}

document.addEventListener("keydown", (e) => {
  if (!game) return;
  // F1 opens the guide from every window, a dialog's included.
  if (e.key === "F1") {
    e.preventDefault();
    openGuide();
    return;
  }
  if (dialogs.open) return;
  if (e.key === "Tab" && !e.altKey && !e.ctrlKey && tabAround(e)) {
    e.preventDefault();
    return;
  }
  const name = keyName(e);
  if (name && shortcuts.has(name)) {
    e.preventDefault();
    const [screen, control] = shortcuts.get(name);
    // Held down, the key presses again with each repeat, as on the desktop.
    act({ do: "click", screen, control }).then(() => timed(e));
    return;
  }
  if (e.key === "Escape" && !e.altKey && !e.ctrlKey && !e.shiftKey && activeWindow) {
    e.preventDefault();
    if (!e.repeat) act({ do: "escape", screen: activeWindow.name }).then(() => timed(e));
    return;
  }
  // Space and Enter on a focused button press it once, however long held.
  if ((e.key === "Enter" || e.key === " ") && e.target.tagName === "BUTTON" && e.target.closest(".window")) {
    e.preventDefault();
    if (!e.repeat && !e.target.disabled) e.target.click();
  }
});

// Resolves once the page has drawn everything asked of it so far, or a
// dialog waits for the player (the browser tests wait on this).
function settled() {
  const pending = queue;
  return new Promise((resolve) => {
    const done = () => requestAnimationFrame(() => resolve());
    if (dialogs.open) return done();
    const opened = () => done();
    document.addEventListener("kontio-dialog", opened, { once: true });
    pending.then(() => {
      document.removeEventListener("kontio-dialog", opened);
      done();
    });
  });
}

// Tab and Shift+Tab go round the window in front, as on the desktop.
function tabAround(e) {
  if (!activeWindow) return false;
  const stops = [...activeWindow.el.querySelectorAll("button, input, textarea, [tabindex='0']")].filter(
    (el) => !el.disabled && !el.closest("[hidden]") && el.getClientRects().length);
  if (!stops.length) return false;
  const at = stops.indexOf(document.activeElement);
  const next = e.shiftKey ? (at <= 0 ? stops.length - 1 : at - 1) : at < 0 || at === stops.length - 1 ? 0 : at + 1;
  stops[next].focus();
  return true;
}

// How long a press took from its key's event to the end of its repaint.
const pressTimes = [];
function timed(e) {
  pressTimes.push(performance.now() - e.timeStamp);
}

function openGuide() {
  window.open(game.pageTexts().guide, "_blank", "noopener");
}

// ---- The end of the game ----

// The ending program: its picture, then its lines one after another on its
// own clock; a click or a typed key ends it at once. When it ends the page
// starts again from the start screen, as the program would be started anew.
let ended = false;
async function ending() {
  if (ended) return;
  ended = true;
  desk.hidden = true;
  for (const d of document.querySelectorAll("dialog[open]")) d.close();
  const box = document.getElementById("ending");
  const line = box.querySelector("p.line");
  const shadow = box.querySelector("p.shadow");
  const band = box.querySelector(".band");
  const first = game.ending(window.innerWidth, window.innerHeight);
  box.style.backgroundImage = first.picture ? pictureUrl(first.picture) : "none";
  const place = (el, [x, y, w, h], font) => {
    Object.assign(el.style, { left: `${x}px`, top: `${y}px`, width: `${w}px`, height: `${h}px`, fontSize: `${font}px` });
  };
  const lay = () => {
    const seq = game.ending(window.innerWidth, window.innerHeight);
    place(line, seq.text1, seq.fontPixels);
    place(shadow, seq.text2, seq.fontPixels);
    // A soft dark band behind the line keeps it readable over any picture.
    band.hidden = !line.textContent;
    if (!band.hidden) {
      const r = document.createRange();
      r.selectNodeContents(line);
      const t = r.getBoundingClientRect();
      const pad = seq.fontPixels / 2;
      Object.assign(band.style, {
        left: `${t.left - pad}px`, top: `${t.top - pad / 2}px`,
        width: `${t.width + 2 * pad}px`, height: `${t.height + pad}px`,
      });
    }
  };
  box.hidden = false;
  box.dataset.step = "0";
  lay();
  window.addEventListener("resize", lay);
  let finish;
  const over = new Promise((r) => (finish = r));
  const stop = (e) => {
    if (e.type === "keydown" && e.key.length !== 1) return;
    finish();
  };
  box.addEventListener("mousedown", stop);
  window.addEventListener("keydown", stop);
  (async () => {
    for (const [i, step] of first.steps.entries()) {
      await Promise.race([over, new Promise((r) => setTimeout(r, step.after))]);
      if (box.dataset.ended) return;
      if (step.end) break;
      line.textContent = shadow.textContent = step.line ?? line.textContent;
      box.dataset.step = String(i + 1);
      lay();
    }
    finish();
  })();
  await over;
  box.dataset.ended = "yes";
  window.removeEventListener("keydown", stop);
  window.removeEventListener("resize", lay);
  location.reload();
}

// ---- Start ----

async function start() {
  const layoutLoad = fetch("layout.json").then((r) => r.json());
  const stored = safeStorage("kontio.language");
  const browser = (navigator.languages || [navigator.language || "fi"]).map((l) => l.slice(0, 2).toLowerCase());
  const language = stored || (browser.find((l) => l === "fi" || l === "en") || "fi");
  dialogs = new Dialogs(() => (game ? game.language() : language));
  game = await openBridge({ language, dialogs, onLanguage: (l) => saveStorage("kontio.language", l) });
  layouts = await layoutLoad;
  chooseLayout();
  window.addEventListener("resize", () => {
    chooseLayout();
    for (const v of views.values()) v.shape = "";
    act({ do: "look" });
  });
  document.documentElement.lang = game.language();
  boot.hidden = true;
  desk.appendChild(document.getElementById("saves"));
  installSaves();
  await refresh();
  // The phases of starting, for the speed test's report.
  performance.mark("kontio:drawn");
  window.kontioPage = { act, refresh, settled, views, game, pressTimes, layout: () => layout, scale: () => scale };
}

function safeStorage(key) {
  try {
    return window.localStorage.getItem(key);
  } catch {
    return null;
  }
}
function saveStorage(key, value) {
  try {
    window.localStorage.setItem(key, value);
  } catch {
    // A browser that keeps nothing plays on in the language chosen now.
  }
}

// ---- Saved games: download one as a file, upload one ----

function labelSaves() {
  const t = game.pageTexts();
  document.getElementById("download").textContent = t.download;
  document.getElementById("upload").textContent = t.upload;
}

function installSaves() {
  const strip = document.getElementById("saves");
  const download = document.getElementById("download");
  const upload = document.getElementById("upload");
  const file = document.getElementById("uploadFile");
  labelSaves();
  file.accept = game.pageTexts().savedGameFiles || "";
  strip.dataset.ready = "1";
  download.addEventListener("click", async () => {
    const t = game.pageTexts();
    const names = await game.savedGames();
    if (!names.length) {
      await dialogs.message(t.noSaves, { title: t.title, ok: t.ok });
      return;
    }
    const name = names.length === 1 ? names[0] : await dialogs.choose(t.download, names, { title: t.title, cancel: t.cancel });
    if (!name) return;
    const bytes = await game.exportSave(name);
    if (!bytes) return;
    const url = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
    const a = document.createElement("a");
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  });
  upload.addEventListener("click", () => file.click());
  file.addEventListener("change", async () => {
    const f = file.files[0];
    file.value = "";
    if (!f) return;
    const bytes = new Uint8Array(await f.arrayBuffer());
    // The game checks the file and tells the player what came of it.
    await game.importSave(f.name, bytes);
    act({ do: "look" });
  });
}

start().catch((e) => {
  boot.textContent = String(e && e.message ? e.message : e);
  boot.hidden = false;
  console.error(e);
});
