// The hired workers' day: the lumberjacks in the forest, the stable masters'
// riding lessons, the exhausted forest and the seven processing buildings.
#include "sim/production.h"

#include "state/translation.h"

#include <string>

#include "state/fault_handler.h"

namespace kontio {

namespace {

// Int(n * Rnd) for any size of n.
double drawInt(Game& game, double n) {
    return Int(n * game.rnd());
}

// Pay divisors of a kind: overtime bonus pay Int(wage / d), weekend pay Int(wage / w).
struct PayDivisors {
    int overtime = 50;
    int weekend = 15;
};

// The workers of one kind, as they stand at the start of their work.
class Crew {
  public:
    Crew(Game& game, WorkerType kind, PayDivisors pay = {})
        : game_(game), kind_(kind), pay_(pay), count_(game.state.workerCount[kind]) {}

    std::int64_t count() const { return count_; }
    int motivation() const { return game_.state.motivation[kind_]; }
    bool onOvertime() const { return game_.state.overtime[kind_] == kTrue; }
    // A weekday, or a weekend day with overtime on.
    bool worksToday() const { return game_.state.isWeekend != kTrue || onOvertime(); }

    // The overtime bonus b of one worker: 0, or while on overtime a fresh 0 or 1
    // that earns Int(wage / d) of overtime pay.
    int drawBonus() {
        int b = 0;
        if (!onOvertime()) return b;
        trap(game_, [&] { b = int(drawInt(game_, 2)); });
        trap(game_, [&] { game_.state.overtimePay += Int(wageOver(pay_.overtime)) * b; });
        return b;
    }

    // On a weekend day every worker who worked earns Int(wage / w).
    void payWeekend() {
        if (game_.state.isWeekend != kTrue) return;
        trap(game_, [&] { game_.state.overtimePay += Int(wageOver(pay_.weekend)); });
    }

  private:
    double wageOver(int divisor) const { return double(game_.state.wage[kind_]) / divisor; }

