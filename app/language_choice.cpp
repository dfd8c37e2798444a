// Which language the game speaks.
#include "app/language_choice.h"

#include "app/player_settings.h"
#include "state/translation.h"

namespace kontio {

std::string languageArgument(const std::vector<std::string_view>& args) {
    // Index 0 is the program's name, so the scan starts at 1; a "--" ends the options, so a
    // --language after it is never read.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (a == "--") break;
        if (a == "--language" && i + 1 < args.size()) return std::string(args[i + 1]);
        // "--language=" is 11 characters, so "--language=fi" gives "fi"; a bare --language as the
        // last argument matches neither form and yields empty.
        if (a.starts_with("--language=")) return std::string(a.substr(11));
    }
    return {};
}

std::string rememberedLanguage() {
    return readSetting(settingsFile(processEnvironment()), "language");
}

void rememberLanguage(std::string_view language) {
    // A settings file that cannot be written leaves the choice for this run.
    writeSetting(settingsFile(processEnvironment()), "language", language);
}

void chooseLanguage(const std::vector<std::string_view>& args) {
    const std::string given = languageArgument(args);
    // A language setLanguage refuses falls through to the remembered choice, then to the
    // desktop's.
    if (!given.empty() && setLanguage(given)) return;
    const std::string remembered = rememberedLanguage();
    if (!remembered.empty() && setLanguage(remembered)) return;
    setLanguage(desktopLanguage());
}

}  // namespace kontio
