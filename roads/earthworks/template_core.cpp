/*
 * Builds the part of a design section that comes from the template itself, before any batter: a
 * fresh section is cut back to its hinges, the compulsory points are joined to both ends, and a
 * testing point is set at or beyond each end. The order matters, since each step works from the
 * outermost points left by the one before. The testing points end up first and last, where the
 * batter step reads them to decide cut or fill.
 */
#include <cmath>

#include "core/geometry_numeric.h"
#include "earthworks/template_steps.h"

namespace {

// Nudges the first point off its neighbour so that no two points share an
// offset exactly.
constexpr double kFirstPointNudge = 0.00005;
constexpr double kLeastTestOffset = 0.01;
constexpr double kHingeBeyondCentre = 0.001;

// Returns a 1-based position, so that 0 can mean no such point.
int firstCoded(const XSECTION& s, signed char a, signed char b) {
    for (int i = 0; i < s.count; ++i)
        if (s.points[i].code == a || s.points[i].code == b)
            return i + 1;
    return 0;
}

int lastCoded(const XSECTION& s, signed char code) {
    for (int i = s.count - 1; i >= 0; --i)
        if (s.points[i].code == code)
            return i + 1;
    return 0;
}

// A fresh design section cut to its shoulders (the back of kerb first).
int trimToHinges(XSECTION& design) {
    // On the left the first point with either code wins. On the right a 103 wins over any 100, and
    // without one the outermost 100 is taken.
    const int left = firstCoded(design, -100, -103);
    int right = firstCoded(design, 103, 103);
    if (right == 0)
        right = lastCoded(design, 100);
    if (left == 0 || right == 0)
        return 0;
    double leftHinge = design.points[left - 1].offset;
    double rightHinge = design.points[right - 1].offset;
    // With both hinges on the centre line the cut would leave no width, so the neighbours serve
    // instead: offsets -3, 0, 3 give beyond = 3 and hinges -3 and 3. Fewer than two points before
    // the one beyond leave no left neighbour, and the trim fails.
    if (leftHinge == 0 && rightHinge == 0) {
        int beyond = 0;
        for (int i = 0; i < design.count && beyond == 0; ++i)
            if (design.points[i].offset > kHingeBeyondCentre)
                beyond = i + 1;
        if (beyond <= 2)
            return 0;
        leftHinge = design.points[beyond - 3].offset;
        rightHinge = design.points[beyond - 1].offset;
    }
    // The hinges are held as offsets, not positions, so the first cut cannot make the second one
    // stale.
    dbfRemoveOffsetElevation(rightHinge, &design, 1);
    dbfRemoveOffsetElevation(leftHinge, &design, -1);
    return 1;
}

// A tie counts, so of ground points that differ equally the one walked last, nearest the outer
// point, is taken.
bool differenceAtLeast(double difference, double greatest) {
    return difference >= greatest - coreTolerance(greatest);
}

bool differenceOver(double difference, double greatest) {
    return difference > greatest + coreTolerance(greatest);
}

// The testing point's offset beyond the outer point (side -1 the first, +1 the
// last); with a floating test it moves to where the ground lies farthest from
// the outer level within the testing width.
double testingOffset(const TEMPLATE& tpl, const XSECTION& ground, const SECTMEM& outer, int side) {
    double width = side < 0 ? tpl.leftTestOffset : tpl.rightTestOffset;
    if (width <= kLeastTestOffset)
        width = kLeastTestOffset;
    // An offset from the centre line, not a width: an outer point at 5 with width 2 gives 7, and
    // one at -5 gives -7.
    const double window = outer.offset + side * width;
    double candidate = window;
    if (tpl.floatingTest == 0)
        return candidate;
    // Walked from the outer end of the ground inwards.
    const int n = ground.count;
    int i = side < 0 ? 0 : n - 1;
    const int step = -side;
    // Holds while a ground point is level with the outer point or farther out; the walk stops at
    // the first one nearer the centre line.
    auto inward = [&](double offset) {
        return side < 0 ? offset <= outer.offset + coreTolerance(outer.offset)
                        : offset >= outer.offset - coreTolerance(outer.offset);
    };
    auto outside = [&](double offset) {
        return side < 0 ? offset < window - coreTolerance(window) : offset > window + coreTolerance(window);
    };
    double greatest = 0;
    int outsidePoint = -1;
    for (; i >= 0 && i < n && inward(ground.points[i].offset); i += step) {
        const SECTMEM& g = ground.points[i];
        const double difference = std::fabs(g.elevation - outer.elevation);
        if (outside(g.offset)) {
            // Overwritten on the way in, so it ends as the point just outside the window.
            outsidePoint = i;
        } else if (differenceAtLeast(difference, greatest)) {
            candidate = g.offset;
            greatest = difference;
        }
    }
    // Ground rising or falling beyond the window is tested at its edge. With the outer point at 5,
    // level 10, and window 7, ground (9, 13) and (6, 11) first gives 6 with difference 1, then 3
    // beats 1 and the candidate becomes 7.
    if (outsidePoint >= 0) {
        const double difference = std::fabs(ground.points[outsidePoint].elevation - outer.elevation);
        if (differenceOver(difference, greatest)) {
            candidate = window;
            greatest = difference;
        }
    }
    // Here i is the first ground point inside the outer one, if the walk left any. If it differs
    // most, the test falls back to the outer point's own offset.
    if (i >= 0 && i < n && differenceOver(std::fabs(ground.points[i].elevation - outer.elevation), greatest))
        candidate = outer.offset;
    return candidate;
}

int addTestingPoint(const TEMPLATE& tpl, const XSECTION& ground, XSECTION& design, int side) {
    const SECTMEM outer = design.points[side < 0 ? 0 : design.count - 1];
    // The outer point's level is kept, so the batter step compares the road's level with the
    // ground at the testing offset.
    SECTMEM point{testingOffset(tpl, ground, outer, side), outer.elevation, 0, outer.code};
    if (side > 0)
        return dbfAddOffsetElevation(point.offset, point.elevation, 0, static_cast<char>(point.code),
                                     &design);
    // In front of the first point also where it floats onto its offset (an
    // add would put it behind): the new outer point is the one the additions
    // replace, not the road's own.
    return dbfInsertOffsetElevation(1, 1, &point, &design, 0);
}

}  // namespace

