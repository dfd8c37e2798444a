// What the game answers on its command line without opening a window.
#include "app/command_line.h"

namespace kontio {

namespace {

std::string programName(const std::vector<std::string_view>& args) {
    if (args.empty()) return "kontio";
    const std::string_view path = args.front();
    const auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

std::optional<CommandLineAnswer> answerCommandLine(const std::vector<std::string_view>& args,
                                                   std::string_view version,
                                                   const Installation& install) {
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (a == "--") break;
        if (a == "--version" || a == "-v")
            return CommandLineAnswer{"Kontio " + std::string(version) + "\n"};
        if (a == "--language" || a.starts_with("--language=")) {
            const std::string_view code =
                a == "--language" ? (i + 1 < args.size() ? args[++i] : "") : a.substr(11);
            if (code != "fi" && code != "en")
                return CommandLineAnswer{"kontio: --language takes fi (Finnish) or en (English)\n",
                                         2};
            continue;
        }
        if (a == "--help" || a == "-h") {
            std::string text =
                "Usage: " + programName(args) + " [--help] [--version] [--language fi|en]\n\n";
            text +=
                "Kontio is a farm-management game in Finnish and English: run a farm\n"
                "from 1 June 1980, day by day, until you retire.\n\n"
                "  -h, --help       show this help and exit\n"
                "  -v, --version    show the version and exit\n"
                "  --language LANG  play in Finnish (fi) or English (en); without it the\n"
                "                   game speaks the language chosen on its start screen,\n"
                "                   or else the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES,\n"
                "                   LANG), and Finnish for any other\n\n";
            text += "Pictures:                          " + utf8Of(install.resolve("Kuvat")) + "\n";
            text += "Saved games and top-ten tables:    " + utf8Of(install.dataDir()) + "\n";
            return CommandLineAnswer{text};
        }
    }
    return std::nullopt;
}

}  // namespace kontio
