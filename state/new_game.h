// Starting a new game: the new-game loader behind the start screen's progress bar.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "state/game.h"

namespace kontio {

// The start screen's loading panel, as the loader drives it.
class LoaderView {
  public:
    virtual ~LoaderView() = default;
    // Grows the progress bar by one step and redraws it at once.
    virtual void progressStep() = 0;
    virtual void setLoaderText(std::string_view text) = 0;
    // Stops the start screen's 1 ms random draw.
    virtual void stopDrawTimer() = 0;
    // Hides the start screen for good and shows the main window.
    virtual void finish() = 0;
    // Writes the file name of the game being continued into the situation
    // screen's name box, where saving finds it again.
    virtual void nameSavedGame(std::string_view fileName) = 0;
    // The loader reaches into a window (its picture, a control): a window not
    // loaded yet loads now, drawing its title strip where it has one.
    virtual void touch(std::string_view window) { (void)window; }
};

// The name that starts a career with a million.
inline constexpr std::string_view kBonusName = "Kultapata";

struct PictureLoad {
    std::string_view slot;
    std::string_view picture;
};

// The screens' pictures that the new-game loader puts in place, in order.
inline constexpr std::array<PictureLoad, 17> kNewGamePictures{{
    {"Kontio", "\\Kuvat\\Kesä.jpg"},
    {"Eläimet", "\\Kuvat\\Heinäpelto.jpg"},
    {"Rakennukset", "\\Kuvat\\Maatila.jpg"},
    {"Pellot", "\\Kuvat\\Puimuri.jpg"},
    {"Tuotteet", "\\Kuvat\\Traktori2.jpg"},
    {"Raportti", "\\Kuvat\\Kirja.jpg"},
    {"Pankki", "\\Kuvat\\pankki.jpg"},
    {"Tilanne", "\\Kuvat\\pelto1.jpg"},
    {"Työvoima", "\\Kuvat\\pelto2.jpg"},
    {"Hevostalli", "\\Kuvat\\PeltoTaloja.jpg"},
    {"Eläimet.Image1", "\\Kuvat\\Eläimet\\Lehmä.jpg"},
    {"Eläimet.Image2", "\\Kuvat\\Eläimet\\Lammas.jpg"},
    {"Eläimet.Image3", "\\Kuvat\\Eläimet\\Sika.jpg"},
    {"Eläimet.Image4", "\\Kuvat\\Eläimet\\Kana.jpg"},
    {"Eläimet.Image5", "\\Kuvat\\Eläimet\\Kettu.jpg"},
    {"Eläimet.Image6", "\\Kuvat\\Eläimet\\Hevonen.jpg"},
    {"Käyrät", "\\Kuvat\\Käyrät.jpg"},
}};

// The window of a picture slot ("Eläimet" of "Eläimet.Image1").
std::string_view windowOfSlot(std::string_view slot);

// Loads a picture through the host: a missing picture is fault 53, a damaged
// one fault 481.
void loadPicture(Game& game, std::string_view slot, std::string_view picture);

// Runs the new-game loader with the name and mode the player chose.
void runNewGameLoader(Game& game, LoaderView& view, std::string_view playerName,
                      std::string_view gameMode);

// Runs the continue loader: reopens the game saved last (the last-game
// pointer's file name) and shows the main window, then tells of the faults met
// while the game was read. A game file that cannot be read at all is told of,
// and the loader stops before it changes anything: false.
bool runContinueLoader(Game& game, LoaderView& view, std::string_view lastGame);

// Sets the horse stable's price bar; its change handler sets the lesson price.
void setLessonPricePosition(Game& game, int position);

// Whether a character can stand in a player's name: it must survive the
// game's files (the single-byte code page, shifted for saved games).
bool isNameCharacter(char32_t c);
inline constexpr int kNameMaxLength = 20;
// Whether a text can be a player's name: UTF-8, every character one the
// game's files store. The length is the name box's limit.
bool isPlayerName(std::string_view utf8);

}  // namespace kontio
