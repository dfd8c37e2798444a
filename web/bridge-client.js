// The page's side of the bridge to the game module (kontio.js, kontio.wasm;
// see BRIDGE.md): the headless player's protocol, one JSON command at a time,
// with the game's message boxes, questions and prompts shown as the page's
// dialogs while the game waits for the answer.

function loadScript(src) {
  return new Promise((resolve, reject) => {
    const s = document.createElement("script");
    s.src = src;
    s.onload = resolve;
    s.onerror = () => reject(new Error(`cannot load ${src}`));
    document.head.appendChild(s);
  });
}

export async function openBridge({ language, dialogs, onLanguage }) {
  await loadScript("kontio.js");
  // eslint-disable-next-line no-undef
  const module = await createKontio({ locateFile: (path) => path });
  let texts = {};
  let lang = language;
  const readTexts = () => {
    texts = JSON.parse(module.ccall("kontio_page_texts", "string", [], []));
  };
  module.kontioHost = {
    message: (text, title) => dialogs.message(text, { title: title || texts.title, ok: texts.ok }),
    askYesNo: (title, text, icon, preselected) =>
      dialogs.question(text, { title: title || texts.title, icon, yes: texts.yes, no: texts.no, preselectNo: preselected === "no" }),
    askText: (prompt, title, value) =>
      dialogs.prompt(prompt, { title: title || texts.title, value, ok: texts.ok, cancel: texts.cancel }),
  };
  const started = await module.kontioStart({ language });
  if (started && started.error) throw new Error(started.error);
  readTexts();

  const command = async (cmd) => JSON.parse(await module.kontioCommand(cmd));
  // The language may change on the start screen; the game says which it speaks.
  const follow = (answer) => {
    if (answer && answer.language && answer.language !== lang) {
      lang = answer.language;
      readTexts();
      onLanguage(lang);
    }
    return answer;
  };

  return {
    send: async (cmd) => follow(await command(cmd)),
    // Every window, and the controls of those shown.
    windows: async () => {
      const answer = follow(await command({ do: "look", shown: true }));
      return answer.windows;
    },
    look: async (screen) => (await command({ do: "look", screen })).window,
    language: () => lang,
    pageTexts: () => texts,
    endingSequence: async () => (await command({ do: "ending" })).ending || { lines: [] },
    savedGames: async () => JSON.parse(module.ccall("kontio_saves", "string", [], [])),
    exportSave: async (name) => {
      const path = module.ccall("kontio_save_path", "string", ["string"], [name]);
      return path ? module.FS.readFile(path) : new Uint8Array();
    },
    importSave: async (name, bytes) => {
      const at = module._malloc(bytes.length || 1);
      module.HEAPU8.set(bytes, at);
      try {
        return JSON.parse(module.ccall("kontio_import_save", "string", ["string", "number", "number"], [name, at, bytes.length]));
      } finally {
        module._free(at);
      }
    },
  };
}
