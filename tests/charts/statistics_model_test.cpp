// The statistics screen played by control name: opening it in the main
// window's place, the dates, the chart buttons, closing, and the hidden lists.
#include <gtest/gtest.h>

#include "charts/statistics_model.h"
#include "tests/support/fixture.h"

namespace kontio {
namespace {

// Fixture for the statistics screen: both the main window and the statistics model join one
// ScreenModels set, and the main window starts visible, so the tests can see the statistics screen
// take its place on opening and give it back on closing.
class Statistics : public testing::GameTest {
  protected:
    Statistics() {
        screens.add(mainWindow);
        screens.add(model);
        mainWindow.visible = true;
    }
    // The statistics button of the main window; the first opening draws the title strip.
    void openFirstTime(double strip = 0.0) {
        // The queued value is what the first opening draws for the title strip: as
        // TheTitleStripIsChosenOnceFromThree checks, the picture number is int(draw * 3) + 1, so
        // the default 0.0 gives otsikko1 and 0.5 gives otsikko2.
        random.add(strip);
        model.open();
    }

    ScreenModel mainWindow{game, "Kontio"};
    StatisticsModel model{game};
    ScreenModels screens;
};

TEST_F(Statistics, ControlsCarryTheirCaptionsTipsAndPanels) {
    struct Case {
        const char *name, *text, *tip, *panel;
        ControlKind kind;
    };
    using K = ControlKind;
    for (const Case& c : {
             // Every row is also checked to be visible; only the hidden history lists, tested
             // separately, are not.
             Case{"Label1", "Statistiikka", "", "", K::Label},
             {"Otsikko", "Otsikko mitä tuotetta:", "Kyseisen ominaisuuden statistiikka", "",
              K::Label},
             {"Maximi", "Maximi", "Kyseisen ominaisuuden korkein arvo", "vasen", K::Label},
             {"Puoli", "Puoliväli", "Kyseisen ominaisuuden keskiarvo", "vasen", K::Label},
             {"Minimi", "Minini", "Kyseisen ominaisuuden alhaisin arvo", "vasen", K::Label},
             {"aika1", "1980", "Vuosi jolloin aloitit pelin", "ala", K::Label},
             {"aika2", "Aikaväli", "Puoliväli ajankulussa", "ala", K::Label},
             {"aika3", "Nykyhetki", "Tämänhetkinen päivämäärä", "ala", K::Label},
             {"Command4", "Brutto Liikevaihto", "Tulot ilman maksuja", "", K::Button},
             {"Command5", "Netto Liikevaihto", "Tulot joista on maksettu palkat ja muut laskut", "",
              K::Button},
             {"Command6", "   Raha   tilanne  ", "Rahatilanteesi", "", K::Button},
             {"Command1", "Palkka maksut", "Kuinka paljon rahaa kuluu palkkojen maksamiseen", "",
              K::Button},
             {"Command3", "Kaikki eläimet", "Eläinten määrä", "", K::Button},
             {"Command7", "kaikki rakennukset", "Rakennusten yhteis neliöt", "", K::Button},
             {"Command2", "Sulje", "", "", K::Button},
         }) {
        const Control& ctl = model.at(c.name);
        EXPECT_EQ(ctl.text, c.text) << c.name;
        EXPECT_EQ(ctl.tip, c.tip) << c.name;
        EXPECT_EQ(ctl.panel, c.panel) << c.name;
        EXPECT_EQ(ctl.kind, c.kind) << c.name;
        EXPECT_TRUE(ctl.visible) << c.name;
    }
    // The panels named in the table's panel column ("vasen", "ala"), the title strip "ots" and the
    // chart area "Taulu" are all picture controls.
    for (const char* panel : {"ots", "vasen", "Taulu", "ala"})
        EXPECT_EQ(model.at(panel).kind, K::Picture) << panel;
}

TEST_F(Statistics, HistoryListsAreHiddenStorageThatFollowsTheGame) {
    // The history is filled before opening, so the first opening's copy is what the list checks
    // below see.
    game.held.history[History::Elaimia] = {"5", "7"};
    game.held.history[History::Rahatila] = {"10000"};
    openFirstTime();
    // Every name in kHistoryNames has a list control, and all of them are kept invisible.
    for (std::string_view name : kHistoryNames) {
        const Control& list = model.at(name);
        EXPECT_EQ(list.kind, ControlKind::List) << name;
        EXPECT_FALSE(list.visible) << name;
    }
    EXPECT_EQ(model.Elaimia.items, (std::vector<std::string>{"5", "7"}));
    EXPECT_EQ(model.Rahatila.items, (std::vector<std::string>{"10000"}));
    // A hidden list takes no selection: selecting one of its items throws instead of changing
    // anything.
    EXPECT_THROW(model.select("Eläimiä", "5"), ScreenError);
    // Open, the lists follow the history on the display timer.
    game.held.history[History::Elaimia].push_back("9");
    // refreshLabels stands in for one display timer tick.
    model.refreshLabels();
    EXPECT_EQ(model.Elaimia.items.back(), "9");
    // Closed, they let their copy go, however the screen was closed, and the
    // display timer copies nothing.
    model.click("Command2");
    EXPECT_TRUE(model.Elaimia.items.empty());
    model.open();
    // Hiding the model directly, without Sulje, must also empty the copies on the next refresh,
    // including Rahatila, which never changed.
    model.visible = false;
    game.held.history[History::Elaimia].push_back("11");
    model.refreshLabels();
    EXPECT_TRUE(model.Elaimia.items.empty());
    EXPECT_TRUE(model.Rahatila.items.empty());
    // Opened again, they show the whole history.
    model.open();
    // The "11" added while the screen was closed is present too, so reopening copies the whole
    // history rather than catching up on changes.
    EXPECT_EQ(model.Elaimia.items, (std::vector<std::string>{"5", "7", "9", "11"}));
}

TEST_F(Statistics, OpeningTakesTheMainWindowsPlaceAndShowsTheDates) {
    s.day = 17;
    s.month = 3;
    s.year = 1983;
    // aika1 is always 1.6.1980; aika2 is the middle of 1980 and the year played, (1980 + 1983) / 2
    // = 1981.5; aika3 is today's date.
    openFirstTime(0.5);
    EXPECT_TRUE(model.visible);
    EXPECT_FALSE(mainWindow.visible);
    EXPECT_EQ(model.ots.picture, "\\kuvat\\otsikko2.jpg");
    EXPECT_EQ(model.aika1.text, "1.6.1980");
    EXPECT_EQ(model.aika2.text, "1981.5");
    EXPECT_EQ(model.aika3.text, "17.3.1983");
}

TEST_F(Statistics, TheTitleStripIsChosenOnceFromThree) {
    // The draws pick 0.0 * 3 → 1, 0.34 * 3 = 1.02 → 2 and 0.99 * 3 = 2.97 → 3, so each of the
    // three strips is reached once.
    for (double draw : {0.0, 0.34, 0.99}) {
        // A fresh model in its own set has not drawn yet, so its first opening takes the value
        // queued just before it.
        StatisticsModel fresh{game};
        ScreenModels set;
        set.add(fresh);
        random.add(draw);
        fresh.open();
        fresh.click("Command2");
        fresh.open();  // no second draw
        EXPECT_EQ(fresh.ots.picture,
                  "\\kuvat\\otsikko" + std::to_string(static_cast<int>(draw * 3) + 1) + ".jpg");
    }
}

TEST_F(Statistics, EachButtonDrawsItsList) {
    struct Case {
        const char* button;
        History list;
        const char* title;
    };
    // Every list has a different length, so the line count per button proves the right list was
    // drawn.
    game.held.history[History::LV] = {"900", "1200"};
    game.held.history[History::Netto] = {"-400", "300"};
    game.held.history[History::Rahatila] = {"10000", "10500", "11000"};
    game.held.history[History::YHTPalkat] = {"0", "7000"};
    game.held.history[History::Elaimia] = {"5"};
    game.held.history[History::Rakennuksia] = {"205", "205", "305"};
    openFirstTime();
    for (Case c : {Case{"Command4", History::LV, "Brutto liikevaihto"},
                   {"Command5", History::Netto, "Netto liikevaihto"},
                   {"Command6", History::Rahatila, "Rahatilanteesi"},
                   {"Command1", History::YHTPalkat, "Kokonais palkat"},
                   {"Command3", History::Elaimia, "Kaikki eläimet"},
                   {"Command7", History::Rakennuksia, "Rakennusten yhteis neliöt"}}) {
        model.click(c.button);
        EXPECT_EQ(model.shown(), c.list) << c.button;
        EXPECT_EQ(model.Otsikko.text, c.title) << c.button;
        // Two lines per month, listed in the chart area for players without a window.
        const std::size_t months = game.held.history[c.list].size();
        // Two lines per history item: Rahatila's three items give 6 lines, Elaimia's single item
        // gives 2.
        ASSERT_EQ(model.lines().size(), 2 * months) << c.button;
        ASSERT_EQ(model.Taulu.items.size(), model.lines().size()) << c.button;
        // However many months there are, the trace ends at the chart area's right edge.
        EXPECT_NEAR(model.lines().back().x2, kChartWidth, 1e-9) << c.button;
    }
}

TEST_F(Statistics, LabelsAndTraceOfTheNetTurnoverInTheChartAreasPixels) {
    game.held.history[History::Netto] = {"-300", "200", "500"};
    openFirstTime();
    model.click("Command5");
    EXPECT_EQ(model.Maximi.text, "700;-");
    EXPECT_EQ(model.Puoli.text, "200;-");
    EXPECT_EQ(model.Minimi.text, "-300;-");
    // Raised by 300, the last two months lie at 500 and 800 of 1000: 180 and 72
    // of the chart's 360 pixels, one pixel lower on the twin line.
    EXPECT_EQ(model.Taulu.items.front(), "0 360 " + numberText(kChartWidth / 3) + " 360");
    // The last line is the twin of the last month's slope, hence 181 and 73 rather than 180 and
    // 72.
    const ChartLine last = model.lines().back();
    EXPECT_NEAR(last.x1, 2 * kChartWidth / 3, 1e-9);
    EXPECT_NEAR(last.y1, 181, 1e-9);
    EXPECT_NEAR(last.x2, kChartWidth, 1e-9);
    EXPECT_NEAR(last.y2, 73, 1e-9);
}

TEST_F(Statistics, ReopeningKeepsTheLastChartUntilAnotherIsDrawn) {
    game.held.history[History::Rahatila] = {"10000", "12000"};
    openFirstTime();
    model.click("Command6");
    const std::vector<ChartLine> drawn = model.lines();
    model.click("Command2");
    game.held.history[History::Rahatila].push_back("30000");
    s.year = 1981;
    // Reopening after a year's change and a new month must keep the old trace and labels, yet
    // refresh the dates: aika2 is (1980 + 1981) / 2 = 1980.5.
    model.open();
    EXPECT_EQ(model.lines(), drawn);
    EXPECT_EQ(model.Maximi.text, "50000;-");
    EXPECT_EQ(model.aika2.text, "1980.5");
    model.click("Command6");
    // Only a new click draws the grown list: three items, six lines.
    EXPECT_EQ(model.lines().size(), 6u);
}

TEST_F(Statistics, SuljeGivesTheScreenBackToTheMainWindow) {
    openFirstTime();
    model.click("Command2");
    EXPECT_FALSE(model.visible);
    EXPECT_TRUE(mainWindow.visible);
    // Once closed, the screen takes no clicks: a button click throws ScreenError.
    EXPECT_THROW(model.click("Command4"), ScreenError);
}

TEST_F(Statistics, AFaultWhileDrawingIsReportedAndTheChartIsStillShown) {
    game.held.history[History::Rahatila] = {"10000", floatText(3.4e38f), "20000"};
    openFirstTime();
    model.click("Command6");
    // The huge value overflows both of the month's lines and both of their twins, so four faults
    // are reported, each titled VikaTila, and only the first month's pair of lines is left.
    EXPECT_EQ(host.questions.size(), 4u);
    EXPECT_EQ(host.questions.front().title, "VikaTila");
    EXPECT_EQ(model.Maximi.text, "100000000;-");
    EXPECT_EQ(model.lines().size(), 2u);
    EXPECT_TRUE(model.visible);
}

}  // namespace
}  // namespace kontio
