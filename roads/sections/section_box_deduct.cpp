#include "sections/section_box_deduct.h"

#include "core/geometry_numeric.h"
#include "core/plane_functions.h"
#include "database/strings/section_points.h"

namespace {

// Adds while there is room; the capacity message is shown once and the
// points beyond are left out.
class BoxFiller {
public:
    explicit BoxFiller(XSECTION& section) : m_filler(section) {}
    void Add(double offset, double elevation, double identifier, signed char code) {
        if (!m_full && m_filler.Add(offset, elevation, identifier, static_cast<char>(code)) == 0)
            m_full = true;
    }

private:
    tSectionFiller m_filler;
    bool m_full = false;
};

// The first crossing of the line through (x1, y1)-(x2, y2) with one of the
// segments of section ending at points from, from + step, ... (each segment
// k-1..k, k from 1 to count - 1) that lies on that segment and outward of
// the box's edge: leftwards (step -1) not right of it, rightwards not left.
// A bottom line tilted by the step's width in a box of a few tenths of a
// millimetre meets its own surface segment inside the box or beyond the
// other edge.
bool batterCrossing(double x1, double y1, double x2, double y2, const XSECTION& section, int from, int step,
                    double edge, double& x, double& y) {
    for (int k = from; k >= 1 && k < section.count; k += step) {
        const SECTMEM& a = section.points[k - 1];
        const SECTMEM& b = section.points[k];
        if (corePlane::LineCrossing(x1, y1, x2, y2, a.offset, a.elevation, b.offset, b.elevation, x, y) &&
            corePlane::InWidenedBox(x, y, a.offset, a.elevation, b.offset, b.elevation) &&
            (step < 0 ? x <= edge + kBoxStep : x >= edge - kBoxStep))
            return true;
    }
    return false;
}

}  // namespace

bool BoxDeductSection(const XSECTION& process, const PointRunLimits& limits, const BoxDeduct& box,
                      XSECTION& result) {
    result.count = 0;
    result.capacity = kSectionCapacity;
    result.chainage = process.chainage;
    const XSECTION& s = process;
    const double depth = box.depth;
    int i = 0;
    int j = 0;
    double qL = 0;
    double qR = 0;
    double bL = 0;
    double bR = 0;
    int first = 0;
    int last = -1;
    if (!FindPointRun(limits, s, first, last))
        return false;
    BoxFiller filler(result);
    if (limits.byCodes) {
        i = first;
        j = last;
        qL = s.points[i].offset;
        bL = s.points[i].elevation - depth;
        qR = s.points[j].offset;
        bR = s.points[j].elevation - depth;
        filler.Add(qL + kBoxStep, bL, 0, 0);
        for (int k = i + 1; k < j; ++k)
            filler.Add(s.points[k].offset, s.points[k].elevation - depth, s.points[k].identifier, s.points[k].code);
        filler.Add(qR - kBoxStep, bR, 0, 0);
    } else {
        qL = limits.leftOffset;
        qR = limits.rightOffset;
        i = dbfSectTrav(qL, &s);
        j = dbfSectTrav(qR, &s);
        // An edge beyond the section's ends has no level to hang the box from.
        if (i < 1 || j < 1)
            return false;
        bL = dbfInterpElevation(qL, i, &s) - depth;
        bR = dbfInterpElevation(qR, j, &s) - depth;
        filler.Add(qL + kBoxStep, bL, 0, 0);
        for (int k = 0; k < s.count; ++k) {
            const SECTMEM& p = s.points[k];
            if (p.offset > qL + coreTolerance(qL) && p.offset < qR - coreTolerance(qR))
                filler.Add(p.offset, p.elevation - depth, p.identifier, p.code);
        }
        filler.Add(qR - kBoxStep, bR, 0, 0);
    }

    bool leftMet = false;
    bool rightMet = false;
    double x = 0;
    double y = 0;
    if (box.leftBatter && result.count > 1) {
        const SECTMEM& second = result.points[1];
        leftMet = batterCrossing(second.offset, second.elevation, qL, bL, s, i, -1, qL, x, y);
        if (leftMet)
            filler.Add(x, y, 0, 0);
    }
    if (box.rightBatter && result.count > 1) {
        const SECTMEM& butOne = result.points[result.count - 2];
        // By codes the search starts inside the box, with the segment ending
        // at the right point; a box on one point has none inside, and the
        // segment ending there lies left of the box.
        const int rightFrom = limits.byCodes && j == i ? j + 1 : j;
        rightMet = batterCrossing(qR, bR, butOne.offset, butOne.elevation, s, rightFrom, 1, qR, x, y);
        if (rightMet)
            filler.Add(x, y, 0, 0);
    }
    if (!leftMet)
        filler.Add(qL - kBoxStep, bL + depth, 0, 0);
    if (!rightMet)
        filler.Add(qR + kBoxStep, bR + depth, 0, 0);

    if (box.includeOutside && result.count > 0) {
        const double low = result.points[0].offset;
        const double high = result.points[result.count - 1].offset;
        for (int k = 0; k < s.count; ++k) {
            const SECTMEM& p = s.points[k];
            if (p.offset < low - coreTolerance(low) || p.offset > high + coreTolerance(high))
                filler.Add(p.offset, p.elevation, p.identifier, p.code);
        }
    }
    return true;
}
