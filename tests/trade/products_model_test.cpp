// The products screen played as a player plays it: choosing a good, selling
// its stock, buying feed, the headings and the panel of automatic selling.
#include <gtest/gtest.h>

#include "tests/support/fixture.h"
#include "trade/catalogue.h"
#include "trade/products_model.h"

namespace kontio {
namespace {

using testing::setUpNewFarm;

// The fixture drives a ProductsModel over the GameTest's game. ScriptedRandom fails on any draw
// beyond its script and on any draw left over, so each opening must add exactly the draws the
// screen makes.
class Products : public testing::GameTest {
  protected:
    // Opens the screen as the main window's button does: the first time the
    // title strip is drawn, every time the panel's background.
    void open(double background = 0.0) {
        // Only the first opening, before the model is loaded, draws the title strip, so its draw
        // is added only then; the background draw is added every time.
        if (!model.loaded()) random.add(0.0);  // otsikko1
        random.add(background);
        model.open();
    }
    // A good is chosen by clicking its picture box, whose name comes from the product's info.
    void select(Product p) { model.click(info(p).picture); }
    const std::string& text(std::string_view control) { return model.at(control).text; }

    ProductsModel model{game};
};

TEST_F(Products, ScreenHoldsEveryGoodWithItsPictureAndStockLabel) {
    // Picture boxes by number, there is no Picture5.
    std::vector<std::string> pictures;
    // Picture boxes are found by their name prefix, in the order the screen holds its controls.
    for (const Control& c : model.controls())
        if (c.name.rfind("Picture", 0) == 0) pictures.push_back(c.name);
    EXPECT_EQ(pictures,
              (std::vector<std::string>{"Picture1", "Picture2", "Picture3", "Picture4", "Picture6",
                                        "Picture7", "Picture8", "Picture9", "Picture10",
                                        "Picture11", "Picture12", "Picture13", "Picture14",
                                        "Picture15", "Picture16", "Picture17", "Picture18"}));
    for (const ProductInfo& p : kProducts) {
        const Control& picture = model.at(p.picture);
        EXPECT_EQ(picture.kind, ControlKind::Picture) << p.name;
        EXPECT_EQ(picture.picture, catalogue(p.product).pictureFile) << p.name;
        // Stock labels read "0" until the labels are refreshed, even Rehu's, although the new farm
        // holds 20 feed.
        EXPECT_EQ(model.at(p.stockLabel).text, "0") << p.name;
    }
    EXPECT_EQ(model.at("Picture2").picture, "\\Kuvat\\Tuotteet\\Maito.jpg");
    EXPECT_EQ(model.at("Picture1").picture, "\\Kuvat\\Tuotteet\\Kananmuna.jpg");
    EXPECT_EQ(model.find("Picture5"), nullptr);
    EXPECT_EQ(text("aihe"), "Tuotteet : ");
    EXPECT_EQ(text("Label2"), "Kappalehinta:  Pörssikurssi: Vuodenaika : Tuotteita   Yhteensä : ");
    EXPECT_EQ(text("Command3"), "Osta");
    EXPECT_EQ(text("Command2"), "Myy");
    EXPECT_EQ(text("Command5"), "Autom. Myynti");
    EXPECT_EQ(text("Command1"), "Takaisin");
    // These controls sit on the "akkuna" panel, the trade panel that choosing a good shows.
    for (const char* c : {"Tuote", "ots(1)", "Label2", "Hinta", "kurssi", "vAika", "kpl", "Line1",
                          "Yhthinta", "Kuva", "Command3", "Command2"})
        EXPECT_EQ(model.at(c).panel, "akkuna") << c;
}

TEST_F(Products, AutomaticSellingPanelHoldsTheBoxesInTheirOrder) {
    std::vector<std::pair<std::string, std::string>> boxes;
    // Check boxes are collected in control order; each sits on the "taulu" panel and starts
    // unticked.
    for (const Control& c : model.controls())
        if (c.kind == ControlKind::CheckBox) {
            boxes.emplace_back(c.name, c.text);
            EXPECT_EQ(c.panel, "taulu");
            EXPECT_FALSE(c.checked);
        }
    // The box order is not the product order: Muna comes first, feed's box is OstaRehu because
    // ticking it buys, and the wood box reads "RaakaPuu".
    const std::vector<std::pair<std::string, std::string>> want{
        {"MyyMuna", "Muna"},    {"MyyMaito", "Maito"},       {"MyyLiha", "Liha"},
        {"MyyVilla", "Villa"},  {"MyyTurkki", "Turkki"},     {"OstaRehu", "Rehu"},
        {"MyyPuu", "RaakaPuu"}, {"MyyVihannes", "Vihannes"}, {"MyyVilja", "Vilja"},
        {"MyyLanta", "Lanta"},  {"MyyJuusto", "Juusto"},     {"MyyMakkara", "Makkara"},
        {"MyyVaate", "Vaate"},  {"MyyLeivos", "Leivos"},     {"MyyLauta", "Lauta"},
        {"MyyLeipä", "Leipä"},  {"MyyJauho", "Jauho"}};
    EXPECT_EQ(boxes, want);
    EXPECT_EQ(text("Label3"), "Myy automaattisesti:");
    EXPECT_EQ(text("MyyntiAika"), "joka viikko");
    const Control& rulla = model.at("rulla");
    EXPECT_EQ(rulla.kind, ControlKind::ScrollBar);
    // The scroll bar runs from 0 to 1 and starts at 1, which the label shows as "joka viikko".
    EXPECT_EQ(std::tuple(rulla.min, rulla.max, rulla.value), std::tuple(0, 1, 1));
    EXPECT_EQ(text("Command4"), "Sulje");
    EXPECT_FALSE(model.at("taulu").visible);
}

TEST_F(Products, OpeningDrawsOneTitleStripForBothAndABackgroundEachTime) {
    s.basePrice[Product::Maito] = 999;
    // The first opening takes one draw for the title strip, which both ots(0) and ots(1) show, and
    // one draw for the background.
    random.add({0.7, 0.45});  // otsikko3, Valotausta3
    model.open();
    EXPECT_TRUE(model.visible);
    EXPECT_EQ(model.at("ots(0)").picture, "\\kuvat\\otsikko3.jpg");
    EXPECT_EQ(model.at("ots(1)").picture, "\\kuvat\\otsikko3.jpg");
    EXPECT_EQ(model.at("akkuna").picture, "\\Kuvat\\Valotausta3.jpg");
    EXPECT_EQ(s.basePrice[Product::Maito], 5);  // the base prices are written again

    // The panels are shown and the good's picture set; the next opening hides
    // and clears them, draws only the background and keeps the title strip.
    s.workerCount[WorkerType::Kirjanpitaja] = 1;
    select(Product::Maito);
    // With a bookkeeper, Command5 opens the automatic selling panel, so both panels are visible
    // before the screen closes.
    model.click("Command5");
    // The second opening draws only the background, so only one draw is added; a title draw left
    // over would fail the test when the random source is destroyed.
    random.add(0.99);
    model.close();
    model.open();
    EXPECT_FALSE(model.at("akkuna").visible);
    EXPECT_FALSE(model.at("taulu").visible);
    EXPECT_EQ(model.at("Kuva").picture, "");
    EXPECT_EQ(model.at("akkuna").picture, "\\Kuvat\\Valotausta5.jpg");
    EXPECT_EQ(model.at("ots(0)").picture, "\\kuvat\\otsikko3.jpg");
}

TEST_F(Products, SelectingAGoodShowsItsPricesQuantityAndTotal) {
    struct Case {
        Product product;
        const char* season;
        int stock, drift;
        const char *title, *price, *offset, *term, *quantity, *total;
    };
    // The total is stock × (price + offset + season term): Maito 10 × 7 = 70, Vaate 4 × 70 = 280,
    // Turkki 2 × 1404 = 2808, Makkara 3 × 24 = 72, Muna 7 × 3 = 21. The panel's price counts the
    // season, as a hand sale does.
    for (Case c : {Case{Product::Maito, "Kesä", 10, 2, "Maito", "5", "2", "0", "10", "70"},
                   {Product::Vaate, "Kesä", 4, 0, "Vaate", "75", "0", "-5", "4", "280"},
                   {Product::Turkki, "Syksy", 2, -100, "Turkki", "1500", "-100", "+4", "2", "2808"},
                   {Product::Makkara, "Talvi", 3, 1, "Makkara", "25", "1", "-2", "3", "72"},
                   {Product::Muna, "Kevät", 7, -1, "Kananmuna", "4", "-1", "0", "7", "21"},
                   {Product::Lanta, "Talvi", 0, 1, "Lannoite", "3", "1", "0", "0", "0"},
                   // Feed counts the free silo space: 50 - 20 at 3 + 1.
                   {Product::Rehu, "Kesä", 20, 1, "Rehu", "3", "1", "0", "30", "120"}}) {
        setUpNewFarm(s);
        s.seasonName = c.season;
        s.stock[c.product] = c.stock;
        s.priceDrift[c.product] = c.drift;
        // The screen stays open from case to case, since setUpNewFarm resets only the state, so
        // only the first case opens it and scripts its draws.
        if (!model.visible) open();
        // The count is reset so that each case sees just the one cash sign refresh that choosing a
        // good makes.
        host.cashSignRefreshes = 0;
        select(c.product);
        const char* name = info(c.product).name.data();
        EXPECT_TRUE(model.at("akkuna").visible) << name;
        EXPECT_EQ(text("Tuote"), c.title) << name;
        EXPECT_EQ(text("Hinta"), c.price) << name;
        EXPECT_EQ(text("kurssi"), c.offset) << name;
        EXPECT_EQ(text("vAika"), c.term) << name;
        EXPECT_EQ(text("kpl"), c.quantity) << name;
        EXPECT_EQ(text("Yhthinta"), c.total) << name;
        EXPECT_EQ(model.at("Kuva").picture, catalogue(c.product).pictureFile) << name;
        EXPECT_EQ(host.cashSignRefreshes, 1) << name;
    }
}

// Each sale brings stock × (base + offset + summer term): Maito 10 × 7 = 70, Muna 15 × 3 = 45,
// Lanta 8 × 3 = 24. The last case sells an empty stock and gains nothing.
TEST_F(Products, SellingSellsTheWholeStockOfTheGoodThePanelNames) {
    struct Case {
        Product product;
        int stock, drift;
        float cash;  // after, from 10000
    };
    // Summer: Villa has -2; the titles "Kananmuna" and "Lannoite" find their goods.
    for (Case c : {Case{Product::Maito, 10, 2, 10070},
                   {Product::Muna, 15, -1, 10045},
                   {Product::Lanta, 8, 0, 10024},
                   {Product::Villa, 5, 1, 10025},
                   {Product::Leipa, 2, 3, 10070},
                   {Product::Maito, 0, 2, 10000}}) {
        setUpNewFarm(s);
        // The turnover starts at 100 to show that the sale is added to it.
        s.monthTurnover = 100;
        s.stock[c.product] = c.stock;
        s.priceDrift[c.product] = c.drift;
        if (!model.visible) open();
        select(c.product);
        // These are kept to show that a sale zeroes only the total, price and offset: the title,
        // quantity and season term stay as they were shown before the sale, even though the stock
        // is now 0.
        const std::string title = text("Tuote"), quantity = text("kpl"), term = text("vAika");
        model.click("Command2");
        const char* name = info(c.product).name.data();
        EXPECT_EQ(s.stock[c.product], 0) << name;
        EXPECT_EQ(s.cash, c.cash) << name;
        EXPECT_EQ(s.monthTurnover, 100 + static_cast<int>(c.cash - 10000)) << name;
        for (const char* zero : {"Yhthinta", "Hinta", "kurssi"}) EXPECT_EQ(text(zero), "0") << name;
        EXPECT_EQ(text("Tuote"), title) << name;
        EXPECT_EQ(text("kpl"), quantity) << name;
        EXPECT_EQ(text("vAika"), term) << name;
    }
}

TEST_F(Products, SellingFeedSellsTheWholeStoreWhateverThePanelShows) {
    s.stock[Product::Rehu] = 20;
    s.priceDrift[Product::Rehu] = 1;
    open();
    select(Product::Rehu);
    EXPECT_EQ(text("Yhthinta"), "120");  // the free space of 30
    host.cashSignRefreshes = 0;
    // The panel's total was for the 30 units of free space, but selling sells the 20 in store at 3
    // + 1 = 4.
    model.click("Command2");
    EXPECT_EQ(s.cash, 10080.0f);  // 20 x (3 + 1)
    EXPECT_EQ(s.monthTurnover, 80);
    EXPECT_EQ(s.stock[Product::Rehu], 0);
    EXPECT_EQ(host.cashSignRefreshes, 1);
}

TEST_F(Products, ASaleTheTurnoverCannotHoldIsAnOverflowAndChangesNothing) {
    s.stock[Product::Turkki] = 2000000;  // 2000000 x 1495 is beyond 32 bits
    open();
    select(Product::Turkki);
    EXPECT_EQ(text("Yhthinta"), "2990000000");  // summer: 1500 - 5
    // The panel can show the total, but the click raises Overflow before the stock, cash or
    // turnover changes.
    try {
        model.click("Command2");
        ADD_FAILURE() << "no fault";
    } catch (const Fault& f) {
        EXPECT_EQ(f.number(), faults::Overflow);
    }
    EXPECT_EQ(s.stock[Product::Turkki], 2000000);
    EXPECT_EQ(s.cash, 10000.0f);
    EXPECT_EQ(s.monthTurnover, 0);
}

TEST_F(Products, BuyingFeedFillsTheSiloOrSpendsAllCash) {
    struct Case {
        const char* what;
        Product selected;
        float cash;
        int feed;  // in a silo of 50, before
        const char* message;
        float cashAfter;
        int feedAfter, turnoverAfter;
    };
    // Feed costs 3 a unit whatever the offset. Cash buys whole units up to the free space and,
    // when it runs short, its remainder goes too: 62.5 buys 20 units and leaves 0, with -62 in the
    // turnover, and 2 buys nothing but is spent. Cash below 1, debt included, is refused; a full
    // silo silently buys nothing, an overfull one is refused, and so is any good but feed.
    for (Case c : {
             Case{"fills", Product::Rehu, 1000, 20, nullptr, 910, 50, -90},
             {"cash short", Product::Rehu, 60, 20, nullptr, 0, 40, -60},
             {"remainder spent too", Product::Rehu, 62.5f, 20, nullptr, 0, 40, -62},
             {"less than a unit", Product::Rehu, 2, 20, nullptr, 0, 20, -2},
             {"below one", Product::Rehu, 0.5f, 20, "Ei ole varaa.", 0.5f, 20, 0},
             {"in debt", Product::Rehu, -10, 20, "Ei ole varaa.", -10, 20, 0},
             {"full silo", Product::Rehu, 1000, 50, nullptr, 1000, 50, 0},
             {"overfull silo", Product::Rehu, 1000, 60, "Sinulla ei ole tilaa siilossasi.", 1000,
              60, 0},
             {"not feed", Product::Maito, 1000, 20, "Et voi ostaa kuin rehua", 1000, 20, 0},
             {"eggs", Product::Muna, 1000, 20, "Et voi ostaa kuin rehua", 1000, 20, 0},
         }) {
        setUpNewFarm(s);
        // Messages are cleared for each case because the fixture's host lives across the whole
        // loop.
        host.messages.clear();
        s.cash = c.cash;
        s.stock[Product::Rehu] = c.feed;
        s.priceDrift[Product::Rehu] = 1;  // the purchase does not follow the market
        if (!model.visible) open();
        select(c.selected);
        const std::string price = text("Hinta");
        host.cashSignRefreshes = 0;
        model.click("Command3");
        EXPECT_EQ(s.cash, c.cashAfter) << c.what;
        EXPECT_EQ(s.stock[Product::Rehu], c.feedAfter) << c.what;
        EXPECT_EQ(s.monthTurnover, c.turnoverAfter) << c.what;
        if (c.message) {
            EXPECT_EQ(host.messages, std::vector<std::string>{c.message}) << c.what;
            EXPECT_EQ(text("Hinta"), price) << c.what;  // a refusal leaves the panel
            EXPECT_EQ(host.cashSignRefreshes, 0) << c.what;
        } else {
            EXPECT_TRUE(host.messages.empty()) << c.what;
            for (const char* zero : {"Yhthinta", "Hinta", "kurssi"})
                EXPECT_EQ(text(zero), "0") << c.what;
            EXPECT_EQ(text("Tuote"), "Rehu") << c.what;
            // The quantity keeps the free space from before the purchase, 50 minus the old stock,
            // not the space left now.
            EXPECT_EQ(text("kpl"), std::to_string(50 - c.feed)) << c.what;
            EXPECT_EQ(host.cashSignRefreshes, 1) << c.what;
        }
    }
}

TEST_F(Products, BuyingAgainChargesOnlyForTheSpaceLeft) {
    s.cash = 60;
    s.stock[Product::Rehu] = 20;
    open();
    select(Product::Rehu);
    model.click("Command3");  // 20 units for all 60
    s.cash = 1000;
    model.click("Command3");  // the 10 units of space left
    EXPECT_EQ(s.cash, 970.0f);
    EXPECT_EQ(s.stock[Product::Rehu], 50);
    model.click("Command3");  // a full silo: nothing more
    EXPECT_EQ(s.cash, 970.0f);
    // The turnover holds both purchases, -60 - 30; the full silo added nothing and posted no
    // message.
    EXPECT_EQ(s.monthTurnover, -90);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Products, HeadingNamesTheGoodUnderTheMouse) {
    open();
    for (const ProductInfo& p : kProducts) {
        model.hover(p.picture);
        EXPECT_EQ(text("aihe"), catalogue(p.product).hoverText);
    }
    // Headings use names of their own, such as Turkikset, which need not match the panel titles.
    model.hover("Picture7");
    EXPECT_EQ(text("aihe"), "Tuotteet : Turkikset");
    model.hover("Picture1");
    EXPECT_EQ(text("aihe"), "Tuotteet : Kananmuna");
    model.hover("Picture16");
    EXPECT_EQ(text("aihe"), "Tuotteet : Lanta");
    // Moving over the window itself empties the name again.
    model.hoverWindow();
    EXPECT_EQ(text("aihe"), "Tuotteet : ");
}

TEST_F(Products, TradePanelIsOutOfReachUntilAGoodIsChosen) {
    open();
    // Sell and Buy lie on the hidden akkuna panel, so clicking them throws ScreenError until
    // choosing a good shows that panel.
    EXPECT_THROW(model.click("Command2"), ScreenError);
    EXPECT_THROW(model.click("Command3"), ScreenError);
    select(Product::Vilja);
    EXPECT_NO_THROW(model.click("Command2"));
}

TEST_F(Products, AutomaticSellingPanelNeedsABookkeeperToOpen) {
    open();
    model.click("Command5");
    // Without a bookkeeper, the click posts the message and the panel stays hidden.
    EXPECT_EQ(host.messages,
              std::vector<std::string>{"Tarvitset kirjanpitäjän hoitaakseen myyntiä."});
    EXPECT_FALSE(model.at("taulu").visible);

    host.messages.clear();
    s.workerCount[WorkerType::Kirjanpitaja] = 1;
    model.click("Command5");
    EXPECT_TRUE(model.at("taulu").visible);
    // Command5 toggles the panel, and Command4 closes it.
    model.click("Command5");
    EXPECT_FALSE(model.at("taulu").visible);
    model.click("Command5");
    model.click("Command4");
    EXPECT_FALSE(model.at("taulu").visible);
    EXPECT_TRUE(host.messages.empty());

    // Once the bookkeeper has left the panel stays closed, the ticks stay in force.
    model.click("Command5");
    model.tick("MyyMaito", true);
    model.click("Command4");
    s.workerCount[WorkerType::Kirjanpitaja] = 0;
    // Reopening without the bookkeeper is refused again with one more message, yet the Maito tick
    // stays in the held choices, which the day's selling reads whether or not a bookkeeper is
    // there.
    model.click("Command5");
    EXPECT_FALSE(model.at("taulu").visible);
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(game.held.autoTrade[Product::Maito]);
}

TEST_F(Products, BoxesAndTheIntervalAreTheGamesHeldChoices) {
    s.workerCount[WorkerType::Kirjanpitaja] = 1;
    open();
    model.click("Command5");
    // Ticking a box writes straight into game.held.autoTrade; OstaRehu maps to Rehu and MyyLeipä
    // to Leipa.
    model.tick("MyyLeipä", true);
    model.tick("OstaRehu", true);
    EXPECT_TRUE(game.held.autoTrade[Product::Leipa]);
    EXPECT_TRUE(game.held.autoTrade[Product::Rehu]);
    model.tick("OstaRehu", false);
    EXPECT_FALSE(game.held.autoTrade[Product::Rehu]);

    // Scroll value 0 is monthly and 1 is weekly, stored as tradeInterval; 2 is out of range,
    // throws ScreenError and leaves the interval at 1.
    model.scroll("rulla", 0);
    EXPECT_EQ(text("MyyntiAika"), "joka kuukausi");
    EXPECT_EQ(game.held.tradeInterval, 0);
    model.scroll("rulla", 1);
    EXPECT_EQ(text("MyyntiAika"), "joka viikko");
    EXPECT_EQ(game.held.tradeInterval, 1);
    EXPECT_THROW(model.scroll("rulla", 2), ScreenError);
    EXPECT_EQ(game.held.tradeInterval, 1);

    // Choices that arrive with an opened game show on the panel at the next refresh.
    game.held.autoTrade = {};
    game.held.autoTrade[Product::Jauho] = true;
    game.held.tradeInterval = 0;
    // refreshLabels pulls the held choices into the boxes, the scroll bar and the interval text.
    model.refreshLabels();
    EXPECT_TRUE(model.at("MyyJauho").checked);
    EXPECT_FALSE(model.at("MyyLeipä").checked);
    EXPECT_EQ(model.at("rulla").value, 0);
    EXPECT_EQ(text("MyyntiAika"), "joka kuukausi");
}

TEST_F(Products, DisplayTimerWritesEveryStock) {
    int n = 1;
    // Stocks of 11, 22, 33 and onward in kProducts order give every label a different value.
    for (const ProductInfo& p : kProducts) s.stock[p.product] = n++ * 11;
    // No opening is needed, because refreshLabels writes the stock labels on its own.
    model.refreshLabels();
    n = 1;
    for (const ProductInfo& p : kProducts)
        EXPECT_EQ(text(p.stockLabel), std::to_string(n++ * 11)) << p.name;
}

TEST_F(Products, TakaisinHidesTheScreenAndThePanelsKeepTheirState) {
    open();
    select(Product::Juusto);
    // Takaisin only hides the screen; the akkuna panel stays visible with Juusto chosen until the
    // next opening hides and clears it.
    model.click("Command1");
    EXPECT_FALSE(model.visible);
    EXPECT_TRUE(model.at("akkuna").visible);
    EXPECT_EQ(text("Tuote"), "Juusto");
}

}  // namespace
}  // namespace kontio
