// The workforce window played as the player plays it: opening it, choosing
// kinds and machines, the wage bar, overtime, hiring and dismissing.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "assets/workforce_model.h"
#include "state/shared.h"
#include "tests/support/fixture.h"

namespace kontio {
namespace {

using testing::GameTest;
using W = WorkerType;

// Tests compare `Lista.items` against this whole vector, so both the fourteen names and their
// order must match what opening the window and leaving the machine list with `Command2` put in the
// list.
const std::vector<std::string> kKindList{
    "Nahkuri",    "Puutarhuri",   "Ompelija",          "Leipuri",    "Mylläri",
    "Teurastaja", "Metsuri",      "Meijerityöntekijä", "Vahtikoira", "Siivooja",
    "Kirvesmies", "Kirjanpitäjä", "Tallimestari",      "Siementäjä"};

// Each test gets a fresh `WorkforceModel` bound to the fixture's game. Every random draw the
// window takes must be queued on `random` before the action that takes it.
class WorkforceScreenModel : public GameTest {
  protected:
    // Opens the window as the main window's button does; the first opening
    // draws the title strip.
    void open(double strip = 0.5) {
        // The strip draw is queued only while the model is not yet loaded, matching the single
        // draw of the first opening. Later openings queue nothing.
        if (!model.loaded()) random.add(strip);
        model.open();
    }
    // Selects by the item's text, so the same helper picks kinds or machines, whichever the list
    // holds at the time.
    void choose(const std::string& item) { model.select("Lista", item); }
    // Looks a control up by its name through `model.at` and returns its current text.
    std::string text(const char* control) { return model.at(control).text; }

