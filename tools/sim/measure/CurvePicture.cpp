/*
 * Turns the win rates of both kinds of player into one SVG chart, built up as a string. Each set
 * of samples becomes a list of rates with level 1 first, and place() maps a level and a rate to a
 * point on the page, so the grid and all the curves share one scale. drawCurve() lays down the
 * style, the white ground and the axes before the curves, since later elements cover earlier ones.
 */
#include "sim/measure/CurvePicture.h"

#include <algorithm>
#include <numeric>

#include <fmt/core.h>

#include "config.h"
#include "engine/core/Geometry.h"
#include "sim/measure/Tuning.h"

namespace hexwick::sim {
namespace {

constexpr Size PAGE{1040, 400};
constexpr Rect PLOT{56, 60, 960, 290};
constexpr int LEVELS_A_TICK = 10;
// How many levels the trend takes in before a level. After it the trend takes one fewer, which
// makes ten with the level itself.
constexpr int TREND_REACH = 5;

// The class names must match the `style` of the series in drawCurve(), or a curve is drawn without
// its colour.
constexpr const char* STYLE = R"(  <style>
    text { font: 13px sans-serif; fill: #445; }
    line { stroke: #dde; }
    polyline { fill: none; stroke-linejoin: round; }
    .careful { stroke: #1b7f5c; stroke-width: 1.5; }
    .casual { stroke: #f0a35e; stroke-width: 1.2; }
    .trend { stroke: #c8500a; stroke-width: 3; }
    .intended { stroke: #556; stroke-width: 1.5; stroke-dasharray: 5 4; }
  </style>
)";

using Rates = std::vector<double>;

struct Series {
    const char* style;
    const char* caption;
    Rates rates;
};

// SVG counts y downwards, so PLOT.top(), the larger y, is the lower edge of the plot. Rate 0 lies
// at 350, rate 0.5 at 350 - 145 = 205 and rate 1 at 60. Level 0 is the left edge, so level 1
// stands one step in.
Vec2 place(int level, double rate) {
    return {PLOT.x + PLOT.width * level / LEVEL_MAX, PLOT.top() - PLOT.height * rate};
}

Rates listWinRates(const std::vector<Sample>& samples) {
    Rates rates;
    for (const Sample& sample : samples) rates.push_back(sample.getWinRate());
    return rates;
}

Rates listIntendedRates() {
    Rates rates;
    for (int level = 1; level <= LEVEL_MAX; ++level) rates.push_back(getIntendedWinRate(level));
    return rates;
}

/// The mean of each rate and its neighbours, which evens out the waves.
Rates findTrend(const Rates& rates) {
    Rates trend;
    for (auto rate = rates.begin(); rate != rates.end(); ++rate) {
        // The reach is cut at both ends so the range stays inside the list. `last` is exclusive:
        // in the middle the mean covers 5 before, the level and 4 after. The first level averages
        // up to 5 rates and the last up to 6. The range always holds the level itself, so the
        // divisor is never 0.
        const auto first = rate - std::min<std::ptrdiff_t>(TREND_REACH, rate - rates.begin());
        const auto last = rate + std::min<std::ptrdiff_t>(TREND_REACH, rates.end() - rate);
        trend.push_back(std::accumulate(first, last, 0.0) / static_cast<double>(last - first));
    }
    return trend;
}

// The text goes into the SVG as it stands, so it must not contain characters such as & or <.
std::string drawText(Vec2 at, const char* anchor, const std::string& text) {
    return fmt::format("  <text x='{}' y='{}' text-anchor='{}'>{}</text>\n", at.x, at.y, anchor, text);
}

std::string drawGridLine(Vec2 from, Vec2 to) {
    return fmt::format("  <line x1='{}' y1='{}' x2='{}' y2='{}'/>\n", from.x, from.y, to.x, to.y);
}

std::string drawAxes() {
    std::string svg;
    for (const double rate : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        svg += drawGridLine(place(0, rate), place(LEVEL_MAX, rate));
        svg += drawText(place(0, rate) + Vec2{-8, 4}, "end", fmt::format("{:.0f}%", 100 * rate));
    }
    // Starts at the first tick, not at 0, where the percentages stand.
    for (int level = LEVELS_A_TICK; level <= LEVEL_MAX; level += LEVELS_A_TICK) {
        svg += drawGridLine(place(level, 0), place(level, 1));
        svg += drawText(place(level, 0) + Vec2{0, 18}, "middle", std::to_string(level));
    }
    return svg;
}

// The level is counted from the position in the list, so the rates must begin at level 1 and leave
// none out. A second polyline of the same class, 28 wide, is the key in the legend, and the
// caption starts 8 to the right of it.
std::string drawSeries(const Series& series, Vec2 legend) {
    std::string points;
    int level = 0;
    for (const double rate : series.rates) {
        const Vec2 point = place(++level, rate);
        points += fmt::format("{:.0f},{:.0f} ", point.x, point.y);
    }
    return fmt::format(
               "  <polyline class='{0}' points='{1}'/>\n  <polyline class='{0}' points='{2},{3} {4},{3}'/>\n",
               series.style, points, legend.x, legend.y, legend.x + 28) +
           drawText(legend + Vec2{36, 4}, "start", series.caption);
}

}  // namespace

std::string drawCurve(const BothSamples& samples) {
    // Kept by name because it is used twice, as it is and smoothed.
    const Rates casual = listWinRates(samples.casual);
    const std::array allSeries{
        Series{"careful", "careful player", listWinRates(samples.careful)},
        Series{"casual", "casual player", casual},
        Series{"trend", "casual player, over ten levels", findTrend(casual)},
        Series{"intended", "intended, over ten levels", findTrend(listIntendedRates())}};
    std::string svg = fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}'>\n",
                                  PAGE.width, PAGE.height);
    svg += "  <!-- Drawn by hexwick-sim curve. -->\n" + std::string(STYLE);
    svg += "  <rect width='100%' height='100%' fill='white'/>\n" + drawAxes();
    Vec2 legend{PLOT.x, PLOT.y / 2};
    for (const Series& series : allSeries) {
        svg += drawSeries(series, legend);
        // Shares the plot's width evenly: with four series each key gets 960 / 4 = 240, so they
        // start at 56, 296, 536 and 776.
        legend.x += PLOT.width / allSeries.size();
    }
    // The first casual sample speaks for the whole chart, so there must be at least one, and the
    // levels should have the same number of runs.
    const std::string caption =
        fmt::format("Share of {} plays won, by level", samples.casual.front().countRuns());
    return svg + drawText({PLOT.center().x, PAGE.height - 10}, "middle", caption) + "</svg>\n";
}

}  // namespace hexwick::sim
