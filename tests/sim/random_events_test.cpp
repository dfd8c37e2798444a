// The day's random event: the wage-unrest test, the event roll, and every one
// of the 43 events with its condition, draws, effect, notice, picture and text.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "sim/random_events.h"
#include "sim/windows_model.h"
#include "tests/support/fixture.h"

namespace kontio {
namespace {

using testing::GameTest;
using P = Product;
using W = WorkerType;

// One event on a new farm. The relative drawn is 3, "Serkkusi".
struct EventCase {
    const char* name;
    // Event number 1 to 43, turned into the draw (e − 0.5) / 43.
    int e;
    std::function<void(GameState&)> setUp;
    std::vector<double> draws;  // the event's own draws, after the event and the relative
    const char* notice;         // nullptr when the condition does not hold
    const char* picture;        // under \Kuvat\sattumat\ .
    // Expected text of the event window; empty when notice is nullptr.
    std::string text;
    // Runs on the state after the roll; it may be empty.
    std::function<void(const GameState&)> check;
};

// For each case, in order: a fresh host, draws and new farm; then setUp; then the four draws every
// event day needs; then the case's own draws. rollRandomEvents then runs once.
void runEvents(const std::vector<EventCase>& cases) {
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing::FakeHost h;
        testing::ScriptedRandom r;
        Game g{r, h};
        testing::setUpNewFarm(g.state);
        if (c.setUp) c.setUp(g.state);
        // 0.5 passes the unrest test, and 0.0 gives an event-day roll of 1. (e − 0.5) / 43 makes
        // Int(43 × Rnd) = e − 1, which selects event e. 2.5 / 12 gives Int(2.5) = 2, the third
        // relative.
        r.add({0.5, 0.0, (c.e - 0.5) / 43, 2.5 / 12});  // no unrest; an event day; e; relative
        for (double d : c.draws) r.add(d);

        rollRandomEvents(g);

        // The notices window is expected on every event day, whether or not the event's condition
        // holds, and no event writes the host's animal counts.
        EXPECT_TRUE(h.noticesVisible);
        EXPECT_EQ(h.animalCountWrites, 0);
        if (c.notice) {
            EXPECT_EQ(h.notices, std::vector<std::string>{c.notice});
            EXPECT_TRUE(h.eventVisible);
            EXPECT_EQ(h.eventPicture, std::string("\\Kuvat\\sattumat\\") + c.picture);
            // The windows decode the event window's pictures ahead from this list.
            EXPECT_NE(std::find(EventModel::kPictures.begin(), EventModel::kPictures.end(),
                                h.eventPicture),
                      EventModel::kPictures.end());
            EXPECT_EQ(h.eventText, c.text);
        } else {
            // A failed condition leaves the notice list empty and the event window hidden.
            EXPECT_TRUE(h.notices.empty());
            EXPECT_FALSE(h.eventVisible);
        }
        if (c.check) c.check(g.state);
    }
}

// These helpers build setUp and check lambdas that capture their arguments by value, so the
// lambdas can be stored in the case list.
auto stockIs(Product p, int n) {
    return [p, n](const GameState& s) { EXPECT_EQ(s.stock[p], n) << info(p).name; };
}
auto cashIs(float cash) {
    return [cash](const GameState& s) { EXPECT_FLOAT_EQ(s.cash, cash); };
}
auto hire(W k, int n) {
    return [k, n](GameState& s) { s.workerCount[k] = n; };
}

// Relatives 1 to 12 are named in order, with Tätisi at both 9 and 12. The values 0 and 13 lie
// outside and give empty strings.
TEST(RelativeName, NamesTheTwelveRelatives) {
    const std::array<const char*, 12> names{
        "Mummosi", "Setäsi",    "Serkkusi", "Veljesi", "Kaverisi",    "Enosi",
        "Siskosi", "Naapurisi", "Tätisi",   "Vaarisi", "Sukulaisesi", "Tätisi",
    };
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(relativeName(i), names[i - 1]) << i;
    EXPECT_EQ(relativeName(0), "");
    EXPECT_EQ(relativeName(13), "");
}

TEST(RandomEvents, ADirtyStorageSpoilsOneGoodUnlessACleanerIsHired) {
    struct Spoil {
        int e;
        Product p;
        const char* notice;
        const char* what;
    };
    // Events 1 to 8 each spoil one product: a stock of 7 drops to 0, with one shared picture and
    // one text built around the product's word.
    const std::array<Spoil, 8> spoils{{
        {1, P::Muna, "Kananmunasi pilaantuivat!", "kanamunasi"},
        {2, P::Maito, "Maitosi pilaantui säiliössä!", "maitosi"},
        {3, P::Juusto, "Juustosi pilaantui varastossa!", "juustosi"},
        {4, P::Leipa, "Leipäsi homehtuivat varastossa!", "leipäsi"},
        {5, P::Vihannes, "Vihanneksesi pilaantuivat varastossa!", "vihanneksesi"},
        {6, P::Liha, "Lihasi pilaantui varastossa!", "lihasi"},
        {7, P::Makkara, "Makkarasi pilaantuivat varastossa!", "makkarasi"},
        {8, P::Leivos, "Leivoksesi pilaantuivat varastossa!", "leivoksesi"},
    }};
    std::vector<EventCase> cases;
    for (const Spoil& sp : spoils) {
        const Product p = sp.p;
        // The notice doubles as the case name for the trace.
        cases.push_back({sp.notice,
                         sp.e,
                         [p](GameState& s) { s.stock[p] = 7; },
                         {},
                         sp.notice,
                         "pilaantunut.jpg",
                         std::string("Varastosi on niin likainen että ") + sp.what +
                             " pilaantuivat. Kannattaisi palkata siivooja.",
                         stockIs(p, 0)});
    }
    // One cleaner is enough to skip event 1, so the eggs stay and no notice appears.
    cases.push_back({"a cleaner keeps the eggs",
                     1,
                     [](GameState& s) {
                         s.stock[P::Muna] = 7;
                         s.workerCount[W::Siivooja] = 1;
                     },
                     {},
                     nullptr,
                     "",
                     "",
                     stockIs(P::Muna, 7)});
    // An empty milk stock also skips event 2.
    cases.push_back({"no milk to spoil", 2, {}, {}, nullptr, "", "", stockIs(P::Maito, 0)});
    runEvents(cases);
}

TEST(RandomEvents, RelativesBringGiftsAndAnimalsWhenTheBarnHasAFreePlace) {
    // Builds a setUp that puts the given number of cows in the new farm's barn of 5.
    const auto cowsIn = [](int cows) { return [cows](GameState& s) { s.animals.cows = cows; }; };
    // Traced from the draws: sweaters at 0.5 give 3, meat at 0.5 gives 11, boards at 0.99 give 20,
    // bread at 0.5 gives 8, vegetables at 0.25 give 4, pigs at 0.5 give 2 and foxes at 0.0 give 1.
    // Shopping takes three draws and the sheep takes none. Four cows leave room for the hens, but
    // five cows, or three cows with three horses, leave none.
    runEvents({
        {"sweaters",
         9,
         {},
         {0.5},
         "Serkkusi kutoi sinulle villapaitoja",
         "suku.jpg",
         "Serkkusi kutoi sinulle villapaitoja",
         stockIs(P::Vaate, 3)},
        {"meat",
         10,
         {},
         {0.5},
         "Serkkusi oli käynyt hirvimetsällä ja antoi sinulle lihaa",
         "suku.jpg",
         "Serkkusi oli käynyt hirvimetsällä ja antoi sinulle lihaa",
         stockIs(P::Liha, 11)},
        {"boards",
         11,
         {},
         {0.99},
         "Serkkusi toi sinulle ylimääräisiä lautoja.",
         "suku.jpg",
         "Serkkusi toi sinulle ylimääräisiä lautoja.",
         stockIs(P::Lauta, 20)},
        {"shopping",
         12,
         {},
         {0.0, 0.5, 0.99},
         "Serkkusi kävi sinulle kaupassa.",
         "suku.jpg",
         "Serkkusi kävi sinulle kaupassa.",
         [](const GameState& s) {
             EXPECT_EQ(s.stock[P::Maito], 1);
             EXPECT_EQ(s.stock[P::Juusto], 2);
             EXPECT_EQ(s.stock[P::Leipa], 4);
         }},
        {"bread",
         13,
         {},
         {0.5},
         "Serkkusi oli leiponut sinulle leipää.",
         "suku.jpg",
         "Serkkusi oli leiponut sinulle leipää.",
         stockIs(P::Leipa, 8)},
        {"vegetables",
         14,
         {},
         {0.25},
         "Serkkusi keräsi sinulle vihanneksia.",
         "suku.jpg",
         "Serkkusi keräsi sinulle vihanneksia.",
         stockIs(P::Vihannes, 4)},
        {"hens into the last free place",
         15,
         cowsIn(4),
         {0.99},
         "Serkkusi antoi sinulle kanoja.",
         "suku.jpg",
         "Serkkusi antoi sinulle kanoja.",
         [](const GameState& s) { EXPECT_EQ(s.animals.hens, 3); }},
        {"a sheep",
         16,
         {},
         {},
         "Serkkusi antoi sinulle lampaan.",
         "suku.jpg",
         "Serkkusi antoi sinulle lampaan.",
         [](const GameState& s) { EXPECT_EQ(s.animals.sheep, 1); }},
        {"pigs",
         17,
         {},
         {0.5},
         "Serkkusi antoi sinulle sikojaan.",
         "suku.jpg",
         "Serkkusi antoi sinulle sikojaan.",
         [](const GameState& s) { EXPECT_EQ(s.animals.pigs, 2); }},
        {"foxes",
         18,
         {},
         {0.0},
         "Serkkusi antoi sinulle kettujaan.",
         "suku.jpg",
         "Serkkusi antoi sinulle kettujaan.",
         [](const GameState& s) { EXPECT_EQ(s.animals.foxes, 1); }},
        {"no hens into a full barn",
         15,
         cowsIn(5),
         {},
         nullptr,
         "",
         "",
         [](const GameState& s) { EXPECT_EQ(s.animals.hens, 0); }},
        {"no foxes into an overfull barn",
         18,
         [](GameState& s) {
             s.animals.cows = 3;
             s.animals.horses = 3;
         },
         {},
         nullptr,
         "",
         "",
         [](const GameState& s) { EXPECT_EQ(s.animals.foxes, 0); }},
    });
}

TEST(RandomEvents, TheRelativesNameIsDrawnAfterTheEvent) {
    testing::FakeHost h;
    // The draw order is unrest, event day, event, relative, then the event's own draws. 8.5 / 43
    // gives event 9, and 11.5 / 12 gives Int(11.5) = 11, which is relative 12. The final 0.0 is
    // the sweaters' draw.
    testing::ScriptedRandom r{0.5, 0.0, 8.5 / 43, 11.5 / 12, 0.0};  // e 9, relative 12
    Game g{r, h};
    testing::setUpNewFarm(g.state);
    rollRandomEvents(g);
    EXPECT_EQ(h.notices, std::vector<std::string>{"Tätisi kutoi sinulle villapaitoja"});
}

// Each relative the draw names brings the gift in English under the
// relative's English name.
TEST(RandomEvents, EveryRelativeIsNamedInEnglish) {
    const std::array<const char*, 12> english{
        "Your grandma", "Your uncle",   "Your cousin",   "Your brother",
        "Your friend",  "Your uncle",   "Your sister",   "Your neighbour",
        "Your aunt",    "Your grandpa", "Your relative", "Your aunt",
    };
    for (int relative = 1; relative <= 12; ++relative) {
        SCOPED_TRACE(relative);
        testing::FakeHost h;
        // No unrest, an event day, a sheep (e 16, no draws of its own), the relative.
        testing::ScriptedRandom r{0.5, 0.0, 15.5 / 43, (relative - 0.5) / 12};
        Game g{r, h};
        testing::setUpNewFarm(g.state);
        rollRandomEvents(g);
        ASSERT_EQ(h.notices.size(), 1u);
        // The whole Finnish notice is translated, so the name and the gift are checked together as
        // one sentence.
        EXPECT_EQ(
            translateTo("en", h.notices[0]),
            std::string(english[static_cast<std::size_t>(relative - 1)]) + " gave you a sheep.");
        // The event window's text translates to the same sentence as the notice.
        EXPECT_EQ(translateTo("en", h.eventText), translateTo("en", h.notices[0]));
    }
}

// The dog event needs a watchdog and costs 600 at 0.5. The forester event needs both forest and a
// forester and costs 2000 at 0.5. The piggery needs pigs and manure and costs 1250 at 0.25. The
// tax man acts only above 100000 and, at 0.5, takes 100001 of 200000.
TEST(RandomEvents, ThievesFiresActivistsAndLawsuits) {
    // Picture shared by the lawsuit events 24 to 28.
    const char* judge = "tuomari.jpg";
    const std::string thieves =
        "Sinulla oli käynyt yönaikana varkaita. Kannattaisi hommata kunnon vahtikoira pihaan.";
    const std::string barnFire =
        "Navetassasi oli ollut tulipalo, jonka palomiehet kuitenkin saivat sammutettua.";
    const std::string activists =
        "Eläinaktivistit iskivät tilallesi ja vapauttivat eläimiä luontoon!";
    const auto barnIs = [](int n) {
        return [n](const GameState& s) { EXPECT_EQ(s.barnCapacity, n); };
    };
    const auto barn = [](int n) { return [n](GameState& s) { s.barnCapacity = n; }; };
    const auto cash = [](float c) { return [c](GameState& s) { s.cash = c; }; };
    const auto foxes = [](int n) { return [n](GameState& s) { s.animals.foxes = n; }; };
    // Foxes escape: with 3 foxes and a share draw of 0.5, three remain, and a lone fox with a
    // share of 0.0 leaves two. A claim draw of 0.0 costs 100 and 0.5 costs 600. Activists at 0.5
    // leave 5 of 10 foxes and at 0.99 leave 1 of 4 hens; they still come to a farm without either.
    const auto foxesAndCash = [](int n, float c) {
        return [n, c](const GameState& s) {
            EXPECT_EQ(s.animals.foxes, n);
            EXPECT_FLOAT_EQ(s.cash, c);
        };
    };
    // Thieves at 0.25 leave 7501 of 10000 and at 0.00001 leave 10001; they leave a cash of 0 or
    // less untouched. A barn fire at 0.99 takes two places off 10, at 0.0 adds one, and leaves a
    // barn of 6 at 4. Barns of 5, silos of 100 and storages of 200 do not burn, while 150 and 250
    // burn down to those sizes.
    runEvents({
        {"thieves take a share",
         19,
         {},
         {0.25},
         "Sinulla oli käynyt yöllä varkaita!!",
         "varkaita.jpg",
         thieves,
         cashIs(7501)},
        {"thieves who take nothing still leave 1",
         19,
         {},
         {0.00001},
         "Sinulla oli käynyt yöllä varkaita!!",
         "varkaita.jpg",
         thieves,
         cashIs(10001)},
        {"thieves find no money in debt",
         19,
         cash(-500),
         {0.5},
         "Sinulla oli käynyt yöllä varkaita!!",
         "varkaita.jpg",
         thieves,
         cashIs(-500)},
        {"thieves find no money at 0",
         19,
         cash(0),
         {0.5},
         "Sinulla oli käynyt yöllä varkaita!!",
         "varkaita.jpg",
         thieves,
         cashIs(0)},
        {"a watchdog keeps thieves away",
         19,
         hire(W::Vahtikoira, 1),
         {},
         nullptr,
         "",
         "",
         cashIs(10000)},
        {"barn fire takes two places",
         20,
         barn(10),
         {0.99},
         "Sinulla oli syttynyt tulipalo navetassasi!",
         "tulipalo.jpg",
         barnFire,
         barnIs(8)},
        {"barn fire leaves the barn a place larger",
         20,
         barn(10),
         {0.0},
         "Sinulla oli syttynyt tulipalo navetassasi!",
         "tulipalo.jpg",
         barnFire,
         barnIs(11)},
        {"the smallest barn that burns keeps 4",
         20,
         barn(6),
         {0.99},
         "Sinulla oli syttynyt tulipalo navetassasi!",
         "tulipalo.jpg",
         barnFire,
         barnIs(4)},
        {"a barn of 5 does not burn", 20, {}, {}, nullptr, "", "", barnIs(5)},
        {"silo fire",
         21,
         [](GameState& s) { s.siloCapacity = 150; },
         {},
         "Siilossasi oli tulipalo!",
         "tulipalo.jpg",
         "Siilosi syttyi tuleen, mutta ei vaurioitunut kokonaan.",
         [](const GameState& s) { EXPECT_EQ(s.siloCapacity, 100); }},
        {"a silo of 100 does not burn",
         21,
         [](GameState& s) { s.siloCapacity = 100; },
         {},
         nullptr,
         "",
         "",
         [](const GameState& s) { EXPECT_EQ(s.siloCapacity, 100); }},
        {"storage fire",
         22,
         [](GameState& s) { s.storageCapacity = 250; },
         {},
         "Varastosi oli syttynyt tuleen!",
         "tulipalo.jpg",
         "Varastossasi oli tulipalo. Osa varastosta vaurioitui pahasti.",
         [](const GameState& s) { EXPECT_EQ(s.storageCapacity, 200); }},
        {"a storage of 200 does not burn",
         22,
         [](GameState& s) { s.storageCapacity = 200; },
         {},
         nullptr,
         "",
         "",
         [](const GameState& s) { EXPECT_EQ(s.storageCapacity, 200); }},
        {"activists free foxes and hens",
         23,
         [](GameState& s) {
             s.animals.foxes = 10;
             s.animals.hens = 4;
         },
         {0.5, 0.99},
         "Aktivistit iskivät tilallesi!",
         "aktivisti.jpg",
         activists,
         [](const GameState& s) {
             EXPECT_EQ(s.animals.foxes, 5);
             EXPECT_EQ(s.animals.hens, 1);
         }},
        {"activists on a farm without foxes or hens",
         23,
         {},
         {},
         "Aktivistit iskivät tilallesi!",
         "aktivisti.jpg",
         activists,
         {}},
        {"a watchdog keeps activists away", 23, hire(W::Vahtikoira, 1), {}, nullptr, "", "", {}},
        {"the dog ate the neighbour's hens",
         24,
         hire(W::Vahtikoira, 1),
         {0.5},
         "Koirasi oli syönyt naapurisi kanoja. Naapuri haastoi oikeuteen",
         judge,
         "Koirasi oli syönyt naapurisi kanoja. Naapuri haastoi sinut oikeuteen. Jouduit "
         "korvaamaan : 600",
         cashIs(9400)},
        {"no dog, no hens eaten", 24, {}, {}, nullptr, "", "", cashIs(10000)},
        {"foxes escape",
         25,
         foxes(3),
         {0.5, 0.0},
         "Kettujasi oli päässyt vapaaksi!",
         judge,
         "Kettujasi oli päässyt vapaaksi, koska sinulla ei ole nahkuria vahtimassa kettujasi. "
         "Ketut tuhosivat naapurisi omaisuutta. Jouduit korvaamaan : 100",
         foxesAndCash(3, 9900)},
        {"a lone fox escapes and two are left",
         25,
         foxes(1),
         {0.0, 0.5},
         "Kettujasi oli päässyt vapaaksi!",
         judge,
         "Kettujasi oli päässyt vapaaksi, koska sinulla ei ole nahkuria vahtimassa kettujasi. "
         "Ketut tuhosivat naapurisi omaisuutta. Jouduit korvaamaan : 600",
         foxesAndCash(2, 9400)},
        {"a tanner keeps the foxes penned",
         25,
         [](GameState& s) {
             s.animals.foxes = 3;
             s.workerCount[W::Nahkuri] = 1;
         },
         {},
         nullptr,
         "",
         "",
         foxesAndCash(3, 10000)},
        {"the forester cut the wrong plot",
         26,
         [](GameState& s) {
             s.forestHectares = 2;
             s.workerCount[W::Metsuri] = 1;
         },
         {0.5},
         "Metsurisi teki virhearvion hakkuussa.",
         judge,
         "Metsurisi oli hakannut väärältä palstalta puita, jouduit korvaamaan oikeudessa :2000",
         cashIs(8000)},
        {"a forester without forest", 26, hire(W::Metsuri, 1), {}, nullptr, "", "", cashIs(10000)},
        {"forest without a forester",
         26,
         [](GameState& s) { s.forestHectares = 2; },
         {},
         nullptr,
         "",
         "",
         cashIs(10000)},
        {"the piggery stinks",
         27,
         [](GameState& s) {
             s.stock[P::Lanta] = 5;
             s.animals.pigs = 2;
         },
         {0.25},
         "Sikalasi saastuttaa. Jouduit oikeuteen",
         judge,
         "Sikalasi ja lantavarastosi haisevat ympäri kylää. Jouduit oikeudessa korvaamaan "
         "henkisistä kärsimyksistä :1250",
         cashIs(8750)},
        {"pigs without manure",
         27,
         [](GameState& s) { s.animals.pigs = 2; },
         {},
         nullptr,
         "",
         "",
         cashIs(10000)},
        {"the tax man takes a share",
         28,
         cash(200000),
         {0.5},
         "Verokarhun kosto",
         judge,
         "Olit ilmoittanut tulosi väärin verotuksessa. Jouduit maksamaan mätkyjä :100001",
         cashIs(99999)},
        {"the tax man ignores 100000", 28, cash(100000), {}, nullptr, "", "", cashIs(100000)},
    });
}

// Without a bookkeeper, each of events 29 to 33 removes one worker of its kind and pays
// compensation: a draw of 0.0 costs 500, 0.5 costs 1000 and 0.999 costs 1499. A bookkeeper, or
// nobody of that kind, skips the event.
TEST(RandomEvents, WithoutABookkeeperWorkersWalkOutWithCompensation) {
    const auto left = [](W k, int n, float cash) {
        return [k, n, cash](const GameState& s) {
            EXPECT_EQ(s.workerCount[k], n);
            EXPECT_FLOAT_EQ(s.cash, cash);
        };
    };
    const char* lawyer = "lakimies.jpg";
    runEvents({
        {"baker",
         29,
         hire(W::Leipuri, 2),
         {0.5},
         "Leipurisi otti lopputilin.",
         lawyer,
         "Leipurisi ei ollut tyytyväinen työpaikkaansa ja otti lopputilin. Jouduit maksamaan "
         "hänelle korvauksia :1000",
         left(W::Leipuri, 1, 9000)},
        {"forester",
         30,
         hire(W::Metsuri, 1),
         {0.0},
         "Metsurisi otti lopputilin.",
         lawyer,
         "Metsurisi otti lopputilin työpaikastaan ja jätti lakimiehellesi korvausvaatimuksen "
         ":500",
         left(W::Metsuri, 0, 9500)},
        {"cleaner",
         31,
         hire(W::Siivooja, 1),
         {0.999},
         "Siivoojasi otti lopputilin.",
         lawyer,
         "Siivoojasi jätti lakimiehellesi 1499 korvaukset ja otti lopputilin työpaikastasi",
         left(W::Siivooja, 0, 8501)},
        {"seamstress",
         32,
         hire(W::Ompelija, 1),
         {0.5},
         "Ompelijasi otti lopputilin.",
         lawyer,
         "Ompelijasi oli tyytymätön työpaikkaansa ja jätti lakimiehellesi 1000 korvaukset",
         left(W::Ompelija, 0, 9000)},
        {"butcher",
         33,
         hire(W::Teurastaja, 1),
         {0.5},
         "Teurastajasi otti lopputilin.",
         lawyer,
         "Teurastajaasi alkoi tympiä työpaikkasi ja hän otti lopputilin. Lakimiehellesi jäi "
         "kuitenkin korvausvaatimus :1000",
         left(W::Teurastaja, 0, 9000)},
        {"a bookkeeper keeps the baker",
         29,
         [](GameState& s) {
             s.workerCount[W::Leipuri] = 2;
             s.workerCount[W::Kirjanpitaja] = 1;
         },
         {},
         nullptr,
         "",
         "",
         left(W::Leipuri, 2, 10000)},
        {"no baker to walk out", 29, {}, {}, nullptr, "", "", left(W::Leipuri, 0, 10000)},
    });
}

// Events 34 and 35 pay only with a bookkeeper, and 36 and 37 cost only without one. Draws of 0.0,
// 0.25 and 0.5 give 1, 501 and 1001.
TEST(RandomEvents, BookKeepingErrorsPayWithABookkeeperAndCostWithout) {
    const char* lawyer = "lakimies.jpg";
    const auto bookkeeper = hire(W::Kirjanpitaja, 1);
    runEvents({
        {"wholesale refund",
         34,
         bookkeeper,
         {0.5},
         "Laskuvirhe, sait korvauksia",
         lawyer,
         "Kirjanpitäjäsi huomasi laskuvirheen tukkuun myydyissä tuotteissa. Sait korvauksia "
         ":1001",
         cashIs(11001)},
        {"tax refund",
         35,
         bookkeeper,
         {0.0},
         "Laskuvirhe, sait korvauksia",
         lawyer,
         "Olit maksanut liikaa veroja viime vuonna. Kirjanpitäjäsi korjasi virheen ja sait 1 "
         "veronpalautuksissa.",
         cashIs(10001)},
        {"overpriced sales",
         36,
         {},
         {0.25},
         "Laskuvirhe, menetit rahaa",
         lawyer,
         "Olit myynyt tavaraa kauppoihin ylihinnalla. 501 lasku seurasi perässäsi. Kannattaisi "
         "hommata kirjanpitäjä.",
         cashIs(9499)},
        {"wrong tax rate",
         37,
         {},
         {0.5},
         "Laskuvirhe, menetit rahaa",
         lawyer,
         "Laskit veroprosenttisi viimevuonna ihan päin mäntyä ja jouduit maksamaan 1001 mätkyjä. "
         "Kannattaisi hommata kirjanpitäjä.",
         cashIs(8999)},
        {"no refund without a bookkeeper", 34, {}, {}, nullptr, "", "", cashIs(10000)},
        {"no loss with a bookkeeper", 37, bookkeeper, {}, nullptr, "", "", cashIs(10000)},
    });
}

TEST(RandomEvents, DiseasesLeaveAtLeastOneAnimalUnlessTwoCleanersAreHired) {
    const char* notice = "Tilallasi tauti epäily!! eläimiä kuoli";
    // Both helpers reach the animal through the animals index by type rather than by named field.
    const auto animals = [](AnimalType a, int n) {
        return [a, n](GameState& s) { s.animals[a] = n; };
    };
    const auto left = [](AnimalType a, int n) {
        return [a, n](const GameState& s) { EXPECT_EQ(s.animals[a], n); };
    };
    using A = AnimalType;
    runEvents({
        {"hens",
         38,
         animals(A::Kana, 10),
         {0.5},
         notice,
         "tauti.jpg",
         "Kanoillasi havaittiin siipikarjalla esiintynyttä vaikeasti lausuttavaa tautia ja osa "
         "niistä jouduttiin lopettamaan.",
         left(A::Kana, 6)},
        {"sheep",
         39,
         animals(A::Lammas, 4),
         {0.0},
         notice,
         "tauti.jpg",
         "Lampaillasi epäiltiin olevan hermostosairaus ja osa niistä päätyi laboratorioon "
         "tutkimuksiin.",
         left(A::Lammas, 1)},
        {"pigs",
         40,
         animals(A::Sika, 3),
         {0.99},
         notice,
         "tauti.jpg",
         "Sikalassasi esiintyi sorkkatautia ja osa eläimistä jouduttiin lopettamaan.",
         left(A::Sika, 3)},
        {"foxes",
         41,
         animals(A::Kettu, 8),
         {0.5},
         notice,
         "tauti.jpg",
         "Kettujasi kuoli botuliini myrkytykseen!",
         left(A::Kettu, 5)},
        {"cows despite one cleaner",
         42,
         [](GameState& s) {
             s.animals.cows = 2;
             s.workerCount[W::Siivooja] = 1;
         },
         {0.0},
         notice,
         "tauti.jpg",
         "Lehmilläsi epäiltiin olevan BSE tartunta ja osa niistä päätyi teurastamolle.",
         left(A::Lehma, 1)},
        {"two cleaners keep the hens healthy",
         38,
         [](GameState& s) {
             s.animals.hens = 10;
             s.workerCount[W::Siivooja] = 2;
         },
         {},
         nullptr,
         "",
         "",
         left(A::Kana, 10)},
        {"no pigs to fall ill", 40, {}, {}, nullptr, "", "", left(A::Sika, 0)},
    });
}

// Event 43 needs three cleaners and, at 0.5, adds 2500; two cleaners are not enough.
TEST(RandomEvents, HealthInspectorsPraiseAFarmWithThreeCleaners) {
    const std::string text =
        "Terveysviranomaiset kävivät tilallasi ja kehuivat tilasi hygienian taivaisiin! Sait "
        "lisätukea :2500";
    runEvents({
        {"three cleaners",
         43,
         hire(W::Siivooja, 3),
         {0.5},
         "Tilan hygienia huippuluokkaa",
         "lakimies.jpg",
         text,
         cashIs(12500)},
        {"two cleaners are not enough",
         43,
         hire(W::Siivooja, 2),
         {},
         nullptr,
         "",
         "",
         cashIs(10000)},
    });
}

// No setup of its own: each test scripts its draws on GameTest's farm.
class RandomEventDay : public GameTest {};

// The event roll is Int(27 × Rnd) + 1. A roll of 1 is an event day, as 0.99 / 27 shows in the next
// test, and a roll of 2 is not, so neither window opens.
TEST_F(RandomEventDay, MostDaysBringNoEvent) {
    random.add({0.5, 1.5 / 27});  // the event roll draws 2
    rollRandomEvents(game);
    EXPECT_FALSE(host.noticesVisible);
    EXPECT_FALSE(host.eventVisible);
}

TEST_F(RandomEventDay, AnEventDayShowsTheNoticesEvenWhenTheEventDoesNotHappen) {
    // Event 1 fails for lack of eggs, yet both the event draw and the relative draw are used and
    // the notices window opens empty.
    random.add({0.5, 0.99 / 27, 0.5 / 43, 0.5});  // event 1 with no eggs; both draws made
    rollRandomEvents(game);
    EXPECT_TRUE(host.noticesVisible);
    EXPECT_TRUE(host.notices.empty());
    EXPECT_FALSE(host.eventVisible);
}

// One unrest case: the wage set for one kind, the luck draw, and whether negotiations are
// expected.
struct UnrestCase {
    const char* name;
    W kind;
    int wage;
    double luck;  // Int(15 * luck) is added to the motivations
    bool negotiates;
};

// Luck adds Int(15 × luck) to the motivations. 0.19 gives 2 and still negotiates, while 0.21 gives
// 3 and does not. An unhired forester at 9000 lifts the sum enough that a luck of 1 (0.07) avoids
// negotiations. An unhired gardener at 1000 lowers it so far that a luck of 5 (0.35) does not.
TEST_F(RandomEventDay, LowMotivationOfAllKindsHiredOrNotStartsWageNegotiations) {
    const std::array<UnrestCase, 5> cases{{
        {"content workforce, no luck", W::Metsuri, 7000, 0.0, true},
        {"content workforce, sum 2", W::Metsuri, 7000, 0.19, true},
        {"content workforce, sum 3", W::Metsuri, 7000, 0.21, false},
        {"an unhired forester's raise counts", W::Metsuri, 9000, 0.07, false},
        {"an unhired gardener's low wage counts", W::Puutarhuri, 1000, 0.35, true},
    }};
    for (const UnrestCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing::FakeHost h;
        testing::ScriptedRandom r;
        Game g{r, h};
        GameState& st = g.state;
        testing::setUpNewFarm(st);
        st.wage[c.kind] = c.wage;  // the motivations are recomputed from the wages first
        // A totalWages of 123 shows whether negotiations ran: they leave 10000, and without them
        // the 123 stays.
        st.workerCount[W::Leipuri] = 2;
        st.totalWages = 123;
        r.add(c.luck);
        if (c.negotiates)
            for (int i = 0; i < 10; ++i) r.add({0.99, 0.0, 0.0});  // nobody opens
        r.add(0.5);                                                // no event

        rollRandomEvents(g);

        EXPECT_EQ(st.totalWages, c.negotiates ? 10000 : 123);
        // Draws used: the luck draw, 10 rounds of 3, and the event roll, 1 + 30 + 1 = 32. Without
        // negotiations, only the luck draw and the event roll are used, 2.
        EXPECT_EQ(r.used(), c.negotiates ? 32 : 2);
    }
}

// The forester's standard wage and wage sit just under the 32-bit limit of 2147483647. The Fault
// escapes rollRandomEvents, totalWages holds the forester's wage, and the event roll is never
// reached.
TEST_F(RandomEventDay, AFaultInTheNegotiationsEndsTheDaysEvents) {
    s.workerCount[W::Metsuri] = 1;
    s.standardWage[W::Metsuri] = 2147483600;
    s.wage[W::Metsuri] = 2147483600;
    random.add(0.0);               // unrest
    random.add({0.99, 0.0, 0.0});  // stable master
    random.add({0.0, 0.99, 0.0});  // forester asks for 100, past 32 bits
    EXPECT_THROW(rollRandomEvents(game), Fault);
    EXPECT_EQ(s.totalWages, 2147483600);
    EXPECT_FALSE(host.noticesVisible);  // no event roll
}

TEST_F(RandomEventDay, AFaultInAnEventEndsIt) {
    s.stock[P::Vaate] = std::numeric_limits<std::int32_t>::max();
    // 0.0 for the relative gives relative 1, and the 0.99 sweaters draw adds to clothes already at
    // the 32-bit maximum.
    random.add({0.5, 0.0, 8.5 / 43, 0.0, 0.99});  // sweaters overflow the stock
    try {
        rollRandomEvents(game);
        FAIL() << "no fault";
    } catch (const Fault& f) {
        EXPECT_EQ(f.number(), faults::Overflow);
    }
    // The Overflow fault leaves the stock as it was and the event window closed.
    EXPECT_EQ(s.stock[P::Vaate], std::numeric_limits<std::int32_t>::max());
    EXPECT_FALSE(host.eventVisible);
}

// Escaped foxes leave one more behind than the share drawn; past 32 bits that
// is the overflow fault, which ends the event before the claim is drawn.
TEST_F(RandomEventDay, FoxesPastThirtyTwoBitsEndTheEscapeBeforeTheClaim) {
    s.animals.foxes = std::numeric_limits<std::int32_t>::max();
    // A share of 0.0 lets no fox away, so the one left behind pushes the foxes past the maximum.
    random.add({0.5, 0.0, 24.5 / 43, 0.0, 0.0});  // event 25; no fox gets away
    try {
        rollRandomEvents(game);
        FAIL() << "no fault";
    } catch (const Fault& f) {
        EXPECT_EQ(f.number(), faults::Overflow);
    }
    EXPECT_EQ(s.animals.foxes, std::numeric_limits<std::int32_t>::max());
    EXPECT_FLOAT_EQ(s.cash, 10000);
    // The notice is already listed when the fault comes, while the cash is untouched and the event
    // window stays closed.
    EXPECT_EQ(host.notices, std::vector<std::string>{"Kettujasi oli päässyt vapaaksi!"});
    EXPECT_FALSE(host.eventVisible);
}

}  // namespace
}  // namespace kontio
