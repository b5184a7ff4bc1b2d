/*
 * Reads a legend's class values as numeric lower bounds once, then places values among them by
 * binary search while the bounds ascend, or by testing class after class otherwise.
 */
#include "legend_classify_bounds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "map/database/map_numbers.h"
#include "map/themes/legend.h"

std::string ClassBoundText(double value, int precision) {
    std::string text;
    mapFormatNumber(text, mapRoundToPrecision(value, precision));
    return text;
}

// At least one slot, so a legend without entries counts 0 classes, not -1.
ClassBounds::ClassBounds(const CLegend& legend) : m_bounds(std::max<std::size_t>(legend.Entries.size(), 1)) {
    for (std::size_t i = 1; i < legend.Entries.size(); ++i) {
        m_bounds[i] = std::strtod(legend.Entries[i]->FieldValue.c_str(), nullptr);
        // Equal neighbours still count as ordered.
        m_ordered = m_ordered && !std::isnan(m_bounds[i]) && (i == 1 || m_bounds[i - 1] <= m_bounds[i]);
    }
}

int ClassBounds::ClassOf(double value) const {
    if (!m_ordered) {
        return ClassOfAnyOrder(value);
    }
    // The last bound not above the value; none (below the first) is class 1.
    const auto above = std::upper_bound(m_bounds.begin() + 1, m_bounds.end(), value);
    // With bounds 10, 20, 30 the value 20 stops at index 3, class 2; 5 stops at index 1, and the 0
    // is raised to 1.
    return std::max(static_cast<int>(above - m_bounds.begin()) - 1, 1);
}

int ClassBounds::ClassOfAnyOrder(double value) const {
    const int last = Classes();
    // A value no test places (only a bound that is not a number leaves
    // one) stays unclassified.
    int found = 0;
    for (int i = 1; i < last; ++i) {
        if (Bound(i) <= value && value < Bound(i + 1)) {
            found = i;
            break;
        }
    }
    // Overrides the scan: with bounds 10, 30, 20 the value 25 is found in class 1 but ends in 3.
    if (value >= Bound(last)) {
        found = last;
    }
    if (value < Bound(1)) {
        found = 1;
    }
    return found;
}

std::vector<std::int64_t> CountPerClass(const ClassBounds& bounds, const std::vector<double>& values) {
    // Slot 0 takes the values left unclassified.
    std::vector<std::int64_t> counts(static_cast<std::size_t>(bounds.Classes()) + 1);
    for (const double value : values) {
        ++counts[static_cast<std::size_t>(bounds.ClassOf(value))];
    }
    return counts;
}
