// How fast the game comes up and answers, measured on fresh processes:
//  (a) process start to the start screen painted, with its pictures;
//  (b) "Aloita uusi tilanne" clicked to the main window painted, the new-game
//      loader run to its end;
//  (c) process start to a bare Qt window painted with one of the game's
//      pictures over the whole screen, on the same display, and (a)/(c);
//  (d) "Seuraava päivä" pressed on a large farm to the main window painted
//      again.
// Each run spawns the game's probe and the bare window's probe; the clock
// starts just before posix_spawn and the probes tell on their standard output
// when their paint was over, on the same monotonic clock. The figures are the
// medians of the runs.
//
//   cmake --preset bench && cmake --build --preset bench
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench/kontio_startbench
//   QT_QPA_PLATFORM=offscreen build/bench/bench/kontio_startbench
// Options: --runs N (7 runs), --presses N (30 presses of "Seuraava päivä" a
// run), --thinking-ms N (the player reads the start screen 1000 ms before
// typing a name and starting; the game decodes the loader's pictures ahead
// meanwhile, so 0 gives the impatient player's figure).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

long long nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double ms(long long ns) {
    return static_cast<double>(ns) / 1e6;
}

// What one probe said: each key's numbers, line by line.
struct ProbeRun {
    bool ok = false;
    std::string why;
    long long spawned = 0;
    std::string platform;
    std::string screen;
    std::multimap<std::string, std::vector<long long>> lines;
    // Each plain day's press: its time and what it showed ("day 30 report").
    std::vector<std::pair<long long, std::string>> presses;

    std::optional<std::vector<long long>> first(const std::string& key) const {
        const auto it = lines.find(key);
        if (it == lines.end()) return std::nullopt;
        return it->second;
    }
    std::vector<long long> all(const std::string& key) const {
        std::vector<long long> values;
        const auto [from, to] = lines.equal_range(key);
        for (auto it = from; it != to; ++it)
            if (!it->second.empty()) values.push_back(it->second.front());
        return values;
    }
};

constexpr int kProbeTimeoutMs = 120000;

// Starts a probe with its standard output on a pipe, and reads it to the end.
// Its standard error goes to `errors`.
ProbeRun runProbe(const std::vector<std::string>& args, const fs::path& errors) {
    ProbeRun run;
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        run.why = "no pipe";
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    run.spawned = nowNs();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        run.why = std::string("could not start ") + args[0] + ": " + std::strerror(spawned);
        return run;
    }

    std::string text;
    const long long deadline = run.spawned + kProbeTimeoutMs * 1000000LL;
    bool timedOut = false;
    for (;;) {
        const long long left = (deadline - nowNs()) / 1000000;
        if (left <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        char buffer[4096];
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got <= 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    close(out[0]);
    if (timedOut) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);

    std::istringstream lines(text);
    std::string line;
    bool done = false;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "screen") {
            words >> run.platform >> run.screen;
            continue;
        }
        if (key == "failed") {
            run.why = line;
            continue;
        }
        if (key == "done" || key == "painted") done = true;
        std::vector<long long> values;
        long long v = 0;
        while (words >> v) values.push_back(v);
        if (key == "day" && !values.empty()) {
            words.clear();
            std::string what;
            std::getline(words >> std::ws, what);
            run.presses.emplace_back(values.front(), what);
        }
        run.lines.emplace(key, values);
    }
    if (timedOut)
        run.why = "timed out";
    else if (run.why.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
        run.why = "ended with status " + std::to_string(status);
    else if (run.why.empty() && !done)
        run.why = "ended before it was done";
    run.ok = run.why.empty();
    if (!run.ok) {
        std::ifstream err(errors);
        const std::string said((std::istreambuf_iterator<char>(err)), {});
        if (!said.empty()) run.why += "\n" + said;
    }
    return run;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

struct Options {
    int runs = 7;
    int presses = 30;
    int thinkingMs = 1000;
};

std::optional<Options> parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if ((a == "--runs" || a == "--presses" || a == "--thinking-ms") && i + 1 < argc) {
            const int n = std::atoi(argv[++i]);
            if (n < (a == "--thinking-ms" ? 0 : 1)) return std::nullopt;
            (a == "--runs" ? o.runs : a == "--presses" ? o.presses : o.thinkingMs) = n;
        } else {
            return std::nullopt;
        }
    }
    return o;
}

