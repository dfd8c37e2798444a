// The bank screen `Pankki`: a loan up to the farm's limit, its repayment,
// deposits and their withdrawal, and the price list.
#pragma once

#include "state/game.h"
#include "state/screen_model.h"

namespace kontio {

class BankModel final : public ScreenModel {
  public:
    explicit BankModel(Game& game);

    void openLoan();
    void repayLoan();
    void openDeposit();
    void withdrawDeposits();
    void confirmAmount();
    void closePanel();
    void closeScreen();

    void refreshLabels() override;

    Control& Command2 = button("Command2", "Ota lainaa", [this] { openLoan(); });
    Control& Command3 = button("Command3", "Maksa lainat", [this] { repayLoan(); });
    Control& Command4 = button("Command4", "Talleta rahaa", [this] { openDeposit(); });
    Control& Command5 = button("Command5", "Nosta talletukset", [this] { withdrawDeposits(); });
    Control& Command6 = button("Command6", "Pörssikurssit", [this] { showPrices(); });
    Control& Command1 = button("Command1", "Sulje", [this] { closeScreen(); })
                            .answersEscape()
                            .titled("Sulje pankki");
    Control& Label1 = label("Label1", "Lainaa :\nTilillä :");
    Control& lainaz = label("lainaz", "0");
    Control& tiliz = label("tiliz", "0");
    Control& textihomma = label("textihomma", "Takaisinmaksu:");
    Control& Maksuaikaz = label("Maksuaikaz", "0");
    Control& Lappu = picture("Lappu").hidden();
    Control& ots = picture("ots").in("Lappu");
    Control& otsikko = label("otsikko", "Lainaa vai talletus?").in("Lappu");
    Control& info = textBox("info", "Text2").in("Lappu").titled("Ohje");
    Control& Label2 = label("Label2", "Valitse haluamasi summa:").in("Lappu");
    Control& Summa =
        textBox("Summa", "1000").in("Lappu").limit(7).enterPresses("Command8").titled("Rahasumma");
    Control& Command8 = button("Command8", "Valmis", [this] { confirmAmount(); }).in("Lappu");
    Control& Command7 = button("Command7", "Sulje", [this] { closePanel(); })
                            .in("Lappu")
                            .answersEscape()
                            .titled("Sulje summan valinta");

  protected:
    void load() override;
    void prepare() override;

  private:
    void showPrices();
    void confirmLoan();
    void confirmDeposit();
};

}  // namespace kontio
