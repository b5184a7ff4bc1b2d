#include "road_tin_merge.h"
#include "core/geometry_numeric.h"

#include <cmath>

namespace {

constexpr signed char kLimitCode = 48;
constexpr signed char kBatterEndCode = 116;

bool Before(double a, double b) {
    return a < b - coreTolerance(b);
}
bool After(double a, double b) {
    return a > b + coreTolerance(b);
}

// The base section's level at the offset on the segment ending at point i.
double LevelAt(const XSECTION& s, int i, double offset) {
    const SECTMEM& a = s.points[i - 1];
    const SECTMEM& b = s.points[i];
    const double span = b.offset - a.offset;
    if (std::fabs(span) <= 1e-12)
        return b.elevation;
    return a.elevation + (b.elevation - a.elevation) * (offset - a.offset) / span;
}

void Add(const SECTMEM& p, signed char code, XSECTION& merged) {
    dbfAddOffsetElevation(p.offset, p.elevation, p.identifier, code, &merged);
}

void AddLimit(const XSECTION& base, int i, double limit, XSECTION& merged) {
    dbfAddOffsetElevation(limit, LevelAt(base, i, limit), 0, kLimitCode, &merged);
}

}  // namespace

void dbfMergeBaseUnderBatter(const XSECTION& base, const XSECTION& batter, double left, double right,
                             XSECTION& merged) {
    merged.count = 0;
    merged.capacity = kSectionCapacity;
    const double first = batter.points[0].offset;
    const double last = batter.points[batter.count - 1].offset;
    if (Before(base.points[0].offset, first) && After(first, left)) {
        int i = 0;
        while (i < base.count && !After(base.points[i].offset, left))
            ++i;
        if (i > 0 && i < base.count)
            AddLimit(base, i, left, merged);
        for (; i < base.count && base.points[i].offset < first; ++i)
            Add(base.points[i], base.points[i].code, merged);
    }
    for (int i = 0; i < batter.count; ++i)
        Add(batter.points[i], i == 0 || i == batter.count - 1 ? kBatterEndCode : batter.points[i].code,
            merged);
    if (After(base.points[base.count - 1].offset, last) && Before(last, right)) {
        for (int i = 0; i < base.count; ++i) {
            const SECTMEM& p = base.points[i];
            if (!After(p.offset, last))
                continue;
            if (After(p.offset, right)) {
                if (i > 0)
                    AddLimit(base, i, right, merged);
                break;
            }
            Add(p, p.code, merged);
        }
    }
}
