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
        if (a == "--help" || a == "-h") {
            std::string text = "Usage: " + programName(args) + " [--help] [--version]\n\n";
            text +=
                "Kontio is a farm-management game with a Finnish user interface: run a farm\n"
                "from 1 June 1980, day by day, until you retire.\n\n"
                "  -h, --help     show this help and exit\n"
                "  -v, --version  show the version and exit\n\n";
            text += "Pictures:                          " + utf8Of(install.resolve("Kuvat")) + "\n";
            text += "Saved games and top-ten tables:    " + utf8Of(install.dataDir()) + "\n";
            return CommandLineAnswer{text};
        }
    }
    return std::nullopt;
}

}  // namespace kontio
