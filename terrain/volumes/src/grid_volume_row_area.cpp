// The row sections of a single-surface grid above its datum.

#include <algorithm>

#include "grid_volume_totals.h"

double terrainGridSectionArea(const GridRowList& runs, double x0, double x1) {
    double area = 0;
    for (std::size_t i = 1; i < runs.size(); ++i) {
        const GridRowEntry& a = runs[i - 1];
        const GridRowEntry& b = runs[i];
        // Two run ends side by side are the gap between runs, which has no surface to sum. Entries
        // at one x, as where a design run repeats its first crossing, have no width and would make
        // the slope divide by zero.
        if ((a.code == kGridRunEnd && b.code == kGridRunEnd) || b.x <= a.x)
            continue;
        const double lo = std::max(a.x, x0);
        const double hi = std::min(b.x, x1);
        if (hi <= lo)
            continue;
        const double slope = (b.height - a.height) / (b.x - a.x);
        // A trapezium between the clipped ends: heights 2 at x = 0 and 4 at x = 10, clipped to
        // 5..10, give (3 + 4) / 2 * 5 = 17.5.
        area += (a.height + (lo - a.x) * slope + a.height + (hi - a.x) * slope) / 2 * (hi - lo);
    }
    return area;
}

void terrainGridRowArea(int k, double& previousArea, double& sheetVolume, const GRIDHEADER& header,
                        const RRect& sheet, const GridRowList& runs, GridRowEnds& ends) {
    const double area = terrainGridSectionArea(runs, sheet.minX, sheet.maxX);
    // Row 0 only sets previousArea; each later row closes the strip below it, so a sheet's rows
    // must come in rising k.
    if (k > 0)
        sheetVolume += (previousArea + area) / 2 * header.spacing;
    previousArea = area;
    // Left only after the area is stored, so an empty row counts as a zero section in both strips
    // beside it.
    if (runs.size() < 2)
        return;
    // The row's first and last real crossing sit inside its ground run's extensions.
    GridRowEnd& end = ends[kGridCells - k];
    const GridRowEntry& first = runs[1];
    const GridRowEntry& last = runs[runs.size() - 2];
    // Ends only ever move outwards, so calls sharing the same ends keep the outermost crossings.
    if (first.x < end.firstX) {
        end.firstX = first.x;
        end.firstHeight = first.height;
    }
    if (last.x > end.lastX) {
        end.lastX = last.x;
        end.lastHeight = last.height;
    }
}
