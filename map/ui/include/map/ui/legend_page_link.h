#pragma once
// What the other pages of a theme's legend sheet reach through its legend
// page: the theme's legend, and the classification the legend page shows
// now, which a ramp runs with when it classifies the objects again. The
// legend page implements it; the sheet hands it to its ramp pages.

#include <string>

class CLegend;
class CTheme;

class CLegendPageLink {
public:
    virtual ~CLegendPageLink() = default;

    // The theme whose legend the sheet edits.
    virtual CTheme* GetTheme() const = 0;
    virtual CLegend& GetLegend() = 0;
    // The attribute field classified by.
    virtual std::string GetClassField() const = 0;
    virtual int GetClassCount() const = 0;
    // Non-zero: class bounds rebalanced by the histogram.
    virtual int GetHistogram() const = 0;
    // The percentage class bounds are rounded to.
    virtual int GetPrecision() const = 0;
    // True for the thematic table; false for a pie or bar chart's.
    virtual bool IsThematicTable() const = 0;
};
