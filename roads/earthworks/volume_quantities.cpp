/*
 * Turns the measures of neighbouring road sections into interval volumes, running totals and the
 * printed lines of a listing, and measures the lengths those volumes rest on. An interval is
 * worked out from two sections' measures, added to the totals, and printed beside them; the
 * closing lines draw on the totals alone. The geometric half splits a batter section where it
 * meets the ground, sorts the pieces into cut and fill, and measures them along the ground or
 * along the slope. Results come back as values or through reference parameters, and nothing is
 * kept between calls.
 */
#include "earthworks/volume_quantities.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "database/strings/section_points.h"
#include "database/strings/xsection.h"
#include "earthworks/area_volume.h"

namespace {

// Serves as both the relative and the absolute part of the comparisons below, so they hold near
// zero as well as at large values.
constexpr double kTiny = 1e-12;

// True only when a is less than b by more than the margin, so offsets that differ by rounding
// count as equal. For b = 10 the margin is 1.1e-11.
bool Below(double a, double b) { return a < b - (std::fabs(b) * kTiny + kTiny); }

// The listing's whole-number columns truncate; a value past an int's range
// is held at its end rather than left to an undefined conversion.
int Truncated(double value) {
    // NaN is the one value unequal to itself. It has to be caught first, because both range tests
    // are false for it and it would reach the cast.
    if (!(value == value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// The format must hold exactly one floating-point conversion, since one double is passed. Text
// beyond 159 characters is cut off by snprintf.
std::string Printed(const char* format, double a) {
    char line[160];
    std::snprintf(line, sizeof line, format, a);
    return line;
}

}  // namespace

// Averages the two end areas over the length. With length 20, cut areas 10 and 14, cut strips 8
// and 12, depth 0.15 and factor 90, the basic cut is 240 and its topsoil 30; of the remaining 210,
// 21 goes to compaction and 189 is the final cut. A factor above 100 makes compaction negative, so
// the final cut grows instead.
VolumeInterval VolumeIntervalBetween(const VolumeSectionMeasures& previous, const VolumeSectionMeasures& current,
                                     double length, double depth, double factor) {
    VolumeInterval v;
    v.basicCut = length * (previous.cutArea + current.cutArea) / 2;
    v.basicFill = length * (previous.fillArea + current.fillArea) / 2;
    v.topsoilCut = length * (previous.cutStrip + current.cutStrip) * depth / 2;
    v.topsoilFill = length * (previous.fillStrip + current.fillStrip) * depth / 2;
    // Topsoil in cut at least the cut itself: nothing is left to compact and
    // the topsoil beyond the cut is made up as fill.
    if (v.basicCut - (std::fabs(v.basicCut) * kTiny + kTiny) <= v.topsoilCut) {
        // A basic cut of 10 with 30 of topsoil gives an excess of 20. Compaction and final cut
        // keep their initial zeros on this path.
        v.excess = v.topsoilCut - v.basicCut;
    } else {
        v.compaction = (v.basicCut - v.topsoilCut) * (100 - factor) / 100;
        v.finalCut = v.basicCut - v.topsoilCut - v.compaction;
    }
    // Excess is zero unless the topsoil used up the cut, so it can be added in either case.
    v.finalFill = v.basicFill + v.topsoilFill + v.excess;
    return v;
}

// The lengths and strips must come from the same two sections and the same length as the interval,
// or the area sums drift away from the volumes.
void VolumeTotals::Add(const VolumeInterval& interval, const VolumeSectionMeasures& previous,
                       const VolumeSectionMeasures& current, double length) {
    cutAvailable += interval.finalCut;
    totalFill += interval.finalFill;
    // Where topsoil exceeds the cut, basicCut plus excess equals topsoilCut: 10 + 20 = 30. The
    // total cut thus includes all that is stripped there, and the topsoil under the fill as well.
    totalCut += interval.basicCut + interval.excess + interval.topsoilFill;
    topsoil += interval.topsoilCut + interval.topsoilFill;
    // The ordinate rises with fill and falls with cut, so an interval with 50 of final fill and 80
    // of final cut moves it by -30.
    massHaul += interval.finalFill - interval.finalCut;
    bankArea += length * (previous.bank + current.bank) / 2;
    fillSlopeFinish += length * (previous.fillSlopeFinish + current.fillSlopeFinish) / 2;
    cutSlopeFinish += length * (previous.cutSlopeFinish + current.cutSlopeFinish) / 2;
}

// Prints the totals as they stand, so the interval must already have been added for the last two
// columns to include it.
std::string VolumeIntervalLine(const VolumeInterval& v, const VolumeTotals& totals, bool massHaul) {
    double cutColumn = totals.cutAvailable, fillColumn = totals.totalFill;
    if (massHaul) {
        // Only one of the two columns is filled: an ordinate of -25 prints 25.0 under cut and 0.0
        // under fill. A negative value within rounding of zero counts as fill.
        const bool fill = totals.massHaul >= -kTiny;
        cutColumn = fill ? 0 : std::fabs(totals.massHaul);
        fillColumn = fill ? std::fabs(totals.massHaul) : 0;
    }
    char line[240];
    // The two topsoil columns and the compaction column drop their decimals towards zero, so 30.9
    // prints as 30; the arguments must stay ints to match %4d.
    std::snprintf(line, sizeof line, "      %8.1lf%4d%4d%7.1lf%8.1lf%4d%7.1lf  %9.1lf%9.1lf", v.basicCut,
                  Truncated(v.topsoilCut), Truncated(v.compaction), v.finalCut, v.basicFill,
                  Truncated(v.topsoilFill), v.finalFill, cutColumn, fillColumn);
    return line;
}

std::vector<std::string> VolumeTotalsLines(const VolumeTotals& t, double factor, double depth,
                                           bool notFinishedLayer) {
    std::vector<std::string> lines;
    lines.push_back("  The unadjusted volumes are :-");
    lines.push_back(Printed("     %9.2lf cu.m. Total cut.", t.totalCut));
    lines.push_back(Printed("     %9.2lf cu.m. Total fill.", t.totalFill));
    lines.push_back("");
    char line[200];
    std::snprintf(line, sizeof line, "  Volumes adjusted for %.2lf%% compaction and %.2lfm topsoil stripping :-",
                  factor, depth);
    lines.push_back(line);
    lines.push_back(Printed("     %9.2lf cu.m. Cut available for fill", t.cutAvailable));
    // Positive when the cut more than supplies the fill. An exact balance takes the shortfall
    // wording with 0.00.
    const double excess = t.cutAvailable - t.totalFill;
    lines.push_back(Printed(excess > kTiny ? "     %9.2lf cu.m. of excess cut and:-"
                                           : "     %9.2lf cu.m. of fill shortfall and:-",
                            std::fabs(excess)));
    lines.push_back(Printed("     %9.2lf cu.m. of topsoil to be stripped", t.topsoil));
    // Also guards the division below: without any bank area there is no cover depth to give.
    if (t.bankArea > kTiny) {
        lines.push_back(Printed("     %9.2lf m2    of banks giving :-", t.bankArea));
        lines.push_back(Printed("     %9.2lf m     of topsoil cover", t.topsoil / t.bankArea));
    }
    if (notFinishedLayer) {
        lines.push_back("     Slope Finishing can only be calculated on the Finished road layer.");
    } else if (t.fillSlopeFinish > kTiny || t.cutSlopeFinish > kTiny) {
        lines.push_back(Printed("     %9.2lf m2    of Fill slope Finishing (COLTO)", t.fillSlopeFinish));
        lines.push_back(Printed("     %9.2lf m2    of Cut slope Finishing (COLTO)", t.cutSlopeFinish));
    }
    return lines;
}

// A count outside 2 to kSectionCapacity gives 0 before any point is read.
double SectionBankLength(const XSECTION& section) {
    const int n = section.count;
    if (n < 2 || n > kSectionCapacity) return 0;
    const SECTMEM* p = section.points;
    return std::hypot(p[1].offset - p[0].offset, p[1].elevation - p[0].elevation) +
           std::hypot(p[n - 1].offset - p[n - 2].offset, p[n - 1].elevation - p[n - 2].elevation);
}

// Expects o1 not to exceed o2 and the ground points in rising offset order. From (0, 0) to (6, 0)
// over ground points (-5, 0), (3, 4) and (10, 0), the steps are 5 up to the middle point and 5
// down from it, 10 in all. Without usable ground the straight distance is returned.
double GroundLengthBetween(double o1, double e1, double o2, double e2, const XSECTION& ground) {
    const int n = ground.count;
    if (n < 1 || n > kSectionCapacity) return std::hypot(o2 - o1, e2 - e1);
    const SECTMEM* g = ground.points;
    double outside = 0;
    if (Below(o1, g[0].offset))
        outside = g[0].offset - o1;
    else if (Below(g[n - 1].offset, o2))
        outside = o2 - g[n - 1].offset;
    double along = 0, atOffset = o1, atLevel = e1;
    bool stepped = false;
    for (int i = 0; i < n; ++i) {
        // Points at or before the start add no step; the first step runs from the piece's own
        // start to the next ground point.
        if (g[i].offset <= o1) continue;
        if (g[i].offset < o2) {
            along += std::hypot(g[i].offset - atOffset, std::fabs(g[i].elevation - atLevel));
            atOffset = g[i].offset;
            atLevel = g[i].elevation;
            stepped = true;
            continue;
        }
        // With no ground point strictly between the ends there is nothing to follow, so the
        // straight distance stands: (0, 0) to (3, 4) gives 5.
        if (!stepped) return std::hypot(o2 - o1, e2 - e1);
        return outside + along + std::hypot(o2 - atOffset, e2 - atLevel);
    }
    // The ground ends before o2: the last step has no ground to follow.
    return outside + along;
}

namespace {

// Where segment p1-p2 crosses q1-q2 inside both (ends included); false for
// parallel segments.
bool SegmentCrossing(const SECTMEM& p1, const SECTMEM& p2, const SECTMEM& q1, const SECTMEM& q2, double& offset,
                     double& elevation) {
    // Solves both segments in parametric form. For (0, 0)-(4, 4) against (0, 4)-(4, 0), d is -32
    // and t and u are both 0.5, which puts the crossing at (2, 2).
    const double rx = p2.offset - p1.offset, ry = p2.elevation - p1.elevation;
    const double sx = q2.offset - q1.offset, sy = q2.elevation - q1.elevation;
    const double d = rx * sy - ry * sx;
    // The threshold scales with the products that make up d, so long and short segments are judged
    // alike. A segment of no length has d = 0 and is turned away here, before the divisions.
    if (std::fabs(d) <= kTiny * (std::fabs(rx * sy) + std::fabs(ry * sx)) + 1e-300)
        return false;
    const double qx = q1.offset - p1.offset, qy = q1.elevation - p1.elevation;
    const double t = (qx * sy - qy * sx) / d, u = (qx * ry - qy * rx) / d;
    if (t < 0 || t > 1 || u < 0 || u > 1)
        return false;
    offset = p1.offset + t * rx;
    elevation = p1.elevation + t * ry;
    return true;
}

}  // namespace

// Builds a chain of batter points and ground crossings, then closes a piece at each crossing and
// at the last point. A batter section that never crosses the ground on its inner segments is one
// piece, wholly cut or wholly fill.
FootprintMeasures SectionFootprint(const XSECTION& batter, const XSECTION& ground) {
    FootprintMeasures f;
    const int n = batter.count;
    if (n < 2 || n > kSectionCapacity || ground.count < 0 || ground.count > kSectionCapacity)
        return f;
    // The pieces' ends: the batter's points with the inner crossings among
    // them in offset order along each segment.
    struct End {
        double offset, elevation;
        bool split;
    };
    std::vector<End> ends;
    for (int i = 0; i < n; ++i) {
        ends.push_back({batter.points[i].offset, batter.points[i].elevation, false});
        // The last point has no segment after it, so this test also keeps points[i + 1] within the
        // section.
        if (i == n - 1 || i == 0 || i == n - 2)
            continue;
        std::vector<End> crossings;
        // Ground with fewer than two points gives no pass, and so no crossings. A crossing on a
        // point shared by two ground segments can be found twice; the piece between the two has no
        // width.
        for (int g = 0; g + 1 < ground.count; ++g) {
            double o = 0, e = 0;
            if (SegmentCrossing(batter.points[i], batter.points[i + 1], ground.points[g], ground.points[g + 1], o, e))
                crossings.push_back({o, e, true});
        }
        // A segment may run back to the left, and its crossings must then be sorted downwards to
        // keep the chain in walking order.
        const bool rightwards = batter.points[i + 1].offset >= batter.points[i].offset;
        std::sort(crossings.begin(), crossings.end(), [rightwards](const End& a, const End& b) {
            return rightwards ? a.offset < b.offset : a.offset > b.offset;
        });
        ends.insert(ends.end(), crossings.begin(), crossings.end());
    }
    std::size_t from = 0;
    for (std::size_t i = 1; i < ends.size(); ++i) {
        // Ordinary batter points stay inside a piece; only a crossing or the end of the chain
        // closes it.
        if (!ends[i].split && i + 1 != ends.size())
            continue;
        const End& a = ends[from];
        const End& b = ends[i];
        const double middle = (a.offset + b.offset) / 2;
        double level = 0, groundLevel = 0;
        // The batter's level at the middle, on the piece's own points.
        for (std::size_t k = from; k < i; ++k) {
            const double lo = std::min(ends[k].offset, ends[k + 1].offset);
            const double hi = std::max(ends[k].offset, ends[k + 1].offset);
            if (middle >= lo && middle <= hi) {
                const double span = ends[k + 1].offset - ends[k].offset;
                // A vertical step has no span to divide by, so the mean of its two levels is used.
                level = std::fabs(span) < 1e-12
                            ? (ends[k].elevation + ends[k + 1].elevation) / 2
                            : ends[k].elevation + (middle - ends[k].offset) / span *
                                                      (ends[k + 1].elevation - ends[k].elevation);
                break;
            }
        }
        dbfSectElevation(middle, &ground, groundLevel);
        // A piece level with the ground, within rounding, counts as fill.
        const bool cut = level < groundLevel - (std::fabs(groundLevel) * kTiny + kTiny);
        const double width = b.offset - a.offset;
        const double length = GroundLengthBetween(a.offset, a.elevation, b.offset, b.elevation, ground);
        (cut ? f.cutPlanWidth : f.fillPlanWidth) += width;
        (cut ? f.cutGroundLength : f.fillGroundLength) += length;
        // The closing end also opens the next piece, so pieces join without gaps.
        from = i;
    }
    return f;
}

namespace {

// One side walked from its outer point (index from, stepping step) in.
void SlopeSide(const XSECTION& batter, const XSECTION& ground, const SlopeGroundCrossing& crossing, int step,
               int shoulder, double& cut, double& fill) {
    const int n = batter.count;
    const SECTMEM* p = batter.points;
    // Step 1 walks from the first point rightwards, step -1 from the last point leftwards.
    const int from = step > 0 ? 0 : n - 1;
    if (n < 2)
        return;
    // Probes 0.05 in from the outer point, because at that point batter and ground may coincide
    // and would not tell cut from fill.
    const double inside = p[from].offset + 0.05 * step;
    const double groundLevel = CAreaVolume::ElevationAtOffset(inside, ground);
    const double batterLevel = CAreaVolume::ElevationAtOffset(inside, batter);
    // With a ground level of 0 the batter's own shape decides: rising inwards from the outer point
    // means fill. Otherwise ground at or below the batter means fill.
    bool inFill = groundLevel == 0 ? p[from].elevation < p[from + step].elevation
                                   : groundLevel <= batterLevel + (std::fabs(batterLevel) * kTiny + kTiny);
    for (int i = from; i + step >= 0 && i + step < n; i += step) {
        const SECTMEM& a = p[i];
        const SECTMEM& b = p[i + step];
        const bool outermost = i == from;
        // The piece from a to b, split where the segment leaves the ground.
        const PNT_2D_record x = crossing(i, i + step, -step);
        const bool none = x.x == 0 && x.y == 0;
        // A crossing within 0.0001 of the segment's outer end, in offset or in level, is taken as
        // that end itself. Otherwise a toe resting on the ground would flip cut and fill at the
        // start.
        const bool splits = !none && std::fabs(x.x - a.offset) > 0.0001 && std::fabs(x.y - a.elevation) > 0.0001;
        struct Piece {
            double o1, e1, o2, e2;
        };
        Piece pieces[2] = {{a.offset, a.elevation, b.offset, b.elevation}, {}};
        int count = 1;
        if (splits) {
            pieces[0] = {a.offset, a.elevation, x.x, x.y};
            pieces[1] = {x.x, x.y, b.offset, b.elevation};
            count = 2;
        }
        for (int k = 0; k < count; ++k) {
            const double length = std::hypot(pieces[k].o2 - pieces[k].o1, pieces[k].e2 - pieces[k].e1);
            // The left side sets cut while the right side adds to it, so the left must be walked
            // first or the right side's length would be lost. At most one of the two pieces of a
            // split segment is cut, so the setting drops nothing within a side.
            if (inFill)
                fill += length;
            else if (outermost)
                cut = step > 0 ? length : cut + length;
            // Turns once, between the two pieces, and the new kind carries on into the next
            // segment.
            if (k == 0 && splits)
                inFill = !inFill;
        }
        const int next = i + step;
        const int after = i + 2 * step;
        // Stops at the shoulder, or one point short of the centre line. The bounds on after are
        // tested before its point is read.
        if (p[next].code == shoulder || (after >= 0 && after < n && std::fabs(p[after].offset) <= kTiny))
            break;
    }
}

}  // namespace

bool SlopeFinishLengths(const XSECTION& batter, const XSECTION& ground, const SlopeGroundCrossing& crossing,
                        double& cut, double& fill) {
    // Cleared before the count is checked, so a refused section leaves zeros rather than old
    // lengths.
    cut = fill = 0;
    const int n = batter.count;
    if (n < 0 || n > kSectionCapacity)
        return false;
    bool shoulder = false;
    for (int i = 0; i < n; ++i)
        shoulder = shoulder || batter.points[i].code == -100;
    if (n == 0)
        return shoulder;
    // Left before right: SlopeSide sets cut on the left and adds to it on the right.
    SlopeSide(batter, ground, crossing, 1, -100, cut, fill);
    SlopeSide(batter, ground, crossing, -1, 100, cut, fill);
    return shoulder;
}
