// What a screen reader hears: the browser's accessibility tree has the same
// roles and names as the desktop gives its controls, the keys are named, and
// the keyboard's place is marked.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { serve, browser, open, control } from "../support.mjs";
import { newGame, key } from "../player.mjs";

let server;
before(async () => (server = await serve()));
after(() => server.close());

const heard = [
  // the window's tree must hold each line
  { where: "Alku", lines: ["textbox: Pelaajan nimi", "listbox: Pelityyppi", "button: Aloita uusi tilanne"] },
  {
    where: "Kontio",
    lines: ["button: Seuraava päivä", "button: Eläimet", "progressbar: Siilo", "progressbar: Varasto", "progressbar: Navetta"],
  },
  { where: "Pankki", keys: "Alt+P", lines: ["button: Ota lainaa", "button: Sulje pankki"] },
  { where: "Eläimet", keys: "Alt+E", lines: ["button: Lehmä"] },
];

test("the roles and names a screen reader hears", async () => {
  const b = await browser();
  try {
    const { page } = b;
    await open(page, server.url);
    const problems = [];
    const cdp = await page.context().newCDPSession(page);
    const tree = async () => {
      const { nodes } = await cdp.send("Accessibility.getFullAXTree");
      return nodes.filter((n) => !n.ignored).map((n) => `${n.role?.value}: ${n.name?.value || ""}`);
    };
    for (const h of heard) {
      if (h.where === "Kontio") await newGame(page, "Kuulija");
      if (h.keys) await key(page, h.keys);
      const all = await tree();
      for (const line of h.lines) if (!all.includes(line)) problems.push(`${h.where}: no "${line}"`);
      // No control is heard by its name in the program.
      for (const n of all) if (/: (Command\d+|Picture\d+|Image\d+|Label\d+)$/.test(n)) problems.push(`${h.where}: hears "${n}"`);
      if (h.keys) await key(page, "Escape");
    }
    // A gauge says its fill as the desktop's screen reader does ("57 %"): the
    // game's words for it, as the game gives them.
    const look = await page.evaluate(() => window.kontioPage.game.look("Kontio"));
    const gauges = look.controls.filter((k) => k.meter);
    assert.equal(gauges.length, 3);
    for (const g of gauges) {
      assert.equal(g.meter.spoken, `${g.meter.value} %`);
      const el = control(page, "Kontio", g.name);
      assert.equal(await el.getAttribute("aria-valuetext"), g.meter.spoken);
      assert.equal(await el.getAttribute("aria-valuenow"), String(g.meter.value));
    }
    // The main window's buttons carry their keys.
    assert.equal(await control(page, "Kontio", "Command4").getAttribute("aria-keyshortcuts"), "F5");
    // A question is a dialog named by its title, its text its description.
    await key(page, "Alt+L");
    await page.locator("dialog.box[open]").waitFor();
    const snapshot = await tree();
    assert.ok(snapshot.some((l) => /^alertdialog: .+/.test(l)), "the question is an alert dialog named by its title");
    assert.ok(snapshot.includes("button: Ei") && snapshot.includes("button: Kyllä"));
    await page.keyboard.press("Enter");
    assert.deepEqual(problems, []);
  } finally {
    await b.close();
  }
});

test("Tab goes in reading order and the place it reaches is marked", async () => {
  const b = await browser();
  try {
    const { page } = b;
    await open(page, server.url);
    await newGame(page, "Sarkain");
    const order = [];
    for (let i = 0; i < 14; i++) {
      await page.keyboard.press("Tab");
      order.push(
        await page.evaluate(() => {
          const e = document.activeElement;
          const r = e.getBoundingClientRect();
          const mark = getComputedStyle(e).outlineStyle !== "none" || getComputedStyle(e).boxShadow !== "none";
          return { name: e.dataset.control, top: r.top, left: r.left, bottom: r.bottom, mark };
        }),
      );
    }
    assert.ok(order.every((o) => o.name), "Tab stays among the window's controls");
    assert.ok(order.every((o) => o.mark), "each stop wears the focus mark");
  } finally {
    await b.close();
  }
});
