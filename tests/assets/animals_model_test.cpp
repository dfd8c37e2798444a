// The animals window played as a player plays it: opening, hovering, choosing a
// kind, and which labels, messages and cash sign each action leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/animals_model.h"
#include "state/new_game.h"
#include "tests/support/english.h"
#include "tests/support/fixture.h"

namespace kontio {
namespace {

using testing::GameTest;
using Messages = std::vector<std::string>;

// Label names in the order of the fields cows, sheep, pigs, hens, foxes and horses, so the fourth
// is the hens' label, where the buying test expects "1".
constexpr std::array kCountLabels{"lehmäz", "lammasz", "sikaz", "kanaz", "kettuz", "hevonenz"};

class AnimalsWindow : public GameTest {
  protected:
    // Opening consumes the queued draws, two on the first opening and one on each later one, so
    // they are queued before open(), and the pictures are put in before it as well.
    AnimalsWindow() {
        // The start screen's loader puts the animals' pictures into the window.
        windows.add(model);
        for (const PictureLoad& p : kNewGamePictures) windows.setPicture(p.slot, p.picture);
        random.add({0.5, 0.0});  // title strip 2, background 1
        model.open();
    }
    // The six count labels, top to bottom.
    std::vector<std::string> counts() {
        // Reads the labels in kCountLabels order, so one vector compares a whole row of counts.
        std::vector<std::string> v;
        for (const char* l : kCountLabels) v.push_back(model.at(l).text);
        return v;
    }
    // Writes "x" into every count label; any label still reading "x" after an action was not
    // rewritten by it.
    void scribbleOnCounts() {
        for (const char* l : kCountLabels) model.at(l).text = "x";
    }
    // Choosing refreshes the cash sign once, so the counter is zeroed afterwards and later checks
    // count only the action that follows.
    void choose(const char* image) {
        model.click(image);
        host.cashSignRefreshes = 0;
    }

