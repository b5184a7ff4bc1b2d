#include "poly_to_dtm_geometry.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "core/geometry_intersections.h"
#include "core/geometry_numeric.h"
#include "core/survey_functions.h"
#include "database/points/database_utilities.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * std::numbers::pi;
// A turn of this much or more starts the spacing again at the vertex.
constexpr double kTurnLimit = 0.17453292519943295;  // ten degrees
// How far a meeting may lie outside the crossing segment's box.
constexpr double kBoxMargin = 0.0001;
constexpr double kDegrees = 180 / std::numbers::pi;
// Points closer than this are one place: the survey directions the points
// are laid along carry errors of about 1e-10.
constexpr double kSamePlace = 1e-6;

double Distance(PNT_2D_record a, PNT_2D_record b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Survey direction and distance from a to b (the first coordinate across).
double Direction(PNT_2D_record a, PNT_2D_record b, double* length = nullptr) {
    double distance = 0, direction = 0;
    coreSurvJoin(a.x, a.y, b.x, b.y, distance, direction);
    if (length != nullptr)
        *length = distance;
    return direction;
}

PNT_2D_record Polar(PNT_2D_record from, double direction, double distance) {
    PNT_2D_record to{};
    coreSurvPolar(from.x, from.y, direction, distance, to.x, to.y);
    return to;
}

bool WalkCanGoOn(const SpacedWalk& walk) {
    return walk.spacing > 1e-12 && walk.chainage >= -1e-12 && walk.count >= -1e-12 && !walk.points.empty();
}

// Plan angle in degrees from +x towards +y, in [0, 360).
double PlanAngle(PNT_2D_record centre, PNT_2D_record to) {
    double angle = std::atan2(to.y - centre.y, to.x - centre.x) * kDegrees;
    if (angle < -1e-12)
        angle += 360;
    return angle;
}

bool InBox(PNT_2D_record p, PNT_2D_record a, PNT_2D_record b) {
    return p.x >= std::min(a.x, b.x) - kBoxMargin && p.x <= std::max(a.x, b.x) + kBoxMargin &&
           p.y >= std::min(a.y, b.y) - kBoxMargin && p.y <= std::max(a.y, b.y) + kBoxMargin;
}

// Spaced points that crowd the line's end give way to its last vertex.
void EndAtLastVertex(SpacedWalk& walk, PNT_2D_record last) {
    while (walk.points.size() > 1 && walk.spaced.back() &&
           Distance(walk.points.back(), last) < walk.spacing / 10) {
        walk.points.pop_back();
        walk.spaced.pop_back();
    }
    if (Distance(walk.points.back(), last) > kSamePlace)
        walk.Place(last, false);
}

// A line that ends where it began, closed or not, ends on its first point
// rather than on a second point there; only a ring of three or more closes.
void CloseOnFirstPoint(PolyPlan& plan) {
    std::vector<PNT_2D_record>& points = plan.points;
    if (points.size() > 1 && Distance(points.back(), points.front()) <= kSamePlace) {
        points.pop_back();
        plan.close = true;
    }
    if (points.size() < 3)
        plan.close = false;
}

}  // namespace

double terrainDeflectionAngle(double previous, double next) {
    const double d = dbfAngleSubtract(previous + kPi, next);
    return d >= kPi - coreTolerance(kPi) ? d - kPi : kPi - d;
}

PNT_2D_record polyArcMiddle(PNT_2D_record start, PNT_2D_record centre, PNT_2D_record end, short kind) {
    // Anticlockwise arcs lie to the right of their chord.
    const double turn = kind == kPolyArcAnticlockwise ? kPi / 2 : -kPi / 2;
    return Polar(centre, Direction(start, end) + turn, Distance(centre, start));
}

void SpacedWalk::Place(PNT_2D_record at, bool isSpaced) {
    if (!points.empty()) {
        lastDirection = Direction(points.back(), at);
        haveLine = true;
    }
    points.push_back(at);
    spaced.push_back(isSpaced);
}

bool terrainSpacedPointsOnLine(SpacedWalk& walk, PNT_2D_record a, PNT_2D_record b) {
    if (!WalkCanGoOn(walk))
        return false;
    double length = 0;
    const double direction = Direction(a, b, &length);
    // A vertex read twice has no direction to turn by and no length to space.
    if (length <= kSamePlace)
        return true;
    const double s = walk.spacing;
    // Before any line, the way so far runs straight from the first point, so
    // that a first edge shorter than the spacing keeps its corner too.
    const bool haveWay = walk.haveLine || Distance(walk.points.back(), a) > kSamePlace;
    const double wayDirection = walk.haveLine ? walk.lastDirection : Direction(walk.points.back(), a);
    if (haveWay && terrainDeflectionAngle(wayDirection, direction) >= kTurnLimit - coreTolerance(kTurnLimit)) {
        // A spaced point already on the corner stands for it: two points in
        // one place would make a line of no length.
        if (Distance(walk.points.back(), a) > kSamePlace)
            walk.Place(a, false);
        else
            walk.spaced.back() = false;
        walk.chainage = walk.count * s;
    }
    const double n = std::floor((walk.chainage + length) / s);
    for (; walk.count + coreTolerance(walk.count) < n; walk.count += 1)
        walk.Place(Polar(a, direction, s - walk.chainage + walk.count * s), true);
    walk.chainage += length;
    return true;
}

