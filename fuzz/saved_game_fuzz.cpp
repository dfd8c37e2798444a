// Fuzz target: a saved game's bytes, opened as "Avaa" opens a game from the
// list, then written out again as "Tallenna" would write it.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "state/saved_game.h"
#include "tests/support/fake_host.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kontio;
    fuzzing::clearData();
    fuzzing::writeGameFile("Data\\x.sav", data, size);

    // The fault handler asks whether to go on; the player always says Yes.
    testing::FakeHost host;
    GameRandom random(7);
    Game game(random, host, fuzzing::scratchInstallation());
    // Read whole first, as "Avaa" does; a file that cannot be read changes nothing.
    const StoredGame stored = readStoredGame(game.install, "x.sav");
    if (stored.problem != ReadProblem::None) {
        unreadableGameMessage(stored.problem, "x.sav");
        return 0;
    }
    openGame(game, stored.bytes, OpenedLists::Emptied);
    showSeason(game);
    reportOpeningFaults(game);
    savedGameLines(game);
    return 0;
}
