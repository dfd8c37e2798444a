// The fault trap and the handler that explains a fault to the player.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "state/fault.h"
#include "state/game.h"
#include "state/translation.h"

namespace kontio {

// What the player is told when a handler fails outside the fault trap: the
// action stops where it failed and the game goes on.
inline constexpr std::string_view kOutOfMemoryMessage =
    N_("Muisti loppui kesken, eikä toimintoa voitu tehdä loppuun. Peli jatkuu.");
std::string unexpectedFailureMessage(std::string_view what);

// The solution text shown for a fault number.
std::string faultSolution(int number);

// The question shown for a fault, given the fault count after this fault.
std::string faultMessage(const Fault& fault, int faultCount);

// Counts the fault and, for the first eight of the run, asks whether to go on.
// Returns when the game goes on; "No" ends the program at once.
void handleFault(Game& game, const Fault& fault);

// The same fault met `times` times over, as handleFault meets each: the
// first of the run are asked one by one, the rest are counted at once.
void handleFaults(Game& game, int number, std::int64_t times);

// Runs one statement under the fault trap: a fault abandons the statement,
// is handled, and the caller goes on with its next statement. Returns false
// when the statement faulted.
template <class Statement>
bool trap(Game& game, Statement&& statement) {
    try {
        std::forward<Statement>(statement)();
        return true;
    } catch (const Fault& fault) {
        handleFault(game, fault);
        return false;
    }
}

// Runs the test that opens a block under the fault trap. A test that faults
// lets the block run, as if it had passed.
template <class Test>
bool trapTest(Game& game, Test&& test) {
    bool result = true;
    trap(game, [&] { result = std::forward<Test>(test)(); });
    return result;
}

}  // namespace kontio
