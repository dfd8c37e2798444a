// How fast the day goes: advanceDay() on a new farm and on a large one, and a
// whole ten-year career played without a window.
//
//   cmake --preset bench && cmake --build --preset bench --target kontio_bench
//   ./build/bench/bench/kontio_bench
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/large_farm.h"
#include "headless/session.h"
#include "sim/day_advance.h"
#include "sim/month_end.h"
#include "state/new_game.h"

namespace kontio {
namespace {

// A player who sees nothing and says Yes to everything.
class NullHost final : public Host {
  public:
    bool reportOpened = false;

    void message(std::string_view) override {}
    using Host::askYesNo;
    bool askYesNo(std::string_view, std::string_view, Icon, Preselected) override { return true; }
    std::string askText(std::string_view, std::string_view, std::string_view def) override {
        return std::string(def);
    }
    void postNotice(std::string_view) override {}
    void setNoticesVisible(bool) override {}
    void clearNotices() override {}
    void selectLastNotice() override {}
    void showEvent(std::string_view, std::string_view) override {}
    void setEventText(std::string_view) override {}
    void hideEvent() override {}
    void showReport(std::string_view, const std::vector<std::string>&) override {
        reportOpened = true;
    }
    bool reportShown() const override { return reportOpened; }
    void hideReport() override { reportOpened = false; }
    PictureResult loadPicture(std::string_view, std::string_view) override {
        return PictureResult::Loaded;
    }
    void setMainWindowEnabled(bool) override {}
    void refreshStatus() override {}
    void showAnimalCounts() override {}
    void refreshCashSign() override {}
    void retire() override {}
    void startEndingProgram() override {}
    // Never reached: every question is answered Yes.
    void endProgram() override {}
};

class QuietLoader final : public LoaderView {
  public:
    void progressStep() override {}
    void setLoaderText(std::string_view) override {}
    void stopDrawTimer() override {}
    void finish() override {}
    void nameSavedGame(std::string_view) override {}
};

constexpr std::uint64_t kSeed = 1980;

// One press, and the report closed after a month end, as the player does.
void press(Game& game, NullHost& host) {
    advanceDay(game);
    if (host.reportOpened) {
        host.reportOpened = false;
        closeMonthlyReport(game);
    }
}

void startNewGame(Game& game) {
    QuietLoader view;
    runNewGameLoader(game, view, "Testi", modes::Vapaa);
}

// The large farm of every benchmark: see enlargeFarm().
void makeLargeFarm(Game& game) {
    startNewGame(game);
    enlargeFarm(game.state);
}

// Presses day after day from one farm; every 30 presses (one month end each)
// the farm is put back as it was, outside the timing, so it stays the farm
// the benchmark names.
void pressFrom(benchmark::State& st, void (*setUp)(Game&)) {
    NullHost host;
    GameRandom random(kSeed);
    Game game(random, host);
    setUp(game);
    const GameState startState = game.state;
    const HeldValues startHeld = game.held;
    int days = 0;
    std::int64_t faults = 0;
    for (auto _ : st) {
        press(game, host);
        if (++days == 30) {
            st.PauseTiming();
            faults += game.state.faultCount - startState.faultCount;
            game.state = startState;
            game.held = startHeld;
            days = 0;
            st.ResumeTiming();
        }
    }
    st.counters["days/s"] =
        benchmark::Counter(double(st.iterations()), benchmark::Counter::kIsRate);
    // Faults the trap caught, per press: a farm that overflows its fields
    // would measure the fault handler rather than the day.
    st.counters["faults/day"] =
        benchmark::Counter(double(faults), benchmark::Counter::kAvgIterations);
}

void BM_AdvanceDayNewFarm(benchmark::State& st) {
    pressFrom(st, startNewGame);
}
BENCHMARK(BM_AdvanceDayNewFarm)->Unit(benchmark::kMicrosecond);

void BM_AdvanceDayLargeFarm(benchmark::State& st) {
    pressFrom(st, makeLargeFarm);
}
BENCHMARK(BM_AdvanceDayLargeFarm)->Unit(benchmark::kMicrosecond);

constexpr int kCareerDays = 3600;

// Ten years from a new game with a fixed seed, on the null host.
void BM_TenYearCareer(benchmark::State& st) {
    for (auto _ : st) {
        NullHost host;
        GameRandom random(kSeed);
        Game game(random, host);
        startNewGame(game);
        for (int d = 0; d < kCareerDays; ++d) press(game, host);
        benchmark::DoNotOptimize(game.state.cash.get());
    }
    st.counters["days/s"] =
        benchmark::Counter(double(st.iterations()) * kCareerDays, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TenYearCareer)->Unit(benchmark::kMillisecond);

// The same career through the headless player, with what it records and prints.
void BM_TenYearCareerThroughThePlayer(benchmark::State& st) {
    std::size_t bytes = 0;
    for (auto _ : st) {
        headless::Session session(headless::Options{kSeed, KONTIO_BENCH_ROOT});
        session.handleLine(R"({"do":"answers","with":[]})");
        const auto started = session.handleLine(R"({"do":"new","name":"Testi","mode":"Vapaa"})");
        const auto career =
            session.handleLine(R"({"do":"day","times":)" + std::to_string(kCareerDays) + "}");
        bytes = started->size() + career->size();
        benchmark::DoNotOptimize(bytes);
    }
    st.counters["days/s"] =
        benchmark::Counter(double(st.iterations()) * kCareerDays, benchmark::Counter::kIsRate);
    st.counters["output bytes"] = double(bytes);
}
BENCHMARK(BM_TenYearCareerThroughThePlayer)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kontio

BENCHMARK_MAIN();
