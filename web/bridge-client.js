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

const parsed = (x) => (typeof x === "string" ? JSON.parse(x) : x);

export async function openBridge({ language, dialogs, onLanguage, seed }) {
  await loadScript("kontio.js");
  let texts = {};
  let lang = language;
  // eslint-disable-next-line no-undef
  const kontio = await createKontio({
    locateFile: (path) => path,
    kontioHost: {
      message: (text) => dialogs.message(text, { title: texts.title, ok: texts.ok }),
      askYesNo: (title, text, icon, preselected) =>
        dialogs.question(text, {
          title: title || texts.title,
          icon,
          yes: texts.yes,
          no: texts.no,
          preselectNo: preselected === "no",
        }),
      askText: (prompt, title, value) =>
        dialogs.prompt(prompt, { title: title || texts.title, value, ok: texts.ok, cancel: texts.cancel }),
    },
  });
  performance.mark("kontio:module");
  const readTexts = () => {
    texts = parsed(kontio.kontioPageTexts());
  };
  readTexts();
  const started = parsed(await kontio.kontioStart({ language, seed }));
  performance.mark("kontio:started");
  if (started && started.error) throw new Error(started.error);
  if (started && started.language) lang = started.language;
  readTexts();

  // The language may change on the start screen: the game's words for the
  // page say which one they are in.
  const follow = (answer) => {
    readTexts();
    const now = (answer && answer.language) || texts.language;
    if (now && now !== lang) {
      lang = now;
      onLanguage(lang);
    }
    return answer;
  };
  const command = async (cmd) => parsed(await kontio.kontioCommand(cmd));

  return {
    send: async (cmd) => {
      const answer = await command(cmd);
      return cmd.do === "look" || cmd.do === "hover" || cmd.do === "wait" ? answer : follow(answer);
    },
    // Every window and whether it is shown, the shown ones whole.
    windows: async () => (await command({ do: "look", shown: true })).windows || [],
    look: async (screen) => (await command({ do: "look", screen })).window,
    language: () => lang,
    pageTexts: () => texts,
    storage: () => kontio.kontioStorage(),
    // The ending program's picture, lines, their place on a page of that
    // size and their timing, as the game gives them (after the game has ended too).
    ending: (width, height) => parsed(kontio.kontioEnding(width, height)),
    savedGames: async () => parsed(kontio.kontioSaves()) || [],
    exportSave: async (name) => kontio.kontioExportSave(name),
    importSave: async (name, bytes) => parsed(await kontio.kontioImportSave(name, bytes)),
  };
}
