// The livestock trade: buying with its money and room tests, selling, and
// slaughtering with its meat, furs, skinning fee, horse refusal and the
// slaughterer's extra meat.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "assets/animals.h"
#include "state/window_pictures.h"
#include "tests/support/fixture.h"

namespace kontio {
namespace {

using testing::GameTest;
using A = AnimalType;
using Messages = std::vector<std::string>;

// All six kinds, for loops that must cover every one.
constexpr std::array kAllTypes{A::Lehma, A::Lammas, A::Sika, A::Kana, A::Kettu, A::Hevonen};

TEST(AnimalKinds, EachKindHasItsOwnPicturesLabelAndPricesAndTheExtraMeatIsHalfRoundedDown) {
    struct Case {
        A type;
        const char* name;
        const char* image;
        const char* label;
        int buy, sell, meat, extra;
    };
    // Extra meat is half the yield rounded down, so the horse's 45 gives 22; the fox gives no meat
    // and so no extra.
    for (Case c : {Case{A::Lehma, "Lehmä", "Image1", "lehmäz", 5000, 4000, 90, 45},
                   {A::Lammas, "Lammas", "Image2", "lammasz", 3000, 2000, 40, 20},
                   {A::Sika, "Sika", "Image3", "sikaz", 3000, 1000, 70, 35},
                   {A::Kana, "Kana", "Image4", "kanaz", 500, 300, 10, 5},
                   {A::Kettu, "Kettu", "Image5", "kettuz", 3000, 1000, 0, 0},
                   {A::Hevonen, "Hevonen", "Image6", "hevonenz", 7000, 6000, 45, 22}}) {
        const AnimalKind& k = animalKind(c.type);
        EXPECT_EQ(k.name, c.name);
        // animalKindNamed() returns the same table entry as animalKind(), compared by address.
        EXPECT_EQ(animalKindNamed(c.name), &k);
        EXPECT_EQ(k.image, c.image);
        EXPECT_EQ(k.countLabel, c.label);
        EXPECT_EQ(k.buyPrice, c.buy) << c.name;
        EXPECT_EQ(k.sellPrice, c.sell) << c.name;
        EXPECT_EQ(k.meat, c.meat) << c.name;
        EXPECT_EQ(slaughtererExtraMeat(k.meat), c.extra) << c.name;
    }
    // The panel's design title and any other text name no kind.
    for (const char* other : {"Eläin", "", "lehmä", "Lehmä "})
        EXPECT_EQ(animalKindNamed(other), nullptr) << other;
}

class Buying : public GameTest {};

// 4999 with a full barn still reads the money message, so money is tested first; 5000 with four
// cows buys the fifth place and leaves cash at 0.
TEST_F(Buying, MoneyIsTestedBeforeRoomAndTheWholePriceMayBeSpent) {
    struct Case {
        float cash;
        int owned;  // cows already in a barn for five
        std::string message;
        float cashAfter;
        int cowsAfter;
    };
    for (const Case& c : {Case{4999, 0, "Ei ole varaa.", 4999, 0},
                          {5000, 0, "", 0, 1},
                          {5000, 4, "", 0, 5},
                          {10000, 5, "Sinulla ei ole tilaa navetassasi.", 10000, 5},
                          {4999, 5, "Ei ole varaa.", 4999, 5}}) {
        s.cash = c.cash;
        s.animals.cows = c.owned;
        host.messages.clear();
        // The price comes from the caller, not from the table, as the panel's text does in the
        // window.
        const bool bought = buyAnimal(game, A::Lehma, 5000);
        EXPECT_EQ(bought, c.message.empty()) << c.cash << " " << c.owned;
        // A purchase says nothing; a refusal says exactly one message.
        EXPECT_EQ(host.messages, c.message.empty() ? Messages{} : Messages{c.message});
        EXPECT_EQ(s.cash, c.cashAfter);
        EXPECT_EQ(s.animals.cows, c.cowsAfter);
    }
}

TEST_F(Buying, EveryKindCountsAgainstTheBarnAndOnlyTheBoughtKindGrows) {
    // One of each kind fills six of the seven places; the hen takes the last, and after that every
    // kind is refused, even at a price of 1.
    s.barnCapacity = 7;
    s.cash = 100000;
    for (A t : kAllTypes) s.animals[t] = 1;
    EXPECT_TRUE(buyAnimal(game, A::Kana, 500));
    EXPECT_EQ(s.animals.hens, 2);
    EXPECT_EQ(s.animals.total(), 7);
    EXPECT_EQ(s.cash, 99500);
    for (A t : kAllTypes) {
        EXPECT_FALSE(buyAnimal(game, t, 1));
        EXPECT_EQ(s.animals.total(), 7);
    }
    // One room message per refused kind, and none for the hen.
    EXPECT_EQ(host.messages, Messages(6, "Sinulla ei ole tilaa navetassasi."));
    EXPECT_EQ(s.cash, 99500);
}

class Selling : public GameTest {};

TEST_F(Selling, AnOwnedAnimalGoesForItsPriceWhateverItCostToBuy) {
    struct Case {
        A type;
        int price;
    };
    // Prices below the purchase price, such as the cow's 4000 against its 5000, are credited in
    // full.
    for (Case c : {Case{A::Lehma, 4000}, {A::Sika, 1000}, {A::Hevonen, 6000}, {A::Kettu, 1000}}) {
        s.cash = 100;
        // Two owned, so the sale is seen to take exactly one.
        s.animals[c.type] = 2;
        EXPECT_TRUE(sellAnimal(game, c.type, c.price));
        EXPECT_EQ(s.cash, 100 + c.price);
        EXPECT_EQ(s.animals[c.type], 1);
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Selling, NoneOwnedChangesNothingAndSaysNothing) {
    s.animals.sheep = 0;
    s.animals.cows = 3;
    // Returns false with no message, and the cows' count shows that no other kind is touched.
    EXPECT_FALSE(sellAnimal(game, A::Lammas, 2000));
    EXPECT_EQ(s.cash, 10000);
    EXPECT_EQ(s.animals.sheep, 0);
    EXPECT_EQ(s.animals.cows, 3);
    EXPECT_TRUE(host.messages.empty());
}

class Slaughter : public GameTest {
  protected:
    // Sets the worker count to 1, which these tests treat as the worker being present.
    void hire(WorkerType w) { s.workerCount[w] = 1; }
};

TEST_F(Slaughter, MeatAnimalsGiveTheirMeatAndTheSlaughtererHalfAgain) {
    struct Case {
        A type;
        int meat;
        bool slaughterer;
        int meatAfter;
    };
    // The slaughterer adds half the passed meat rounded down: 90 gives 45 more, 135 in all, and 11
    // gives 5 more, 16 in all.
    for (Case c : {Case{A::Lehma, 90, false, 90},
                   {A::Lehma, 90, true, 135},
                   {A::Lammas, 40, true, 60},
                   {A::Sika, 70, false, 70},
                   {A::Sika, 70, true, 105},
                   {A::Kana, 10, true, 15},
                   {A::Kana, 11, true, 16}}) {  // an odd yield loses its half
        // Reset each round so that meatAfter measures one slaughter alone.
        s.stock[Product::Liha] = 0;
        s.animals[c.type] = 2;
        // Set both ways because the worker count carries over from the previous round within this
        // fixture.
        s.workerCount[WorkerType::Teurastaja] = c.slaughterer ? 1 : 0;
        const SlaughterResult r = slaughterAnimal(game, c.type, c.meat);
        EXPECT_TRUE(r.slaughtered);
        EXPECT_FALSE(r.refused);
        EXPECT_FALSE(r.tannerCharged);
        EXPECT_EQ(s.stock[Product::Liha], c.meatAfter) << c.meat << " " << c.slaughterer;
        EXPECT_EQ(s.animals[c.type], 1);
    }
    EXPECT_EQ(s.cash, 10000);
    EXPECT_EQ(s.stock[Product::Turkki], 0);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Slaughter, AFoxGivesAFurOrTwoWithATannerAndCostsTheFeeEvenIntoDebt) {
    struct Case {
        bool tanner;
        float cash;
        int furs;
        float cashAfter;
    };
    // The 500 fee is taken with or without the tanner, even from 300, which leaves -200;
    // tannerCharged follows the tanner, who also doubles the fur to two.
    for (Case c : {Case{false, 10000, 1, 9500}, {true, 10000, 2, 9500}, {false, 300, 1, -200}}) {
        s.cash = c.cash;
        s.stock[Product::Turkki] = 0;
        s.animals.foxes = 1;
        s.workerCount[WorkerType::Nahkuri] = c.tanner ? 1 : 0;
        hire(WorkerType::Teurastaja);  // a fox gives no meat, not even to the slaughterer
        const SlaughterResult r = slaughterAnimal(game, A::Kettu, 0);
        EXPECT_TRUE(r.slaughtered);
        EXPECT_EQ(r.tannerCharged, c.tanner);
        EXPECT_EQ(s.stock[Product::Turkki], c.furs);
        EXPECT_EQ(s.cash, c.cashAfter);
        EXPECT_EQ(s.animals.foxes, 0);
        EXPECT_EQ(s.stock[Product::Liha], 0);
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Slaughter, AHorseIsTurnedAwayAndNotEvenTheSlaughterersMeatIsAdded) {
    s.animals.horses = 2;
    hire(WorkerType::Teurastaja);
    // refused and slaughtered are separate flags, and a refusal sets only the first.
    const SlaughterResult r = slaughterAnimal(game, A::Hevonen, 45);
    EXPECT_TRUE(r.refused);
    EXPECT_FALSE(r.slaughtered);
    EXPECT_EQ(host.messages, Messages{"Hevosia ei oteta vastaan teurastamolla."});
    EXPECT_EQ(s.animals.horses, 2);
    EXPECT_EQ(s.stock[Product::Liha], 0);
}

// The slaughterer is paid in meat only for an animal that was slaughtered.
TEST_F(Slaughter, NoneOwnedGivesNothingAtAllEvenWithTheSlaughtererAndTanner) {
    hire(WorkerType::Teurastaja);
    hire(WorkerType::Nahkuri);
    // With none owned, every kind returns all flags false, even the horse, which is not refused
    // but simply absent.
    for (A t : kAllTypes) {
        const SlaughterResult r = slaughterAnimal(game, t, animalKind(t).meat);
        EXPECT_FALSE(r.slaughtered) << animalKind(t).name;
        EXPECT_FALSE(r.refused);
        EXPECT_FALSE(r.tannerCharged);
    }
    EXPECT_EQ(s.stock[Product::Liha], 0);
    EXPECT_EQ(s.stock[Product::Turkki], 0);
    EXPECT_EQ(s.cash, 10000);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Slaughter, MeatBeyondItsFieldIsAnOverflowAndTheAnimalStaysAlive) {
    struct Case {
        int stock;
        bool slaughterer;
    };
    // Either the meat itself or the slaughterer's half no longer fits.
    for (Case c : {Case{INT32_MAX - 89, false}, {INT32_MAX - 100, true}}) {
        // INT32_MAX - 89 plus 90 passes the limit by one; INT32_MAX - 100 takes the 90 but not the
        // extra 45.
        s.stock[Product::Liha] = c.stock;
        s.animals.cows = 1;
        s.workerCount[WorkerType::Teurastaja] = c.slaughterer ? 1 : 0;
        try {
            slaughterAnimal(game, A::Lehma, 90);
            ADD_FAILURE() << "no fault";
        } catch (const Fault& f) {
            EXPECT_EQ(f.number(), faults::Overflow);
        }
        // Neither the stock nor the cow changed, so the whole result is tested before anything is
        // written.
        EXPECT_EQ(s.stock[Product::Liha], c.stock);
        EXPECT_EQ(s.animals.cows, 1);
    }
}

TEST_F(Slaughter, AFurBeyondItsFieldChargesNoFeeAndKeepsTheFox) {
    // With the tanner the fox gives two furs, one more than fits, and the fault comes before the
    // fee and before the fox is removed.
    s.stock[Product::Turkki] = INT32_MAX - 1;
    s.animals.foxes = 1;
    hire(WorkerType::Nahkuri);
    EXPECT_THROW(slaughterAnimal(game, A::Kettu, 0), Fault);
    EXPECT_EQ(s.stock[Product::Turkki], INT32_MAX - 1);
    EXPECT_EQ(s.animals.foxes, 1);
    EXPECT_EQ(s.cash, 10000);
}

}  // namespace
}  // namespace kontio
