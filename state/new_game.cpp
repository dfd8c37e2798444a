// The new-game loader.
#include "state/new_game.h"

#include "state/translation.h"

#include <algorithm>

#include "state/codec.h"
#include "state/fault_handler.h"
#include "state/saved_game.h"

namespace kontio {

std::string_view windowOfSlot(std::string_view slot) {
    return slot.substr(0, slot.find('.'));
}

void loadPicture(Game& game, std::string_view slot, std::string_view picture) {
    switch (game.host.loadPicture(slot, picture)) {
        case PictureResult::Loaded:
            return;
        case PictureResult::Missing:
            raiseFault(faults::FileNotFound);
        case PictureResult::Damaged:
            raiseFault(faults::InvalidPicture);
    }
}

void setLessonPricePosition(Game& game, int position) {
    if (position < 0 || position >= static_cast<int>(kLessonPrices.size()))
        raiseFault(faults::InvalidPropertyValue);
    game.held.lessonPricePosition = static_cast<std::int16_t>(position);
    game.state.ridingLessonPrice = kLessonPrices[static_cast<std::size_t>(position)];
}

void runNewGameLoader(Game& game, LoaderView& view, std::string_view playerName,
                      std::string_view gameMode) {
    GameState& s = game.state;
    view.progressStep();
    view.setLoaderText(N_("Ladataan alkumääreitä"));
    s.playerName = std::string(playerName);
    view.stopDrawTimer();
    s.gameMode = std::string(gameMode);

    // From here on every step runs under the fault trap.
    trap(game, [&] {
        s.cash = 10000;
        if (s.playerName == kBonusName) s.cash = 1000000;
    });
    trap(game, [&] {
        s.day = 1;
        s.month = 6;
        s.year = 1980;
        s.seasonName = "Kesä";
        s.barnCapacity = 5;
        s.siloCapacity = 50;
        s.buildings.sawmill = 0;
        s.storageCapacity = 150;
        s.forestStandPercent = 100;
    });
    trap(game, [&] { setNewGameWages(s); });
    trap(game, [&] {
        setStandardWages(s);
        setBasePrices(s);
    });

    view.progressStep();
    trap(game, [&] {
        s.fieldHectares = 0;
        s.forestHectares = 0;
        s.stock[Product::Rehu] = 20;
        view.touch("Hevostalli");
        setLessonPricePosition(game, 2);
        s.ridingLessonPrice = 60;
        view.touch("Käyrät");
        game.held.history[History::Rahatila].push_back(floatText(s.cash));
    });

    view.progressStep();
    view.setLoaderText(N_("Ladataan pörssikurssit"));
    for (Product p :
         {Product::Maito, Product::Liha, Product::Villa, Product::Muna, Product::Turkki,
          Product::Rehu, Product::Puu, Product::Lauta, Product::Vihannes, Product::Juusto}) {
        trap(game, [&] { s.priceDrift[p] = CInt(4 * game.rnd() - 2); });
    }

    view.setLoaderText(N_("Ladataan taustakuvat"));
    view.progressStep();
    for (const PictureLoad& load : kNewGamePictures) {
        trap(game, [&] {
            view.touch(windowOfSlot(load.slot));
            loadPicture(game, load.slot, load.picture);
        });
        view.progressStep();
    }

    view.setLoaderText(N_("Avataan uusi tilanne"));
    view.finish();
}

bool runContinueLoader(Game& game, LoaderView& view, std::string_view lastGame) {
    // The game saved last is read whole first; one that cannot be read at all
    // leaves the start screen as it was, so a new game can still be started.
    const StoredGame stored = readStoredGame(game.install, lastGame);
    if (stored.problem != ReadProblem::None) {
        game.host.message(fill(N_("%1 Edellistä tilannetta ei voitu jatkaa."),
                               {word(unreadableGameMessage(stored.problem, lastGame))}));
        return false;
    }
    GameState& s = game.state;
    view.progressStep();
    view.setLoaderText(N_("Jatketaan edellistä.."));
    view.touch("Tilanne");
    // Reading the game reaches the stable's price bar, the charts' lists and
    // the goods' selling boxes, in the order of the file.
    view.touch("Hevostalli");
    view.touch("Käyrät");
    view.touch("Tuotteet");
    // The game is read aside, over the new game's wages (the saved wages
    // replace them); the running game and the name box change only once
    // the whole game has been read.
    openGame(game, stored.bytes, OpenedLists::Appended, [](Game& opened) {
        setNewGameWages(opened.state);
        setStandardWages(opened.state);
    });
    view.nameSavedGame(lastGame);

    view.progressStep();
    setBasePrices(s);
    // The screens' pictures but the main window's, which follows the season.
    // A picture that cannot be loaded is reported, and the screen keeps its own.
    for (const PictureLoad& load : kNewGamePictures) {
        if (load.slot == "Kontio") continue;
        const bool stable = load.slot == "Hevostalli";
        trap(game, [&] {
            view.touch(windowOfSlot(load.slot));
            loadPicture(game, load.slot, stable ? "\\Kuvat\\peltotaloja.jpg" : load.picture);
        });
        if (!stable) view.progressStep();
    }
    // A scratch file left over from a game that was being written or read.
    removeScratchFile(game.install);
    view.touch("Kontio");
    showSeason(game);

    view.progressStep();
    view.finish();
    reportOpeningFaults(game);
    return true;
}

bool isNameCharacter(char32_t c) {
    return isStorableCharacter(c);
}

bool isPlayerName(std::string_view utf8) {
    const auto chars = decodeUtf8(utf8);
    return chars && std::all_of(chars->begin(), chars->end(), isNameCharacter);
}

}  // namespace kontio
