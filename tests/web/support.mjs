// What every browser test shares: the web folder served on localhost, Debian's
// chromium started headless with a fresh profile, and the game's windows read
// and pressed through the page, as a player does.
import { createServer } from "node:http";
import { mkdtempSync, rmSync, readFileSync, statSync, existsSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, extname, resolve, normalize } from "node:path";
import { chromium } from "playwright-core";

export const root = resolve(process.env.KONTIO_WEB_DIR || new URL("../../build/web/site", import.meta.url).pathname);
export const sizes = [
  [1920, 1080],
  [1280, 800],
  [1024, 768],
];

const types = {
  ".html": "text/html; charset=utf-8",
  ".htm": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".mjs": "text/javascript",
  ".css": "text/css",
  ".json": "application/json",
  ".wasm": "application/wasm",
  ".jpg": "image/jpeg",
  ".png": "image/png",
  ".data": "application/octet-stream",
};

// The folder served as any static web server serves it, counting what it sends.
export async function serve() {
  if (!existsSync(join(root, "index.html"))) throw new Error(`no web folder at ${root}: run tools/web.sh --build-only`);
  const sent = { bytes: 0, files: [] };
  const server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url, "http://x").pathname);
    let file = normalize(join(root, path));
    if (!file.startsWith(root)) {
      res.writeHead(403).end();
      return;
    }
    try {
      if (statSync(file).isDirectory()) file = join(file, "index.html");
      const body = readFileSync(file);
      res.writeHead(200, { "Content-Type": types[extname(file).toLowerCase()] || "application/octet-stream", "Cache-Control": "no-cache" });
      res.end(body);
      sent.bytes += body.length;
      sent.files.push([path, body.length]);
    } catch {
      res.writeHead(404).end();
    }
  });
  await new Promise((r) => server.listen(0, "127.0.0.1", r));
  const url = `http://127.0.0.1:${server.address().port}/`;
  return { url, sent, close: () => new Promise((r) => server.close(r)) };
}

// Debian's chromium, headless, with a profile of its own (given to keep one
// across two starts, or fresh).
export async function browser({ profile, width = 1280, height = 800, locale = "fi-FI" } = {}) {
  const own = !profile;
  const dir = profile || mkdtempSync(join(tmpdir(), "kontio-chromium-"));
  const context = await chromium.launchPersistentContext(dir, {
    executablePath: process.env.KONTIO_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: [
      "--headless",
      "--no-sandbox",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
    ],
    viewport: { width, height },
    locale,
    acceptDownloads: true,
  });
  const page = context.pages()[0] || (await context.newPage());
  const problems = [];
  page.on("pageerror", (e) => problems.push(String(e)));
  return {
    context,
    page,
    problems,
    dir,
    async close() {
      await context.close();
      if (own) rmSync(dir, { recursive: true, force: true });
    },
  };
}

export async function open(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.kontioPage && document.querySelector("#boot").hidden, null, { timeout: 20000 });
}

// The page's window of that name.
export const windowOf = (page, screen) => page.locator(`section.window[data-screen="${screen}"]`);
export const control = (page, screen, name) => windowOf(page, screen).locator(`[data-control="${name}"]`);

export async function shown(page, screen) {
  return page.evaluate((s) => {
    const w = document.querySelector(`section.window[data-screen="${s}"]`);
    return !!w && !w.hidden;
  }, screen);
}

// The open dialog's answer buttons: "ok", "yes", "no", "cancel".
export async function answer(page, which, text) {
  const box = page.locator("dialog.box[open]").last();
  await box.waitFor({ timeout: 5000 });
  if (text !== undefined) await box.locator("input").fill(text);
  const said = await box.locator("p").textContent();
  await box.locator(`button[data-answer="${which}"]`).click();
  return said;
}

export async function dialogOpen(page) {
  return (await page.locator("dialog.box[open]").count()) > 0;
}

