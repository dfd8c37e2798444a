// The main window `Kontio` and the windows several screens share (the report
// window `Raportti`, the event window `ikkuna`, the cash sign `RahaKyltti`),
// as the player sees them.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "state/game.h"
#include "state/screen_model.h"
#include "state/translation.h"

namespace kontio {

class MainWindowModel final : public ScreenModel {
  public:
    explicit MainWindowModel(Game& game);

    void refreshLabels() override;
    // Copies date, season and cash into the labels and sets the three gauges.
    void refreshStatus();

    // The notice list: the day's news, one line at a time.
    void postNotice(std::string_view text);
    void setNoticesVisible(bool shown);
    void clearNotices();
    void selectLastNotice();

    // The eleven buttons, in the order the hover rule goes through them.
    const std::array<Control*, 11>& buttons() const { return buttons_; }

    // Each button has a key that presses it wherever the focus is in the window:
    // Alt and a letter of its caption, which each language chooses.
    Control& Command1 = screenButton("Command1", N_("Eläimet"),
                                     N_("Eläinten osto, myynti ja teurastus"), N_("Eläimet"))
                            // TRANSLATORS: the keys of the main window's buttons:
                            // Alt with a letter of the button's caption in your
                            // language; no two buttons may share a key.
                            .keyed(N_("Alt+E"));
    Control& Command2 =
        screenButton("Command2", N_("Rakennukset"), N_("Jalostus rakennukset"), N_("Rakennukset"))
            .keyed(N_("Alt+R"));
    Control& Command3 = screenButton("Command3", N_("Tuotteet"),
                                     N_("Ostettavat ja myytävät tuotteet"), N_("Tuotteet"))
                            .keyed(N_("Alt+T"));
    Control& Command4 = tipped(button("Command4", N_("Seuraava päivä"), [this] { nextDay(); }),
                               N_("Päivän kulutus"))
                            .keyed("F5");
    Control& Command5 =
        screenButton("Command5", N_("Maa alueet"), N_("Metsä ja pelto omistukset"), N_("Pellot"))
            .keyed(N_("Alt+M"));
    Control& Command6 =
        screenButton("Command6", N_("Pankkiasiat"), N_("Laina ja talletus"), N_("Pankki"))
            .keyed(N_("Alt+P"));
    Control& Command7 = screenButton("Command7", N_("Tilanne"),
                                     N_("Tilanteen tallentaminen sekä eläke"), N_("Tilanne"))
                            .keyed(N_("Alt+I"));
    Control& Command8 =
        screenButton("Command8", N_("Työvoima"), N_("Työntekijöiden palkkaaminen"), N_("Työvoima"))
            .keyed(N_("Alt+Y"));
    Control& Hepotalli = screenButton("Hepotalli", N_("Hevostalli"), N_("Hevosten tulot ja tunnit"),
                                      N_("Hevostalli"))
                             .keyed(N_("Alt+H"));
    Control& Stat = tipped(button("Stat", N_("Statistiikka"), [this] { openStatistics(); }),
                           N_("Statistiikkaa menestyksestäsi"))
                        .keyed(N_("Alt+S"));
    Control& Lopetus =
        tipped(button("Lopetus", N_("Lopeta peli"), [this] { quit(); }), N_("Lopeta pelaaminen"))
            .keyed(N_("Alt+L"));
    Control& Label2 = label("Label2", N_("Päivämäärä :"));
    Control& Paivaz = tipped(label("Päiväz", "1"), N_("Päivä"));
    Control& Kuukausiz = tipped(label("Kuukausiz", "6"), N_("Kuukausi"));
    Control& Vuosiz = tipped(label("Vuosiz", "1980"), N_("Vuosi"));
    Control& Vuodenaikaz = tipped(label("Vuodenaikaz", N_("Kesä")), N_("Vuodenaika"));
    Control& Label1 = label("Label1", N_("Raha:"));
    Control& Rahaz = tipped(label("Rahaz", "1"), N_("Netto Käteinen"));
    Control& liikevaihtozz = label("liikevaihtozz", N_("Liikevaihto :"));
    Control& liikevaihtoz =
        tipped(label("liikevaihtoz", "0"), N_("Kuukauden tämänhetkinen liikevaihto"));
    // The gauges: the bar's value is the fill in percent (above 100 shows full).
    Control& mit1 = gauge("mit1", N_("Siilon koko"), "").titled(N_("Siilo"));
    Control& mittari1 = gauge("mittari1", N_("Rehun määrä suhteessa siilon kokoon"), "mit1");
    Control& mit2 = gauge("mit2", N_("Varaston koko"), "").titled(N_("Varasto"));
    Control& Mittari2 = gauge("Mittari2", N_("Tuotteiden määrä suhteessa varaston kokoon"), "mit2");
    Control& mit3 = gauge("mit3", N_("Navetan koko"), "").titled(N_("Navetta"));
    Control& Mittari3 = gauge("Mittari3", N_("Eläinten määrä suhteessa navetan kokoon"), "mit3");
    Control& Lista = list("Lista").hidden().withTip(N_("Ilmoitus lista")).titled(N_("Ilmoitukset"));

