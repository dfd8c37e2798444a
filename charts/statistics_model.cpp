// The statistics screen Käyrät without a window.
#include "charts/statistics_model.h"

#include <new>

#include "state/numerics.h"
#include "state/window_pictures.h"

namespace kontio {

namespace {

// Writes one trace line as "x1 y1 x2 y2", with single spaces and the numbers in numberText form.
std::string lineText(const ChartLine& l) {
    return numberText(l.x1) + " " + numberText(l.y1) + " " + numberText(l.x2) + " " +
           numberText(l.y2);
}

}  // namespace

StatisticsModel::StatisticsModel(Game& game) : ScreenModel(game, N_("Käyrät")) {}

// Each button is named after its series' button and draws that series' list when clicked.
Control& StatisticsModel::chartButton(std::string caption, std::string tip, History list) {
    return button(std::string(chartSeries(list).button), std::move(caption),
                  [this, list] { drawChart(list); })
        .withTip(std::move(tip));
}

Control& StatisticsModel::historyList(History list) {
    // The control's name is the history list's name, looked up by the enum's value.
    return this->list(std::string(kHistoryNames[static_cast<std::size_t>(list)])).hidden();
}

void StatisticsModel::load() {
    // One of the three title strips, chosen once per run.
    ots.picture = randomTitleStrip(game);
}

void StatisticsModel::prepare() {
    // Only this screen takes the main window's place while it is open.
    if (ScreenModel* main = mainWindow()) main->visible = false;
    aika1.text = std::string(kStartDate);
    aika3.text = dateText(game.state);
    aika2.text = midYearText(game.state.year);
    // The chart keeps what was drawn last; the lists follow the game.
    mirrorHistory();
}

// The lists are released before the main window shows again, so a closed screen holds no copy of
// the history.
void StatisticsModel::closeStatistics() {
    close();
    releaseHistory();
    if (ScreenModel* main = mainWindow()) main->visible = true;
}

ScreenModel* StatisticsModel::mainWindow() {
    return screens().find("Kontio");
}

// Each of the six lists takes the game's history of the same name. If memory runs out partway, all
// six are emptied, so none is left with a partial copy.
void StatisticsModel::mirrorHistory() {
    try {
        for (Control* c : {&LV, &Netto, &Rahatila, &YHTPalkat, &Elaimia, &Rakennuksia}) {
            for (std::size_t i = 0; i < kHistoryCount; ++i)
                if (c->name == kHistoryNames[i]) c->items = game.held.history[i];
        }
    } catch (const std::bad_alloc&) {
        releaseHistory();
    }
}

void StatisticsModel::releaseHistory() {
    // Swapping with an empty vector also gives back the capacity, which clear() would keep.
    for (Control* c : {&LV, &Netto, &Rahatila, &YHTPalkat, &Elaimia, &Rakennuksia})
        std::vector<std::string>().swap(c->items);
}

void StatisticsModel::refreshLabels() {
    if (visible)
        mirrorHistory();
    else
        releaseHistory();
}

void StatisticsModel::drawChart(History list) {
    // The chart is always worked out at kChartWidth x kChartHeight, whatever size the window has.
    kontio::drawChart(game, list, kChartWidth, kChartHeight, chart_);
    shown_ = list;
    Otsikko.text = chart_.title;
    Maximi.text = chart_.maximi;
    Puoli.text = chart_.puoli;
    Minimi.text = chart_.minimi;
    // Taulu's items are rebuilt from scratch, one text line per trace line, in the same order as
    // lines().
    Taulu.items.clear();
    for (const ChartLine& l : chart_.lines) Taulu.items.push_back(lineText(l));
    mirrorHistory();
}

}  // namespace kontio