    WorkforceModel model{game};
};

TEST_F(WorkforceScreenModel, TheFirstOpeningDrawsTheTitleStripOnce) {
    const std::array<std::pair<double, const char*>, 3> strips{{{0.0, "\\kuvat\\otsikko1.jpg"},
                                                                {0.34, "\\kuvat\\otsikko2.jpg"},
                                                                {0.99, "\\kuvat\\otsikko3.jpg"}}};
    for (const auto& [draw, picture] : strips) {
        // Each case builds its own random source holding one draw, plus its own game and model.
        // The first opening of a fresh model is therefore checked once per draw: 0.0, 0.34 and
        // 0.99 give the three pictures in turn.
        testing::ScriptedRandom r{draw};
        Game g{r, host};
        WorkforceModel m{g};
        m.open();
        EXPECT_EQ(m.otsikko.picture, picture);
        // `otsikko` and `ots` both take the same drawn picture.
        EXPECT_EQ(m.ots.picture, picture);
        m.close();
        m.open();  // no second draw
    }
}

TEST_F(WorkforceScreenModel, OpeningHidesThePanelAndListsTheKindsWithTheirSummaries) {
    s.workerCount[W::Metsuri] = 2;
    s.workerCount[W::Vahtikoira] = 1;
    s.wage[W::Metsuri] = 9000;
    s.overtime[W::Metsuri] = kTrue;
    // The window is opened, a kind chosen and the window closed first, so that the second opening
    // below has to reset the panel and the selection.
    open();
    choose("Metsuri");
    model.close();

    open();
    EXPECT_TRUE(model.visible);
    EXPECT_FALSE(model.akkuna.visible);
    // The panel picture is fixed; no draw is queued for it.
    EXPECT_EQ(model.akkuna.picture, "\\Kuvat\\Ohrapelto2.jpg");
    EXPECT_EQ(model.Lista.items, kKindList);
    EXPECT_EQ(model.Lista.selected, -1);
    EXPECT_EQ(text("Työläisiä"), "3");
    EXPECT_EQ(text("Stres"), "Rento meininki");
    // Metsuri at 9000 is two thousands over its 7000 base, and two points give `Hyvä`.
    EXPECT_EQ(text("Moti"), "Hyvä");
    // 18100 is two Metsuri at 9000 plus the one Vahtikoira's 100.
    EXPECT_EQ(text("yhtpalk"), "18100");
    // Opening stores the wage bill in `s.totalWages` as well as writing it to the label.
    EXPECT_EQ(s.totalWages, 18100);
}

TEST_F(WorkforceScreenModel, WithNobodyHiredBothVerdictsAreEmpty) {
    // No worker of any kind is hired here, so the count and the bill read 0 and neither verdict is
    // given.
    open();
    EXPECT_EQ(text("Työläisiä"), "0");
    EXPECT_EQ(text("Stres"), "");
    EXPECT_EQ(text("Moti"), "");
    EXPECT_EQ(text("yhtpalk"), "0");
}

TEST_F(WorkforceScreenModel, ChoosingAKindFillsThePanel) {
    s.workerCount[W::Leipuri] = 4;
    open();
    choose("Leipuri");
    EXPECT_TRUE(model.akkuna.visible);
    EXPECT_EQ(text("työ"), "Leipuri");
    EXPECT_EQ(model.Kuva.picture, "\\Kuvat\\ihmiset\\leipuri.jpg");
    EXPECT_EQ(text("info"),
              "Leipuri tuottaa leipää sekä leivoksia. Leipään riittää jauhot, mutta leivoksiin "
              "tarvitaan myös kananmunia.");
    EXPECT_EQ(text("työmies"), "4");
    // `palkka` shows the kind's base wage and `palk` its current wage. They match here, so the bar
    // stands at 0.
    EXPECT_EQ(text("palkka"), "5000");
    EXPECT_EQ(text("palk"), "5000");
    EXPECT_EQ(model.mittari.value, 0);
    // `Ei` means overtime is off for a kind that can work it; kinds that cannot show another text.
    EXPECT_EQ(text("YliTyö"), "Ei");
}

TEST_F(WorkforceScreenModel, TheWageBarSetsTheChosenKindsWage) {
    s.workerCount[W::Metsuri] = 2;
    s.wage[W::Metsuri] = 7300;
    open();
    choose("Metsuri");
    EXPECT_EQ(text("palkka"), "7000");
    EXPECT_EQ(text("palk"), "7300");
    // The bar shows the wage's distance from the base: 7300 − 7000 = 300.
    EXPECT_EQ(model.mittari.value, 300);
    EXPECT_EQ(s.wage[W::Metsuri], 7300);

    // The bar's value is added to the base: 7000 + 500 = 7500. The bill follows at 2 × 7500 =
    // 15000.
    model.scroll("mittari", 500);
    EXPECT_EQ(s.wage[W::Metsuri], 7500);
    EXPECT_EQ(text("palk"), "7500");
    EXPECT_EQ(text("yhtpalk"), "15000");

    // The bar's low end puts the wage 1000 under the base.
    model.scroll("mittari", -1000);
    EXPECT_EQ(s.wage[W::Metsuri], 6000);
    EXPECT_EQ(text("Moti"), "Normaali");  // one point below, -1
    model.scroll("mittari", -1000);       // the same value again changes nothing
    EXPECT_EQ(s.wage[W::Metsuri], 6000);
}

TEST_F(WorkforceScreenModel, MovingTheBarJudgesMotivationAfresh) {
    s.workerCount[W::Tallimestari] = 1;
    s.wage[W::Puutarhuri] = 5000;  // one point, hired or not
    open();
    choose("Tallimestari");
    // The bar at 1000 gives Tallimestari 8000 and its one point. Added to the Puutarhuri point,
    // the sum of two reads `Hyvä`, while Tallimestari's stored motivation holds only its own 1.
    model.scroll("mittari", 1000);
    EXPECT_EQ(text("Moti"), "Hyvä");
    EXPECT_EQ(s.motivation[W::Tallimestari], 1);
}

TEST_F(WorkforceScreenModel, AWagePastTheBarsEndIsShownAsItIsAndKept) {
    struct Case {
        std::int32_t wage;
        int bar;
    };
    for (const Case& c : {Case{8600, 1000}, Case{5500, -1000}}) {
        SCOPED_TRACE(c.wage);
        // The farm is reset for each case, so the two wages do not meet.
        testing::setUpNewFarm(s);
        s.workerCount[W::Metsuri] = 1;
        s.wage[W::Metsuri] = c.wage;
        open();
        // Coming from Leipuri, whose bar stands at 0, the bar must move to its end for Metsuri.
        // The stored wage has to survive that move.
        choose("Leipuri");
        choose("Metsuri");
        EXPECT_EQ(text("palk"), std::to_string(c.wage));
        EXPECT_EQ(model.mittari.value, c.bar);
        EXPECT_TRUE(model.mittari.enabled);
        // A second round trip through another kind checks that the out-of-range wage is still
        // neither clamped nor rewritten.
        choose("Siivooja");
        choose("Metsuri");
        EXPECT_EQ(s.wage[W::Metsuri], c.wage);
        EXPECT_EQ(text("palk"), std::to_string(c.wage));
        model.close();
    }
    // Moving the bar from its end sets the wage the bar shows.
    open();
    choose("Metsuri");
    // The last case left Metsuri at 5500 with the bar at −1000. Moving to −990 stores 7000 − 990 =
    // 6010, not a value relative to 5500.
    model.scroll("mittari", -990);
    EXPECT_EQ(s.wage[W::Metsuri], 6010);
}

TEST_F(WorkforceScreenModel, WhatEachKindLetsThePlayerSet) {
    struct Case {
        const char* kind;
        bool bar, overtime;
        const char* yliTyo;
    };
    // Nahkuri and Vahtikoira get neither bar nor overtime. Kirjanpitäjä and Siementäjä get the bar
    // but no overtime. Hiring and dismissing stay enabled for every kind listed.
    const std::array<Case, 5> cases{{
        {"Nahkuri", false, false, "Ei voida määrittää"},
        {"Vahtikoira", false, false, "Ei voida määrittää"},
        {"Kirjanpitäjä", true, false, "Ei voida määrittää"},
        {"Siementäjä", true, false, "Ei voida määrittää"},
        {"Puutarhuri", true, true, "Ei"},
    }};
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        choose(c.kind);
        EXPECT_EQ(model.mittari.enabled, c.bar);
        EXPECT_EQ(model.Command7.enabled, c.overtime);
        EXPECT_EQ(model.Command6.enabled, c.overtime);
        EXPECT_EQ(text("YliTyö"), c.yliTyo);
        EXPECT_TRUE(model.Command3.enabled);
        EXPECT_TRUE(model.Command5.enabled);
    }
}

// Choosing a kind with a fixed wage shows that wage; when the bar stood
// elsewhere, moving it to 0 runs its handler, which shows the base wage.
TEST_F(WorkforceScreenModel, AFixedWageIsShownUnlessTheBarHadToMoveToZero) {
    s.workerCount[W::Metsuri] = 1;
    s.wage[W::Vahtikoira] = 150;
    s.wage[W::Nahkuri] = 0;
    open();
    struct Case {
        const char* kind;
        int barBefore;
        const char* palk;
    };
    for (const Case& c : {Case{"Nahkuri", 400, "500"},
                          {"Vahtikoira", 400, "100"},
                          {"Nahkuri", 0, "0"},
                          {"Vahtikoira", 0, "150"}}) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.barBefore));
        choose("Metsuri");
        // This scroll stores Metsuri's wage as 7000 plus the bar value, and it leaves the bar
        // standing where the next choice must move it from.
        model.scroll("mittari", c.barBefore);
        // A fixed-wage kind forces the bar to 0. From 400 that move runs the handler, which shows
        // the base wage (500 or 100). From 0 nothing moves, and the stored 0 or 150 is shown.
        choose(c.kind);
        EXPECT_EQ(model.mittari.value, 0);
        EXPECT_FALSE(model.mittari.enabled);
        EXPECT_EQ(text("palk"), c.palk);
        // The forced move to 0 is not written back to Metsuri: it keeps 7000 plus whatever the
        // earlier scroll set.
        EXPECT_EQ(s.wage[W::Metsuri], 7000 + c.barBefore);
        // The fixed wages are shown only, never stored.
        EXPECT_EQ(s.wage[W::Vahtikoira], 150);
        EXPECT_EQ(s.wage[W::Nahkuri], 0);
    }
}

