// The statistics screen's charts: which history list each button draws, the
// scale top, the axis labels, the red trace and the dates under the chart.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/game.h"
#include "state/translation.h"

namespace kontio {

// One chart of the statistics screen: the list it draws, the button that
// draws it and the title shown over it.
struct ChartSeries {
    History list;
    std::string_view button;
    std::string_view title;
};

// The six charts in the order their buttons stand under the chart.
inline constexpr std::array<ChartSeries, kHistoryCount> kChartSeries{{
    {History::LV, "Command4", N_("Brutto liikevaihto")},
    {History::Netto, "Command5", N_("Netto liikevaihto")},
    {History::Rahatila, "Command6", N_("Rahatilanteesi")},
    {History::YHTPalkat, "Command1", N_("Kokonais palkat")},
    {History::Elaimia, "Command3", N_("Kaikki eläimet")},
    {History::Rakennuksia, "Command7", N_("Rakennusten yhteis neliöt")},
}};

const ChartSeries& chartSeries(History list);

// The chart area's size in pixels. The chart is worked out at this size; a
// window of another size draws it scaled to its own chart area.
inline constexpr double kChartWidth = 640;
inline constexpr double kChartHeight = 360;

// A straight line of the trace in the chart area's pixels, y growing downwards
// from the area's top edge.
struct ChartLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const ChartLine&) const = default;
};

// What a drawn chart shows: the title, the three value labels beside the
// chart and the trace. Before the first chart the labels show their design
// captions.
struct Chart {
    std::string title = "Otsikko mitä tuotetta:";
    std::string maximi = "Maximi";
    std::string puoli = "Puoliväli";
    std::string minimi = "Minini";
    std::vector<ChartLine> lines;
};

// Brings the largest value of a series up to a round scale top: 10, 100,
// 1000, 5000, 10000, 50000, 100000, 500000, 1000000, and 100000000 for
// anything larger. A largest value with a fraction just past one of the steps
// (1000.5) falls between the tests and stays as it is.
double scaleTop(double top);

// Draws one history list as a chart of width x height pixels into `chart`:
// the title, the scale labels (each ending in ";-") and two lines per month,
// the second one pixel under the first, so the trace is two pixels thick.
// The first month draws a flat line from its value to itself and the last one
// ends at the right edge. The net turnover is raised by its deepest loss so
// that losing months show above the bottom, and its labels are the real values
// at the bottom, middle and top. Each step runs under the fault trap: an item
// that is not a number, or a line whose end lies beyond the range of pixel
// coordinates, is reported, and the drawing goes on with the next step.
void drawChart(Game& game, History list, double width, double height, Chart& chart);

// The part of a line inside the box from (left, top) to (right, bottom);
// none when the line misses the box.
std::optional<ChartLine> clipLine(const ChartLine& line, double left, double top, double right,
                                  double bottom);

// The dates under the chart: the start of every career, the middle of the
// years played (a half year shows as ".5") and today.
inline constexpr std::string_view kStartDate = "1.6.1980";
std::string midYearText(int year);
std::string dateText(const GameState& s);

}  // namespace kontio
