// The products screen "Tuotteet" as the player sees it: the goods with their
// stocks, the trade panel that sells a good or buys feed, and the panel of
// automatic selling.
#pragma once

#include "state/game.h"
#include "state/screen_model.h"
#include "state/tables.h"
#include "state/translation.h"
#include "trade/catalogue.h"

namespace kontio {

// The boxes of the automatic-selling panel from top to bottom.
inline constexpr std::array<Product, kProductCount> kAutoTradeOrder{
    Product::Muna,   Product::Maito,   Product::Liha,     Product::Villa,  Product::Turkki,
    Product::Rehu,   Product::Puu,     Product::Vihannes, Product::Vilja,  Product::Lanta,
    Product::Juusto, Product::Makkara, Product::Vaate,    Product::Leivos, Product::Lauta,
    Product::Leipa,  Product::Jauho,
};

// The interval texts of the scroll bar "rulla": 0 monthly, 1 weekly.
inline constexpr std::string_view kMonthly = N_("joka kuukausi");
inline constexpr std::string_view kWeekly = N_("joka viikko");

inline constexpr const char* kOnlyFeed = N_("Et voi ostaa kuin rehua");
inline constexpr const char* kCannotPayFeed = N_("Ei ole varaa.");
inline constexpr const char* kNoRoomInSilo = N_("Sinulla ei ole tilaa siilossasi.");
inline constexpr const char* kNeedBookkeeper = N_("Tarvitset kirjanpitäjän hoitaakseen myyntiä.");

class ProductsModel final : public ScreenModel {
  public:
    explicit ProductsModel(Game& game);

    using Goods = EnumArray<Product, Control*, kProductCount>;

    Control& aihe = label("aihe", std::string(kProductsHeading));
    Control& ots0 = picture("ots(0)");
    // Picture1 to Picture18 (there is no Picture5) and the stock labels.
    Goods pictures = addPictures();
    Goods stockLabels = addStockLabels();

    // The trade panel.
    Control& akkuna = picture("akkuna").hidden().hiddenByEscape([this] { hidePanel(); });
    Control& Tuote = label("Tuote", N_("Tuote")).in("akkuna");
    Control& ots1 = picture("ots(1)").in("akkuna");
    Control& Label2 =
        label("Label2", N_("Kappalehinta:  Pörssikurssi: Vuodenaika : Tuotteita   Yhteensä : "))
            .in("akkuna");
    Control& Hinta = label("Hinta", "0").in("akkuna");
    Control& kurssi = label("kurssi", "0").in("akkuna");
    Control& vAika = label("vAika", "0").in("akkuna");
    Control& kpl = label("kpl", "0").in("akkuna");
    Control& Line1 = picture("Line1").in("akkuna");
    Control& Yhthinta = label("Yhthinta", "0").in("akkuna");
    Control& Kuva = picture("Kuva").in("akkuna");
    Control& Command3 = button("Command3", N_("Osta"), [this] { buyFeed(); }).in("akkuna");
    Control& Command2 = button("Command2", N_("Myy"), [this] { sellSelected(); }).in("akkuna");

    // The automatic-selling panel.
    Control& taulu = picture("taulu").hidden();
    Control& Label3 = label("Label3", N_("Myy automaattisesti:")).in("taulu");
    Goods autoBoxes = addAutoBoxes();
    Control& Line2 = picture("Line2").in("taulu");
    Control& MyyntiAika = label("MyyntiAika", std::string(kWeekly)).in("taulu");
    Control& rulla = scrollBar("rulla", 0, 1, 1)
                         .in("taulu")
                         .changed([this] { intervalChanged(); })
                         .titled(N_("Myyntiväli"));
    Control& Command4 = button("Command4", N_("Sulje"), [this] { taulu.visible = false; })
                            .in("taulu")
                            .answersEscape();

    Control& Command5 = button("Command5", N_("Autom. Myynti"), [this] { toggleAutoTrade(); });
    Control& Command1 = button("Command1", N_("Takaisin"), [this] { close(); }).answersEscape();

    // A click on a good's picture: the trade panel shows the good.
    void selectGood(Product p);
    // "Osta": fills the silo with feed, or spends all cash on it.
    void buyFeed();
    // "Myy": sells the whole stock of the good the panel shows.
    void sellSelected();
    // The mouse over a good's picture.
    void pointAt(Product p);

    // The stocks into their labels, and the held choices of automatic selling
    // into the boxes and the scroll bar.
    void refreshLabels() override;

  protected:
    void load() override;
    void prepare() override;
    // The mouse over the bare screen, the board between the pictures included.
    void windowHovered() override;

  private:
    // Hides the trade panel as opening the window does.
    void hidePanel();
    Goods addPictures();
    Goods addStockLabels();
    Goods addAutoBoxes();
    void toggleAutoTrade();
    void intervalChanged();
    // After a trade the panel shows 0 for the price, the offset and the total.
    void clearPrices();
};

}  // namespace kontio
