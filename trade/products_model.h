// The products screen "Tuotteet" as the player sees it: the goods with their
// stocks, the trade panel that sells a good or buys feed, and the panel of
// automatic selling.
#pragma once

#include "state/game.h"
#include "state/screen_model.h"
#include "state/tables.h"

namespace kontio {

// The boxes of the automatic-selling panel from top to bottom.
inline constexpr std::array<Product, kProductCount> kAutoTradeOrder{
    Product::Muna,   Product::Maito,   Product::Liha,     Product::Villa,  Product::Turkki,
    Product::Rehu,   Product::Puu,     Product::Vihannes, Product::Vilja,  Product::Lanta,
    Product::Juusto, Product::Makkara, Product::Vaate,    Product::Leivos, Product::Lauta,
    Product::Leipa,  Product::Jauho,
};

// The interval texts of the scroll bar "rulla": 0 monthly, 1 weekly.
inline constexpr std::string_view kMonthly = "joka kuukausi";
inline constexpr std::string_view kWeekly = "joka viikko";

inline constexpr const char* kOnlyFeed = "Et voi ostaa kuin rehua";
inline constexpr const char* kNoMoney = "Ei ole varaa.";
inline constexpr const char* kNoRoomInSilo = "Sinulla ei ole tilaa siilossasi.";
inline constexpr const char* kNeedBookkeeper = "Tarvitset kirjanpitäjän hoitaakseen myyntiä.";

class ProductsModel final : public ScreenModel {
  public:
    explicit ProductsModel(Game& game);

    using Goods = EnumArray<Product, Control*, kProductCount>;

    Control& aihe = label("aihe", "Tuotteet : ");
    Control& ots0 = make(ControlKind::Picture, "ots(0)");
    // Picture1 to Picture18 (there is no Picture5) and the stock labels.
    Goods pictures = addPictures();
    Goods stockLabels = addStockLabels();

    // The trade panel.
    Control& akkuna = hidden(make(ControlKind::Picture, "akkuna"));
    Control& Tuote = inPanel(label("Tuote", "Tuote"), "akkuna");
    Control& ots1 = inPanel(make(ControlKind::Picture, "ots(1)"), "akkuna");
    Control& Label2 = inPanel(
        label("Label2", "Kappalehinta:  Pörssikurssi: Vuodenaika : Tuotteita   Yhteensä : "),
        "akkuna");
    Control& Hinta = inPanel(label("Hinta", "0"), "akkuna");
    Control& kurssi = inPanel(label("kurssi", "0"), "akkuna");
    Control& vAika = inPanel(label("vAika", "0"), "akkuna");
    Control& kpl = inPanel(label("kpl", "0"), "akkuna");
    Control& Line1 = inPanel(label("Line1", ""), "akkuna");
    Control& Yhthinta = inPanel(label("Yhthinta", "0"), "akkuna");
    Control& Kuva = inPanel(make(ControlKind::Picture, "Kuva"), "akkuna");
    Control& Command3 = inPanel(button("Command3", "Osta", [this] { buyFeed(); }), "akkuna");
    Control& Command2 = inPanel(button("Command2", "Myy", [this] { sellSelected(); }), "akkuna");

    // The automatic-selling panel.
    Control& taulu = hidden(make(ControlKind::Picture, "taulu"));
    Control& Label3 = inPanel(label("Label3", "Myy automaattisesti:"), "taulu");
    Goods autoBoxes = addAutoBoxes();
    Control& Line2 = inPanel(label("Line2", ""), "taulu");
    Control& MyyntiAika = inPanel(label("MyyntiAika", std::string(kWeekly)), "taulu");
    Control& rulla = addScrollBar();
    Control& Command4 =
        inPanel(button("Command4", "Sulje", [this] { taulu.visible = false; }), "taulu");

    Control& Command5 = button("Command5", "Autom. Myynti", [this] { toggleAutoTrade(); });
    Control& Command1 = button("Command1", "Takaisin", [this] { close(); });

    // A click on a good's picture: the trade panel shows the good.
    void selectGood(Product p);
    // "Osta": fills the silo with feed, or spends all cash on it.
    void buyFeed();
    // "Myy": sells the whole stock of the good the panel shows.
    void sellSelected();
    // The mouse over a good's picture, or over the bare screen.
    void pointAt(Product p);
    void pointAtScreen();

    // The stocks into their labels, and the held choices of automatic selling
    // into the boxes and the scroll bar.
    void refreshLabels() override;

  protected:
    void load() override;
    void prepare() override;

  private:
    Control& make(ControlKind kind, std::string name, std::string text = {});
    static Control& inPanel(Control& c, std::string_view panel);
    static Control& hidden(Control& c);
    Control& addScrollBar();
    Goods addPictures();
    Goods addStockLabels();
    Goods addAutoBoxes();
    void toggleAutoTrade();
    void intervalChanged();
    // After a trade the panel shows 0 for the price, the offset and the total.
    void clearPrices();
};

}  // namespace kontio
