// The statistics screen's charts, worked out without a window.
#include "charts/history.h"

#include <cmath>
#include <limits>

#include "state/fault_handler.h"
#include "state/numerics.h"

namespace kontio {

namespace {

// An item of a history list as a number; anything else is a type mismatch.
double itemValue(const std::string& item) {
    const auto v = parseNumber(item);
    if (!v) raiseFault(faults::TypeMismatch);
    return *v;
}

// A line end must be a pixel coordinate the drawing surface can take.
double pixel(double c) {
    if (!(std::fabs(c) <= static_cast<double>(std::numeric_limits<std::int32_t>::max())))
        raiseFault(faults::Overflow);
    return c;
}

std::string labelText(double v) {
    return numberText(v) + ";-";
}

}  // namespace

const ChartSeries& chartSeries(History list) {
    for (const ChartSeries& c : kChartSeries)
        if (c.list == list) return c;
    return kChartSeries.front();
}

double scaleTop(double top) {
    // Each test sees what the ones before it made of the top.
    if (Int(top) <= 10) top = 10;
    if (Int(top) > 10 && top <= 100) top = 100;
    if (Int(top) > 100 && top <= 1000) top = 1000;
    if (Int(top) > 1000 && top <= 5000) top = 5000;
    if (Int(top) > 5000 && top <= 10000) top = 10000;
    if (Int(top) > 10000 && top <= 50000) top = 50000;
    if (Int(top) > 50000 && top <= 100000) top = 100000;
    if (Int(top) > 100000 && top <= 500000) top = 500000;
    if (Int(top) > 500000 && top <= 1000000) top = 1000000;
    if (Int(top) > 1000000) top = 100000000;
    return top;
}

void drawChart(Game& game, History list, double width, double height, Chart& chart) {
    const std::vector<std::string>& items = game.held.history[list];
    const bool raised = list == History::Netto;

    chart.title = std::string(chartSeries(list).title);
    chart.lines.clear();

    // The largest value, and for the net turnover the deepest loss. A value
    // replaces the one found so far only when its whole part is larger.
    double top = 0, low = 0;
    for (const std::string& item : items) {
        trap(game, [&] {
            const double v = itemValue(item);
            if (Int(v) > Int(top)) top = v;
            if (raised && Int(v) < Int(low)) low = v;
        });
    }

    // The scale runs from the deepest loss (0 for every other chart) up by the
    // scale top of the highest raised value. A deliberate mend: labels counted
    // from 0 under a raised trace would misstate every value of the net
    // turnover, so its labels are the real values at the bottom, middle and top.
    const double scale = scaleTop(top - low);
    chart.maximi = labelText(low + scale);
    chart.puoli = labelText(low + scale / 2);
    chart.minimi = labelText(low);

    double units = scale / height;
    if (units == 0) units = 1;
    const double step = items.empty() ? 1 : width / static_cast<double>(items.size());
    if (items.empty()) return;

    double prev = 0;
    trap(game, [&] { prev = itemValue(items.front()) - low; });
    double x = 0, v = prev;
    for (const std::string& item : items) {
        // An item that is not a number keeps the trace at the level before it.
        trap(game, [&] { v = itemValue(item) - low; });
        for (double below : {0.0, 1.0}) {
            trap(game, [&] {
                chart.lines.push_back({pixel(x), pixel(height + below - prev / units),
                                       pixel(x + step), pixel(height + below - v / units)});
            });
        }
        x += step;
        prev = v;
    }
}

std::optional<ChartLine> clipLine(const ChartLine& line, double left, double top, double right,
                                  double bottom) {
    // Liang-Barsky: the part of the line between t0 and t1 lies inside.
    const double dx = line.x2 - line.x1, dy = line.y2 - line.y1;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {line.x1 - left, right - line.x1, line.y1 - top, bottom - line.y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return std::nullopt;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return std::nullopt;
            if (t < t1) t1 = t;
        }
    }
    return ChartLine{line.x1 + t0 * dx, line.y1 + t0 * dy, line.x1 + t1 * dx, line.y1 + t1 * dy};
}

std::string midYearText(int year) {
    return numberText(1980 + (year - 1980) / 2.0);
}

std::string dateText(const GameState& s) {
    return intText(s.day) + "." + intText(s.month) + "." + intText(s.year);
}

}  // namespace kontio
