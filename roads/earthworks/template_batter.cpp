#include <cmath>

#include "core/geometry_numeric.h"
#include "database/strings/section_points.h"
#include "earthworks/template_steps.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Batters are held a thousandth of a degree off the vertical and the horizontal.
constexpr double kLeftFillSteepest = 3.1416101068823132;
constexpr double kLeftCutSteepest = 6.283167853887067;
constexpr double kRightFillSteepest = 3.141575200297273;
constexpr double kRightCutSteepest = 0.000017453292519943296;
constexpr double kFlatSlope = 500;
constexpr double kLeftFillGreatestHeight = 998.999;
constexpr double kExtension = 500;

struct Meet {
    double offset;
    double level;
};

// Where the line through (p, e) at bearing alpha meets the one through (q, f)
// at bearing beta; bearings clockwise from straight up.
Meet linesMeet(double p, double e, double alpha, double q, double f, double beta) {
    const double g = std::tan(alpha + 1e-21);
    const double k = std::tan(beta - 1e-21);
    const double t = ((p - q) - (e - f) * k) / (k - g + 1e-21);
    return {p + g * t, e + t};
}

double bearing(const SECTMEM& from, const SECTMEM& to) {
    return std::atan2(to.offset - from.offset, to.elevation - from.elevation);
}

// Ground segment i (points i - 1 to i, from 0) met by the line from the outer point.
Meet segmentMeet(const XSECTION& ground, int i, const SECTMEM& outer, double direction) {
    const SECTMEM& a = ground.points[i - 1];
    return linesMeet(a.offset, a.elevation, bearing(a, ground.points[i]), outer.offset, outer.elevation,
                     direction);
}

bool atMost(double a, double b) {
    return a <= b + coreTolerance(b);
}

bool below(double a, double b) {
    return a < b - coreTolerance(b);
}

int extendGround(XSECTION& ground, int side) {
    if (ground.count < 1)
        return 0;
    TemplateRun& run = templateRun();
    if (side < 0) {
        const SECTMEM first = ground.points[0];
        SECTMEM point{first.offset - kExtension, first.elevation, 0, 0};
        if (dbfInsertOffsetElevation(1, 1, &point, &ground, 0) == 0)
            return 0;
        ++run.leftExtensions;
        return 1;
    }
    const SECTMEM last = ground.points[ground.count - 1];
    if (dbfAddOffsetElevation(last.offset + kExtension, last.elevation, 0, 0, &ground) == 0)
        return 0;
    ++run.rightExtensions;
    return 1;
}

// The ground level under the outer point, the ground extended until it
// reaches beyond it.
int groundUnder(XSECTION& ground, const SECTMEM& outer, int side, double& level) {
    for (;;) {
        const int n = ground.count;
        // One point is no segment: the extension gives one at its level.
        const bool beyond = n > 1 && (side < 0 ? ground.points[0].offset < outer.offset
                                               : ground.points[n - 1].offset > outer.offset);
        if (beyond)
            break;
        if (extendGround(ground, side) == 0)
            return 0;
    }
    int i = 1;
    for (; i < ground.count - 1; ++i) {
        const double o = ground.points[i].offset;
        if (side < 0 ? o >= outer.offset : o > outer.offset)
            break;
    }
    level = segmentMeet(ground, i, outer, 0).level;
    return 1;
}

double slopeAngle(double ratio) {
    if (ratio >= kFlatSlope)
        return 0;
    if (ratio == 0)
        return kPi / 2;
    return std::atan(1 / (ratio + 1e-21));
}

double batterDirection(int side, bool fill, double angle) {
    if (side < 0)
        return fill ? std::fmax(3 * kPi / 2 - angle, kLeftFillSteepest)
                    : std::fmin(3 * kPi / 2 + angle, kLeftCutSteepest);
    return fill ? std::fmin(kPi / 2 + angle, kRightFillSteepest)
                : std::fmax(kPi / 2 - angle, kRightCutSteepest);
}

