// The bank screen `Pankki`: a loan up to the farm's limit, its repayment,
// deposits and their withdrawal, and the price list.
#pragma once

#include "state/game.h"
#include "state/screen_model.h"
#include "state/translation.h"

namespace kontio {

// The bank's controls and handlers. Each control is declared with its name, text and handler.
// Controls marked `.in("Lappu")` belong to the amount panel, which openLoan and openDeposit show
// and closePanel hides.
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

    // Each button's lambda calls the public handler of the same action, so a test can call the
    // handler directly instead of pressing the button.
    Control& Command2 = button("Command2", N_("Ota lainaa"), [this] { openLoan(); });
    Control& Command3 = button("Command3", N_("Maksa lainat"), [this] { repayLoan(); });
    Control& Command4 = button("Command4", N_("Talleta rahaa"), [this] { openDeposit(); });
    Control& Command5 = button("Command5", N_("Nosta talletukset"), [this] { withdrawDeposits(); });
    Control& Command6 = button("Command6", N_("Pörssikurssit"), [this] { showPrices(); });
    // Command7, inside the panel, also answers Escape.
    Control& Command1 = button("Command1", N_("Sulje"), [this] { closeScreen(); })
                            .answersEscape()
                            .titled(N_("Sulje pankki"));
    Control& Label1 = label("Label1", N_("Lainaa :\nTilillä :"));
    Control& lainaz = label("lainaz", "0");
    Control& tiliz = label("tiliz", "0");
    Control& textihomma = label("textihomma", N_("Takaisinmaksu:"));
    Control& Maksuaikaz = label("Maksuaikaz", "0");
    Control& Lappu = picture("Lappu").hidden();
    Control& ots = picture("ots").in("Lappu");
    // This starting title equals neither kLoanTitle nor kDepositTitle, which keeps confirmAmount
    // inert until a panel is opened.
    Control& otsikko = label("otsikko", N_("Lainaa vai talletus?")).in("Lappu");
    // TRANSLATORS: the box's text before the panel first opens; no player sees it.
    Control& info = textBox("info", N_("Text2")).gamesWords().in("Lappu").titled(N_("Ohje"));
    Control& Label2 = label("Label2", N_("Valitse haluamasi summa:")).in("Lappu");
    // The box starts at "1000" and takes at most 7 characters, and Enter presses Valmis. For
    // example, "6 150,5" fills the box exactly.
    Control& Summa = textBox("Summa", "1000")
                         .in("Lappu")
                         .limit(7)
                         .enterPresses("Command8")
                         .titled(N_("Rahasumma"));
    Control& Command8 = button("Command8", N_("Valmis"), [this] { confirmAmount(); }).in("Lappu");
    Control& Command7 = button("Command7", N_("Sulje"), [this] { closePanel(); })
                            .in("Lappu")
                            .answersEscape()
                            .titled(N_("Sulje summan valinta"));

  protected:
    void load() override;
    void prepare() override;

  private:
    // showPrices opens the shared price list. confirmLoan and confirmDeposit are reached only
    // through confirmAmount.
    void showPrices();
    void confirmLoan();
    void confirmDeposit();
};

}  // namespace kontio
