// The pictures with words painted on them are shipped and shown in English for
// the English game, and the windows lie over one another as the game says.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { existsSync, readdirSync } from "node:fs";
import { join, relative } from "node:path";
import { serve, browser, open, windowOf, root } from "../support.mjs";
import { newGame, click, isShown, key } from "../player.mjs";

let server;
before(async () => (server = await serve()));
after(() => server.close());

const filesUnder = (dir) =>
  readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? filesUnder(join(dir, e.name)) : [join(dir, e.name)]);

// The desktop installation's English pictures, each one in the site lower-cased.
test("the site ships every picture the desktop shows in English", () => {
  const desktop = new URL("../../../build/default/Kontio/Kuvat/en", import.meta.url).pathname;
  const english = join(root, "kuvat", "en");
  assert.ok(existsSync(english), "the site has kuvat/en/");
  const shipped = filesUnder(english).map((f) => relative(english, f));
  assert.ok(shipped.length > 0);
  if (existsSync(desktop)) {
    const wanted = filesUnder(desktop).map((f) => relative(desktop, f).toLowerCase()).sort();
    assert.deepEqual(shipped.sort(), wanted);
  }
});

// The file a window's background or a control's picture is drawn from, as a
// path of the site.
const drawnFrom = (locator) =>
  locator.evaluate((el) => decodeURI((getComputedStyle(el).backgroundImage.match(/url\("?(.*?)"?\)/) || [])[1] || ""));

for (const c of [
  { locale: "fi-FI", bank: "/kuvat/pankki.jpg" },
  { locale: "en-GB", bank: "/kuvat/en/pankki.jpg" },
]) {
  test(`the bank's picture in ${c.locale}, and the windows' layers`, async () => {
    const b = await browser({ locale: c.locale });
    try {
      const { page } = b;
      await open(page, server.url);
      await newGame(page, "Kuvaaja");
      await click(page, "Kontio", "Command6");
      assert.ok(await isShown(page, "Pankki"));
      const url = await drawnFrom(windowOf(page, "Pankki"));
      assert.ok(url.endsWith(c.bank), `the bank is drawn from ${url}`);
      // The picture arrives whole.
      const status = await page.evaluate((u) => fetch(u).then((r) => r.status), url);
      assert.equal(status, 200);
      // The screen lies over the main window, and the main window is a base
      // window like the start screen.
      const z = (screen) => windowOf(page, screen).evaluate((el) => Number(getComputedStyle(el).zIndex));
      assert.ok((await z("Pankki")) > (await z("Kontio")));
      assert.equal(await z("Kontio"), await z("Alku"));
      await key(page, "Escape");
      assert.equal(await isShown(page, "Pankki"), false);
      assert.deepEqual(b.problems, []);
    } finally {
      await b.close();
    }
  });
}