int insertTemplatePoints(const TEMPDET& table, int position, const TEMPLATE& tpl, XSECTION& section,
                         int side) {
    if (table.count <= 0)
        return 1;
    SECTMEM points[kSectionCapacity];
    int n = 0;
    const int end = table.first + table.count;
    for (int i = table.first; i >= 0 && i < end && i < kTemplateTableSize && n < kSectionCapacity; ++i) {
        const TEMPLATE_POINT& p = tpl.points[i];
        // An entry with both distances zero is a blank one and adds no point.
        if (p.horizontal == 0 && p.vertical == 0)
            continue;
        points[n++] = {p.horizontal, p.vertical, static_cast<double>(p.code), 0};
    }
    if (n == 0)
        return 1;
    points[0].offset += kFirstPointNudge;
    return dbfInsertOffsetElevation(position, n, points, &section, side);
}

void roadAddCompulsory(TEMPDET* table, int position, TEMPLATE* tpl, XSECTION* section, int side) {
    if (table && tpl && section)
        insertTemplatePoints(*table, position, *tpl, *section, side);
}

int templateCore(const TEMPLATE& tpl, std::uint32_t mode, const XSECTION& ground, XSECTION& design) {
    if (mode == kFreshSection && trimToHinges(design) == 0)
        return 0;
    // The steps below index the first and last points, so an empty section has to stop here.
    if (design.count < 1)
        return 0;
    if (insertTemplatePoints(tpl.ranges[kLeftCompulsoryRange], 1, tpl, design, -1) == 0)
        return 0;
    // The count is read again after the left insert, so the position is still that of the last
    // point.
    if (insertTemplatePoints(tpl.ranges[kRightCompulsoryRange], design.count, tpl, design, 1) == 0)
        return 0;
    if (addTestingPoint(tpl, ground, design, -1) == 0)
        return 0;
    return addTestingPoint(tpl, ground, design, 1);
}