  protected:
    // Loading the main window: the buttons' picture, the cash sign's.
    void load() override;
    // The mouse over the bare window: every grown caption back to 12.
    void windowHovered() override;

  private:
    std::array<Control*, 11> buttons_{&Command1,  &Command2, &Command3, &Command4,
                                      &Command5,  &Command6, &Command7, &Command8,
                                      &Hepotalli, &Lopetus,  &Stat};
    void hoverButton(const Control& hovered);
    Control& screenButton(std::string name, std::string caption, std::string tip,
                          std::string screen);
    static Control& tipped(Control& c, std::string tip) {
        c.tip = std::move(tip);
        return c;
    }
    Control& gauge(std::string name, std::string tip, std::string frame);
    void openScreen(const std::string& screen);
    void nextDay();
    void openStatistics();
    void quit();
};

// The report window: printed lines under a caption, closed with "Sulje raportti".
class ReportModel final : public ScreenModel {
  public:
    explicit ReportModel(Game& game);
    // Shows the window with its caption, cleared, and prints the lines.
    void show(std::string_view title, const std::vector<std::string>& lines);
    void hide() { visible = false; }
    // "Sulje raportti": over the bank it only closes the price list; after a
    // month end it gives the main window back and starts the new month's turnover.
    void closeReport();

    Control& Lines = list("Lines").titled(N_("Raportin rivit"));
    Control& Command1 =
        button("Command1", N_("Sulje raportti"), [this] { closeReport(); }).answersEscape();
};

// The event window: a picture over one line of text.
class EventModel final : public ScreenModel {
  public:
    // Every picture the window shows: the day's events, the wage talks, the
    // market's crash, Christmas and the lawsuits. The windows decode them
    // ahead, so that the day that shows one does not wait for it.
    static constexpr std::array<std::string_view, 10> kPictures{
        "\\Kuvat\\sattumat\\aktivisti.jpg",   "\\Kuvat\\sattumat\\joulu.jpg",
        "\\Kuvat\\sattumat\\lakimies.jpg",    "\\Kuvat\\sattumat\\lehti.jpg",
        "\\Kuvat\\sattumat\\pilaantunut.jpg", "\\Kuvat\\sattumat\\suku.jpg",
        "\\Kuvat\\sattumat\\tauti.jpg",       "\\Kuvat\\sattumat\\tulipalo.jpg",
        "\\Kuvat\\sattumat\\tuomari.jpg",     "\\Kuvat\\sattumat\\varkaita.jpg"};

    explicit EventModel(Game& game);
    // Sets the picture and the text and shows the window, in front.
    void show(std::string_view picture, std::string_view text);
    // How often the window was shown: each showing brings it in front again.
    int shown() const { return shown_; }
    void setText(std::string_view text) { Tapahtuma.text = std::string(text); }
    void hide() { visible = false; }
    Control& Kuva = picture("Kuva");
    Control& Tapahtuma = label("Tapahtuma", N_("Tapahtumat"));
    Control& Command1 = button("Command1", N_("Sulje"), [this] {
                            game.host.hideEvent();
                            visible = false;
                        }).answersEscape();

  private:
    int shown_ = 0;
};

// The cash sign: the cash after purchases, at the top right of the screen.
class CashSignModel final : public ScreenModel {
  public:
    explicit CashSignModel(Game& game);
    // Shows the sign with the cash, in front of every window.
    void show(std::string cash);
    // The sign's figure follows the cash wherever the main window's does; it
    // comes in front only when shown.
    void follow(std::string cash) { Rahatilaz.text = std::move(cash); }
    // How often the sign was shown: each showing brings it in front again.
    int shown() const { return shown_; }
    Control& Label1 = label("Label1", N_("Käteinen :"));
    Control& Rahatilaz = label("Rahatilaz", "");

  private:
    int shown_ = 0;
};

}  // namespace kontio
