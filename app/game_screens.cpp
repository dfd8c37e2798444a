// The game's windows.
#include "app/game_screens.h"

namespace kontio {

// clang-format off
GameScreens::GameScreens(Game& game)
    : start(game),
      main(game),
      report(game),
      event(game),
      cashSign(game),
      bank(game),
      land(game),
      stable(game),
      buildings(game),
      animals(game),
      workforce(game),
      situation(game),
      products(game),
      topten(game),
      statistics(game) {
    // The body runs only after every member, `all` included, has been built, so each of the
    // fifteen models exists before it is added; they go into `all` in the order they are declared.
    all.add(start);
    all.add(main);
    all.add(report);
    all.add(event);
    all.add(cashSign);
    all.add(bank);
    all.add(land);
    all.add(stable);
    all.add(buildings);
    all.add(animals);
    all.add(workforce);
    all.add(situation);
    all.add(products);
    all.add(topten);
    all.add(statistics);
}
// clang-format on

}  // namespace kontio
