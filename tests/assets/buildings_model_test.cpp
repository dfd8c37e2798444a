// The buildings screen played as the player plays it: opening, choosing a
// building, building it, and what the panel and labels show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/buildings_model.h"
#include "tests/support/english.h"
#include "tests/support/fixture.h"

namespace kontio {
namespace {

using Messages = std::vector<std::string>;

// A draw that makes Int(n * Rnd) come out as k.
double pick(int k, int n) {
    // (k + 0.5) / n is the middle of the k-th of n equal slices, so Int(n * Rnd) is k: pick(3, 5)
    // is 0.7, and 5 * 0.7 = 3.5 truncates to 3.
    return (k + 0.5) / n;
}

class Rakennukset : public testing::GameTest {
  protected:
    // Opens the screen the first time: the title strip, then the panel's background.
    void SetUp() override {
        // The first opening draws the title strip from three and then the background from five;
        // the picture number is the draw plus one, so pick(1, 3) gives otsikko2 and pick(3, 5)
        // gives Valotausta4.
        random.add({pick(1, 3), pick(3, 5)});
        m.open();
    }
    // Opens it again: only a new background is drawn.
    void reopen() {
        // pick(0, 5) gives Valotausta1.
        random.add(pick(0, 5));
        m.open();
    }

    BuildingsModel m{game};
};

TEST_F(Rakennukset, FirstOpeningLoadsTheTitleStripsAndEveryBuildingsPicture) {
    EXPECT_EQ(m.at("ots(0)").picture, "\\kuvat\\otsikko2.jpg");
    EXPECT_EQ(m.at("ots(1)").picture, "\\kuvat\\otsikko2.jpg");
    EXPECT_EQ(m.at("Picture1").picture, "\\Kuvat\\Rakennukset\\Navetta.jpg");
    EXPECT_EQ(m.at("Picture9").picture, "\\Kuvat\\Rakennukset\\Varasto.jpg");
    EXPECT_EQ(m.at("Picture12").picture, "\\Kuvat\\Rakennukset\\Rehuntuotanto.jpg");
    // There is no Picture3 box, so find() returns null for it.
    EXPECT_EQ(m.find("Picture3"), nullptr);
    EXPECT_EQ(m.at("akkuna").picture, "\\Kuvat\\Valotausta4.jpg");
    EXPECT_FALSE(m.akkuna.visible);
    EXPECT_EQ(m.Kohde.text, "Rakennus");
    EXPECT_EQ(m.aihe.text, " Rakennukset:");
}

TEST_F(Rakennukset, EveryOpeningHidesThePanelClearsThePictureAndDrawsANewBackground) {
    // Choosing the sawmill opens the panel, so the reopening is seen to hide it.
    m.click("Picture4");
    ASSERT_TRUE(m.akkuna.visible);
    m.click("Command1");
    EXPECT_FALSE(m.visible);
    reopen();
    EXPECT_TRUE(m.visible);
    EXPECT_FALSE(m.akkuna.visible);
    EXPECT_EQ(m.Kuva.picture, "");
    EXPECT_EQ(m.akkuna.picture, "\\Kuvat\\Valotausta1.jpg");
    EXPECT_EQ(m.ots0.picture, "\\kuvat\\otsikko2.jpg");  // drawn once per run
}

TEST_F(Rakennukset, ChoosingABuildingOffersItOnThePanel) {
    struct Case {
        std::string box, name, price, description;
    };
    const std::vector<Case> cases{
        {"Picture1", "Navetta", "2000", "Navetan laajennus lisää tilaa yhdelle eläimelle."},
        {"Picture2", "Siilo", "1000", "Siilon laajennus lisää rehunsäilöntää 50."},
        {"Picture9", "Varasto", "1000", "Varaston laajennus lisää tilaa tuotteille 50"},
        {"Picture4", "Saha", "10000",
         "Sahan rakennus mahdollistaa raakapuun jalostuksen laudoiksi."},
        {"Picture6", "Meijeri", "8000", "Meijerin rakennus Mahdollistaa juuston tuoton maidosta."},
        {"Picture13", "Hevostalli", "10000", "Hevostallilla pääset pitämään ratsastustunteja."},
    };
    // The host's counter is never reset here, so each choice must raise the running total by one.
    int refreshes = 0;
    for (const Case& c : cases) {
        m.click(c.box);
        EXPECT_EQ(m.Kohde.text, c.name);
        EXPECT_EQ(m.Hinta.text, c.price) << c.name;
        EXPECT_EQ(m.info.text, c.description);
        testing::expectEnglish(m.info.text);
        // The panel shows the chosen box's own picture.
        EXPECT_EQ(m.Kuva.picture, m.at(c.box).picture);
        EXPECT_TRUE(m.akkuna.visible);
        EXPECT_EQ(host.cashSignRefreshes, ++refreshes) << c.name;
        // Reopening hides the panel before the next choice.
        reopen();
    }
}

TEST_F(Rakennukset, AnOwnedBuildingShowsItsTextAtPriceZeroWithoutOpeningThePanel) {
    // With the sawmill owned, the choice writes the owned text and price 0 but leaves the panel
    // hidden and the cash sign unrefreshed.
    s.buildings.sawmill = 1;
    m.click("Picture4");
    EXPECT_EQ(m.Kohde.text, "Saha");
    EXPECT_EQ(m.info.text, "Sinulla on jo saha");
    EXPECT_EQ(m.Hinta.text, "0");
    EXPECT_EQ(m.Kuva.picture, "\\Kuvat\\Rakennukset\\Saha.jpg");
    EXPECT_FALSE(m.akkuna.visible);
    EXPECT_EQ(host.cashSignRefreshes, 0);
}

TEST_F(Rakennukset, TheFeedPlantIsOfferedUntilItsOwnCountIsSet) {
    // The slaughterhouse's count is set to show that the feed plant looks only at its own count.
    s.buildings.slaughterhouse = 1;
    m.click("Picture12");
    EXPECT_EQ(m.Hinta.text, "10000");
    s.buildings.feedPlant = 1;
    m.click("Picture12");
    EXPECT_EQ(m.info.text, "Sinulla on jo rehuntuotantolaitos");
    EXPECT_EQ(m.Hinta.text, "0");
}

TEST_F(Rakennukset, BuildingPaysTheOfferAndKeepsItOnThePanel) {
    m.click("Picture4");
    m.click("Command2");
    EXPECT_EQ(s.buildings.sawmill, 1);
    // The starting 10000 buys the 10000 sawmill exactly.
    EXPECT_EQ(s.cash, 0.0f);
    EXPECT_EQ(m.info.text, "Rakennus rakennettu...");
    EXPECT_EQ(m.Kohde.text, "Saha");
    EXPECT_EQ(m.Hinta.text, "10000");
    EXPECT_EQ(host.cashSignRefreshes, 2);  // the choice and the build
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Rakennukset, TwoBarnExtensionsCost4000AndTheTimerShowsTheNewCapacities) {
    // Two barn extensions at 2000 take 5000 down to 1000 and the barn from 5 to 7; the silo's
    // extension adds 50 for 100, and storage stays at 150.
    s.cash = 5000;
    m.click("Picture1");
    m.click("Command2");
    m.click("Command2");
    EXPECT_EQ(s.barnCapacity, 7);
    EXPECT_EQ(s.cash, 1000.0f);
    m.click("Picture2");
    m.click("Command2");
    // The labels are written by refreshLabels(), not by the build, so it is called before they are
    // read.
    m.refreshLabels();
    EXPECT_EQ(m.navettaz.text, "7");
    EXPECT_EQ(m.siiloz.text, "100");
    EXPECT_EQ(m.varastoz.text, "150");
}

TEST_F(Rakennukset, TooLittleCashLeavesTheOfferAsItWas) {
    s.cash = 9999;
    m.click("Picture4");
    m.click("Command2");
    EXPECT_EQ(host.messages, Messages{"Ei sinulla ole varaa."});
    EXPECT_EQ(s.buildings.sawmill, 0);
    EXPECT_EQ(s.cash, 9999.0f);
    // The offer text stays, and the one refresh counted is the choice's.
    EXPECT_EQ(m.info.text, "Sahan rakennus mahdollistaa raakapuun jalostuksen laudoiksi.");
    EXPECT_EQ(host.cashSignRefreshes, 1);
}

// However the panel was left open, a building that stands is not built again:
// not by pressing "Rakenna" twice, nor by choosing an owned building while the
// panel still shows an earlier offer.
TEST_F(Rakennukset, APanelLeftOpenNeverBuildsAOnceBuildingTwice) {
    s.cash = 50000;
    m.click("Picture4");
    // The first press builds the sawmill for 10000; the second is refused with the owned text, and
    // 40000 stays.
    m.click("Command2");
    m.click("Command2");
    EXPECT_EQ(host.messages, Messages{"Sinulla on jo saha"});
    EXPECT_EQ(s.buildings.sawmill, 1);
    EXPECT_EQ(s.cash, 40000.0f);
    EXPECT_EQ(m.info.text, "Rakennus rakennettu...");

    host.messages.clear();
    m.click("Picture1");  // an extension keeps the panel open
    m.click("Picture4");  // the owned sawmill, shown at price 0
    ASSERT_TRUE(m.akkuna.visible);
    // Choosing the owned sawmill sets price 0 yet leaves the open panel visible, so Rakenna can
    // still be pressed.
    EXPECT_EQ(m.Hinta.text, "0");
    // The refusal is the owned text, not a build for nothing: ownership is tested, not the price.
    m.click("Command2");
    EXPECT_EQ(host.messages, Messages{"Sinulla on jo saha"});
    EXPECT_EQ(s.buildings.sawmill, 1);
    EXPECT_EQ(s.cash, 40000.0f);
}

TEST_F(Rakennukset, AFullBarnIsRefusedOnThePanel) {
    // 32767 is the largest barn capacity, so the extension is refused before any cash is taken.
    s.barnCapacity = 32767;
    m.click("Picture1");
    m.click("Command2");
    EXPECT_EQ(host.messages, Messages{"Navettaa ei voi enää laajentaa."});
    EXPECT_EQ(s.barnCapacity, 32767);
    EXPECT_EQ(s.cash, 10000.0f);
    EXPECT_EQ(m.info.text, "Navetan laajennus lisää tilaa yhdelle eläimelle.");
}

TEST_F(Rakennukset, HoverNamesTheBuildingUnderTheMouse) {
    for (const BuildingInfo& b : kBuildings) {
        m.hover(b.box);
        EXPECT_EQ(m.aihe.text, "Rakennus : " + std::string(b.name));
    }
    m.hoverWindow();
    // Leaving the boxes writes "Rakennukset : " with a trailing space, not the design text "
    // Rakennukset:".
    EXPECT_EQ(m.aihe.text, "Rakennukset : ");
}

TEST_F(Rakennukset, NothingCanBeBuiltBeforeABuildingIsChosen) {
    // Rakenna needs a chosen building and throws ScreenError without one.
    EXPECT_THROW(m.click("Command2"), ScreenError);
    EXPECT_EQ(s.cash, 10000.0f);
}

}  // namespace
}  // namespace kontio