// The display: the one of the environment, or an offscreen screen of
// 1920x1080 when offscreen is asked for or there is no display at all.
std::string chooseDisplay(const fs::path& work) {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    const std::string asked = platform ? platform : "";
    if ((asked.empty() && !display) ||
        (asked.rfind("offscreen", 0) == 0 && asked.find("configfile") == std::string::npos)) {
        const fs::path config = work / "screen.json";
        std::ofstream(config) << R"({"screens":[{"name":"Kuvaruutu","x":0,"y":0,)"
                              << R"("width":1920,"height":1080,"logicalDpi":96,)"
                              << R"("logicalBaseDpi":96,"dpr":1}]})";
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.string()).c_str(), 1);
        return "offscreen";
    }
    if (!asked.empty()) return asked;
    const char* x = std::getenv("DISPLAY");
    return std::string("display ") + (x ? x : std::getenv("WAYLAND_DISPLAY"));
}

// A data folder of its own for one run of the game, with the installation's
// top-ten tables, as a fresh installation has it.
fs::path freshDataFolder(const fs::path& work, int run) {
    const fs::path data = work / ("data" + std::to_string(run));
    fs::remove_all(data);
    fs::create_directories(data);
    for (const auto& e : fs::directory_iterator(fs::path(KONTIO_BENCH_INSTALL_DIR) / "Data"))
        if (e.is_regular_file() && e.path().extension() == ".dat")
            fs::copy_file(e.path(), data / e.path().filename());
    return data;
}

struct Figures {
    std::vector<double> start, bare, newGame, days;
    std::vector<std::pair<double, std::string>> presses;
    int asked = 0;
};

bool runOnce(const fs::path& work, int run, const Options& o, bool bareFirst, Figures* into) {
    const fs::path picture = fs::path(KONTIO_BENCH_INSTALL_DIR) / "Kuvat" / "OhraPelto2.jpg";
    ProbeRun game, bare;
    for (int k = 0; k < 2; ++k) {
        if ((k == 0) == bareFirst) {
            bare = runProbe({KONTIO_BARE_PROBE, picture.string()}, work / "bare.err");
        } else {
            const fs::path data = freshDataFolder(work, run);
            game = runProbe({KONTIO_START_PROBE, KONTIO_BENCH_INSTALL_DIR, data.string(),
                             std::to_string(o.presses), std::to_string(o.thinkingMs)},
                            work / "game.err");
            fs::remove_all(data);
        }
    }
    for (const ProbeRun* p : {&game, &bare}) {
        if (!p->ok) {
            std::fprintf(stderr, "kontio_startbench: the %s probe failed: %s\n",
                         p == &game ? "game's" : "bare window's", p->why.c_str());
            return false;
        }
    }
    const auto startPainted = game.first("start-painted");
    const auto newGame = game.first("new-game");
    const auto painted = bare.first("painted");
    const std::vector<long long> days = game.all("day");
    if (!startPainted || startPainted->size() < 2 || !newGame || newGame->empty() || !painted ||
        painted->size() < 2 || days.empty()) {
        std::fprintf(stderr, "kontio_startbench: a probe left a figure out\n");
        return false;
    }
    if ((*startPainted)[1] != 1 || (*painted)[1] != 1) {
        std::fprintf(stderr, "kontio_startbench: a window was painted without its pictures\n");
        return false;
    }
    if (!into) return true;

    const double a = ms((*startPainted)[0] - game.spawned);
    const double c = ms((*painted)[0] - bare.spawned);
    const double b = ms(newGame->front());
    std::vector<double> d;
    for (long long ns : days) d.push_back(ms(ns));
    const auto toMain = [](const ProbeRun& p) {
        const auto m = p.first("main");
        return m && !m->empty() ? ms(m->front() - p.spawned) : 0.0;
    };
    if (run == 1)
        std::printf("Platform %s, screen %s\n\n%-4s %14s %14s %8s %12s %14s\n",
                    game.platform.c_str(), game.screen.c_str(), "run", "(a) start", "(c) bare",
                    "(a)/(c)", "(b) new game", "(d) day press");
    std::printf("%-4d %8.1f ms %8.1f ms %8.2f %9.1f ms %8.2f ms   (to main(): %.1f ms, %.1f ms)\n",
                run, a, c, a / c, b, median(d), toMain(game), toMain(bare));
    into->start.push_back(a);
    into->bare.push_back(c);
    into->newGame.push_back(b);
    into->days.insert(into->days.end(), d.begin(), d.end());
    for (const auto& [ns, what] : game.presses) into->presses.emplace_back(ms(ns), what);
    into->asked += static_cast<int>(game.all("day-asked").size());
    return true;
}

