// The game record's small rules: the seasons, the animals by kind, the name
// lookups and the constant tables' initialisers.
#include <gtest/gtest.h>

#include "state/game_state.h"

namespace kontio {
namespace {

// Months 1–2 and 11–12 map to Talvi, 3–4 to Kevät, 5–8 to Kesä and 9–10 to Syksy. Months 0, 13, -1
// and 255 all give an empty season, so no month outside 1–12 maps to one.
TEST(Seasons, EveryMonthHasItsSeasonAndPicture) {
    const char* want[] = {"",     "Talvi", "Talvi", "Kevät", "Kevät", "Kesä",  "Kesä",
                          "Kesä", "Kesä",  "Syksy", "Syksy", "Talvi", "Talvi", ""};
    for (int month = 0; month <= 13; ++month) EXPECT_EQ(seasonOf(month), want[month]) << month;
    EXPECT_EQ(seasonOf(-1), "");
    EXPECT_EQ(seasonOf(255), "");
    EXPECT_EQ(seasonPicture("Kevät"), "\\Kuvat\\Kevät.jpg");
    EXPECT_EQ(seasonPicture("Talvi"), "\\Kuvat\\Talvi.jpg");
}

// Pointers to members let one loop prove that indexing by each AnimalType writes the matching
// named field and no other.
TEST(Animals, EachKindCountsInItsOwnField) {
    struct Case {
        AnimalType kind;
        I32 Animals::*field;
    };
    for (Case c : {Case{AnimalType::Lehma, &Animals::cows},
                   {AnimalType::Sika, &Animals::pigs},
                   {AnimalType::Lammas, &Animals::sheep},
                   {AnimalType::Kana, &Animals::hens},
                   {AnimalType::Kettu, &Animals::foxes},
                   {AnimalType::Hevonen, &Animals::horses}}) {
        Animals a;
        a[c.kind] = 7;
        EXPECT_EQ(a.*c.field, 7) << kAnimalNames[static_cast<std::size_t>(c.kind)];
        // With one kind set to 7 and the rest zero, total must equal exactly 7, so no kind is
        // counted twice.
        EXPECT_EQ(a.total(), 7);
    }
}

// Two fields at the 32-bit maximum sum to 4294967294, which only fits if total widens before
// adding.
TEST(Animals, TotalHasNoThirtyTwoBitLimit) {
    Animals a;
    a.cows = 2147483647;
    a.horses = 2147483647;
    EXPECT_EQ(a.total(), 4294967294LL);
}

// Lookups need the exact caption: the plain-letter spelling Leipa, lowercase maito and the empty
// string all give nullopt.
TEST(Names, GoodsAndHelpAreFoundByTheirFinnishNames) {
    EXPECT_EQ(productNamed("Leipä"), Product::Leipa);
    EXPECT_EQ(productNamed("Maito"), Product::Maito);
    EXPECT_EQ(productNamed("Leipa"), std::nullopt);
    EXPECT_EQ(productNamed("maito"), std::nullopt);  // captions are compared letter for letter
    EXPECT_EQ(workerNamed("Meijerityöntekijä"), WorkerType::Meijerityontekija);
    EXPECT_EQ(workerNamed("Nahkuri"), WorkerType::Nahkuri);
    EXPECT_EQ(workerNamed(""), std::nullopt);
}

// setBasePrices and setStandardWages leave wage untouched, and setNewGameWages fills wage but
// skips Nahkuri.
TEST(Tables, InitialisersTouchOnlyTheirOwnFields) {
    GameState s;
    setBasePrices(s);
    setStandardWages(s);
    EXPECT_EQ(s.basePrice[Product::Turkki], 1500);
    EXPECT_EQ(s.basePrice[Product::Lanta], 3);
    EXPECT_EQ(s.standardWage[WorkerType::Tallimestari], 7000);
    EXPECT_EQ(s.standardWage[WorkerType::Vahtikoira], 100);
    EXPECT_EQ(s.standardWage[WorkerType::Nahkuri], 0);  // paid per skinning
    // The wages stay zero for every worker, since neither initialiser called above writes them.
    for (const auto& w : kWorkers) EXPECT_EQ(s.wage[w.type], 0) << w.name;
    setNewGameWages(s);
    EXPECT_EQ(s.wage[WorkerType::Puutarhuri], 4000);
    EXPECT_EQ(s.wage[WorkerType::Metsuri], 7000);
    EXPECT_EQ(s.wage[WorkerType::Nahkuri], 0);
    // A nonzero wage set first proves the next call skips Nahkuri rather than writing zero over
    // it.
    s.wage[WorkerType::Nahkuri] = 250;
    setNewGameWages(s);
    EXPECT_EQ(s.wage[WorkerType::Nahkuri], 250);  // Nahkuri's wage is not set
}

TEST(GameState, EveryFieldStartsAtZeroEmptyOrFalse) {
    const GameState s;
    EXPECT_EQ(s.score, 0.0f);
    EXPECT_EQ(s.cash, 0.0f);
    EXPECT_EQ(s.faultCount, 0);
    EXPECT_EQ(s.day, 0);
    EXPECT_EQ(s.year, 0);
    EXPECT_EQ(s.isWeekend, kFalse);
    EXPECT_TRUE(s.playerName.empty());
    EXPECT_TRUE(s.seasonName.empty());
    EXPECT_EQ(s.animals.total(), 0);
    EXPECT_EQ(s.buildings.stable, 0);
    EXPECT_EQ(s.ridingLessonPrice, 0);
    for (std::size_t i = 0; i < kProductCount; ++i) {
        EXPECT_EQ(s.stock[i], 0);
        EXPECT_EQ(s.priceDrift[i], 0);
    }
    for (std::size_t i = 0; i < kWorkerTypeCount; ++i) {
        EXPECT_EQ(s.overtime[i], kFalse);
        EXPECT_EQ(s.motivation[i], 0);
    }
    // Unlike GameState, HeldValues starts with nonzero defaults.
    const HeldValues held;
    EXPECT_EQ(held.tradeInterval, 1);        // "joka viikko" at program start
    EXPECT_EQ(held.lessonPricePosition, 2);  // 60 a lesson
}

}  // namespace
}  // namespace kontio
