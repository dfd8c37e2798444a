// The main window's rules.
#include "sim/navigation.h"

namespace kontio {

void quitGame(Game& game) {
    if (!game.host.askYesNo(kQuitTitle, kQuitQuestion, Icon::Question, Preselected::No)) return;
    game.host.startEndingProgram();
    game.host.endProgram();
}

std::string randomBackground(Game& game) {
    const int r = game.rndInt(5) + 1;
    return "\\Kuvat\\Valotausta" + std::to_string(r) + ".jpg";
}

std::string randomTitleStrip(Game& game) {
    const int n = game.rndInt(3) + 1;
    return "\\kuvat\\otsikko" + std::to_string(n) + ".jpg";
}

}  // namespace kontio
