// A tour of every window and panel at the three page sizes the game is played
// at: each stop is pictured (build/web-shots/<size>/) and checked that no shown
// control is cut, reaches past its window or the page, or lies over another.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { serve, browser, open, sizes, layoutProblems, control } from "../support.mjs";
import { newGame, click, key, answerAll, isShown, frame } from "../player.mjs";

const shots = fileURLToPath(new URL("../../../build/web-shots/", import.meta.url));

let server;
before(async () => (server = await serve()));
after(() => server.close());

for (const [width, height] of sizes) {
  test(`every window at ${width}×${height}`, async () => {
    const b = await browser({ width, height });
    const folder = `${shots}${width}x${height}`;
    mkdirSync(folder, { recursive: true });
    const problems = [];
    let count = 0;
    const { page } = b;
    // Pictures a stop and checks it; a dialog open at the stop is checked too.
    const stop = async (name, action) => {
      if (action) await action();
      await frame(page);
      await page.evaluate(() => document.fonts.ready);
      await page.screenshot({ path: `${folder}/${String(++count).padStart(2, "0")}-${name}.png` });
      for (const p of await layoutProblems(page)) problems.push(`${name}: ${p}`);
      const box = page.locator("dialog.box[open]");
      if (await box.count()) {
        const r = await box.boundingBox();
        if (r.x < 0 || r.y < 0 || r.x + r.width > width || r.y + r.height > height) problems.push(`${name}: the dialog reaches past the page`);
      }
      await answerAll(page);
    };
    try {
      await open(page, server.url);
      await stop("alku");
      await newGame(page, "Kiertäjä");
      await stop("paaikkuna");
      await stop("paaikkuna-hiiri", () => control(page, "Kontio", "Command1").hover());
      await page.mouse.move(2, height - 2);

      await stop("rakennukset", () => key(page, "Alt+R"));
      await stop("rakennukset-navetta", () => click(page, "Rakennukset", "Picture1"));
      await stop("rakennukset-viesti", async () => {
        await click(page, "Rakennukset", "Picture4");
        await click(page, "Rakennukset", "Command2");
      });
      await key(page, "Escape");
      await key(page, "Escape");

      await stop("elaimet", () => key(page, "Alt+E"));
      await stop("elaimet-lehma", () => click(page, "Eläimet", "Image1"));
      await stop("elaimet-osto", () => click(page, "Eläimet", "Command4"));
      await key(page, "Escape");
      await key(page, "Escape");
      if (await isShown(page, "RahaKyltti")) await stop("rahakyltti");

      await stop("tuotteet", () => key(page, "Alt+T"));
      await stop("tuotteet-kananmuna", () => click(page, "Tuotteet", "Picture1"));
      await stop("tuotteet-automaatti", () => click(page, "Tuotteet", "Command5"));
      await key(page, "Escape");
      await key(page, "Escape");
      await key(page, "Escape");

      await stop("pellot", () => key(page, "Alt+M"));
      await key(page, "Escape");

      await stop("pankki", () => key(page, "Alt+P"));
      await stop("pankki-laina", () => click(page, "Pankki", "Command2"));
      await key(page, "Escape");
      await stop("pankki-kurssit", () => click(page, "Pankki", "Command6"));
      await key(page, "Escape");
      await key(page, "Escape");

      await stop("tyovoima", () => key(page, "Alt+Y"));
      await stop("tyovoima-valinta", () => control(page, "Työvoima", "Lista").locator(".item").first().click());
      await key(page, "Escape");
      await key(page, "Escape");

      await stop("tilanne", () => key(page, "Alt+I"));
      await stop("tilanne-tallenna", () => click(page, "Tilanne", "Command1"));
      await key(page, "Escape");
      await key(page, "Escape");

      await stop("statistiikka", () => key(page, "Alt+S"));
      await key(page, "Escape");

      await stop("lopeta", () => key(page, "Alt+L"));

      // A month of days brings the monthly report (and maybe an event).
      for (let day = 0; day < 40 && !(await isShown(page, "Raportti")); day++) {
        await key(page, "F5");
        await answerAll(page);
        if (await isShown(page, "ikkuna")) {
          await stop("tapahtuma");
          await key(page, "Escape");
        }
      }
      await stop("raportti");
      await key(page, "Escape");

      await stop("statistiikka-kuukausi", () => key(page, "Alt+S"));
      await key(page, "Escape");

      await key(page, "Alt+I");
      await stop("elakkeelle", async () => {
        await click(page, "Tilanne", "Command4");
        await answerAll(page, { yes: true });
      });
      await stop("elamantarina");
      await stop("topten-nimi", () => click(page, "Tilanne", "Command7"));
      await stop("topten");
      assert.deepEqual(problems, []);
      assert.deepEqual(b.problems, []);
    } finally {
      await b.close();
    }
  });
}
