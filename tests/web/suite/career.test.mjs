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
    await page.locator("#ending").waitFor({ state: "visible", timeout: 10000 });
  } finally {
    await b.close();
  }
});
