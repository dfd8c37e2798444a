// Fuzz target: the bytes of the last-game pointer, read as the start screen
// reads it to offer "Jatka tilannetta".
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "state/saved_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kontio;
    fuzzing::writeGameFile(kLastGamePointer, data, size);
    const Installation& install = fuzzing::scratchInstallation();
    const std::string last = lastSavedGame(install);
    // The name it holds is looked up in Data/ as a game file.
    gameFileExists(install, last);
    gameNameOfFile(last);
    return 0;
}
