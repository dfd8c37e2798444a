// What the game answers on its command line without opening a window.
#include "app/command_line.h"

#include <algorithm>

#include "state/translation.h"

namespace kontio {

namespace {

// The usage line names the program by the last part of its first argument after the final slash,
// so "/usr/games/kontio" gives "kontio"; with no arguments at all it falls back to "kontio".
std::string programName(const std::vector<std::string_view>& args) {
    if (args.empty()) return "kontio";
    const std::string_view path = args.front();
    const auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The options the toolkit takes from every program of its own, with one dash
// or two; the first group takes a value, as the next argument or after "=".
constexpr std::string_view kToolkitOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "name",          "title",   "qmljsdebugger"};
constexpr std::string_view kToolkitFlags[] = {"reverse", "widgetcount", "nograb",
                                              "dograb",  "sync",        "testability"};

// How many arguments a toolkit option takes up, itself included; 0 when the
// argument is none of the toolkit's.
std::size_t toolkitOption(std::string_view a, bool valueFollows) {
    // Only an argument starting with a dash can be the toolkit's; one dash or two are stripped
    // alike, so "-style" and "--style" match the same name.
    if (!a.starts_with('-')) return 0;
    a.remove_prefix(a.starts_with("--") ? 2 : 1);
    const auto equals = a.find('=');
    const std::string_view name = a.substr(0, equals);
    // A value option with "=" takes up one argument; without it, two when another argument
    // follows, so "-platform xcb" takes both, while a trailing "-platform" takes only itself.
    for (std::string_view o : kToolkitOptionsWithValue)
        if (name == o) return equals != std::string_view::npos || !valueFollows ? 1 : 2;
    // A flag written with a value, such as "--sync=1", is not the toolkit's and is refused below
    // as unknown.
    if (equals != std::string_view::npos) return 0;
    for (std::string_view o : kToolkitFlags)
        if (name == o) return 1;
    return 0;
}

std::string usageLine(const std::vector<std::string_view>& args) {
    return fill(translate(N_("Käyttö: %1 [--help] [--version] [--language fi|en]")),
                {programName(args)});
}

// The problem comes first, then the usage, each on its own line; exit code 2 marks the answer as a
// refusal.
CommandLineAnswer refusal(std::string problem, const std::vector<std::string_view>& args) {
    return CommandLineAnswer{std::move(problem) + "\n" + usageLine(args) + "\n", 2};
}

}  // namespace

std::optional<CommandLineAnswer> answerCommandLine(const std::vector<std::string_view>& args,
                                                   std::string_view version,
                                                   const Installation& install) {
    // Every argument is looked at before any is answered: a mistyped option
    // is refused, not passed over, whatever else is asked.
    enum class Asked { Nothing, Help, Version } asked = Asked::Nothing;
    // Scanning starts at 1 to pass over the program's name; a "--" ends it, so nothing after it is
    // checked or refused.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (a == "--") break;
        if (a == "--version" || a == "-v") {
            // Only the first of --help and --version is answered, so "--help --version" gives the
            // help; later arguments are still checked.
            if (asked == Asked::Nothing) asked = Asked::Version;
            continue;
        }
        if (a == "--help" || a == "-h") {
            if (asked == Asked::Nothing) asked = Asked::Help;
            continue;
        }
        if (a == "--language" || a.starts_with("--language=")) {
            // A bare "--language" as the last argument has no value: `given` is false, `code`
            // stays empty and the refusal lists the game's languages.
            const bool given = a != "--language" || i + 1 < args.size();
            // The 11 characters of "--language=" are dropped, so "--language=en" gives "en"; the
            // separate form also moves `i` past the value it reads.
            const std::string_view code =
                a == "--language" ? (given ? args[++i] : "") : a.substr(11);
            const std::vector<std::string> languages = availableLanguages();
            if (!given || std::find(languages.begin(), languages.end(), code) == languages.end()) {
                std::string list;
                // The languages are joined with ", ", so two of them read as "fi, en".
                for (const std::string& l : languages) list += (list.empty() ? "" : ", ") + l;
                return refusal(fill(translate(N_("kontio: --language \"%1\": valitse jokin pelin "
                                                 "kielistä: %2")),
                                    {code, list}),
                               args);
            }
            // A known language is only checked here; nothing in this function applies it.
            continue;
        }
        if (const std::size_t taken = toolkitOption(a, i + 1 < args.size())) {
            // `taken` counts the option itself, so one less is added and the loop's own step moves
            // past the rest; with "-platform xcb", `taken` is 2 and "xcb" is skipped.
            i += taken - 1;
            continue;
        }
        // Whatever is left is refused: with a leading dash as an unknown option, otherwise as an
        // extra argument.
        return refusal(a.starts_with('-')
                           ? fill(translate(N_("kontio: tuntematon valitsin \"%1\"")), {a})
                           : fill(translate(N_("kontio: ylimääräinen argumentti \"%1\"")), {a}),
                       args);
    }
    if (asked == Asked::Version) return CommandLineAnswer{"Kontio " + std::string(version) + "\n"};
    if (asked == Asked::Help) {
        std::string text = usageLine(args);
        text += "\n\n";
        text +=
            translate(N_("Kontio on maatilapeli suomeksi ja englanniksi: hoida maatilaa 1.6.1980\n"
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
    // Nothing was asked and nothing refused, so the game starts.
    return std::nullopt;
}

}  // namespace kontio
