// The arcs of a measured perimeter: each arc's circular segment, added when
// it lies inside the boundary and taken off when outside, and the inside test
// that decides it.

#include <cmath>
#include <numbers>

#include "cad/draw/perimeter_measure.h"
#include "cad/store/record_types.h"

namespace {

constexpr double kTiny = 1e-12;
constexpr double kPi = std::numbers::pi;
// The inside test's ray runs towards this point.
constexpr double kFarX = 4.95e100, kFarY = 2.475e100;
constexpr double kEndSlack = 1e-9;

bool Same(double a, double b) {
    return std::fabs(a - b) <= kTiny * std::fmax(std::fabs(a), std::fabs(b)) + kTiny;
}

bool SamePoint(double x1, double y1, double x2, double y2) {
    return Same(x1, x2) && Same(y1, y2);
}

PerimEl* First(const UI_LIST& list) {
    return static_cast<PerimEl*>(list.First());
}
PerimEl* Next(const PerimEl* e) {
    return static_cast<PerimEl*>(e->Next());
}

struct tRay {
    double x, y;    // origin
    double dx, dy;  // unit direction
};

// Counter-clockwise angle in [0, 2 pi) of a point about a centre.
double AngleAbout(double x, double y, double cx, double cy) {
    double a = std::atan2(y - cy, x - cx);
    return a < 0 ? a + 2 * kPi : a;
}

// Whether a point on the arc's circle lies within its sweep (every point of a
// full circle does).
bool InSweep(const PerimEl& arc, double x, double y) {
    if (SamePoint(arc.startX, arc.startY, arc.endX, arc.endY))
        return true;
    double from = AngleAbout(arc.startX, arc.startY, arc.centreX, arc.centreY);
    double to = AngleAbout(arc.endX, arc.endY, arc.centreX, arc.centreY);
    if (arc.direction != 0)
        std::swap(from, to);
    double sweep = to - from, at = AngleAbout(x, y, arc.centreX, arc.centreY) - from;
    if (sweep < 0)
        sweep += 2 * kPi;
    if (at < 0)
        at += 2 * kPi;
    return at <= sweep + 1e-9 || at >= 2 * kPi - 1e-9;
}

// The crossings of the ray with a line element: 0 or 1 points into hits.
int CrossLine(const tRay& ray, const PerimEl& e, double hits[4]) {
    const double ex = e.endX - e.startX, ey = e.endY - e.startY;
    const double det = ex * ray.dy - ey * ray.dx;
    if (det == 0)
        return 0;
    const double wx = e.startX - ray.x, wy = e.startY - ray.y;
    const double t = (ex * wy - ey * wx) / det;          // along the ray
    const double u = (ray.dx * wy - ray.dy * wx) / det;  // along the element
    // A crossing at a vertex may fall a rounding outside both elements: it counts for either.
    if (t < 0 || u < -kEndSlack || u > 1 + kEndSlack)
        return 0;
    hits[0] = e.startX + u * ex;
    hits[1] = e.startY + u * ey;
    return 1;
}

// The crossings of the ray with an arc: 0 to 2 points into hits.
int CrossArc(const tRay& ray, const PerimEl& arc, double hits[4]) {
    const double r = std::hypot(arc.startX - arc.centreX, arc.startY - arc.centreY);
    const double fx = ray.x - arc.centreX, fy = ray.y - arc.centreY;
    const double b = fx * ray.dx + fy * ray.dy, c = fx * fx + fy * fy - r * r;
    const double disc = b * b - c;
    if (r <= 0 || disc < 0)
        return 0;
    const double root = std::sqrt(disc);
    const double ts[2] = {-b - root, -b + root};
    int n = 0;
    for (int i = 0; i < (root == 0 ? 1 : 2); ++i) {
        if (ts[i] < 0)
            continue;
        const double x = ray.x + ts[i] * ray.dx, y = ray.y + ts[i] * ray.dy;
        if (!InSweep(arc, x, y))
            continue;
        hits[2 * n] = x;
        hits[2 * n + 1] = y;
        ++n;
    }
    return n;
}

}  // namespace

