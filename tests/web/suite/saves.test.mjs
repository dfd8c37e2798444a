// Saved games in the browser: saved, the page reloaded and the game continued;
// downloaded as a file and uploaded into a fresh browser; a damaged upload;
// a browser that refuses to store anything.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFileSync, writeFileSync, mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { serve, browser, open, control, windowOf, dialogOpen, answer } from "../support.mjs";
import { newGame, playDays, click, key, answerAll, date, isShown, frame } from "../player.mjs";

let server;
before(async () => (server = await serve()));
after(() => server.close());

// Saves the running game under a name on the situation screen, by the keys.
async function save(page, name) {
  await key(page, "Alt+I");
  await click(page, "Tilanne", "Command1");
  const box = control(page, "Tilanne", "Kohde");
  await box.fill(name);
  await box.press("Enter");
  await frame(page);
  const said = await answerAll(page, { yes: true });
  await key(page, "Escape"); // the save panel
  await key(page, "Escape"); // the screen
  return said;
}

async function openSaved(page, name) {
  if (!(await isShown(page, "Tilanne"))) await key(page, "Alt+I");
  await click(page, "Tilanne", "Command1");
  await control(page, "Tilanne", "File").locator(".item", { hasText: name }).click();
  await frame(page);
  await click(page, "Tilanne", "Command6");
  return answerAll(page, { yes: true });
}

test("a saved game continues after the page is reloaded", async () => {
  const b = await browser();
  try {
    const { page } = b;
    await open(page, server.url);
    await newGame(page, "Tallentaja");
    await playDays(page, 12);
    const saved = await date(page);
    await save(page, "kesa");
    await page.reload();
    await open(page, server.url);
    // The start screen names the last game and continues it.
    assert.match(await control(page, "Alku", "Viime").textContent(), /kesa/);
    await click(page, "Alku", "Command2");
    await page.waitForFunction(() => !document.querySelector('section.window[data-screen="Kontio"]').hidden);
    await answerAll(page);
    assert.equal(await date(page), saved);
  } finally {
    await b.close();
  }
});

test("a downloaded save opens in a fresh browser, and a damaged one is refused with a message", async () => {
  const folder = mkdtempSync(join(tmpdir(), "kontio-saves-"));
  const file = join(folder, "siirto.sav");
  let saved;
  const first = await browser();
  try {
    const { page } = first;
    await open(page, server.url);
    await newGame(page, "Siirtäjä");
    await playDays(page, 7);
    saved = await date(page);
    await save(page, "siirto");
    // The files' buttons stand on the situation screen, where games are saved.
    await key(page, "Alt+I");
    assert.ok(await page.locator("#saves").isVisible(), "the files' buttons are there");
    const [download] = await Promise.all([page.waitForEvent("download"), page.locator("#download").click()]);
    await download.saveAs(file);
  } finally {
    await first.close();
  }
  assert.ok(readFileSync(file).length > 100, "the download holds a game");

  const fresh = await browser();
  try {
    const { page } = fresh;
    await open(page, server.url);
    await newGame(page, "Toinen");
    await key(page, "Alt+I");
    await page.locator("#uploadFile").setInputFiles(file);
    // The file is read and checked beside the page's own actions: the game's
    // word on it comes as a message when it is done.
    await page.locator("dialog.box[open]").waitFor({ timeout: 5000 });
    await answerAll(page);
    await openSaved(page, "siirto");
    assert.equal(await date(page), saved);

    // A damaged file: a message says so, and the game plays on as it was.
    if (!(await isShown(page, "Tilanne"))) await key(page, "Alt+I");
    const damaged = join(folder, "rikki.sav");
    writeFileSync(damaged, Buffer.concat([readFileSync(file).subarray(0, 40), Buffer.from([0, 0xff, 0x13, 0x0a])]));
    const before = await date(page);
    await page.locator("#uploadFile").setInputFiles(damaged);
    await page.locator("dialog.box[open]").waitFor({ timeout: 5000 });
    const said = await answerAll(page, { yes: true });
    assert.ok(said.length > 0, "the damaged upload is explained");
    assert.equal(await date(page), before);
    while (await isShown(page, "Tilanne")) await key(page, "Escape");
    assert.ok(await page.locator("#saves").isHidden(), "the files' buttons leave with the window");
    await playDays(page, 1);
    assert.notEqual(await date(page), before);
  } finally {
    await fresh.close();
  }
});

test("a browser that stores nothing says so and the game plays on", async () => {
  const b = await browser();
  try {
    const { page } = b;
    await page.addInitScript(() => {
      const refuse = () => {
        throw new DOMException("refused", "SecurityError");
      };
      // As a private window without storage answers: opening the database fails.
      IDBFactory.prototype.open = refuse;
      Object.defineProperty(window, "localStorage", { get: refuse });
    });
    await page.goto(server.url);
    // The player is told while the page starts, in his language, and the
    // start screen follows once he has read it.
    await page.waitForFunction(() => window.kontioPage || document.querySelector("dialog.box[open]"), null, {
      timeout: 20000,
    });
    assert.ok(await dialogOpen(page), "the player is told that saving cannot work");
    const told = await answer(page, "ok");
    assert.match(told, /Pelejä ei voi tallentaa tämän selaimen muistiin/);
    await page.waitForFunction(() => window.kontioPage && document.querySelector("#boot").hidden, null, {
      timeout: 20000,
    });
    await frame(page);
    assert.equal(await dialogOpen(page), false, "the refusal is told once");
    await newGame(page, "Vieras");
    // Saving goes to the memory and says nothing more of the storage.
    const later = await save(page, "ei-mahdu");
    assert.ok(!later.some((t) => /Pelejä ei voi tallentaa/.test(t)), later.join(" | "));
    const before = await date(page);
    await playDays(page, 2);
    assert.notEqual(await date(page), before);
    assert.ok(await isShown(page, "Kontio"));
    assert.equal(await windowOf(page, "Kontio").count(), 1);
  } finally {
    await b.close();
  }
});