TEST_F(WorkforceScreenModel, TheOvertimeButtonsSetOvertimeAndJudgeStress) {
    s.workerCount[W::Metsuri] = 1;
    open();
    EXPECT_EQ(text("Stres"), "Rento meininki");
    // Overtime on for eight of the ten kinds that can work it, then a ninth.
    const std::array<const char*, 9> kinds{"Puutarhuri",        "Ompelija",   "Leipuri",
                                           "Mylläri",           "Teurastaja", "Metsuri",
                                           "Meijerityöntekijä", "Siivooja",   "Kirvesmies"};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // `Command7` turns overtime on for the chosen kind. After the eighth kind the verdict
        // reads `Lievä stressi`, and after the ninth `Burnout!`.
        choose(kinds[i]);
        model.click("Command7");
        EXPECT_EQ(text("YliTyö"), "Kyllä");
        EXPECT_EQ(s.overtime[*workerNamed(kinds[i])], kTrue);
        if (i == 7) {
            EXPECT_EQ(text("Stres"), "Lievä stressi");
        }
    }
    EXPECT_EQ(text("Stres"), "Burnout!");

    choose("Metsuri");
    EXPECT_EQ(text("YliTyö"), "Kyllä");
    // `Command6` turns overtime off. With eight kinds left on, the verdict drops back one step.
    model.click("Command6");
    EXPECT_EQ(text("YliTyö"), "Ei");
    EXPECT_EQ(s.overtime[W::Metsuri], kFalse);
    EXPECT_EQ(text("Stres"), "Lievä stressi");
}

