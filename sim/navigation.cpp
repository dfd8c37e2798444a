// The main window's rules.
#include "sim/navigation.h"

namespace kontio {

void quitGame(Game& game) {
    if (!game.host.askYesNo(kQuitTitle, kQuitQuestion, Icon::Question, Preselected::No)) return;
    game.host.startEndingProgram();
    game.host.endProgram();
}

}  // namespace kontio