const char* aim(bool met) {
    return met ? "aim met" : "AIM MISSED";
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = parse(argc, argv);
    if (!options) {
        std::fputs("usage: kontio_startbench [--runs N] [--presses N] [--thinking-ms N]\n", stderr);
        return 2;
    }
    char pattern[] = "/tmp/kontio-startbench-XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("kontio_startbench");
        return 1;
    }
    const fs::path work = pattern;
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        fs::create_directory(work / "runtime");
        chmod((work / "runtime").c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", (work / "runtime").c_str(), 1);
    }
    const std::string display = chooseDisplay(work);
    std::printf(
        "Kontio start-up: %d runs on %s, %s build; the player reads the start screen for %d ms,"
        " then presses \"Seuraava päivä\" %d times\n",
        options->runs, display.c_str(), KONTIO_BENCH_BUILD_TYPE, options->thinkingMs,
        options->presses);

    // The first run of each only brings the files into the caches.
    bool ok = runOnce(work, 0, *options, false, nullptr);
    Figures f;
    for (int run = 1; ok && run <= options->runs; ++run)
        ok = runOnce(work, run, *options, run % 2 == 0, &f);
    fs::remove_all(work);
    if (!ok) return 1;

    const double a = median(f.start), c = median(f.bare), b = median(f.newGame), d = median(f.days);
    std::printf("\nMedians of %d runs:\n", options->runs);
    std::printf("  (a) process start to the start screen painted     %8.1f ms\n", a);
    std::printf("  (c) process start to the bare window painted      %8.1f ms\n", c);
    std::printf("      start screen / bare window                    %8.2f    (%s: 1.2 at most)\n",
                a / c, aim(a / c <= 1.2));
    std::printf("  (b) \"Aloita uusi tilanne\" to the main window      %8.1f ms  (%s: 500 ms)\n", b,
                aim(b <= 500));
    std::printf("  (d) \"Seuraava päivä\" to the main window again     %8.2f ms  (%s: 16.7 ms)\n",
                d, aim(d <= 16.7));
    const double p95 = percentile(f.days, 0.95), slowest = percentile(f.days, 1.0);
    std::printf(
        "      of %zu presses: 90%% within %.2f ms, 95%% within %.2f ms (%s: 16.7 ms),"
        " slowest %.2f ms (%s: 16.7 ms)",
        f.days.size(), percentile(f.days, 0.9), p95, aim(p95 <= 16.7), slowest,
        aim(slowest <= 16.7));
    if (f.asked) std::printf("; %d more with a question box, not counted", f.asked);
    std::printf("\n");
    // The slowest presses and what they showed: a month's end opens its
    // report, an event its window.
    std::sort(f.presses.begin(), f.presses.end(), std::greater<>());
    std::printf("      the slowest:");
    for (std::size_t i = 0; i < std::min<std::size_t>(5, f.presses.size()); ++i)
        std::printf("%s %.2f ms (%s)", i ? "," : "", f.presses[i].first,
                    f.presses[i].second.c_str());
    std::printf("\n");
    return 0;
}
