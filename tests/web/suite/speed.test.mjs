// Fast and small: the start screen takes input soon after the page opens with
// an empty cache, the whole transfer stays small, and every press, month ends
// included, is drawn within one frame at the 95th percentile over 300 days.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { loadavg } from "node:os";
import { gzipSync } from "node:zlib";
import { serve, browser, open, control, root } from "../support.mjs";
import { newGame, answerAll, isShown, frame } from "../player.mjs";

// The machine's load as each figure is told: the figures are upper bounds
// on a machine that does other work.
const load = () => `(load average ${loadavg().map((l) => l.toFixed(2)).join(", ")})`;

let server;
before(async () => (server = await serve()));
after(() => server.close());

test("the start screen takes input within 2 s, and the page sends at most 8 MB", async () => {
  const b = await browser();
  try {
    const { page } = b;
    server.sent.bytes = 0;
    // The page notes when the name box gets the keyboard, counted from the
    // start of the navigation (the test's own polling adds nothing).
    await page.addInitScript(() => {
      window.addEventListener("focusin", (e) => {
        if (window.kontioReady === undefined && e.target.dataset && e.target.dataset.control === "Nimesi")
          window.kontioReady = performance.now();
      });
    });
    await page.goto(server.url);
    await control(page, "Alku", "Nimesi").waitFor({ state: "visible", timeout: 10000 });
    await page.waitForFunction(() => document.activeElement && document.activeElement.dataset.control === "Nimesi");
    const ready = Math.round(await page.evaluate(() => window.kontioReady));
    console.log(`start screen takes input after ${ready} ms ${load()}`);
    const phases = await page.evaluate(() =>
      performance.getEntriesByType("mark").map((m) => `${m.name} ${Math.round(m.startTime)} ms`).join(", "));
    console.log(`phases: ${phases}`);
    await newGame(page, "Nopea");
    const bytes = server.sent.bytes;
    console.log(`transfer: ${(bytes / 1048576).toFixed(2)} MB ${load()}`);
    // Both figures are told before either is judged.
    assert.ok(ready <= 2000, `took ${ready} ms`);
    assert.ok(bytes <= 8 * 1024 * 1024, `sent ${bytes} bytes`);
  } finally {
    await b.close();
  }
});

test("300 days of presses are drawn within a frame", async () => {
  const b = await browser();
  try {
    const { page } = b;
    await open(page, server.url);
    await newGame(page, "Kello");
    // The page times each press from the key's event to the end of its repaint.
    for (let day = 0; day < 300; day++) {
      await page.keyboard.press("F5");
      await answerAll(page);
      for (const w of ["ikkuna", "Raportti"])
        if (await isShown(page, w)) {
          await page.keyboard.press("Escape");
          await answerAll(page);
        }
    }
    await frame(page);
    const times = await page.evaluate(() => window.kontioPage.pressTimes.slice());
    times.sort((a, b) => a - b);
    const p95 = times[Math.floor(times.length * 0.95)];
    const median = times[Math.floor(times.length / 2)];
    console.log(`presses: ${times.length}, median ${median.toFixed(2)} ms, 95th percentile ${p95.toFixed(2)} ms, slowest ${times[times.length - 1].toFixed(2)} ms ${load()}`);
    assert.ok(p95 <= 16.7, `95th percentile ${p95} ms`);
  } finally {
    await b.close();
  }
});

// The whole folder a web host serves stays within 8 MB, and the module (its
// code and its loader) within 1 MB as a server sends it gzipped.
test("the site holds at most 8 MB and the module at most 1 MB gzipped", () => {
  const sizeOf = (dir) =>
    readdirSync(dir, { withFileTypes: true }).reduce(
      (sum, e) => sum + (e.isDirectory() ? sizeOf(join(dir, e.name)) : readFileSync(join(dir, e.name)).length), 0);
  const site = sizeOf(root);
  const module = ["kontio.wasm", "kontio.js"].reduce((sum, f) => sum + gzipSync(readFileSync(join(root, f)), { level: 9 }).length, 0);
  console.log(`site: ${(site / 1048576).toFixed(2)} MB, module gzipped: ${(module / 1048576).toFixed(2)} MB`);
  assert.ok(site <= 8 * 1024 * 1024, `the site is ${site} bytes`);
  assert.ok(module <= 1024 * 1024, `the module is ${module} bytes gzipped`);
});
