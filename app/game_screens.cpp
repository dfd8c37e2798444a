// The game's windows.
#include "app/game_screens.h"

namespace kontio {

GameScreens::GameScreens(Game& game)
    : main(game), report(game), event(game), cashSign(game), bank(game), statistics(game) {
    for (ScreenModel* m :
         std::initializer_list<ScreenModel*>{&main, &report, &event, &cashSign, &bank, &statistics})
        all.add(*m);
}

}  // namespace kontio
