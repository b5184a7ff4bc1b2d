#include "earthworks/section_areas.h"

#include <algorithm>
#include <cmath>

#include "database/strings/xsection.h"

namespace {

constexpr double kMaxBankSlope = 501;

double Tolerance(double value) {
    return 1e-12 * std::fabs(value) + 1e-12;
}

double Distance(const PNT_2D_record& a, const PNT_2D_record& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Closes the piece whose design side is work[0..] and adds it to the sums:
// the ground points under the piece are appended from right to left and the
// ring is closed on its start. A piece that starts or ends on a crossing
// takes only the ground points on its own side of the crossing's segment
// (first, last; -1 at the design's ends): where the ground has a wall at
// the crossing's offset, the wall's far part belongs to the next piece.
void ClosePiece(const XSECTION& ground, SectionAreaPolygon& work, SectionAreas& out, int first, int last) {
    const std::size_t designEnd = work.size();  // the design side is work[0..designEnd)
    const PNT_2D_record start = work.front();
    const PNT_2D_record end = work.back();
    const double lo = std::min(start.x, end.x);
    const double hi = std::max(start.x, end.x);
    for (int i = ground.count - 1; i >= 0; --i) {
        if ((last >= 0 && i > last) || (first >= 0 && i < first))
            continue;
        const double x = ground.points[i].offset;
        if (x >= lo - Tolerance(lo) && x <= hi + Tolerance(hi))
            work.push_back({x, ground.points[i].elevation});
    }
    work.push_back(start);

    double area = 0;
    for (std::size_t i = 1; i < work.size(); ++i)
        area += (work[i].x - work[i - 1].x) * (work[i].y + work[i - 1].y) / 2;
    double groundLength = 0;
    for (std::size_t i = designEnd; i < work.size(); ++i)
        groundLength += Distance(work[i - 1], work[i]);
    double planWidth = 0;
    for (std::size_t i = 1; i < designEnd; ++i)
        planWidth += std::fabs(work[i].x - work[i - 1].x);

    // Right along the design and back along the ground: negative when the
    // design lies below.
    if (area < -1e-12) {
        out.cutArea += -area;
        out.cutStrip += groundLength;
        out.cutPlanWidth += planWidth;
    } else {
        out.fillArea += area;
        out.fillStrip += groundLength;
        out.fillPlanWidth += planWidth;
    }
}

// Where segment a-b crosses segment c-d, lying on both within 1e-12 of
// their length. A crossing accepted off a ground segment's end (as a box
// widened for picking would) is not on the ground: the piece it closes then
// leaves out a sliver of area and the true crossing beyond is missed.
bool CrossingOnBoth(const PNT_2D_record& a, const PNT_2D_record& b, const SECTMEM& c, const SECTMEM& d,
                    PNT_2D_record& x) {
    const double rx = b.x - a.x, ry = b.y - a.y;
    const double sx = d.offset - c.offset, sy = d.elevation - c.elevation;
    const double det = rx * sy - ry * sx;
    if (det == 0)
        return false;
    const double qx = c.offset - a.x, qy = c.elevation - a.y;
    const double t = (qx * sy - qy * sx) / det;  // along a-b
    const double u = (qx * ry - qy * rx) / det;  // along c-d
    constexpr double kEnd = 1e-12;
    if (t < -kEnd || t > 1 + kEnd || u < -kEnd || u > 1 + kEnd)
        return false;
    x = {c.offset + u * sx, c.elevation + u * sy};
    return true;
}

}  // namespace

int roadSectionAreas(const XSECTION& ground, const XSECTION& design, SectionAreas& out, SectionAreaPolygon& work) {
    out = SectionAreas{};
    if (ground.count < 2 || design.count < 2)
        return 0;
    work.clear();
    work.push_back({design.points[0].offset, design.points[0].elevation});
    // The last segment is tested as well: a batter is not bound to meet the
    // ground only at its daylight point, and skipping it lumped a crossing
    // there into one piece (and measured a section unlike its mirror image).
    int first = -1;  // the ground point a piece started on a crossing takes first
    for (int j = 1; j < design.count; ++j) {
        const SECTMEM& d = design.points[j];
        for (int s = 0; s + 1 < ground.count; ++s) {
            const SECTMEM& g1 = ground.points[s];
            const SECTMEM& g2 = ground.points[s + 1];
            PNT_2D_record x{};
            if (!CrossingOnBoth(work.back(), {d.offset, d.elevation}, g1, g2, x))
                continue;
            work.push_back(x);
            ClosePiece(ground, work, out, first, s);
            work.clear();
            work.push_back(x);
            first = s + 1;
        }
        if (j + 1 < design.count)
            work.push_back({d.offset, d.elevation});
    }
    const SECTMEM& end = design.points[design.count - 1];
    work.push_back({end.offset, end.elevation});
    ClosePiece(ground, work, out, first, -1);
    return 1;
}

int roadSectionBanks(const XSECTION& design, SectionBanks& out) {
    const int n = design.count;
    if (n < 2)
        return 0;
    const PNT_2D_record p0{design.points[0].offset, design.points[0].elevation};
    const PNT_2D_record p1{design.points[1].offset, design.points[1].elevation};
    const PNT_2D_record q1{design.points[n - 2].offset, design.points[n - 2].elevation};
    const PNT_2D_record q0{design.points[n - 1].offset, design.points[n - 1].elevation};
    out.leftLength = Distance(p0, p1);
    out.rightLength = Distance(q1, q0);
    out.leftPrick = p0;
    out.rightPrick = q0;
    // A level bank divides by almost nothing and is held at the cap.
    const double leftRise = p1.y - p0.y;
    const double rightRise = q1.y - q0.y;
    out.leftSlope = std::min(std::fabs((p1.x - p0.x) / (leftRise + 1e-21)), kMaxBankSlope);
    out.rightSlope = std::min(std::fabs((q0.x - q1.x) / (rightRise + 1e-21)), kMaxBankSlope);
    out.leftCut = leftRise < -1e-12;
    out.rightCut = rightRise < -1e-12;
    return 1;
}

int roadStripBatterEnds(XSECTION& section) {
    if (section.count < 3)
        return 0;
    if (section.count == 3)
        return 1;
    std::copy(section.points + 1, section.points + section.count - 1, section.points);
    section.count = static_cast<std::int16_t>(section.count - 2);
    return 1;
}

int roadConnectSectionEnds(XSECTION& base, XSECTION& batter) {
    if (base.count < 1 || batter.count < 1)
        return 0;
    constexpr double kInward = 0.0005;
    const SECTMEM baseFirst = base.points[0];
    const SECTMEM batterFirst = batter.points[0];
    const SECTMEM baseLast = base.points[base.count - 1];
    const SECTMEM batterLast = batter.points[batter.count - 1];
    const int leftDone = baseFirst.offset < batterFirst.offset
                             ? dbfAddOffsetElevation(baseFirst.offset + kInward, baseFirst.elevation, 0, 0, &batter)
                             : dbfAddOffsetElevation(batterFirst.offset + kInward, batterFirst.elevation, 0, 0, &base);
    if (!leftDone)
        return 0;
    return baseLast.offset > batterLast.offset
               ? dbfAddOffsetElevation(baseLast.offset - kInward, baseLast.elevation, 0, 0, &batter)
               : dbfAddOffsetElevation(batterLast.offset - kInward, batterLast.elevation, 0, 0, &base);
}

int roadMakeDumpBase(XSECTION& base, const XSECTION& batter) {
    if (batter.count < 3)
        return 0;
    const SECTMEM first = batter.points[0];
    const SECTMEM last = batter.points[batter.count - 1];
    base.count = 3;
    base.points[0] = {first.offset, first.elevation, 0, 0};
    base.points[1] = {(first.offset + last.offset) / 2, (first.elevation + last.elevation) / 2, 0, 0};
    base.points[2] = {last.offset, last.elevation, 0, 0};
    return 1;
}

int roadFindWaterCrossings(const XSECTION& ground, double level, int& from, double& left, double& right) {
    const double low = level - Tolerance(level);  // at or above the level: not below this
    bool haveLeft = false;
    for (int i = std::max(from, 0); i + 1 < ground.count; ++i) {
        const SECTMEM& a = ground.points[i];
        const SECTMEM& b = ground.points[i + 1];
        const double x = a.offset + (level - a.elevation) * (b.offset - a.offset) / (b.elevation - a.elevation + 1e-21);
        if (!haveLeft && a.elevation >= low && b.elevation < low) {
            left = x;
            haveLeft = true;
        } else if (haveLeft && a.elevation < low && b.elevation >= low) {
            right = x;
            from = i + 1;
            return 1;
        }
    }
    return 0;
}