int cadPointInPerimeter(double x, double y, const UI_LIST& list) {
    const double dx = kFarX - x, dy = kFarY - y, d = std::hypot(dx, dy);
    const tRay ray{x, y, dx / d, dy / d};
    std::uint16_t count = 0;
    for (const PerimEl* e = First(list); e != nullptr; e = Next(e)) {
        double hits[4];
        const int n = e->type == kRecArc ? CrossArc(ray, *e, hits) : CrossLine(ray, *e, hits);
        count = static_cast<std::uint16_t>(count + n);
        bool atEnd = false;
        for (int i = 0; i < n; ++i)
            atEnd |= std::fabs(hits[2 * i] - e->endX) < 1 && std::fabs(hits[2 * i + 1] - e->endY) < 1;
        // The next element starts where this one ends: its crossing there is this one.
        if (atEnd && Next(e) != nullptr)
            e = Next(e);
    }
    return count % 2 == 1 ? 1 : 0;
}

void cadArcSegmentMeasures(const UI_LIST& list, const PerimEl& arc, double& chordTerm, double& arcLength,
                           tArcSums& sums) {
    const double x1 = arc.startX, y1 = arc.startY, x2 = arc.endX, y2 = arc.endY;
    const double cx = arc.centreX, cy = arc.centreY;
    const double ux = x1 - cx, uy = y1 - cy, vx = x2 - cx, vy = y2 - cy;
    const double r = std::hypot(ux, uy);
    const double lengths = r * std::hypot(vx, vy);
    double cosine = lengths > 0 ? (ux * vx + uy * vy) / lengths : 1.0;
    if (cosine <= -1 + 2 * kTiny)
        cosine = -1;
    else if (cosine >= 1 - 2 * kTiny)
        cosine = 1;
    double theta = std::acos(cosine);
    const double z = ux * vy - vx * uy;
    bool longSweep = false;
    if (std::fabs(z) > kTiny)
        longSweep = (z > 0) == (arc.direction != 0);
    else
        theta = SamePoint(x1, y1, x2, y2) ? 2 * kPi : kPi;

    chordTerm = (x2 * y1 - x1 * y2) / 2;
    const double triangle =
        std::fabs((x2 * y1 - x1 * y2) / 2 + (x1 * cy - cx * y1) / 2 + (cx * y2 - x2 * cy) / 2);
    double segment = r * r * theta / 2 - triangle;
    if (longSweep) {
        segment = kPi * r * r - segment;
        theta = 2 * kPi - theta;
    }

    // The arc's midpoint: the start turned about the centre by half the sweep.
    const double half = arc.direction != 0 ? -theta / 2 : theta / 2;
    const double qx = cx + ux * std::cos(half) - uy * std::sin(half);
    const double qy = cy + ux * std::sin(half) + uy * std::cos(half);

    // A point just inside the arc, towards the centre, tells on which side the segment lies.
    const double wx = cx - qx, wy = cy - qy;
    const bool shortW = std::hypot(wx, wy) <= 1e-6 * (1 + kTiny) + kTiny;
    const double px = shortW ? qx + wx / 2 : qx + 1e-6 * wx;
    const double py = shortW ? qy + wy / 2 : qy + 1e-6 * wy;
    if (cadPointInPerimeter(px, py, list) == 0)
        segment = -segment;
    sums.segmentArea += segment;
    arcLength = r * theta;

    // The segment's centroid lies on the ray from the centre through the midpoint.
    double gx = cx, gy = cy;
    const double chord = std::hypot(x2 - x1, y2 - y1);
    if (chord > kTiny && segment != 0 && r > 0) {
        const double d = chord * chord * chord / (12 * std::fabs(segment));
        gx = cx + (qx - cx) * d / r;
        gy = cy + (qy - cy) * d / r;
    }
    sums.momentX += gx * segment;
    sums.momentY += gy * segment;
    sums.midX += qx;
    sums.midY += qy;
}