TEST_F(WorkforceScreenModel, TheOvertimeButtonsCannotBePressedForKindsWithoutOvertime) {
    open();
    for (const char* kind : {"Nahkuri", "Vahtikoira", "Kirjanpitäjä", "Siementäjä"}) {
        choose(kind);
        // For these kinds the overtime buttons are disabled, so clicking throws and the stored
        // flag stays `kFalse`.
        EXPECT_THROW(model.click("Command7"), ScreenError) << kind;
        EXPECT_EQ(s.overtime[*workerNamed(kind)], kFalse) << kind;
    }
}

TEST_F(WorkforceScreenModel, HiringTheFirstWorkerFillsTheSummaries) {
    open();
    choose("Kirjanpitäjä");
    // Hiring takes no cash: the starting 10000 is untouched. One Kirjanpitäjä puts 3000 on the
    // bill, and at its base wage it scores 0 points, hence `Normaali`.
    model.click("Command3");
    EXPECT_EQ(s.workerCount[W::Kirjanpitaja], 1);
    EXPECT_EQ(text("työmies"), "1");
    EXPECT_EQ(text("Työläisiä"), "1");
    EXPECT_EQ(text("Stres"), "Rento meininki");
    EXPECT_EQ(text("Moti"), "Normaali");
    EXPECT_EQ(text("yhtpalk"), "3000");
    EXPECT_EQ(s.cash, 10000.0f);

    model.click("Command3");
    EXPECT_EQ(text("työmies"), "2");
    EXPECT_EQ(text("yhtpalk"), "6000");
}

TEST_F(WorkforceScreenModel, HiringTheTannerAddsNothingToTheWageBill) {
    open();
    choose("Nahkuri");
    model.click("Command3");
    // Nahkuri counts among the workers but adds nothing to `yhtpalk`.
    EXPECT_EQ(text("Työläisiä"), "1");
    EXPECT_EQ(text("yhtpalk"), "0");
}

