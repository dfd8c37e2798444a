// What the game answers on its command line without opening a window.
#include "app/command_line.h"

#include <algorithm>

#include "state/translation.h"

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
            const std::vector<std::string> languages = availableLanguages();
            if (std::find(languages.begin(), languages.end(), code) == languages.end()) {
                std::string list;
                for (const std::string& l : languages) list += (list.empty() ? "" : ", ") + l;
                return CommandLineAnswer{
                    fill(translate(N_("kontio: --language ottaa jonkin pelin kielistä: %1")),
                         {list}) +
                        "\n",
                    2};
            }
            continue;
        }
        if (a == "--help" || a == "-h") {
            std::string text =
                fill(translate(N_("Käyttö: %1 [--help] [--version] [--language fi|en]")),
                     {programName(args)});
            text += "\n\n";
            text += translate(
                N_("Kontio on maatilapeli suomeksi ja englanniksi: hoida maatilaa 1.6.1980\n"
                   "alkaen päivä kerrallaan, kunnes jäät eläkkeelle."));
            text += "\n\n";
            text += translate(
                N_("  -h, --help        näytä tämä ohje ja lopeta\n"
                   "  -v, --version     näytä versio ja lopeta\n"
                   "  --language KIELI  pelaa suomeksi (fi) tai englanniksi (en); ilman sitä\n"
                   "                    peli puhuu aloitusruudulla valittua kieltä, muuten\n"
                   "                    työpöydän kieltä (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)\n"
                   "                    ja muuten suomea"));
            text += "\n\n";
            text += fill(translate(N_("Kuvat:                               %1")),
                         {utf8Of(install.resolve("Kuvat"))});
            text += "\n";
            text += fill(translate(N_("Tallennetut pelit ja Top 10 -listat: %1")),
                         {utf8Of(install.dataDir())});
            text += "\n";
            return CommandLineAnswer{text};
        }
    }
    return std::nullopt;
}

}  // namespace kontio
