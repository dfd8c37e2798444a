// What the game answers on its command line without opening a window.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/installation.h"

namespace kontio {

struct CommandLineAnswer {
    // Printed to standard output, or to standard error for a refusal.
    std::string text;
    int exitCode = 0;
    bool refused() const { return exitCode != 0; }
};

// The answer to --help or --version among the arguments (the program's name
// first), or the refusal of an argument that the game and the toolkit do not
// take or a language the game does not have (exit code 2, with the usage);
// none when the game is to start. The toolkit's own options are left to Qt.
// The help names the folders of `install`, so a player knows what to back up;
// it speaks the game's current language.
std::optional<CommandLineAnswer> answerCommandLine(const std::vector<std::string_view>& args,
                                                   std::string_view version,
                                                   const Installation& install);

}  // namespace kontio