const TEMPDET* additionsOf(const TEMPLATE* tpl, int side, bool fill) {
    if (!tpl)
        return nullptr;
    const int range =
        side < 0 ? (fill ? kLeftFillRange : kLeftCutRange) : (fill ? kRightFillRange : kRightCutRange);
    return tpl->ranges[range].count > 0 ? &tpl->ranges[range] : nullptr;
}

// Cut or fill decided at the outer point; a case met for the first time on
// this side takes its slope and limit, and its additions while the other
// case has not been met.
int chooseCase(const XAREA& area, const TEMPLATE* tpl, int side, XSECTION& ground, XSECTION& design) {
    TemplateRun& run = templateRun();
    const SECTMEM outer = design.points[side < 0 ? 0 : design.count - 1];
    double groundLevel = 0;
    if (groundUnder(ground, outer, side, groundLevel) == 0)
        return 0;
    const bool fill = outer.elevation >= groundLevel - coreTolerance(groundLevel);
    bool& handled = fill ? run.fillHandled : run.cutHandled;
    if (handled)
        return 1;
    handled = true;
    const bool otherHandled = fill ? run.cutHandled : run.fillHandled;
    double slope = side < 0 ? (fill ? area.leftFillSlope : area.leftCutSlope)
                            : (fill ? area.rightFillSlope : area.rightCutSlope);
    double limit = side < 0 ? (fill ? area.leftFillLimit : area.leftCutLimit)
                            : (fill ? area.rightFillLimit : area.rightCutLimit);
    bool maximum = false;
    const TEMPDET* additions = area.applyTemplate ? additionsOf(tpl, side, fill) : nullptr;
    AdditionGroup group;
    double height = std::fabs(groundLevel - outer.elevation);
    if (side < 0 && fill)
        height = std::fmin(height, kLeftFillGreatestHeight);
    if (additions && selectAdditionGroup(*additions, *tpl, height, group)) {
        slope = group.slope;
        limit = group.limit;
        maximum = group.maximum;
        if (!otherHandled) {
            // The testing point gives way to the addition's points.
            const int outerPoint = side < 0 ? 1 : design.count;
            dbfDeleteOffsetElevation(outerPoint, outerPoint, &design, 0);
            const int position = side < 0 ? 1 : design.count;
            if (group.count > 0 &&
                dbfInsertOffsetElevation(position, group.count, group.points, &design, side) == 0)
                return 0;
        }
    }
    (side < 0 ? run.leftLimit : run.rightLimit) = limit;
    (side < 0 ? run.leftMaximum : run.rightMaximum) = maximum;
    run.direction = batterDirection(side, fill, slopeAngle(slope));
    return 1;
}

// A wall face of the ground (two points at one offset) holds no offset
// strictly inside it: the batter meets it where its level lies on the face.
bool onWallFace(const XSECTION& ground, int i, const Meet& m) {
    const SECTMEM& a = ground.points[i - 1];
    const SECTMEM& b = ground.points[i];
    if (!coreNear(a.offset, b.offset))
        return false;
    const double low = std::fmin(a.elevation, b.elevation), high = std::fmax(a.elevation, b.elevation);
    return !below(m.level, low) && atMost(m.level, high);
}

// The first ground segment the batter meets beyond the outer point, the
// ground extended once when it ends short.
bool findDaylight(XSECTION& ground, const SECTMEM& outer, int side, double direction, Meet& found) {
    bool extended = false;
    if (side > 0) {
        for (int i = 1;; ++i) {
            if (i >= ground.count) {
                if (extended || extendGround(ground, 1) == 0)
                    return false;
                extended = true;
                i = ground.count - 1;
            }
            // A segment ending short of the outer point holds no meeting beyond it.
            if (below(ground.points[i].offset, outer.offset))
                continue;
            const Meet m = segmentMeet(ground, i, outer, direction);
            const bool within =
                !below(m.offset, ground.points[i - 1].offset) && below(m.offset, ground.points[i].offset);
            if ((within || onWallFace(ground, i, m)) && !below(m.offset, outer.offset)) {
                found = m;
                return true;
            }
        }
    }
    for (int i = ground.count - 1;; --i) {
        if (i < 1) {
            if (extended || extendGround(ground, -1) == 0)
                return false;
            extended = true;
            i = 1;
        }
        // Nor one starting beyond it on the left.
        if (!atMost(ground.points[i - 1].offset, outer.offset))
            continue;
        const Meet m = segmentMeet(ground, i, outer, direction);
        const bool within =
            !atMost(m.offset, ground.points[i - 1].offset) && atMost(m.offset, ground.points[i].offset);
        if ((within || onWallFace(ground, i, m)) && atMost(m.offset, outer.offset)) {
            found = m;
            return true;
        }
    }
}