TEST_F(WorkforceScreenModel, ARefusedHireChangesNothingOnTheScreen) {
    // 306783 Metsuri at 7000 is 2,147,481,000, just under the 32-bit limit. One more would pass
    // it, so the hire is refused with one message.
    s.workerCount[W::Metsuri] = 306783;
    open();
    choose("Metsuri");
    model.click("Command3");
    EXPECT_EQ(s.workerCount[W::Metsuri], 306783);
    EXPECT_EQ(text("työmies"), "306783");
    EXPECT_EQ(host.messages, std::vector<std::string>{std::string(kWageBillTooLarge)});
}

TEST_F(WorkforceScreenModel, ARefusedWageTakesTheBarBack) {
    // At the 7000 base, 306000 × 7000 = 2,142,000,000 fits. At 7200 the bill would be
    // 2,203,200,000, past the limit, so the wage stays and the bar returns to 0.
    s.workerCount[W::Metsuri] = 306000;
    open();
    choose("Metsuri");
    model.scroll("mittari", 200);
    EXPECT_EQ(s.wage[W::Metsuri], 7000);
    EXPECT_EQ(model.mittari.value, 0);
    EXPECT_EQ(text("palk"), "7000");
    EXPECT_EQ(host.messages, std::vector<std::string>{std::string(kWageBillTooLarge)});
}

TEST_F(WorkforceScreenModel, DismissingWithNoneOfTheKindNeverSues) {
    open();
    choose("Teurastaja");
    // With none of the kind held, no lawsuit is drawn and no event is shown.
    model.click("Command5");
    EXPECT_EQ(s.workerCount[W::Teurastaja], 0);
    EXPECT_EQ(text("työmies"), "0");
    EXPECT_FALSE(host.eventVisible);
}

TEST_F(WorkforceScreenModel, DismissingTheLastWorkerEmptiesTheSummaries) {
    s.workerCount[W::Teurastaja] = 1;
    open();
    // Teurastaja at its base wage scores 0 points, hence `Normaali`.
    EXPECT_EQ(text("Moti"), "Normaali");
    choose("Teurastaja");
    // The first draw of 0.0 makes the worker sue; the second sizes the award.
    random.add({0.0, 0.5});  // sued: Int(3000 + 2000 * 0.5) + 500
    model.click("Command5");
    EXPECT_EQ(s.workerCount[W::Teurastaja], 0);
    EXPECT_EQ(text("työmies"), "0");
    // Cash of 10000 less the 4500 award leaves 5500.
    EXPECT_EQ(s.cash, 5500.0f);
    EXPECT_EQ(host.eventText,
              "Teurastaja ei ollut tyytyväinen erottamiseen ja haastoi sinut oikeuteen. Jouduit "
              "korvaamaan :4500");
    EXPECT_EQ(text("Työläisiä"), "0");
    EXPECT_EQ(text("Stres"), "");
    EXPECT_EQ(text("Moti"), "");
    EXPECT_EQ(text("yhtpalk"), "0");
}

