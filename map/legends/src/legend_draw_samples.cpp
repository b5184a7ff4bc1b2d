/*
 * Turns a legend into the list of samples its painters walk, so that both pick the same entries,
 * shapes and labels. The samples point into the legend's entries and are good only while those
 * entries live.
 */
#include "legend_draw_samples.h"

#include <utility>

#include "map/themes/legend.h"
#include "map/themes/theme.h"

namespace {

// A chart legend (pie or bar) counts only while classified.
bool IsChartLegend(const CLegend& legend) {
    return legend.AttributeActive != 0 && legend.IsPieBarLegend() != 0;
}

}  // namespace

std::vector<tLegendSample> mapLegendSamples(const CLegend& legend, int kind) {
    std::vector<tLegendSample> samples;
    if (legend.Visible == 0)
        return samples;
    const bool classified = legend.AttributeActive != 0;
    const bool chart = IsChartLegend(legend);
    // Chart and unique-text classes are told apart by their labels, numeric
    // classes by their bounds.
    const bool pretty = classified && (chart || legend.LegendType == "NonNumericUnique");
    const int first = classified ? 1 : 0;
    const int last = classified ? legend.GetColourArraySize() : 1;
    // Unclassified, last is 1 whatever the legend holds, so the second test keeps an empty legend
    // from reading entry 0.
    for (int i = first; i < last && i < legend.GetColourArraySize(); ++i) {
        const CLegendSettings& entry = *legend.Entries[static_cast<std::size_t>(i)];
        tLegendSample s;
        s.index = i;
        s.entry = &entry;
        s.boxed = kind == kRegionTheme || chart;
        s.width = chart ? 0.0f : entry.Width_Size;
        s.label = pretty ? entry.PrettyClass : entry.FieldValue;
        samples.push_back(std::move(s));
    }
    return samples;
}

std::array<double, 8> mapLegendZigzag(double left, double top, double right, double bottom) {
    const double w = right - left;
    // A box from (0, 0) to (15, -5) gives (0, -5), (9, -2.5), (12, -5), (15, 0).
    return {left, bottom, left + 0.6 * w, (top + bottom) / 2, left + 0.8 * w, bottom, right, top};
}
