// Which language the game speaks: the command line's --language, else the
// player's own choice from the start screen, else the desktop's language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kontio {

// The language that --language names among the arguments (the program's
// name first); empty when none is given.
std::string languageArgument(const std::vector<std::string_view>& args);

// The language the player chose on the start screen, kept in the player's
// settings; empty when none was chosen.
std::string rememberedLanguage();
void rememberLanguage(std::string_view language);

// Picks the game's language in that order and speaks it from now on.
void chooseLanguage(const std::vector<std::string_view>& args);

}  // namespace kontio