// What would be wrong with the shown windows at this size: a control cut by
// its window or the page, or lying over a sibling.
export async function layoutProblems(page) {
  return page.evaluate(() => {
    const out = [];
    const vw = window.innerWidth;
    const vh = window.innerHeight;
    const visible = (e) => !e.closest("[hidden]") && e.getClientRects().length > 0;
    for (const win of document.querySelectorAll("section.window")) {
      if (win.hidden) continue;
      const wr = win.getBoundingClientRect();
      if (wr.left < -1 || wr.top < -1 || wr.right > vw + 1 || wr.bottom > vh + 1)
        out.push(`${win.dataset.screen} reaches past the page`);
      for (const el of win.querySelectorAll("[data-control]")) {
        if (!visible(el)) continue;
        const name = `${win.dataset.screen}/${el.dataset.control}`;
        if (el.classList.contains("unplaced")) out.push(`${name} has no place`);
        const r = el.getBoundingClientRect();
        const parent = el.parentElement.getBoundingClientRect();
        if (r.width > 3 && r.height > 3 &&
          (r.left < parent.left - 1 || r.top < parent.top - 1 || r.right > parent.right + 1 || r.bottom > parent.bottom + 1) &&
          !el.classList.contains("fill"))
          out.push(`${name} reaches past its ${el.parentElement.dataset.control || "window"}`);
        // A caption that does not fit is cut.
        const text = el.querySelector(".caption") || (el.classList.contains("label") ? el : null);
        if (text && text.textContent.trim() && (text.scrollWidth > text.clientWidth + 2 || el.scrollHeight > el.clientHeight + 2))
          out.push(`${name} "${text.textContent.trim().slice(0, 40)}" does not fit`);
      }
      // Siblings side by side do not lie over one another (a title on its
      // strip picture and thin rules are meant to).
      const groups = new Map();
      for (const el of win.querySelectorAll("[data-control]")) {
        if (!visible(el)) continue;
        const p = el.parentElement;
        if (!groups.has(p)) groups.set(p, []);
        groups.get(p).push(el);
      }
      for (const kids of groups.values()) {
        for (let i = 0; i < kids.length; i++)
          for (let j = i + 1; j < kids.length; j++) {
            const a = kids[i], b = kids[j];
            // A label is where its words are: the desktop lets a value stand
            // in the blanks of its title's label.
            const inks = (e) => {
              const whole = e.getBoundingClientRect();
              if (!e.classList.contains("label") || !e.textContent.trim()) return [whole];
              const out = [];
              const walker = document.createTreeWalker(e, NodeFilter.SHOW_TEXT);
              for (let n = walker.nextNode(); n; n = walker.nextNode())
                for (const m of n.data.matchAll(/\S+/g)) {
                  const range = document.createRange();
                  range.setStart(n, m.index);
                  range.setEnd(n, m.index + m[0].length);
                  out.push(...[...range.getClientRects()].filter((r) => r.width > 0.5));
                }
              return out.length ? out : [whole];
            };
            const ra = a.getBoundingClientRect(), rb = b.getBoundingClientRect();
            if (Math.min(ra.width, ra.height, rb.width, rb.height) <= 3) continue;
            const decoration = (e) => e.classList.contains("picture") && !e.classList.contains("pressable");
            if ((decoration(a) && b.classList.contains("label")) || (decoration(b) && a.classList.contains("label"))) continue;
            if (a.contains(b) || b.contains(a)) continue;
            // Lines printed onto the window lie under its panels, as on the desktop.
            if (a.classList.contains("printed") || b.classList.contains("printed")) continue;
            // A picture on a strip picture lies wholly inside it.
            const inside = (r, o) => r.left >= o.left - 1 && r.right <= o.right + 1 && r.top >= o.top - 1 && r.bottom <= o.bottom + 1;
            if ((decoration(a) && inside(rb, ra)) || (decoration(b) && inside(ra, rb))) continue;
            const meet = (p, q) =>
              Math.min(p.right, q.right) - Math.max(p.left, q.left) > 1 && Math.min(p.bottom, q.bottom) - Math.max(p.top, q.top) > 1;
            if (!meet(ra, rb)) continue;
            const ia = inks(a), ib = inks(b);
            if (ia.some((p) => ib.some((q) => meet(p, q)))) out.push(`${win.dataset.screen}/${a.dataset.control} lies over ${b.dataset.control}`);
          }
      }
    }
    return out;
  });
}
