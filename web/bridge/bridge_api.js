// The bridge's functions on the module (see web/BRIDGE.md). Appended to the
// generated kontio.js, so it sees the module's own FS, IDBFS and ccall.

// Commands run one at a time: a command that waits for a dialog holds the
// next one back until the player has answered.
let kontioQueue = Promise.resolve();
let kontioStorage = "ok";

function kontioSerial(work) {
  const run = kontioQueue.then(work, work);
  kontioQueue = run.catch(() => {});
  return run;
}

// Copies Data/ to the browser's storage (false) or back (true); false when
// the browser has no storage to give. Without IndexedDB the file system
// would stop the whole module, so it is not asked at all.
function kontioSync(populate) {
  return new Promise((resolve) => {
    if (!Module.kontioMountedOnStorage) return resolve(false);
    try {
      FS.syncfs(populate, (error) => resolve(!error));
    } catch (e) {
      resolve(false);
    }
  });
}

// Saves that cannot be kept are told once; the game plays on in memory.
async function kontioStorageRefused() {
  if (kontioStorage === "refused") return;
  kontioStorage = "refused";
  const text = Module.kontioPageTexts().storageRefused;
  const host = Module.kontioHost;
  if (host && host.message) await host.message(text);
}

async function kontioAfterCommand() {
  if (ccall("kontio_data_changed", "number", [], []) && !(await kontioSync(false)))
    await kontioStorageRefused();
}

// A dialog of the page for a message box, a Yes/No question or a text prompt.
Module.kontioAsk = async function (kind, fields) {
  const host = Module.kontioHost || {};
  if (kind === "message") {
    if (host.message) await host.message(fields.text);
    return "";
  }
  if (kind === "askYesNo") {
    const yes = host.askYesNo
      ? await host.askYesNo(fields.title, fields.text, fields.icon, fields.preselected)
      : true;
    return yes ? "yes" : "no";
  }
  if (kind === "askText") {
    const text = host.askText
      ? await host.askText(fields.prompt, fields.title, fields.defaultText)
      : fields.defaultText;
    return text === null || text === undefined ? "" : String(text);
  }
  return "";
};

// Mounts Data/ on the browser's storage, reads what it holds, and starts the
// game on its start screen. options: {seed: "7", language: "fi"|"en"}.
Module.kontioStart = function (options) {
  options = options || {};
  return kontioSerial(async () => {
    if (!Module.kontioMounted) {
      Module.kontioMounted = true;
      FS.mkdirTree("/Kontio/Data");
      try {
        if (typeof indexedDB != "undefined" && indexedDB) {
          FS.mount(IDBFS, {}, "/Kontio/Data");
          Module.kontioMountedOnStorage = true;
        }
      } catch (e) {
        Module.kontioMountedOnStorage = false;
      }
      if (!(await kontioSync(true))) kontioStorage = "refused-pending";
    }
    const out = JSON.parse(
      await ccall("kontio_start", "string", ["string", "string"], [
        options.seed === undefined || options.seed === null ? "" : String(options.seed),
        options.language || "fi",
      ], { async: true })
    );
    if (out.error) return out;
    if (kontioStorage === "refused-pending") {
      kontioStorage = "ok";
      await kontioStorageRefused();
    } else {
      ccall("kontio_data_changed", "number", [], []);
      // The fresh top-ten tables go to the storage after the start screen
      // shows, before the next command.
      kontioSerial(async () => {
        if (!(await kontioSync(false))) await kontioStorageRefused();
      });
    }
    out.storage = kontioStorage;
    return out;
  });
};

// One command of the headless player's protocol, as a JSON text or object;
// resolves to the answer as a JSON text.
Module.kontioCommand = function (line) {
  const text = typeof line === "string" ? line : JSON.stringify(line);
  // Looking writes no file: the page's repaints skip the check of Data/.
  const writes = !/^\s*\{\s*"do"\s*:\s*"(look|hover|state|help)"/.test(text);
  return kontioSerial(async () => {
    const out = await ccall("kontio_command", "string", ["string"], [text], { async: true });
    if (writes) await kontioAfterCommand();
    return out;
  });
};

// Whether saves are kept in the browser ("ok") or only in memory ("refused").
Module.kontioStorage = function () {
  return kontioStorage;
};

// A text of the game in the player's language, looked up by its Finnish text.
Module.kontioText = function (finnish) {
  return ccall("kontio_text", "string", ["string"], [finnish]);
};

// The page's own words (dialog buttons, the saves strip, the storage notice)
// in the player's language.
Module.kontioPageTexts = function () {
  return JSON.parse(ccall("kontio_page_texts", "string", [], []));
};

// The saved games of Data/ ("peli.sav", ...).
Module.kontioSaves = function () {
  return JSON.parse(ccall("kontio_saves", "string", [], []));
};

// A saved game's bytes for a download, or null when there is no such game.
Module.kontioExportSave = function (fileName) {
  const path = ccall("kontio_save_path", "string", ["string"], [String(fileName)]);
  return path ? FS.readFile(path) : null;
};

// Stores an uploaded saved game (its file name and bytes) with the game's own
// checks; the player is told through kontioHost as the game tells him.
// Resolves to {"imported": "peli.sav"} or {"refused": ...}, with "shown".
Module.kontioImportSave = function (fileName, bytes) {
  const data = bytes instanceof Uint8Array ? bytes : new Uint8Array(bytes);
  return kontioSerial(async () => {
    const copy = _malloc(Math.max(data.length, 1));
    HEAPU8.set(data, copy);
    let out;
    try {
      out = await ccall("kontio_import_save", "string", ["string", "number", "number"],
                        [String(fileName), copy, data.length], { async: true });
    } finally {
      _free(copy);
    }
    await kontioAfterCommand();
    return JSON.parse(out);
  });
};

// The ending program's picture, the place of its lines on a page of that size
// and its steps ({after: ms, line?, end?}), in the player's language; answers
// after the game has ended too.
Module.kontioEnding = function (width, height) {
  return JSON.parse(ccall("kontio_ending", "string", ["number", "number"],
                          [width | 0, height | 0]));
};
