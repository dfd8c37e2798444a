// A player at the page: presses the game's controls by name with the mouse or
// the keys, and answers the dialogs the game opens.
import { control, windowOf, answer, dialogOpen } from "./support.mjs";

// Waits until the page has drawn what the last action changed.
export const frame = (page) => page.evaluate(() => window.kontioPage.settled());

export async function click(page, screen, name) {
  await control(page, screen, name).click();
  await frame(page);
}

export async function key(page, keys) {
  await page.keyboard.press(keys);
  await frame(page);
}

export async function text(page, screen, name) {
  return (await control(page, screen, name).textContent()).trim();
}

export async function isShown(page, screen) {
  return page.evaluate((s) => {
    const w = document.querySelector(`section.window[data-screen="${s}"]`);
    return !!w && !w.hidden;
  }, screen);
}

// Answers every dialog open now: questions with `yes` (or "no"), messages
// with OK, the name prompt with its text as given. Returns what they said.
export async function answerAll(page, { yes = false, name } = {}) {
  const said = [];
  for (let i = 0; i < 40 && (await dialogOpen(page)); i++) {
    const box = page.locator("dialog.box[open]").last();
    const buttons = await box.locator("button[data-answer]").evaluateAll((bs) => bs.map((b) => b.dataset.answer));
    const hasInput = (await box.locator("input").count()) > 0;
    if (buttons.includes("yes")) said.push(await answer(page, yes ? "yes" : "no"));
    else if (hasInput) said.push(await answer(page, "ok", name));
    else said.push(await answer(page, "ok"));
    await frame(page);
  }
  return said;
}

// The date the main window shows, as its labels say it.
export async function date(page) {
  const parts = [];
  for (const n of ["Päiväz", "Kuukausiz", "Vuosiz"]) parts.push(await text(page, "Kontio", n));
  return parts.join(".");
}

// Starts a new career from the start screen with the keyboard: the name box
// has the keyboard, its name chosen; Tab to the list, arrows choose the career,
// and Enter in the name box starts.
export async function newGame(page, name, careerIndex = 0) {
  await windowOf(page, "Alku").waitFor();
  await page.keyboard.type(name);
  const list = control(page, "Alku", "lista");
  await list.focus();
  await page.keyboard.press("Home");
  for (let i = 0; i < careerIndex; i++) await page.keyboard.press("ArrowDown");
  await control(page, "Alku", "Nimesi").focus();
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => {
    const w = document.querySelector('section.window[data-screen="Kontio"]');
    return w && !w.hidden;
  }, null, { timeout: 20000 });
  await answerAll(page);
}

// Presses F5 for `days` days, closing the monthly report and the event window
// with Escape and answering questions "no" and messages OK.
export async function playDays(page, days) {
  for (let d = 0; d < days; d++) {
    await page.keyboard.press("F5");
    await frame(page);
    await answerAll(page);
    for (const w of ["ikkuna", "Raportti"])
      if (await isShown(page, w)) {
        await page.keyboard.press("Escape");
        await frame(page);
        await answerAll(page);
      }
  }
}
