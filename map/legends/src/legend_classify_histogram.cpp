#include "legend_classify_histogram.h"

#include <algorithm>

#include "legend_classify_bounds.h"
#include "map/themes/legend.h"

int RebalanceByHistogram(CLegend& legend, const std::vector<double>& values, int nClasses, int precision) {
    const std::int64_t average = static_cast<std::int64_t>(values.size()) / nClasses;
    // Fewer objects than classes (an object of several rows, rows without a
    // key) leave no share: every class with an object would be crowded, and
    // moving would pile every bound onto the first.
    if (average == 0) {
        return 0;
    }
    auto counts = CountPerClass(ClassBounds(legend), values);
    int passes = 0;
    while (passes < kHistogramPasses) {
        ++passes;
        const bool crowded = std::any_of(counts.begin() + 1, counts.end(),
                                         [average](std::int64_t count) { return count > 2 * average; });
        if (!crowded) {
            legend.LegendType = "NumericHistogram";
            break;
        }
        MoveBoundsTowardsEqualCounts(legend, ClassBounds(legend), counts, average, precision);
        counts = CountPerClass(ClassBounds(legend), values);
    }
    return passes;
}

void MoveBoundsTowardsEqualCounts(CLegend& legend, const ClassBounds& bounds,
                                  const std::vector<std::int64_t>& counts, std::int64_t average,
                                  int precision) {
    const int entries = bounds.Classes() + 1;
    std::int64_t cumulative = counts[1];
    std::int64_t previous = 0;
    std::int64_t target = average;
    int next = 2;
    for (int w = 2; w < entries; ++w) {
        // Only reached with objects in class w - 1 (target is never below
        // previous), so the slope is finite where it is used.
        const double slope =
            (bounds.Bound(w) - bounds.Bound(w - 1)) / static_cast<double>(cumulative - previous);
        const double offset = bounds.Bound(w) - static_cast<double>(cumulative) * slope;
        while (target < cumulative && next < entries) {
            legend.Entries[static_cast<std::size_t>(next)]->FieldValue =
                ClassBoundText(static_cast<double>(target) * slope + offset, precision);
            ++next;
            target += average;
        }
        if (next >= entries) {
            return;
        }
        previous = cumulative;
        cumulative += counts[static_cast<std::size_t>(w)];
    }
}
