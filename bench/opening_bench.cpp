// How fast a saved game opens, and how much memory the opening takes at its
// peak, as "Avaa" opens it: a normal game, files as large as a game may be
// (16 MiB) of several contents, and a small file whose list count lies.
//
//   cmake --preset bench && cmake --build --preset bench --target kontio_opening_bench
//   ./build/bench/bench/kontio_opening_bench
//
// Every allocation passes this program's counting allocator, so the peak is
// what the opening itself holds at once (the file's bytes included), apart
// from the running game it reads over.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "state/codec.h"
#include "state/new_game.h"
#include "state/saved_game.h"
#include "tests/support/fake_host.h"

namespace {

std::size_t live = 0;
std::size_t peak = 0;

void* allocate(std::size_t n) {
    void* p = std::malloc(n == 0 ? 1 : n);
    if (!p) throw std::bad_alloc();
    live += malloc_usable_size(p);
    peak = std::max(peak, live);
    return p;
}

void release(void* p) {
    if (!p) return;
    live -= malloc_usable_size(p);
    std::free(p);
}

}  // namespace

void* operator new(std::size_t n) {
    return allocate(n);
}
void* operator new[](std::size_t n) {
    return allocate(n);
}
void operator delete(void* p) noexcept {
    release(p);
}
void operator delete[](void* p) noexcept {
    release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    release(p);
}

namespace kontio {
namespace {

namespace fs = std::filesystem;

const fs::path& folder() {
    static const fs::path dir = [] {
        const fs::path d = fs::temp_directory_path() / "kontio-opening-bench";
        fs::remove_all(d);
        fs::create_directories(d / "Data");
        return d;
    }();
    return dir;
}

// A new farm ten years on: every list holds 120 months.
std::vector<std::string> normalGame() {
    testing::FakeHost host;
    GameRandom random(1);
    Game game(random, host, Installation(folder()));
    setNewGameWages(game.state);
    game.state.playerName = "Piippolan Vaari";
    game.state.gameMode = "Vapaa";
    game.state.cash = 123456.75f;
    for (auto& list : game.held.history)
        for (int m = 0; m < 120; ++m) list.push_back(std::to_string(1000 + 37 * m));
    return savedGameLines(game);
}

std::string storedLines(const std::vector<std::string>& lines, const char* end) {
    std::string bytes;
    for (const std::string& line : lines) bytes += scramble(line) + end;
    return bytes;
}

constexpr std::size_t k16MiB = kSavedGameMaxBytes;

std::string fileOf(const std::string& kind) {
    if (kind == "normal") return storedLines(normalGame(), "\r\n");
    if (kind == "empty lines") {
        std::string bytes;
        while (bytes.size() + 2 <= k16MiB) bytes += "\r\n";
        return bytes;
    }
    if (kind == "empty items") {
        // The head, a count of thousands of millions, and a byte a line.
        std::vector<std::string> lines = normalGame();
        lines.resize(kHeadLineCount);
        lines.push_back("2000000000");
        std::string bytes = storedLines(lines, "\n");
        bytes.resize(k16MiB, '\n');
        return bytes;
    }
    if (kind == "random bytes") {
        std::mt19937 random(18);
        std::string bytes(k16MiB, '\0');
        for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
        return bytes;
    }
    if (kind == "long career") {
        // Lists of numbers as the game writes them, as long as the file allows.
        std::vector<std::string> lines = normalGame();
        const std::vector<std::string> tail(lines.end() - kTailLineCount, lines.end());
        lines.resize(kHeadLineCount);
        const std::size_t perList = k16MiB / 6 / 9;
        for (int list = 0; list < 6; ++list) {
            lines.push_back(std::to_string(perList));
            for (std::size_t i = 0; i < perList; ++i)
                lines.push_back(std::to_string(100000 + i % 900000));
        }
        lines.insert(lines.end(), tail.begin(), tail.end());
        std::string bytes = storedLines(lines, "\r\n");
        bytes.resize(std::min(bytes.size(), k16MiB));
        return bytes;
    }
    // "lying count": a small game whose first list claims a million items.
    std::vector<std::string> lines = normalGame();
    lines.resize(kHeadLineCount);
    lines.push_back("1000000");
    lines.push_back("12345");
    return storedLines(lines, "\r\n");
}

void openingOf(benchmark::State& state, const std::string& kind) {
    const std::string bytes = fileOf(kind);
    std::ofstream(folder() / "Data" / "auki.sav", std::ios::binary | std::ios::trunc) << bytes;
    std::size_t worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<testing::FakeHost> host(std::in_place);
        GameRandom random(1);
        std::optional<Game> game(std::in_place, random, *host, Installation(folder()));
        state.ResumeTiming();
        const std::size_t before = live;
        peak = live;
        {
            const StoredGame stored = readStoredGame(game->install, "auki.sav");
            openGame(*game, stored.bytes, OpenedLists::Emptied);
        }
        worst = std::max(worst, peak - before);
        benchmark::DoNotOptimize(game->held.history);
        state.PauseTiming();
        game.reset();
        host.reset();
        state.ResumeTiming();
    }
    state.counters["file_MiB"] = static_cast<double>(bytes.size()) / (1 << 20);
    state.counters["peak_MiB"] = static_cast<double>(worst) / (1 << 20);
    state.counters["peak_per_file"] =
        static_cast<double>(worst) / static_cast<double>(bytes.size());
}

BENCHMARK_CAPTURE(openingOf, normal_game, std::string("normal"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openingOf, lying_count_1000000, std::string("lying count"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openingOf, empty_lines_16MiB, std::string("empty lines"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openingOf, empty_items_16MiB, std::string("empty items"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openingOf, random_bytes_16MiB, std::string("random bytes"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openingOf, long_career_16MiB, std::string("long career"))
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kontio

BENCHMARK_MAIN();
