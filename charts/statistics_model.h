// The statistics screen Käyrät as the player sees it: the chart buttons, the
// chart with its title and scale labels, the dates under it, and the six
// history lists that the month end fills.
#pragma once

#include <optional>

#include "charts/history.h"
#include "state/screen_model.h"
#include "state/translation.h"

namespace kontio {

class StatisticsModel final : public ScreenModel {
  public:
    explicit StatisticsModel(Game& game);

    Control& Label1 = label("Label1", N_("Statistiikka"));
    Control& ots = picture("ots");
    Control& Otsikko = label("Otsikko", N_("Otsikko mitä tuotetta:"))
                           .withTip(N_("Kyseisen ominaisuuden statistiikka"));
    Control& vasen = picture("vasen");
    Control& Maximi =
        label("Maximi", N_("Maximi")).in("vasen").withTip(N_("Kyseisen ominaisuuden korkein arvo"));
    Control& Puoli =
        label("Puoli", N_("Puoliväli")).in("vasen").withTip(N_("Kyseisen ominaisuuden keskiarvo"));
    Control& Minimi = label("Minimi", N_("Minini"))
                          .in("vasen")
                          .withTip(N_("Kyseisen ominaisuuden alhaisin arvo"));
    // The chart area. Its items are the lines of the trace, one
    // "x1 y1 x2 y2" per line in the chart area's pixels, for players without
    // a window; lines() gives them as numbers.
    Control& Taulu = picture("Taulu");
    Control& ala = picture("ala");
    Control& aika1 = label("aika1", "1980").in("ala").withTip(N_("Vuosi jolloin aloitit pelin"));
    Control& aika2 = label("aika2", N_("Aikaväli")).in("ala").withTip(N_("Puoliväli ajankulussa"));
    Control& aika3 =
        label("aika3", N_("Nykyhetki")).in("ala").withTip(N_("Tämänhetkinen päivämäärä"));
    Control& Command4 =
        chartButton(N_("Brutto Liikevaihto"), N_("Tulot ilman maksuja"), History::LV);
    Control& Command5 =
        chartButton(N_("Netto Liikevaihto"), N_("Tulot joista on maksettu palkat ja muut laskut"),
                    History::Netto);
    Control& Command6 =
        chartButton(N_("   Raha   tilanne  "), N_("Rahatilanteesi"), History::Rahatila);
    Control& Command1 =
        chartButton(N_("Palkka maksut"), N_("Kuinka paljon rahaa kuluu palkkojen maksamiseen"),
                    History::YHTPalkat);
    Control& Command3 = chartButton(N_("Kaikki eläimet"), N_("Eläinten määrä"), History::Elaimia);
    Control& Command7 = chartButton(N_("kaikki rakennukset"), N_("Rakennusten yhteis neliöt"),
                                    History::Rakennuksia);
    Control& Command2 =
        button("Command2", N_("Sulje"), [this] { closeStatistics(); }).answersEscape();
    // The history lists, hidden: they show the game's history (which the
    // month end appends to and saving writes) while the screen is open, and
    // hold nothing while it is closed.
    Control& LV = historyList(History::LV);
    Control& Netto = historyList(History::Netto);
    Control& Rahatila = historyList(History::Rahatila);
    Control& YHTPalkat = historyList(History::YHTPalkat);
    Control& Elaimia = historyList(History::Elaimia);
    Control& Rakennuksia = historyList(History::Rakennuksia);

    // The chart a button draws: title, labels and trace (see drawChart).
    void drawChart(History list);
    // The trace of the chart drawn last, in the chart area's pixels
    // (kChartWidth x kChartHeight); it stays until another chart is drawn.
    const std::vector<ChartLine>& lines() const { return chart_.lines; }
    // The list drawn last; none before the first chart.
    std::optional<History> shown() const { return shown_; }

    // The lists take the game's history; when the memory runs out for that,
    // they stay empty and the game plays on.
    void mirrorHistory();
    // The display timer: an open screen follows the history, a closed one
    // lets its copy go, so a long career's history is not copied after every
    // command.
    void refreshLabels() override;

  protected:
    void load() override;
    void prepare() override;

  private:
    Control& chartButton(std::string caption, std::string tip, History list);
    Control& historyList(History list);
    void closeStatistics();
    void releaseHistory();
    ScreenModel* mainWindow();

    Chart chart_;
    std::optional<History> shown_;
};

}  // namespace kontio