// The limit as a distance from the centre line: a negative one counts from
// the shoulder break point, and waits for a section that has one.
bool limitFromCentre(double& limit, const XSECTION& design, int side) {
    if (limit >= 0)
        return true;
    const signed char shoulder = side < 0 ? -100 : 100;
    for (int i = 0; i < design.count; ++i) {
        if (design.points[i].code == shoulder) {
            const double o = design.points[i].offset;
            limit = side < 0 ? -(limit + o) : -limit + o;
            return true;
        }
    }
    return false;
}

int applyLimit(XSECTION& ground, XSECTION& design, int side) {
    TemplateRun& run = templateRun();
    double& limit = side < 0 ? run.leftLimit : run.rightLimit;
    const bool maximum = side < 0 ? run.leftMaximum : run.rightMaximum;
    if (!limitFromCentre(limit, design, side) || limit == 0)
        return 1;
    SECTMEM& point = design.points[side < 0 ? 0 : design.count - 1];
    const double at = side * limit;
    // Inside: nearer the centre line than the limit.
    const bool inside = side < 0 ? point.offset >= at : point.offset <= at;
    if (inside == maximum)
        return 1;
    const int segment = dbfSectTrav(at, &ground);
    if (segment == 0)
        return 0;
    point.offset = at;
    point.elevation = dbfInterpElevation(at, segment, &ground);
    return 1;
}

}  // namespace

bool selectAdditionGroup(const TEMPDET& table, const TEMPLATE& tpl, double height, AdditionGroup& group) {
    group.count = 0;
    const int end = table.first + table.count;
    for (int i = table.first; i >= 0 && i < end && i < kTemplateTableSize && group.count < kSectionCapacity;
         ++i) {
        const TEMPLATE_ADDITION& a = tpl.additions[i];
        if (a.horizontal != 0 || a.vertical != 0)
            group.points[group.count++] = {a.horizontal, a.vertical, static_cast<double>(a.code), 0};
        if (a.minHeight == 0 && a.maxHeight == 0)
            continue;
        // Half open: a height at the maximum belongs to the next condition.
        if (!below(height, a.minHeight) && below(height, a.maxHeight)) {
            if (group.count > 0)
                group.points[0].offset += 0.00005;
            group.slope = a.slope;
            group.limit = a.limitOffset;
            group.maximum = a.limitKind != 0;
            return true;
        }
        group.count = 0;
    }
    return false;
}

int templateBatter(const XAREA& area, const TEMPLATE* tpl, int side, XSECTION& ground, XSECTION& design) {
    TemplateRun& run = templateRun();
    run.fillHandled = false;
    run.cutHandled = false;
    if (design.count < 1)
        return 0;
    for (int pass = 0; pass < 2; ++pass)
        if (chooseCase(area, tpl, side, ground, design) == 0 || design.count < 1)
            return 0;
    const SECTMEM outer = design.points[side < 0 ? 0 : design.count - 1];
    Meet m{};
    if (!findDaylight(ground, outer, side, run.direction, m))
        return 0;
    if (!(coreNear(m.offset, outer.offset) && coreNear(m.level, outer.elevation))) {
        SECTMEM point{m.offset, m.level, 0, 0};
        if (dbfInsertOffsetElevation(side < 0 ? 1 : design.count + 1, 1, &point, &design, 0) == 0)
            return 0;
    }
    return applyLimit(ground, design, side);
}
