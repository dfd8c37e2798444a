// Kontio: starts the game on its start screen.
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/command_line.h"
#include "app/game_main.h"
#include "app/install_layout.h"
#include "app/language_choice.h"
#include "state/installation.h"

namespace {

// The folder of the running program.
std::filesystem::path programDir(const char* argv0) {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return self.parent_path();
    return std::filesystem::absolute(kontio::pathFromUtf8(argv0 ? argv0 : ""), ec).parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    // Run from its own folder (the build's, or a copy of it) the game keeps
    // everything there; installed, it finds the shared data and the ending
    // program by their places relative to itself.
    const std::filesystem::path own = programDir(argc > 0 ? argv[0] : nullptr);
    const kontio::ProgramPlaces places{own, (own / KONTIO_SHARED_FROM_GAME).lexically_normal(),
                                       (own / KONTIO_ENDING_FROM_GAME).lexically_normal()};
    const kontio::Installation install =
        kontio::chooseInstallation(places, kontio::processEnvironment());

    const std::vector<std::string_view> args(argv, argv + argc);
    // The language first: the help speaks it too.
    kontio::chooseLanguage(args);
    if (const auto answer = kontio::answerCommandLine(args, KONTIO_VERSION, install)) {
        std::fputs(answer->text.c_str(), answer->refused() ? stderr : stdout);
        return answer->exitCode;
    }
    if (!kontio::prepareDataFolder(install))
        std::fprintf(stderr, "kontio: the data folder %s could not be made\n",
                     kontio::utf8Of(install.dataDir()).c_str());

    return kontio::runGame(argc, argv, install, {KONTIO_VERSION, KONTIO_APP_ID, KONTIO_ICON_NAME});
}
