// The page's own words and its upload of a saved game.
#include "web/bridge/page_words.h"

#include <exception>
#include <string>

#include "state/codec.h"
#include "state/random.h"
#include "state/saved_game.h"
#include "state/translation.h"

namespace kontio::web {

namespace {

using headless::Json;

// The page's own words, from the game's catalogue.
const Json& pageWords() {
    static const Json texts = {
        {"title", N_("Kontio")},
        {"yes", N_("Kyllä")},
        {"no", N_("Ei")},
        {"ok", N_("OK")},
        {"cancel", N_("Peruuta")},
        {"download", N_("Lataa tallennettu peli tiedostoksi")},
        {"upload", N_("Tuo tallennettu peli tiedostosta")},
        {"noSaves", N_("Ei tallennettuja pelejä")},
        {"storageRefused",
         N_("Pelejä ei voi tallentaa tämän selaimen muistiin. Peli jatkuu, mutta sen "
            "tallennukset katoavat, kun sivu suljetaan.")},
    };
    return texts;
}

// Why an uploaded game cannot be kept, told as the game tells of a file it
// cannot open; empty when it reads as a whole game.
std::string uploadProblem(Game& game, std::string_view file, std::string_view bytes) {
    if (bytes.size() > kSavedGameMaxBytes)
        return unreadableGameMessage(ReadProblem::TooLarge, file);
    if (bytes.empty()) return unreadableGameMessage(ReadProblem::Empty, file);
    // Read aside into a game of its own, as opening it would read it, and
    // counted as opening counts what it could not read.
    GameRandom random(0);
    headless::RecordingHost quiet(game.install);
    Game aside(random, quiet, game.install);
    openGame(aside, bytes, OpenedLists::Emptied, [](Game& opened) { opened.state.faultCount = 0; });
    if (aside.state.faultCount == 0) return {};
    quiet.takeShown();
    reportOpeningFaults(aside);
    const Json told = quiet.takeShown();
    return told.empty() ? std::string() : told.back().value("message", std::string());
}

}  // namespace

Json pageTexts() {
    Json texts = Json::object();
    for (const auto& [key, finnish] : pageWords().items())
        texts[key] = translate(finnish.get<std::string>());
    // The language those words are in, and the guide F1 opens in it.
    const std::string language = currentLanguage();
    texts["guide"] = std::string(guideFileName(language));
    texts["language"] = language;
    // What the name of a saved game's file ends in, for the page's choice of
    // a file to upload.
    texts["savedGameFiles"] = std::string(kSavedGameExtension);
    return texts;
}

Json importSave(Game& game, std::string_view fileName, std::string_view bytes) {
    Host& host = game.host;
    Json out = Json::object();
    try {
        const std::string name(gameNameOf(fileName));
        const std::string file = name + std::string(kSavedGameExtension);
        out["refused"] = file;
        if (const std::string problem = saveNameProblem(name); !problem.empty()) {
            host.message(problem);
        } else if (const std::string problem = uploadProblem(game, file, bytes); !problem.empty()) {
            host.message(fill(N_("%1 Tiedostoa ei tuotu."), {problem}));
        } else if (gameFileExists(game.install, file) &&
                   !host.askYesNo(N_("Tallenna tilanne"),
                                  N_("Olet tallentamassa vanhan tilanteen päälle. Jatketaanko?"),
                                  Icon::Question, Preselected::No)) {
        } else if (const auto path = gameFilePath(game.install, file);
                   !path || !replaceFileBytes(*path, bytes)) {
            host.message(
                N_("Tilannetta ei voitu tallentaa. Aiemmin tallennettu tilanne on ennallaan."));
        } else {
            out.erase("refused");
            out["imported"] = file;
            host.message(fill(N_("Tilanne %1 tuotiin."), {"\"" + file + "\""}));
        }
    } catch (const headless::ProgramEnded&) {
        out["ended"] = true;
    } catch (const std::exception& e) {
        out["error"] = e.what();
    }
    return out;
}

}  // namespace kontio::web
