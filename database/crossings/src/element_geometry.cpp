// Element geometry of the finder: how a pipe meets a straight, a curve or a
// transition's chords, and the offset of the point along the element.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/geometry_intersections.h"
#include "core/geometry_numeric.h"
#include "core/plane_functions.h"
#include "database/crossings/pipe_crossing.h"
#include "database/points/site_geometry.h"
#include "element_geometry.h"

namespace crossings {

namespace {

// Arc angles and AngleFrom work in degrees, while the cos and sin calls of PrepareArc work in
// radians.
double Degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

// Bearing in degrees from the centre to the point, as the arc's angles run.
double AngleFrom(const PNT_2D_record& centre, double x, double y) {
    // The arguments are y first because x is north: the angle is 0 along x and grows towards y. A
    // point straight to minus y gives -90 from atan2 and becomes 270, so callers get no negative
    // angle.
    double a = Degrees(std::atan2(y - centre.y, x - centre.x));
    return a < 0 ? a + 360 : a;
}

// Both angles are measured from the arc's start, so an arc over north needs no case of its own.
// From 350 to 20 the sweep is 390 mod 360 = 30; angle 0 lies 10 past the start and is on the arc,
// 90 lies 100 past it and is not. The 720 keeps fmod's argument positive, as its result takes the
// sign of its argument.
bool AngleOnArc(const ARC_2D_record& arc, double angle) {
    const double sweep = std::fmod(arc.endAngle - arc.startAngle + 720, 360);
    return std::fmod(angle - arc.startAngle + 720, 360) <= sweep;
}

tBox BoxOf(double x1, double y1, double x2, double y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

void Extend(tBox& box, double x, double y) {
    box.minX = std::min(box.minX, x), box.minY = std::min(box.minY, y);
    box.maxX = std::max(box.maxX, x), box.maxY = std::max(box.maxY, y);
}

// Radius, direction and centre are tested whatever the element's type, so a damaged radius rejects
// a straight too.
bool SoundElement(const horele& e) {
    for (double v : {e.chainage, e.x, e.y, e.radius, e.direction, e.centreX, e.centreY})
        if (!Sound(v))
            return false;
    return true;
}

// Expects a radius that PrepareElement has found not to be zero. The centre comes from the element
// itself and is not worked out from the radius and the ends.
void PrepareArc(tPreparedElement& p) {
    ARC_2D_record& arc = p.arc;
    arc.centre = {p.start.centreX, p.start.centreY};
    arc.radius = std::fabs(p.start.radius);
    arc.startAngle = AngleFrom(arc.centre, p.start.x, p.start.y);
    arc.endAngle = AngleFrom(arc.centre, p.end.x, p.end.y);
    // AngleOnArc reads an arc as running from startAngle up to endAngle. A curve of negative
    // radius runs the other way, say from 90 to 30; swapped, it sweeps 60 instead of 300. From
    // here on startAngle need not belong to p.start, so offsets must be taken from the elements
    // and not from the arc.
    if (p.start.radius < -1e-12)
        std::swap(arc.startAngle, arc.endAngle);
    p.oldCentre = std::fabs(arc.centre.x) <= 1e-12 && std::fabs(arc.centre.y) <= 1e-12;
    p.box = BoxOf(p.start.x, p.start.y, p.end.x, p.end.y);
    // A curve can bulge past the box of its ends, and does so furthest at 0, 90, 180 or 270
    // degrees. With centre 0,0 and radius 100, an arc from 45 to 135 has both ends at y 70.7, but
    // the quarter at 90 lifts maxY to 100. Without this step, pipes under the bulge would fall
    // outside the box.
    for (int quarter = 0; quarter < 4; ++quarter)
        if (AngleOnArc(arc, quarter * 90.0))
            Extend(p.box, arc.centre.x + arc.radius * std::cos(quarter * std::numbers::pi / 2),
                   arc.centre.y + arc.radius * std::sin(quarter * std::numbers::pi / 2));
}

bool PrepareChords(tPreparedElement& p) {
    UI_LIST points;
    if (CPipeCrossing::TransitionPoints(p.start, p.end, &points) == 0)
        return false;
    // The box starts as the start point alone and grows with each chord point, because a
    // transition can bow outside the box of its two ends.
    p.box = BoxOf(p.start.x, p.start.y, p.start.x, p.start.y);
    for (const UI_ELEMENT* e = points.First(); e != nullptr; e = e->Next()) {
        const auto* point = static_cast<const CoordPnt*>(e);
        // On this return p.chords may be partly filled, so the caller must go by the result and
        // not by the chords.
        if (!Sound(point->x) || !Sound(point->y))
            return false;
        p.chords.push_back({point->chainage, point->x, point->y});
        Extend(p.box, point->x, point->y);
    }
    return true;
}

double Distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

// The distance of the point from the segment (not its line: a pipe beyond
// a cross section's end does not run along it).
double DistanceToSegment(const LINE_2D_record& s, double x, double y) {
    PNT_2D_record foot{};
    double side = 0, t = 0;
    const double toLine = dbfDistToLine(s.start, s.end, {x, y}, foot, side, t);
    // Here t is the foot's place along the segment, from 0 at its start to 1 at its end. For a
    // segment from 0,0 to 100,0 and the point 130,40 the foot lies beyond the end, so the answer
    // is 50 to the end point, not 40 to the line.
    if (t < 0)
        return Distance(s.start.x, s.start.y, x, y);
    if (t > 1)
        return Distance(s.end.x, s.end.y, x, y);
    return toLine;
}

// Where the segment a-b crosses the pipe. Parallel lines meet nowhere: the
// line crossing gives the origin for them, which a segment may well reach.
bool CrossesPipe(double ax, double ay, double bx, double by, const tServicePipe& pipe, double& x, double& y) {
    const double ux = bx - ax, uy = by - ay, vx = pipe.x2 - pipe.x1, vy = pipe.y2 - pipe.y1;
    const double cross = ux * vy - uy * vx;
    // The cross product is both lengths times the sine of the angle between them, so scaling the
    // limit by the lengths makes this a test of the angle alone. A chord or pipe of no length
    // gives 0 <= 0 and is turned away here as well.
    if (std::fabs(cross) <= 1e-12 * std::hypot(ux, uy) * std::hypot(vx, vy))
        return false;
    return coreIntOnLines(ax, ay, bx, by, pipe.x1, pipe.y1, pipe.x2, pipe.y2, x, y) != 0;
}

double LevelAt(const tServicePipe& pipe, double fromStart) {
    return dbfInterpolateEle(pipe.level1, pipe.level2, Distance(pipe.x1, pipe.y1, pipe.x2, pipe.y2),
                             fromStart);
}

bool HitStraight(const tPreparedElement& e, const tServicePipe& pipe, bool along, tPipeHit& hit) {
    const LINE_2D_record& s = e.segment;
    // The along test comes first, because a pipe lying along the straight may also cross it at a
    // slight angle and would then be reported as a single point. Both ends must be within the
    // allowed distance: with size 0.3, ends 0.2 and 5 away fail, and the pipe goes on to the
    // crossing test.
    if (along) {
        const double allowed = pipe.size + coreTolerance(pipe.size);
        if (DistanceToSegment(s, pipe.x1, pipe.y1) <= allowed &&
            DistanceToSegment(s, pipe.x2, pipe.y2) <= allowed) {
            hit.along = true;
            hit.x = pipe.x1, hit.y = pipe.y1;
            hit.fromStart = 0;
            hit.offset = CPipeCrossing::OffsetOnElement('s', e.start, e.end, pipe.x1, pipe.y1);
            // The offsets follow the pipe's direction and are not sorted. On a straight from 0,0
            // to 50,0 starting at chainage 100, a pipe from 40,0 to 10,0 gets offset 140 and
            // second offset 110.
            hit.secondOffset = CPipeCrossing::OffsetOnElement('s', e.start, e.end, pipe.x2, pipe.y2);
            return true;
        }
    }
    double x = 0, y = 0;
    if (!CrossesPipe(s.start.x, s.start.y, s.end.x, s.end.y, pipe, x, y))
        return false;
    hit.x = x, hit.y = y;
    hit.offset = CPipeCrossing::OffsetOnElement('s', e.start, e.end, x, y);
    // LevelsOfHit later turns this plan distance into the level at the crossing.
    hit.fromStart = Distance(pipe.x1, pipe.y1, x, y);
    return true;
}

bool HitCurve(const tPreparedElement& e, const tServicePipe& pipe, tPipeHit& hit) {
    const LINE_2D_record segment{{pipe.x1, pipe.y1}, {pipe.x2, pipe.y2}};
    PNT_2D_record first{}, second{};
    int count = 0;
    if (tg_intarcline_ls(&e.arc, &segment, &first, &second, &count) == 0 || count < 1)
        return false;
    hit.x = first.x, hit.y = first.y;
    // The offset is measured from the element's own start and signed radius, since PrepareArc may
    // have swapped the arc's angles.
    hit.offset = CPipeCrossing::OffsetOnElement('c', e.start, e.end, first.x, first.y);
    hit.fromStart = Distance(pipe.x1, pipe.y1, first.x, first.y);
    return true;
}

bool HitChords(const tPreparedElement& e, const tServicePipe& pipe, tPipeHit& hit) {
    // Written as i + 1 < size because the size is unsigned: size - 1 would wrap round for an empty
    // list.
    for (std::size_t i = 0; i + 1 < e.chords.size(); ++i) {
        const tChordPoint& a = e.chords[i];
        const tChordPoint& b = e.chords[i + 1];
        double x = 0, y = 0;
        if (!CrossesPipe(a.x, a.y, b.x, b.y, pipe, x, y))
            continue;
        hit.x = x, hit.y = y;
        // Each chord carries the chainage of its first point, so the error of measuring along
        // chords instead of the spiral does not build up. A chord starting at chainage 105 and met
        // 2 along it gives 107. The first chord met ends the search.
        hit.offset = a.chainage + Distance(a.x, a.y, x, y);
        hit.fromStart = Distance(pipe.x1, pipe.y1, x, y);
        return true;
    }
    return false;
}

}  // namespace

bool PrepareElement(const horele& element, const horele& next, tPreparedElement& p) {
    // Type and ends are filled in before any check, because CrossElement passes the record to the
    // joint tracking even when this returns false. The reset also clears the joint pointer, so
    // that must be set after this call.
    p = tPreparedElement{};
    p.type = element.type;
    p.start = element;
    p.end = next;
    // Of the next element only its start point is used, and a
    // transition's span.
    if (!SoundElement(element) || !Sound(next.x) || !Sound(next.y) ||
        (p.type == 't' && !Sound(next.chainage)))
        return false;
    switch (p.type) {
        case 's':
            p.segment = {{element.x, element.y}, {next.x, next.y}};
            p.box = BoxOf(element.x, element.y, next.x, next.y);
            return true;
        case 'c':
            // OffsetOnElement uses the same limit before it divides by the radius.
            if (std::fabs(element.radius) <= 1e-12)
                return false;
            PrepareArc(p);
            return true;
        case 't':
            return PrepareChords(p);
        // Returning true keeps such an element from being reported as damaged; HitElement then
        // returns false for it.
        default:
            return true;  // an element of no known type meets nothing
    }
}

// Call this after HitElement has returned true, as it relies on the along flag and fromStart set
// there. For a crossing, secondLevel keeps its 0.
void LevelsOfHit(const tServicePipe& pipe, tPipeHit& hit) {
    if (hit.along) {
        hit.level = pipe.level1;
        hit.secondLevel = pipe.level2;
    } else {
        hit.level = LevelAt(pipe, hit.fromStart);
    }
}

bool HitElement(const tPreparedElement& e, const tServicePipe& pipe, bool along, tPipeHit& hit) {
    // Cleared for each pipe, so that an along flag or second offset from an earlier pipe cannot
    // carry over into a crossing.
    hit = tPipeHit{};
    switch (e.type) {
        case 's':
            return HitStraight(e, pipe, along, hit);
        case 'c':
            return HitCurve(e, pipe, hit);
        case 't':
            return HitChords(e, pipe, hit);
        default:
            return false;
    }
}

}  // namespace crossings
