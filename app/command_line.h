// What the game answers on its command line without opening a window.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/installation.h"

namespace kontio {

struct CommandLineAnswer {
    std::string text;  // printed to standard output
    int exitCode = 0;
};

// The answer to --help or --version among the arguments (the program's name
// first); none when the game is to start. Other arguments are left to Qt.
// The help names the folders of `install`, so a player knows what to back up;
// it speaks the game's current language.
std::optional<CommandLineAnswer> answerCommandLine(const std::vector<std::string_view>& args,
                                                   std::string_view version,
                                                   const Installation& install);

}  // namespace kontio
