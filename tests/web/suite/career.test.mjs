// A whole career by the keys and the mouse, from the start screen to
// retirement, the top-ten table and the ending, in each language.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { serve, browser, open, control, windowOf, shown } from "../support.mjs";
import { newGame, playDays, click, key, answerAll, date, isShown, frame, text } from "../player.mjs";

let server;
before(async () => (server = await serve()));
after(() => server.close());

const careers = [
  // language the browser asks for, main window's next-day caption, retire caption
  { locale: "fi-FI", next: "Seuraava päivä", retire: "Jää eläkkeelle", player: "Piippolan Vaari" },
  { locale: "en-GB", next: "Next day", retire: "Retire", player: "Old MacDonald" },
];

for (const c of careers) {
  test(`a career to the top ten in ${c.locale}`, async () => {
    const b = await browser({ locale: c.locale, width: 1280, height: 800 });
    try {
      const { page } = b;
      await open(page, server.url);
      await newGame(page, c.player, 0);
      assert.equal(await text(page, "Kontio", "Command4"), c.next);
      const first = await date(page);

      // Each screen opens with its Alt key and closes with Escape.
      for (const [k, screen] of [["Alt+E", "Eläimet"], ["Alt+R", "Rakennukset"], ["Alt+T", "Tuotteet"],
        ["Alt+M", "Pellot"], ["Alt+P", "Pankki"], ["Alt+Y", "Työvoima"], ["Alt+S", "Käyrät"]]) {
        await key(page, k);
        assert.ok(await isShown(page, screen), `${k} opens ${screen}`);
        await key(page, "Escape");
        await answerAll(page);
        assert.ok(!(await isShown(page, screen)), `Escape closes ${screen}`);
      }

      // Buy an animal by the mouse: its picture opens its panel, then buy.
      await key(page, "Alt+E");
      await click(page, "Eläimet", "Image1");
      await click(page, "Eläimet", "Command4");
      await answerAll(page);
      await key(page, "Escape"); // hides the panel
      await key(page, "Escape"); // closes the screen
      assert.ok(!(await isShown(page, "Eläimet")));

      // A month and a half, with the monthly report closed by Escape.
      await playDays(page, 45);
      assert.notEqual(await date(page), first);

      // Retire: the life story, then the top-ten table with the player's name.
      await key(page, "Alt+I");
      assert.equal(await text(page, "Tilanne", "Command4"), c.retire);
      await click(page, "Tilanne", "Command4");
      await answerAll(page, { yes: true });
      assert.ok(await control(page, "Tilanne", "TarinaLines").isVisible(), "the life story is shown");
      await click(page, "Tilanne", "Command7");
      // A score good enough for the table asks the player's name for it.
      const asked = (await page.locator("dialog.box[open] input").count()) > 0;
      await answerAll(page, { name: c.player });
      await windowOf(page, "Topten").waitFor({ state: "visible" });
      // The names stand in the table's boxes.
      const table = await windowOf(page, "Topten").evaluate((w) =>
        [...w.querySelectorAll("input, [data-control]")].map((e) => e.value ?? e.textContent).join("\n"));
      assert.ok(table.trim().length > 0, "the table is shown");
      if (asked) assert.ok(table.includes(c.player), "the player's name is in the table");
      await key(page, "Escape");
      await page.locator("#ending").waitFor({ state: "visible", timeout: 10000 });
      assert.deepEqual(b.problems, []);
    } finally {
      await b.close();
    }
  });
}

test("quitting asks first, preselects Ei, and Kyllä ends with the thank-you sequence", async () => {
  const b = await browser();
  try {
    const { page } = b;
    await open(page, server.url);
    await newGame(page, "Lopettaja");
    await key(page, "Alt+L");
    const box = page.locator("dialog.box[open]");
    await box.waitFor();
    assert.equal(await box.locator("button:focus").getAttribute("data-answer"), "no");
    await page.keyboard.press("Escape"); // a question ignores Escape
    assert.equal(await box.count(), 1);
    await page.keyboard.press("Enter"); // the preselected Ei
    await frame(page);
    assert.ok(await shown(page, "Kontio"));
    await key(page, "Alt+L");
    await answerAll(page, { yes: true });
    // The ending program's sequence: its picture, a blank first second, then
    // its lines in the highlight colour over their shadow, on its own clock.
    const ending = page.locator("#ending");
    await ending.waitFor({ state: "visible", timeout: 10000 });
    const look = () =>
      ending.evaluate((e) => ({
        picture: getComputedStyle(e).backgroundImage,
        line: e.querySelector("p.line").textContent,
        shadow: e.querySelector("p.shadow").textContent,
        step: e.dataset.step,
      }));
    const blank = await look();
    assert.match(blank.picture, /loppu\.jpg/);
    assert.equal(blank.line, "");
    const picture = await page.evaluate(async (u) => (await fetch(u)).status, blank.picture.replace(/^url\("?|"?\)$/g, ""));
    assert.equal(picture, 200, "the ending's picture is served");
    await page.waitForFunction(() => document.querySelector("#ending").dataset.step === "1", null, { timeout: 3000 });
    const first = await look();
    assert.equal(first.line, "Kiitos kun pelasit Kontio maatalous yritys peliä.");
    assert.equal(first.shadow, first.line);
    const t0 = Date.now();
    await page.waitForFunction(() => document.querySelector("#ending").dataset.step === "2", null, { timeout: 4000 });
    const pace = Date.now() - t0;
    assert.ok(pace > 1500, `the second line came ${pace} ms after the first`);
    assert.equal((await look()).line, "Pelin tekemiseen on aikaa kulunut noin 2 kk.");
    // The line lies in the lower part of the page, inside it.
    const where = await page.locator("#ending p.line").boundingBox();
    const view = page.viewportSize();
    assert.ok(where.y > view.height / 2 && where.y + where.height < view.height && where.x >= 0 && where.x + where.width <= view.width);
    // A click ends it: the page starts again from the start screen.
    await page.mouse.click(view.width / 2, view.height / 4);
    await page.waitForFunction(() => window.kontioPage && document.querySelector("#boot").hidden, null, { timeout: 20000 });
    await windowOf(page, "Alku").waitFor({ state: "visible" });
    assert.deepEqual(b.problems, []);
  } finally {
    await b.close();
  }
});
