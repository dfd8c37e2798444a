// kontio-sim: plays the game without a window, one JSON command per line.
//
//   kontio-sim [--seed N] [--root DIR] [--language fi|en] < commands.jsonl
#include <charconv>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>

#include "headless/session.h"
#include "state/translation.h"

namespace {

// Prints the problem and the usage text to standard error and returns 2, which main passes on as
// the exit status for a bad command line; for --help main prints the same text but exits with 0.
int usage(std::string_view problem) {
    std::cerr
        << "kontio-sim: " << problem << "\n"
        << "usage: kontio-sim [--seed N] [--root DIR] [--language fi|en]\n"
        << "Reads one JSON command per line from standard input and writes one JSON\n"
        << "line per command. The game starts on its start screen \"Alku\":\n"
        << "{\"do\":\"type\",\"screen\":\"Alku\",\"control\":\"Nimesi\",\"text\":\"...\"},\n"
        << "{\"do\":\"click\",\"screen\":\"Alku\",\"control\":\"Command1\"}, {\"do\":\"wait\"};\n"
        << "or {\"do\":\"new\",\"name\":\"...\",\"mode\":\"Vapaa\"}, {\"do\":\"continue\"}.\n"
        << "Then {\"do\":\"day\",\"times\":N}, {\"do\":\"answers\",\"with\":[\"yes\",\"no\"]},\n"
        << "{\"do\":\"look\"}, {\"do\":\"state\"}, {\"do\":\"help\"}; the keys Enter in a box,\n"
        << "{\"do\":\"enter\",\"screen\":\"...\",\"control\":\"...\"}, and Escape,\n"
        << "{\"do\":\"escape\",\"screen\":\"...\"}.\n"
        << "The texts shown are Finnish, or in the language of --language.\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    kontio::headless::Options options;
    // Options are read left to right, so a later --seed or --root replaces an earlier one;
    // --language takes effect at once through setLanguage.
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view value;
        const auto eq = arg.find('=');
        // "--seed=7" splits at the first "=" into arg "--seed" and value "7"; any "--name=…" is
        // split here, so an unknown name written with "=" is refused later as "unknown option".
        if (arg.starts_with("--") && eq != std::string_view::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        } else if ((arg == "--seed" || arg == "--root" || arg == "--language") && i + 1 < argc) {
            value = argv[++i];
        } else if (arg == "--help" || arg == "-h") {
            usage("help");
            return 0;
        } else {
            return usage("unknown or incomplete option " + std::string(arg));
        }
        if (arg == "--seed") {
            std::uint64_t seed = 0;
            // from_chars into an unsigned 64-bit value refuses a sign, an empty text and values
            // past its range; "12x" stops at "x", so the end check refuses it too.
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
            if (ec != std::errc{} || end != value.data() + value.size() || value.empty())
                return usage("--seed takes a whole number from 0 to 18446744073709551615");
            options.seed = seed;
        } else if (arg == "--root") {
            if (value.empty()) return usage("--root takes a folder");
            options.root = std::string(value);
        } else if (arg == "--language") {
            if (!kontio::setLanguage(value))
                return usage("--language takes one of the game's languages (fi, en)");
        } else {
            return usage("unknown option " + std::string(arg));
        }
    }

    // Built only after every option is read, so the session sees the final seed and root.
    kontio::headless::Session session(options);
    // One game at a time on a data folder: two would save over each other's games.
    switch (session.folderLock()) {
        case kontio::GameLock::Result::Held:
            break;
        case kontio::GameLock::Result::HeldElsewhere:
            std::cerr << "kontio-sim: another game is playing the data folder of "
                      << options.root.string() << "\n";
            return 1;
        case kontio::GameLock::Result::Unavailable:
            std::cerr << "kontio-sim: the data folder of " << options.root.string()
                      << " takes no lock; playing on without it\n";
            break;
    }
    std::string line;
    // Each input line gives at most one output line, flushed at once so that a program feeding
    // commands through a pipe can read each answer before it writes the next command.
    while (std::getline(std::cin, line)) {
        if (const auto out = session.handleLine(line)) std::cout << *out << '\n' << std::flush;
        // Lines after the one that ended the session are left unread; both this and the end of
        // input exit with 0.
        if (session.ended()) break;
    }
    return 0;
}