    AnimalsModel model{game};
    ScreenModels windows;
};

TEST_F(AnimalsWindow, OpeningHidesThePanelClearsThePictureAndWritesTheCounts) {
    EXPECT_EQ(model.ots0.picture, "\\kuvat\\otsikko2.jpg");
    EXPECT_EQ(model.ots1.picture, "\\kuvat\\otsikko2.jpg");
    EXPECT_EQ(model.akkuna.picture, "\\Kuvat\\Valotausta1.jpg");
    EXPECT_FALSE(model.akkuna.visible);
    EXPECT_EQ(model.Otsikko.text, "Eläin");

    // Choosing the pig sets the title to "Sika", which the reopened window still shows.
    choose("Image3");
    model.click("Command1");
    EXPECT_FALSE(model.visible);
    EXPECT_FALSE(model.akkuna.visible);

    // Changed while the window is hidden, so only the reopening can have written the labels
    // checked below.
    s.animals.cows = 1, s.animals.sheep = 2, s.animals.pigs = 3;
    s.animals.hens = 4, s.animals.foxes = 5, s.animals.horses = 6;
    random.add(0.9);  // only the background is drawn again; the title strip stays
    model.open();
    EXPECT_TRUE(model.visible);
    EXPECT_FALSE(model.akkuna.visible);
    EXPECT_EQ(model.Elukka.picture, "");
    EXPECT_EQ(model.akkuna.picture, "\\Kuvat\\Valotausta5.jpg");
    EXPECT_EQ(model.ots0.picture, "\\kuvat\\otsikko2.jpg");
    EXPECT_EQ(counts(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    // The chosen kind is kept while the panel is hidden.
    EXPECT_EQ(model.Otsikko.text, "Sika");
}

TEST_F(AnimalsWindow, PointingAtAPictureNamesItsKindInTheTitle) {
    // The design text's leading space is never put back: leaving a picture writes "Eläimet :"
    // without it.
    EXPECT_EQ(model.aihe.text, " Eläimet :");
    struct Case {
        const char* image;
        const char* title;
    };
    for (Case c : {Case{"Image1", "Eläimet : Lehmä"},
                   {"Image2", "Eläimet : Lammas"},
                   {"Image3", "Eläimet : Sika"},
                   {"Image4", "Eläimet : Kana"},
                   {"Image5", "Eläimet : Kettu"},
                   {"Image6", "Eläimet : Hevonen"}}) {
        model.hover(c.image);
        EXPECT_EQ(model.aihe.text, c.title);
        model.hoverWindow();
        EXPECT_EQ(model.aihe.text, "Eläimet :");
    }
}

TEST_F(AnimalsWindow, ChoosingAKindFillsAndShowsThePanel) {
    for (const AnimalKind& k : kAnimalKinds) {
        host.cashSignRefreshes = 0;
        model.click(k.image);
        EXPECT_EQ(host.cashSignRefreshes, 1);
        EXPECT_TRUE(model.akkuna.visible);
        EXPECT_EQ(model.Otsikko.text, k.name);
        EXPECT_EQ(model.info.text, k.description);
        testing::expectEnglish(model.info.text);
        EXPECT_EQ(model.ostohinta.text, std::to_string(k.buyPrice));
        EXPECT_EQ(model.myyntihinta.text, std::to_string(k.sellPrice));
        EXPECT_EQ(model.lihaa.text, std::to_string(k.meat));
        EXPECT_EQ(model.Elukka.picture, "\\Kuvat\\Eläimet\\" + std::string(k.name) + ".jpg");
        // Compared by address: chosenKind() points at the entry in kAnimalKinds itself, not at a
        // copy.
        EXPECT_EQ(model.chosenKind(), &k);
    }
    // The cow's description keeps its trailing space.
    model.click("Image1");
    EXPECT_EQ(model.info.text.back(), ' ');
    // A picture that could not be loaded leaves the panel's picture empty.
    model.Image2.picture.clear();
    model.click("Image2");
    EXPECT_EQ(model.Elukka.picture, "");
}

TEST_F(AnimalsWindow, TheActionsCannotBeReachedBeforeAKindIsChosen) {
    for (const char* action : {"Command4", "Command3", "Command2"})
        EXPECT_THROW(model.click(action), ScreenError) << action;
    // 10000 is the fixture's starting cash, so nothing was paid.
    EXPECT_EQ(s.cash, 10000);
    EXPECT_EQ(s.animals.total(), 0);
}

TEST_F(AnimalsWindow, BuyingRewritesOnlyTheBoughtKindsCountAndShowsTheCash) {
    // A hen costs 500, so cash falls to 9500 and only the hens' label is rewritten.
    choose("Image4");
    scribbleOnCounts();
    model.click("Command4");
    EXPECT_EQ(s.animals.hens, 1);
    EXPECT_EQ(s.cash, 9500);
    EXPECT_EQ(counts(), (std::vector<std::string>{"x", "x", "x", "1", "x", "x"}));
    EXPECT_EQ(host.cashSignRefreshes, 1);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(AnimalsWindow, ARefusedPurchaseShowsItsMessageAndNeitherLabelNorCashSign) {
    struct Case {
        float cash;
        int barn;
        const char* message;
    };
    // A cow costs 5000. The first case has room but no money, the second money but no room; the
    // third lacks both and reads the money message, so money is tested first.
    for (Case c : {Case{4999, 5, "Ei ole varaa."},
                   {10000, 0, "Sinulla ei ole tilaa navetassasi."},
                   {10, 0, "Ei ole varaa."}}) {
        s.cash = c.cash;
        s.barnCapacity = c.barn;
        choose("Image1");
        scribbleOnCounts();
        host.messages.clear();
        model.click("Command4");
        EXPECT_EQ(host.messages, Messages{c.message});
        EXPECT_EQ(s.cash, c.cash);
        EXPECT_EQ(s.animals.cows, 0);
        EXPECT_EQ(counts(), std::vector<std::string>(6, "x"));
        EXPECT_EQ(host.cashSignRefreshes, 0);
    }
}

TEST_F(AnimalsWindow, ThePricesAndTheMeatAreThoseThePanelShows) {
    s.barnCapacity = 10;
    s.animals.cows = 3;
    s.workerCount[WorkerType::Teurastaja] = 1;
    choose("Image1");
    model.ostohinta.text = "1234.75";  // the purchase pays the whole part
    // Selling and slaughtering likewise use the panel's texts, not the table's 4000 and 90.
    model.myyntihinta.text = "10.5";
    model.lihaa.text = "7";
    model.click("Command4");
    EXPECT_EQ(s.cash, 10000 - 1234);
    model.click("Command3");
    EXPECT_EQ(s.cash, 10000 - 1234 + 10.5);
    model.click("Command2");
    // Cash ran to 8766 after paying 1234 and to 8776.5 after the sale kept its fraction; meat is
    // the panel's 7 plus the slaughterer's half, 7 / 2 rounded down to 3, and the cows went from 3
    // to 4, then 3, then 2.
    EXPECT_EQ(s.stock[Product::Liha], 7 + 3);
    EXPECT_EQ(s.animals.cows, 2);
}

TEST_F(AnimalsWindow, SellingAndSlaughteringRewriteAllSixCounts) {
    s.animals.cows = 2, s.animals.pigs = 1, s.animals.horses = 1;
    struct Case {
        const char* image;
        const char* action;
        std::vector<std::string> counts;
        int cashSigns;
    };
    // From two cows, one pig and one horse; the sheep sale and the second pig slaughter find none,
    // yet still rewrite all six labels, and that sale still refreshes the cash sign.
    for (const Case& c : {Case{"Image1", "Command3", {"1", "0", "1", "0", "0", "1"}, 1},
                          {"Image2", "Command3", {"1", "0", "1", "0", "0", "1"}, 1},  // none owned
                          {"Image3", "Command2", {"1", "0", "0", "0", "0", "1"}, 0},
                          {"Image3", "Command2", {"1", "0", "0", "0", "0", "1"}, 0},  // none left
                          {"Image6", "Command3", {"1", "0", "0", "0", "0", "0"}, 1}}) {
        choose(c.image);
        scribbleOnCounts();
        model.click(c.action);
        EXPECT_EQ(counts(), c.counts) << c.image << " " << c.action;
        EXPECT_EQ(host.cashSignRefreshes, c.cashSigns) << c.image << " " << c.action;
    }
    // The cow sold at 4000 and the horse at 6000; one pig gave 70 meat without a slaughterer.
    EXPECT_EQ(s.cash, 10000 + 4000 + 6000);
    EXPECT_EQ(s.stock[Product::Liha], 70);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(AnimalsWindow, TheTannersChargeIsWrittenIntoTheDescription) {
    const std::string fox(animalKind(AnimalType::Kettu).description);
    s.animals.foxes = 2;
    choose("Image5");
    // Without the tanner the panel keeps the description, yet the fee is taken here as well: the
    // two slaughters leave 9000.
    model.click("Command2");
    EXPECT_EQ(model.info.text, fox);
    EXPECT_EQ(s.stock[Product::Turkki], 1);

    s.workerCount[WorkerType::Nahkuri] = 1;
    model.click("Command2");
    // With the tanner the charge text replaces the description, and this fox gives two furs, so 1
    // becomes 3.
    EXPECT_EQ(model.info.text, "Nahkuri veloitti sinua nylkemisestä 500");
    EXPECT_EQ(s.stock[Product::Turkki], 3);
    EXPECT_EQ(s.cash, 9000);
    EXPECT_EQ(model.kettuz.text, "0");
    // Counted from the choice, so neither slaughter refreshed the cash sign, though the fee
    // lowered the cash.
    EXPECT_EQ(host.cashSignRefreshes, 0);
}

TEST_F(AnimalsWindow, TheHorseRefusalLeavesTheCountsAsTheyWere) {
    s.animals.horses = 1;
    choose("Image6");
    scribbleOnCounts();
    model.click("Command2");
    EXPECT_EQ(host.messages, Messages{"Hevosia ei oteta vastaan teurastamolla."});
    // The refusal leaves every label at "x", unlike a slaughter that finds no animal, which
    // rewrites all six.
    EXPECT_EQ(counts(), std::vector<std::string>(6, "x"));
    EXPECT_EQ(s.animals.horses, 1);
}

TEST_F(AnimalsWindow, CountsWrittenFromOutsideFollowTheState) {
    s.animals.hens = 12;
    s.animals.foxes = 3;
    // showCounts() writes the labels from the state without any click.
    model.showCounts();
    EXPECT_EQ(counts(), (std::vector<std::string>{"0", "0", "0", "12", "3", "0"}));
}

}  // namespace
}  // namespace kontio
