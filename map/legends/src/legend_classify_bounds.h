#pragma once
// The class bounds of a numeric classification, read from the class
// entries' values, and the class of a value among them.

#include <cstdint>
#include <string>
#include <vector>

class CLegend;

// A class bound as its entry holds it: rounded to the precision (a
// percentage of the value; 0 rounds to a whole number) and written as the
// library writes numbers.
std::string ClassBoundText(double value, int precision);

class ClassBounds {
public:
    // The lower bounds of the legend's class entries 1 on, read as numbers
    // (strtod) from their values; the legend has at least one class.
    explicit ClassBounds(const CLegend& legend);

    int Classes() const { return static_cast<int>(m_bounds.size()) - 1; }
    double Bound(int i) const { return m_bounds[static_cast<std::size_t>(i)]; }
    // The first class i whose bounds hold the value (b[i] <= v < b[i + 1]);
    // from the last bound up the last class, below the first the first.
    // Bounds edited out of order keep that rule's answer, which a search of
    // ordered bounds gives faster.
    int ClassOf(double value) const;

private:
    int ClassOfAnyOrder(double value) const;

    std::vector<double> m_bounds;  // m_bounds[i]: class i's; [0] unused
    bool m_ordered = true;
};

// The objects per class (index 1 on) of the values under the bounds.
std::vector<std::int64_t> CountPerClass(const ClassBounds& bounds, const std::vector<double>& values);
