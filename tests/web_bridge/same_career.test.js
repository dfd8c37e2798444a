// The game in the browser's build is the desktop's game: one seeded career
// played through the page's bridge and by kontio-sim saves the same file,
// byte for byte. Also: the page's dialogs answer the game's questions, the
// storage refused in node is told, and an uploaded game gets the game's checks.
//
//   node same_career.test.js <site folder> <kontio-sim> <scratch folder> <script>
"use strict";
const assert = require("assert");
const fs = require("fs");
const path = require("path");
const { execFileSync } = require("child_process");

const [site, sim, work, script] = process.argv.slice(2);
const lines = fs.readFileSync(script, "utf8").split("\n").filter((l) => l.trim());

// The desktop's headless player, in an installation with the site's pictures.
function playNative() {
  const root = path.join(work, "Kontio");
  fs.rmSync(work, { recursive: true, force: true });
  fs.mkdirSync(path.join(root, "Data"), { recursive: true });
  fs.cpSync(path.join(site, "kuvat"), path.join(root, "Kuvat"), { recursive: true });
  const out = execFileSync(sim, ["--seed", "7", "--root", root], {
    input: lines.join("\n") + "\n",
  }).toString();
  return {
    answers: out.trim().split("\n").map((l) => JSON.parse(l)),
    saved: fs.readFileSync(path.join(root, "Data", "peli.sav")),
    pointer: fs.readFileSync(path.join(root, "Data", "Savetus.dat")),
  };
}

async function loadModule(host) {
  // Node's own fetch would take the file's path for a URL: the module gets
  // its bytes instead.
  const createKontio = require(path.resolve(site, "kontio.js"));
  return createKontio({
    wasmBinary: fs.readFileSync(path.join(site, "kontio.wasm")),
    kontioHost: host,
    print: () => {},
    printErr: () => {},
  });
}

// A player at the page who answers every dialog and notes what he was asked.
function recordingHost() {
  const asked = [];
  return {
    asked,
    yes: true,
    text: null,
    async message(text) {
      asked.push(["message", text]);
    },
    async askYesNo(title, text, icon, preselected) {
      asked.push(["askYesNo", text, icon, preselected]);
      await new Promise((r) => setTimeout(r, 1));  // the player takes his time
      return this.yes;
    },
    async askText(prompt, title, defaultText) {
      asked.push(["askText", prompt, defaultText]);
      return this.text === null ? defaultText : this.text;
    },
  };
}

async function main() {
  const native = playNative();

  const host = recordingHost();
  const kontio = await loadModule(host);
  const started = await kontio.kontioStart({ seed: "7", language: "fi" });
  assert.strictEqual(started.started, true);
  // Node has no IndexedDB: the player is told, and the game plays on in memory.
  assert.strictEqual(started.storage, "refused");
  assert.deepStrictEqual(host.asked[0], ["message", kontio.kontioPageTexts().storageRefused]);

  const answers = [];
  for (const line of lines) answers.push(JSON.parse(await kontio.kontioCommand(line)));
  for (const a of answers) assert.ok(!a.error, JSON.stringify(a));
  const saved = Buffer.from(kontio.kontioExportSave("PELI.SAV"));
  assert.ok(saved.length > 0);
  assert.ok(saved.equals(native.saved), "the saved games differ");
  assert.ok(Buffer.from(kontio.FS.readFile("/Kontio/Data/Savetus.dat")).equals(native.pointer));
  assert.deepStrictEqual(answers[answers.length - 1].state, native.answers[answers.length - 1].state);
  assert.deepStrictEqual(kontio.kontioSaves(), ["peli.sav"]);

  // A question nobody queued an answer for is the page's dialog, and the
  // rule goes on with the player's answer: saving over "peli" asks, and No
  // keeps the old game.
  host.asked.length = 0;
  host.yes = false;
  const again = JSON.parse(
    await kontio.kontioCommand({ do: "click", screen: "Tilanne", control: "Command5" })
  );
  assert.deepStrictEqual(
    host.asked,
    [["askYesNo", "Olet tallentamassa vanhan tilanteen päälle. Jatketaanko?", "question", "no"]],
    JSON.stringify(again)
  );
  assert.strictEqual(again.shown[0].answer, "no");
  assert.strictEqual(again.shown[0].default, false);
  assert.strictEqual(again.shown.length, 1);

  // Uploads: the game's checks and messages, and nothing stored is harmed.
  const cases = [
    ["a good game under a new name", "toinen.sav", saved, { imported: "toinen.sav" }, /tuotiin/],
    ["a name the game cannot store", "a..b.sav", saved, { refused: "a..b.sav" }, /Tiedostonimi ei kelpaa/],
    ["an empty file", "tyhja.sav", Buffer.alloc(0), { refused: "tyhja.sav" }, /on tyhjä/],
    ["a file too large", "iso.sav", Buffer.alloc((16 << 20) + 1, 65), { refused: "iso.sav" }, /liian suuri/],
    ["a damaged game", "rikki.sav", Buffer.from("ei peli\r\n"), { refused: "rikki.sav" }, /ongelm/],
    ["the old name, not replaced", "peli.sav", Buffer.from("ei peli\r\n"), { refused: "peli.sav" }, /ongelm/],
  ];
  for (const [what, name, bytes, want, told] of cases) {
    host.asked.length = 0;
    host.yes = true;
    const out = await kontio.kontioImportSave(name, bytes);
    for (const key of Object.keys(want)) assert.strictEqual(out[key], want[key], what);
    const messages = host.asked.filter((a) => a[0] === "message").map((a) => a[1]);
    assert.ok(messages.some((m) => told.test(m)), what + ": " + JSON.stringify(messages));
  }
  assert.ok(Buffer.from(kontio.kontioExportSave("peli.sav")).equals(native.saved));
  assert.ok(Buffer.from(kontio.kontioExportSave("toinen.sav")).equals(native.saved));
  assert.strictEqual(kontio.kontioExportSave("rikki.sav"), null);
  // Replacing a stored game asks first; No keeps it.
  host.yes = false;
  const kept = await kontio.kontioImportSave("toinen.sav", saved);
  assert.strictEqual(kept.refused, "toinen.sav");

  // The page's words follow the language.
  assert.strictEqual(kontio.kontioPageTexts().cancel, "Peruuta");
  console.log("the career through the bridge saved the same bytes as kontio-sim");
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
