// The runs of a grid row and the node heights along them.

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/geometry_numeric.h"
#include "core/numeric_functions.h"
#include "grid_volume_rows.h"

bool terrainGridAtMost(double a, double b) {
    return a <= b + coreTolerance(b);
}

bool terrainGridBelow(double a, double b) {
    return a < b - coreTolerance(b);
}

std::int32_t terrainGridMillimetres(double metres) {
    // A height of whole millimetres above the datum comes out of the
    // subtraction a hair short (100.005 - 99 gives 1.004999...): a nanometre
    // on keeps its last millimetre. Clamped: a wild extrapolation must not
    // overflow the file's field.
    const double exact = metres * 1000.0;
    const double mm = std::trunc(exact + std::copysign(1e-6, exact));
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(mm, kLow, kHigh));
}

bool terrainGridSortRow(GridRowList& crossings) {
    struct Found {
        GridRowEntry entry;
        std::size_t order;
    };
    std::vector<Found> found(crossings.size());
    for (std::size_t i = 0; i < crossings.size(); ++i)
        found[i] = {crossings[i], i};
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.entry.x != b.entry.x ? a.entry.x < b.entry.x : a.order < b.order;
    });
    // Lines through a point the row passes cross it at one x: the first found stands for them.
    std::vector<Found> kept;
    kept.reserve(found.size());
    for (const Found& f : found) {
        if (!kept.empty() && terrainGridAtMost(std::fabs(f.entry.x - kept.back().entry.x),
                                               std::fabs(kept.back().entry.x) * 1e-12)) {
            if (f.order < kept.back().order)
                kept.back() = f;
            continue;
        }
        kept.push_back(f);
    }
    const bool truncated = kept.size() > static_cast<std::size_t>(kGridMaxCrossings);
    if (truncated) {
        std::nth_element(kept.begin(), kept.begin() + kGridMaxCrossings, kept.end(),
                         [](const Found& a, const Found& b) { return a.order < b.order; });
        kept.resize(kGridMaxCrossings);
        std::sort(kept.begin(), kept.end(),
                  [](const Found& a, const Found& b) { return a.entry.x < b.entry.x; });
    }
    crossings.resize(kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i)
        crossings[i] = kept[i].entry;
    return truncated;
}

namespace {

double Slope(const GridRowEntry& a, const GridRowEntry& b) {
    return coreDoubleDivide(b.height - a.height, b.x - a.x);
}

}  // namespace

void terrainGridBuildRuns(const GridRowList& c, double hole, double interval, bool groundPass,
                          GridRowList& runs) {
    runs.clear();
    const std::size_t n = c.size();
    const double half = interval / 2;
    std::size_t i = 1;
    while (i < n) {
        if (!terrainGridAtMost(c[i].x - c[i - 1].x, hole)) {
            ++i;
            continue;
        }
        const std::size_t start = i - 1;
        std::size_t m = start;
        if (groundPass) {
            const double slope = Slope(c[start], c[i]);
            runs.push_back({c[start].x - half, c[start].height - slope * half, kGridRunEnd});
        } else {
            runs.push_back({c[start].x, c[start].height, kGridRunEnd});
            m = i;
        }
        for (;; ++m) {
            runs.push_back({c[m].x, c[m].height, 0});
            const bool last = m + 1 >= n || !terrainGridAtMost(c[m + 1].x - c[m].x, hole) ||
                              (c[m].code == kGridBoundaryCrossing && c[m + 1].code == kGridBoundaryCrossing);
            if (last)
                break;
        }
        if (groundPass) {
            // A run cut short at a boundary pair holds one crossing: it keeps the slope it began with.
            const double slope = m > start ? Slope(c[m - 1], c[m]) : Slope(c[start], c[start + 1]);
            runs.push_back({c[m].x + half, c[m].height + slope * half, kGridRunEnd});
        } else {
            runs.push_back({c[m].x, c[m].height, kGridRunEnd});
        }
        i = m + 2;
    }
}

void terrainGridRowNodes(int k, const RRect& sheet, const GRIDHEADER& header, const GridRowList& runs,
                         GridBlock& block, const GridNodeGiven& given) {
    const double y = sheet.minY + k * header.spacing;
    const std::size_t n = runs.size();
    std::size_t j = 1;
    for (int g = 0; g < kGridSide && j < n; ++g) {
        const double x = sheet.minX + g * header.spacing;
        if (!terrainGridAtMost(header.minX, x) || !terrainGridAtMost(x, header.maxX))
            continue;
        while (j < n && terrainGridAtMost(runs[j - 1].x, x)) {
            const GridRowEntry& a = runs[j - 1];
            const GridRowEntry& b = runs[j];
            // A node on a run's last entry is in the run: a design run ends on
            // its last crossing, and a design edge on a node column kept none.
            const bool closesRun = b.code == kGridRunEnd && a.code != kGridRunEnd;
            if (terrainGridBelow(x, b.x) || (closesRun && terrainGridAtMost(x, b.x))) {
                if (a.code != kGridRunEnd || b.code != kGridRunEnd) {
                    const double height =
                        b.x > a.x ? b.height + (b.x - x) * (a.height - b.height) / (b.x - a.x) : b.height;
                    block[g * kGridSide + (kGridCells - k)] = terrainGridMillimetres(height);
                    given(y, x);
                }
                break;
            }
            ++j;
        }
    }
}
