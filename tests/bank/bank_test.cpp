// The bank: the loan limit, loans, repayment, deposits, withdrawal, and the
// amount box that the player types freely into.
#include <gtest/gtest.h>

#include "app/game_screens.h"
#include "bank/bank.h"
#include "bank/bank_model.h"
#include "tests/support/fixture.h"

namespace kontio {
namespace {

class Bank : public testing::GameTest {
  protected:
    // The main window must be visible for its `Command6` to open the bank.
    Bank() {
        // Opening the bank draws its title strip once and a panel background each time.
        random.add({0.5, 0.1});
        screens.main.visible = true;
        screens.main.click("Command6");
    }
    // Picks an action button to open the amount panel, types into `Summa`, then presses `Command8`
    // to confirm.
    void ask(std::string_view button, std::string_view amount) {
        bank.click(button);
        bank.type("Summa", amount);
        bank.click("Command8");
    }

    GameScreens screens{game};
    // Refers into `screens`, so the bank is the same object the main window opens.
    BankModel& bank = screens.bank;
};

TEST_F(Bank, OpeningLoadsTitleStripOnceAndPanelBackgroundEachTime) {
    EXPECT_TRUE(bank.visible);
    EXPECT_EQ(bank.ots.picture, "\\kuvat\\otsikko2.jpg");
    EXPECT_EQ(bank.Lappu.picture, "\\Kuvat\\Valotausta1.jpg");
    EXPECT_FALSE(bank.Lappu.visible);
    bank.click("Command1");
    EXPECT_FALSE(bank.visible);
    // A reopening takes only the background draw; the strip stays as it was.
    random.add(0.9);
    screens.main.click("Command6");
    EXPECT_EQ(bank.ots.picture, "\\kuvat\\otsikko2.jpg");
    EXPECT_EQ(bank.Lappu.picture, "\\Kuvat\\Valotausta5.jpg");
}

TEST_F(Bank, LoanLimitCountsCapacitiesFiveBuildingsFieldAndForest) {
    // 6150 / 30 is 205, the tally of the starting capacities.
    EXPECT_EQ(loanLimit(s), 6150);  // barn 5, silo 50, storage 150
    s.buildings.sawmill = 1;
    s.buildings.greenhouse = 1;
    s.buildings.dairy = 1;
    s.buildings.mill = 1;
    s.buildings.sewingShop = 1;
    s.buildings.slaughterhouse = 1;
    s.fieldHectares = 10;
    s.forestHectares = 4;
    // The six buildings and the ten plus four hectares raise the tally to 225.
    EXPECT_EQ(loanLimit(s), 30 * (205 + 6 + 14));
    // Neither the bakery, the feed plant, the stable nor wasteland is collateral.
    s.buildings.bakery = 1;
    s.buildings.feedPlant = 1;
    s.buildings.stable = 1;
    s.wastelandHectares = 50;
    EXPECT_EQ(loanLimit(s), 30 * 225);
}

TEST_F(Bank, LoanUpToTheLimitIsGrantedAndAboveItRefusedWithTheLimit) {
    ask("Command2", "6151");
    EXPECT_EQ(
        host.messages,
        (std::vector<std::string>{"Pankki ei lainaa sinulle noin paljoa, Miten olisi :6150 ?"}));
    // The refusal puts the limit into the box, so pressing `Command8` again borrows exactly 6150.
    EXPECT_EQ(bank.Summa.text, "6150");
    EXPECT_EQ(s.loanBalance, 0.0f);

    bank.click("Command8");
    EXPECT_EQ(s.loanBalance, 6150.0f);
    EXPECT_EQ(s.cash, 16150.0f);
    EXPECT_EQ(s.repaymentDelay, 6);
    EXPECT_EQ(bank.info.text, "Pankki lainasi sinulle juuri 6150 rahaa.");
    // After a grant `Command8` stays disabled until a new panel is opened.
    EXPECT_FALSE(bank.Command8.enabled);
    EXPECT_EQ(host.cashSignRefreshes, 1);
    EXPECT_THROW(bank.click("Command8"), ScreenError);  // granted: "Valmis" waits for a new panel
}

TEST_F(Bank, LoanDropsTheCashFractionAndBlocksASecondLoan) {
    s.cash = 1234.5f;
    ask("Command2", "5000");
    // 1234.5 plus 5000 gives 6234: the cash fraction is dropped as the loan is paid out.
    EXPECT_EQ(s.cash, 6234.0f);
    EXPECT_EQ(s.loanBalance, 5000.0f);
    // `Command7` closes the panel and enables `Command8` again.
    bank.click("Command7");
    EXPECT_FALSE(bank.Lappu.visible);
    EXPECT_TRUE(bank.Command8.enabled);
    bank.click("Command2");
    // While a loan is outstanding, `Command2` refuses before the panel opens.
    EXPECT_EQ(host.messages.back(), "Sinulla on rästissä vielä edellisiä lainoja..");
    EXPECT_FALSE(bank.Lappu.visible);
}

TEST_F(Bank, RepaymentPaysTheWholeLoanAndForgivesTheFraction) {
    s.loanBalance = 5020.4f;
    s.cash = 6000;
    s.repaymentDelay = 3;
    bank.click("Command3");
    // Only the whole 5020 is taken: 6000 − 5020 = 980. The 0.4 is forgiven and the delay cleared.
    EXPECT_EQ(s.cash, 980.0f);
    EXPECT_EQ(s.loanBalance, 0.0f);
    EXPECT_EQ(s.repaymentDelay, 0);

    s.loanBalance = 7000;
    bank.click("Command3");
    // 7000 owed against 980 cash is refused, and the loan stays.
    EXPECT_EQ(host.messages.back(), "Ei sinulla ole varaa maksaa.");
    EXPECT_EQ(s.loanBalance, 7000.0f);
}

TEST_F(Bank, DepositsMoveWholeAmountsAndKeepValmisWhileCashIsLow) {
    struct Case {
        float cash;
        const char* typed;
        float cashAfter, depositAfter;
        bool valmisEnabled;
    };
    for (const Case& c :
         {Case{900, "500", 400, 500, true}, Case{1200, "500", 700, 500, false},
          Case{2000.75f, "600,5", 1400, 600, false}, Case{2000, "600.5", 1400, 600, false},
          Case{20000, " 6 150 ", 13850, 6150, false}}) {
        s.cash = c.cash;
        s.depositBalance = 0;
        ask("Command4", c.typed);
        EXPECT_EQ(s.cash, c.cashAfter) << c.typed;
        EXPECT_EQ(s.depositBalance, c.depositAfter) << c.typed;
        // `Command8` stays enabled only in the first case, where 400 cash remains.
        EXPECT_EQ(bank.Command8.enabled, c.valmisEnabled) << c.typed;
        // The info line echoes the amount exactly as typed.
        EXPECT_EQ(bank.info.text, "Talletit tilillesi juuri " + std::string(c.typed) + " rahaa.");
        bank.click("Command7");
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Bank, DepositRefusals) {
    s.cash = 499;
    // With under 500 cash, the refusal comes before the panel opens.
    bank.click("Command4");
    EXPECT_EQ(host.messages.back(), "Pankki ei ota vastaan alle 500 talletuksia.");
    EXPECT_FALSE(bank.Lappu.visible);

    s.cash = 1000;
    ask("Command4", "499,5");
    EXPECT_EQ(host.messages.back(), "Pankki ei ota vastaan alle 500 talletuksia.");
    bank.type("Summa", "1000,5");
    bank.click("Command8");
    // 1000,5 reads as 1000 and passes the minimum, but it is refused against the cash; the box is
    // reset to the whole cash.
    EXPECT_EQ(host.messages.back(), "Ei sinulla ole noin paljoa rahaa!");
    EXPECT_EQ(bank.Summa.text, "1000");
    EXPECT_EQ(s.cash, 1000.0f);
    EXPECT_EQ(s.depositBalance, 0.0f);
}

TEST_F(Bank, WithdrawalTakesEverythingAndDropsFractions) {
    s.cash = 100.75f;
    s.depositBalance = 2500.5f;
    bank.click("Command5");
    // Both fractions are dropped: 100 + 2500 = 2600.
    EXPECT_EQ(s.cash, 2600.0f);
    EXPECT_EQ(s.depositBalance, 0.0f);
    // The withdrawal truncates the cash even when the deposit is empty, which here leaves 2600 as
    // it is.
    bank.click("Command5");  // nothing left: only the fraction of the cash goes
    EXPECT_EQ(s.cash, 2600.0f);
}

// Whatever the player types, a bad amount is explained and refused and
// nothing but the amount box changes.
TEST_F(Bank, BadAmountsAreExplainedAndRefused) {
    const std::string notANumber = "Kirjoita haluamasi summa, älä kirjaimia tai muita merkkejä";
    struct Case {
        const char* typed;
        std::vector<std::string> loanMessages, depositMessages;
    };
    const std::string loanRefusal = "Pankki ei lainaa sinulle noin paljoa, Miten olisi :6150 ?";
    const std::string depositRefusal = "Pankki ei ota vastaan alle 500 talletuksia.";
    // Text, an empty box, an exponent, several commas or `"- 5"` first draw the not-a-number
    // message and then the action's own refusal. A plain negative gets its own loan message, and
    // 9999999 passes parsing but fails the limit or the cash.
    for (const Case& c :
         {Case{"abc", {notANumber, loanRefusal}, {notANumber, depositRefusal}},
          Case{"", {notANumber, loanRefusal}, {notANumber, depositRefusal}},
          Case{"12a", {notANumber, loanRefusal}, {notANumber, depositRefusal}},
          Case{"1,2,3", {notANumber, loanRefusal}, {notANumber, depositRefusal}},
          Case{"1e5", {notANumber, loanRefusal}, {notANumber, depositRefusal}},
          Case{"- 5", {notANumber, loanRefusal}, {notANumber, depositRefusal}},
          Case{",", {notANumber, loanRefusal}, {notANumber, depositRefusal}},
          Case{"-500", {"Pankki ei lainaa miinusmerkkisiä summia."}, {depositRefusal}},
          Case{"9999999", {loanRefusal}, {"Ei sinulla ole noin paljoa rahaa!"}}}) {
        const GameState before = s;
        host.messages.clear();
        ask("Command2", c.typed);
        EXPECT_EQ(host.messages, c.loanMessages) << '"' << c.typed << '"';
        // The panel is closed between the two actions so that each opens a fresh one.
        bank.click("Command7");
        host.messages.clear();
        ask("Command4", c.typed);
        EXPECT_EQ(host.messages, c.depositMessages) << '"' << c.typed << '"';
        bank.click("Command7");
        EXPECT_EQ(s.cash, before.cash);
        EXPECT_EQ(s.loanBalance, before.loanBalance);
        EXPECT_EQ(s.depositBalance, before.depositBalance);
        EXPECT_EQ(s.repaymentDelay, before.repaymentDelay);
    }
}

TEST_F(Bank, AmountBoxTakesAtMostSevenCharacters) {
    bank.click("Command2");
    bank.type("Summa", "123456789");
    // Typing is cut to seven characters, before any parsing.
    EXPECT_EQ(bank.Summa.text, "1234567");
}

TEST_F(Bank, CollateralBeyondSixteenBitsExplainsAndLendsNothing) {
    s.barnCapacity = 32000;
    s.siloCapacity = 32000;
    ask("Command2", "100");
    // With both capacities at 32000 the tally no longer fits 16 bits. The limit comes out as 0,
    // and any amount is refused after the not-a-number message.
    EXPECT_EQ(host.messages, (std::vector<std::string>{
                                 "Kirjoita haluamasi summa, älä kirjaimia tai muita merkkejä",
                                 "Pankki ei lainaa sinulle noin paljoa, Miten olisi :0 ?"}));
    EXPECT_EQ(bank.Summa.text, "0");
    EXPECT_EQ(s.loanBalance, 0.0f);
}

TEST_F(Bank, ClosingHidesThePriceListAndLeavesTheMonthsTurnover) {
    s.monthTurnover = 777;
    bank.click("Command6");
    EXPECT_TRUE(host.reportVisible);
    screens.report.visible = true;
    // Closing from the list only hides the report; the bank and the month's turnover stay.
    screens.report.click("Command1");  // over the bank: only the list closes
    EXPECT_FALSE(host.reportVisible);
    EXPECT_EQ(s.monthTurnover, 777);
    EXPECT_TRUE(bank.visible);

    bank.click("Command6");
    // Closing the bank while the list is shown hides both.
    bank.click("Command1");
    EXPECT_FALSE(host.reportVisible);
    EXPECT_FALSE(bank.visible);
}

// Enter in the amount box is "Valmis"; Escape closes the panel, then the bank.
TEST_F(Bank, EnterInTheAmountBoxConfirmsAndEscapeClosesThePanelThenTheBank) {
    bank.click("Command2");
    bank.type("Summa", "6151");
    bank.enter("Summa");
    EXPECT_EQ(host.messages.back(), "Pankki ei lainaa sinulle noin paljoa, Miten olisi :6150 ?");
    // The refusal left the limit in the box, so a second Enter borrows 6150.
    bank.enter("Summa");
    EXPECT_EQ(s.loanBalance, 6150.0f);
    EXPECT_THROW(bank.enter("Summa"), ScreenError);  // granted: "Valmis" is disabled
    EXPECT_EQ(s.loanBalance, 6150.0f);

    bank.escape();
    EXPECT_FALSE(bank.Lappu.visible);
    EXPECT_TRUE(bank.Command8.enabled);
    EXPECT_TRUE(bank.visible);
    // After `escape` closes the panel, `Summa` no longer takes input and Enter throws.
    EXPECT_THROW(bank.enter("Summa"), ScreenError);  // the box went with its panel
    bank.escape();
    EXPECT_FALSE(bank.visible);
    EXPECT_TRUE(screens.main.visible);
    EXPECT_THROW(screens.main.escape(), ScreenError);  // the main window stays
}

TEST_F(Bank, DisplayTimerWritesTheBalances) {
    s.loanBalance = 5020.4f;
    s.depositBalance = 700;
    s.repaymentDelay = 4;
    // The shared refresh writes the loan with its fraction, the deposit and the delay.
    screens.all.refreshLabels();
    EXPECT_EQ(bank.lainaz.text, "5020.4");
    EXPECT_EQ(bank.tiliz.text, "700");
    EXPECT_EQ(bank.Maksuaikaz.text, "4");
}

}  // namespace
}  // namespace kontio