// The lawsuit in English names the kind as the sentence's subject; Finnish
// keeps its own bytes.
TEST_F(WorkforceScreenModel, TheLawsuitReadsInEnglish) {
    struct Case {
        W kind;
        const char* item;
        const char* english;
    };
    for (const Case& c : {Case{W::Teurastaja, "Teurastaja",
                               "Your butcher was not happy to be dismissed and took you to court. "
                               "You had to pay: 4500"},
                          Case{W::Vahtikoira, "Vahtikoira",
                               "Your watchdog was not happy to be dismissed and took you to "
                               "court. You had to pay: 4500"},
                          // The kinds that never ask for a raise meet the court only here.
                          Case{W::Nahkuri, "Nahkuri",
                               "Your tanner was not happy to be dismissed and took you to "
                               "court. You had to pay: 4500"},
                          Case{W::Siivooja, "Siivooja",
                               "Your cleaner was not happy to be dismissed and took you to "
                               "court. You had to pay: 4500"},
                          Case{W::Kirjanpitaja, "Kirjanpitäjä",
                               "Your bookkeeper was not happy to be dismissed and took you to "
                               "court. You had to pay: 4500"}}) {
        SCOPED_TRACE(c.item);
        // Cash and the count are reset for each case, since each dismissal takes 4500 out of cash.
        s.cash = 10000;
        s.workerCount[c.kind] = 1;
        // The event text is written while English is selected, yet `host.eventText` stays Finnish;
        // `translate` turns it into the English sentence.
        setLanguage("en");
        open();
        choose(c.item);
        random.add({0.0, 0.5});
        model.click("Command5");
        EXPECT_EQ(translate(host.eventText), c.english);
        setLanguage("fi");
        EXPECT_EQ(host.eventText, std::string(c.item) +
                                      " ei ollut tyytyväinen erottamiseen ja haastoi sinut "
                                      "oikeuteen. Jouduit korvaamaan :4500");
    }
}

TEST_F(WorkforceScreenModel, DismissingOneOfSeveralKeepsTheRestOnTheBill) {
    s.workerCount[W::Siivooja] = 3;
    open();
    choose("Siivooja");
    // A draw of 0.9 does not sue. The two remaining Siivooja at 3000 each make the 6000 bill.
    random.add(0.9);  // goes quietly
    model.click("Command5");
    EXPECT_EQ(text("työmies"), "2");
    EXPECT_EQ(text("Työläisiä"), "2");
    EXPECT_EQ(text("yhtpalk"), "6000");
    EXPECT_FALSE(host.eventVisible);
}

TEST_F(WorkforceScreenModel, MachinesAreListedButChangeNothing) {
    s.workerCount[W::Metsuri] = 1;
    open();
    choose("Metsuri");
    // `Command4` switches the list to the machines, hides the panel and clears the picture.
    model.click("Command4");
    EXPECT_FALSE(model.akkuna.visible);
    EXPECT_EQ(model.Kuva.picture, "");
    EXPECT_EQ(model.Lista.items, (std::vector<std::string>{"Traktori", "Puimuri", "Ompelukone",
                                                           "Lypsykone", "Hautomakone"}));

    // A snapshot of the whole state, so that browsing the machines can be shown to change none of
    // the wage, count, overtime or cash fields.
    const GameState before = s;
    for (const std::string& machine : model.Lista.items) {
        SCOPED_TRACE(machine);
        choose(machine);
        EXPECT_TRUE(model.akkuna.visible);
        EXPECT_EQ(text("työ"), machine);
        EXPECT_EQ(model.Kuva.picture, "");
        for (const char* control : {"Command3", "Command5", "Command6", "Command7"})
            EXPECT_THROW(model.click(control), ScreenError) << control;
        EXPECT_THROW(model.scroll("mittari", 100), ScreenError);
    }
    EXPECT_EQ(s.workerCount, before.workerCount);
    EXPECT_EQ(s.wage, before.wage);
    EXPECT_EQ(s.overtime, before.overtime);
    EXPECT_EQ(s.totalWages, before.totalWages);
    EXPECT_EQ(s.cash, before.cash);

    // Back to the help: every control of the panel returns.
    model.click("Command2");
    EXPECT_EQ(model.Lista.items, kKindList);
    EXPECT_FALSE(model.akkuna.visible);
    choose("Metsuri");
    model.click("Command3");
    EXPECT_EQ(s.workerCount[W::Metsuri], 2);
    EXPECT_EQ(model.Kuva.picture, "\\Kuvat\\ihmiset\\metsuri.jpg");
}

TEST_F(WorkforceScreenModel, SulkeClosesTheWindow) {
    open();
    model.click("Command1");
    EXPECT_FALSE(model.visible);
    // Once the window is closed, its controls throw when clicked.
    EXPECT_THROW(model.click("Command2"), ScreenError);
}

}  // namespace
}  // namespace kontio