bool terrainSpacedPointsOnArc(SpacedWalk& walk, PNT_2D_record a, PNT_2D_record centre, PNT_2D_record b,
                              short kind) {
    if (!WalkCanGoOn(walk))
        return false;
    const double radius = Distance(centre, b);
    if (radius <= 1e-12)
        return false;
    const double from = Direction(centre, a);
    const double to = Direction(centre, b);
    // Survey directions turn clockwise: an anticlockwise arc runs to smaller ones.
    const bool anticlockwise = kind == kPolyArcAnticlockwise;
    double sweep = anticlockwise ? from + kTwoPi - to : to + kTwoPi - from;
    if (sweep >= kTwoPi - coreTolerance(kTwoPi))
        sweep -= kTwoPi;
    if (sweep <= 1e-12)
        return false;
    const double length = sweep * radius;
    const double s = walk.spacing;
    const double n = std::floor((walk.chainage + length) / s);
    for (; walk.count + coreTolerance(walk.count) < n; walk.count += 1) {
        const double along = (s - walk.chainage + walk.count * s) / radius;
        walk.Place(Polar(centre, anticlockwise ? from - along : from + along, radius), true);
    }
    walk.chainage += length;
    return true;
}

PolyPlan polyVertexPlan(const PolylineRead& line) {
    PolyPlan plan;
    const auto& v = line.vertices;
    for (int i = 0; i < line.count; ++i) {
        if (i >= static_cast<int>(v.size())) {
            plan.failure = "Could not get polyline info";
            return plan;
        }
        if (!polyIsArcCentre(v[i].kind)) {
            // A vertex read twice is one point: two would make a line of no length.
            if (plan.points.empty() || Distance(plan.points.back(), v[i].at) > kSamePlace)
                plan.points.push_back(v[i].at);
            continue;
        }
        // A centre before any point on the line is no point of it.
        if (plan.points.empty())
            continue;
        if ((line.closed && i == line.count - 1) || i + 1 >= static_cast<int>(v.size()))
            break;
        plan.points.push_back(polyArcMiddle(plan.points.back(), v[i].at, v[i + 1].at, v[i].kind));
    }
    plan.close = line.closed;
    CloseOnFirstPoint(plan);
    return plan;
}

PolyPlan polySpacedPlan(const PolylineRead& line, double spacing) {
    PolyPlan plan;
    const auto& v = line.vertices;
    if (line.count <= 0)
        return plan;
    if (v.empty()) {
        plan.failure = "Could not get polyline vertex info";
        return plan;
    }
    if (polyIsArcCentre(v[0].kind))
        return plan;
    SpacedWalk walk;
    walk.spacing = spacing;
    walk.Place(v[0].at, false);
    PNT_2D_record current = v[0].at;
    const int read = static_cast<int>(v.size());
    for (int i = 1; i < line.count && plan.failure == nullptr; ++i) {
        if (i >= read) {
            plan.failure = "Could not get polyline vertex info";
        } else if (polyIsArcCentre(v[i].kind)) {
            // A closed line's closing arc: a spaced line is left open.
            if (line.closed && i + 1 == line.count)
                break;
            if (i + 1 >= read)
                plan.failure = "Could not get polyline vertex info";
            else if (!terrainSpacedPointsOnArc(walk, current, v[i].at, v[i + 1].at, v[i].kind))
                plan.failure = "Could not insert vertices along bulged polyline edge";
            else
                current = v[++i].at;
        } else if (!terrainSpacedPointsOnLine(walk, current, v[i].at)) {
            plan.failure = "Could not insert vertices along linear polyline edge";
        } else {
            current = v[i].at;
        }
    }
    if (plan.failure == nullptr && line.count >= 2)
        EndAtLastVertex(walk, current);
    plan.points = std::move(walk.points);
    CloseOnFirstPoint(plan);
    return plan;
}

bool terrainArcCrossesSegment(PNT_2D_record p, PNT_2D_record q, PNT_2D_record start, PNT_2D_record centre,
                              PNT_2D_record end, short kind, PNT_2D_record& meeting) {
    double from = PlanAngle(centre, start);
    double to = PlanAngle(centre, end);
    // The toolkit's arcs run anticlockwise from their start angle.
    if (kind == kPolyArcClockwise)
        std::swap(from, to);
    const ARC_2D_record arc{centre, Distance(centre, start), from, to};
    const LINE_2D_record segment{p, q};
    PNT_2D_record first{}, second{};
    int count = 0;
    if (tg_intarcline_ls(&arc, &segment, &first, &second, &count) == 0 || count < 1 || !InBox(first, p, q))
        return false;
    meeting = first;
    return true;
}