    Game& game_;
    WorkerType kind_;
    PayDivisors pay_;
    std::int64_t count_;
};

void cutForest(Game& game) {
    GameState& s = game.state;
    Crew crew(game, WorkerType::Metsuri);
    if (!(s.forestHectares > 0 && crew.count() >= 1 && crew.worksToday())) return;
    const std::int64_t n = crew.count();
    for (std::int64_t i = 0; i < n; ++i) {
        const int b = crew.drawBonus();
        trap(game, [&] {
            // A lumberjack who is badly paid brings in no wood, but never takes any away.
            const double wood = 1 + b + drawInt(game, 3) + crew.motivation();
            if (wood > 0) s.stock[Product::Puu] += wood;
        });
        trap(game, [&] { s.forestStandPercent -= n; });  // n for each of them: n² a day
        crew.payWeekend();
    }
}

// Lessons are given on weekdays only; the cheaper the lesson, the more hours sell.
void giveRidingLessons(Game& game) {
    GameState& s = game.state;
    Crew crew(game, WorkerType::Tallimestari);
    if (!(s.animals.horses > 0 && s.buildings.stable != 0 && crew.count() >= 1 &&
          s.isWeekend != kTrue))
        return;

    int base = 0;
    if (s.seasonName == "Kesä") base = 2;
    if (s.seasonName == "Kevät" || s.seasonName == "Syksy") base = 1;
    base += 4 - game.held.lessonPricePosition;

    std::int64_t h = s.animals.horses;
    std::int64_t hours = 0;
    const double sides = double(base) + crew.motivation() + 2;
    auto drawHours = [&] {
        double x = 0;
        trap(game, [&] {
            x = Int(game.rnd() * sides);
            if (x < 0) x = 0;
        });
        return std::int64_t(x);
    };
    for (std::int64_t i = 0; i < crew.count(); ++i) {
        const std::int64_t first = drawHours();
        if (h >= 1) hours += first;
        const std::int64_t second = drawHours();
        h -= 1;
        if (h >= 1) hours += second;
    }

    double amount = 0;
    trap(game, [&] { amount = Int(double(s.ridingLessonPrice) * double(hours)); });
    trap(game, [&] {
        game.held.lessons.push_back(fill(
            N_("%1.%2 - %3 tuntia. Summa:%4"),
            {intText(s.day), intText(s.month), intText(hours), intText(std::int64_t(amount))}));
    });
    trap(game, [&] { s.ridingIncome += amount; });
    trap(game, [&] { s.monthTurnover += amount; });
}

// A hectare whose stand is used up turns into wasteland.
void clearExhaustedForest(Game& game) {
    GameState& s = game.state;
    if (s.forestStandPercent >= 1) return;
    trap(game, [&] { s.forestStandPercent = 100; });
    trap(game, [&] { s.forestHectares -= 1; });
    trap(game, [&] { s.wastelandHectares += 1; });
    trap(game, [&] { game.host.setNoticesVisible(true); });
    trap(game, [&] { game.host.postNotice(N_("Kaadoit hehtaarin metsästäsi joutomaaksi.")); });
}

// One processing building: for each worker the bonus, the effort and the work.
// A worker whose effort comes out negative (paid well below the standard wage)
// processes nothing that day; the draws and the pay are as for anyone else.
template <class Effort, class Work>
void runBuilding(Game& game, std::uint8_t built, WorkerType kind, PayDivisors pay,
                 std::int64_t stockSum, Effort effort, Work work) {
    Crew crew(game, kind, pay);
    if (!(built != 0 && crew.count() >= 1 && stockSum <= game.state.storageCapacity &&
          crew.worksToday()))
        return;
    for (std::int64_t i = 0; i < crew.count(); ++i) {
        const int b = crew.drawBonus();
        std::int64_t e = 0;
        trap(game, [&] { e = effort(b); });
        if (e >= 0) work(crew.count(), e);
        crew.payWeekend();
    }
}

void runBuildings(Game& game, std::int64_t stockSum) {
    GameState& s = game.state;
    Buildings& built = s.buildings;
    auto& stock = s.stock;
    auto step = [&](auto&& statement) { trap(game, statement); };
    // Effort of the kinds with one draw of 0 to n - 1 on top of 1 + b + m.
    auto effortDrawing = [&](WorkerType kind, double n) {
        return [&game, kind, n](int b) {
            return std::int64_t(1 + b + drawInt(game, n)) + game.state.motivation[kind];
        };
    };

    // Saha: boards from wood.
    runBuilding(
        game, built.sawmill, WorkerType::Kirvesmies, {}, stockSum,
        [&](int b) { return std::int64_t(1) + b + s.motivation[WorkerType::Kirvesmies]; },
        [&](std::int64_t, std::int64_t e) {
            if (stock[Product::Puu] > 4 * e) {
                step([&] { stock[Product::Puu] -= 3 * e; });
                step([&] { stock[Product::Lauta] += 5 * e; });
            }
        });

    // Kasvihuone: vegetables from nothing, more in the warm seasons.
    {
        int growth = 0;
        if (s.seasonName == "Talvi") growth = 2;
        if (s.seasonName == "Kevät") growth = 3;
        if (s.seasonName == "Kesä") growth = 5;
        if (s.seasonName == "Syksy") growth = 6;
        Crew crew(game, WorkerType::Puutarhuri);
        if (built.greenhouse != 0 && crew.count() >= 1 && stockSum <= s.storageCapacity &&
            crew.worksToday()) {
            for (std::int64_t i = 0; i < crew.count(); ++i) {
                const int b = crew.drawBonus();
                step([&] {
                    const double grown =
                        1 + b + crew.motivation() + Int(game.rnd() * double(growth));
                    if (grown > 0) stock[Product::Vihannes] += grown;
                });
                crew.payWeekend();
            }
        }
    }

    // Meijeri: cheese from milk.
    runBuilding(game, built.dairy, WorkerType::Meijerityontekija, {55, 20}, stockSum,
                effortDrawing(WorkerType::Meijerityontekija, 2), [&](std::int64_t, std::int64_t e) {
                    if (stock[Product::Maito] > 4 * e) {
                        step([&] { stock[Product::Maito] -= 3 * e; });
                        step([&] { stock[Product::Juusto] += 2 * e; });
                    }
                });

    // Mylly: flour from grain.
    runBuilding(game, built.mill, WorkerType::Myllari, {}, stockSum,
                effortDrawing(WorkerType::Myllari, 2), [&](std::int64_t n, std::int64_t e) {
                    if (stock[Product::Vilja] > n * 3 * e) {
                        step([&] { stock[Product::Vilja] -= n * 2 * e; });
                        step([&] { stock[Product::Jauho] += 3 * e; });
                    }
                });

    // Ompelimo: clothes from wool.
    runBuilding(game, built.sewingShop, WorkerType::Ompelija, {}, stockSum,
                effortDrawing(WorkerType::Ompelija, 2), [&](std::int64_t n, std::int64_t e) {
                    if (stock[Product::Villa] > n * 4 * e) {
                        step([&] { stock[Product::Villa] -= n * 3 * e; });
                        step([&] { stock[Product::Vaate] += n * 2 * e; });
                    }
                });

    // Leipomo: bread from flour, then pastries from flour and eggs.
    runBuilding(game, built.bakery, WorkerType::Leipuri, {}, stockSum,
                effortDrawing(WorkerType::Leipuri, 4), [&](std::int64_t n, std::int64_t e) {
                    if (stock[Product::Jauho] > n * 4 * e) {
                        step([&] { stock[Product::Jauho] -= n * 3 * e; });
                        step([&] { stock[Product::Leipa] += 3 * e; });
                    }
                    if (stock[Product::Muna] > n * 4 * e && stock[Product::Jauho] > n * 3 * e) {
                        step([&] { stock[Product::Jauho] -= n * 2 * e; });
                        step([&] { stock[Product::Muna] -= n * 3 * e; });
                        step([&] { stock[Product::Leivos] += 3 * e; });
                    }
                });

    // Teurastamo: sausages from meat. The effort has no leading 1.
    runBuilding(
        game, built.slaughterhouse, WorkerType::Teurastaja, {}, stockSum,
        [&](int b) {
            return std::int64_t(b + drawInt(game, 8)) + s.motivation[WorkerType::Teurastaja];
        },
        [&](std::int64_t n, std::int64_t e) {
            if (stock[Product::Liha] > n * 3 * e) {
                step([&] { stock[Product::Liha] -= n * 2 * e; });
                step([&] { stock[Product::Makkara] += n * 2 + 5 * e; });
            }
        });
}

}  // namespace

void runProduction(Game& game, std::int64_t stockSum) {
    cutForest(game);
    giveRidingLessons(game);
    clearExhaustedForest(game);
    runBuildings(game, stockSum);
}

}  // namespace kontio
