// The page's own words and its upload of a saved game: plain C++ over the
// headless player's session, built into the browser's module and, on the
// desktop, into the headless player's tests.
#pragma once

#include <string_view>

#include "headless/recording_host.h"
#include "state/game.h"

namespace kontio::web {

// The page's own words (its dialogs' buttons, the files' buttons, the note of
// storage the browser refuses) in the player's language, by key.
headless::Json pageTexts();

// Stores an uploaded saved game in Data/ under its name ("peli.sav"), with the
// checks and messages of saving and opening a game: a name the game cannot
// store, a file too large or empty or damaged is refused and told, and a game
// of the same name is replaced only when the player says so. Nothing stored
// changes until the file has passed, and then it is written whole or not at
// all. Answers {"imported": file} or {"refused": file}, with "ended" when the
// game ended the program meanwhile; what the player was shown stays with the
// game's host.
headless::Json importSave(Game& game, std::string_view fileName, std::string_view bytes);

}  // namespace kontio::web
