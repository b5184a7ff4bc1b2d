// Crossings of lines and arcs for the automatic perimeter.

#include "perimeter_trace_geometry.h"

#include <cmath>
#include <vector>

#include "cad/base/cad_distances.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/record_header.h"

namespace {

constexpr double kDegrees = 57.29577951308232;
// An arc whose ends lie this close (Manhattan) is a whole circle.
constexpr double kClosedArc = 10.0;
// A crossing may lie this far beyond an end of a segment (drawing units).
constexpr double kEndSlack = 1.0;

struct tSegment {
    double x1, y1, x2, y2;
};

struct tArc {
    double sx, sy, cx, cy, ex, ey, r;
    bool clockwise;
};

double D(const std::uint8_t* e, std::int32_t offset) {
    return cadGet<double>(e, offset);
}

tSegment SegmentOf(const std::uint8_t* e) {
    return {D(e, LineLayout::kX1), D(e, LineLayout::kY1), D(e, LineLayout::kX2), D(e, LineLayout::kY2)};
}

tArc ArcOf(const std::uint8_t* e) {
    using L = ArcLayout;
    tArc a{D(e, L::kStartX),
           D(e, L::kStartY),
           D(e, L::kCentreX),
           D(e, L::kCentreY),
           D(e, L::kEndX),
           D(e, L::kEndY),
           0,
           cadGet<std::int16_t>(e, L::kCw) != 0};
    a.r = cadDistance(a.sx, a.sy, a.cx, a.cy);
    return a;
}

bool OnSegment(const tSegment& s, double x, double y) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double length = std::hypot(dx, dy);
    if (length <= 0)
        return false;
    const double along = ((x - s.x1) * dx + (y - s.y1) * dy) / length;
    return along >= -kEndSlack && along <= length + kEndSlack;
}

bool OnArc(const tArc& a, double x, double y) {
    if (cadManhattanDistance(a.sx, a.sy, a.ex, a.ey) < kClosedArc)
        return true;
    double from = cadTraceAngle(a.cx, a.cy, a.sx, a.sy), to = cadTraceAngle(a.cx, a.cy, a.ex, a.ey);
    if (a.clockwise)
        std::swap(from, to);
    double p = cadTraceAngle(a.cx, a.cy, x, y);
    // The slack at the ends, as an angle.
    const double slack = a.r > 0 ? kEndSlack / a.r * kDegrees : 0;
    if (to < from)
        to += 360;
    if (p < from - slack)
        p += 360;
    return p >= from - slack && p <= to + slack;
}

// The points where the line through the segment meets the circle.
int LineCircle(const tSegment& s, double cx, double cy, double r, double x[2], double y[2]) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double a = dx * dx + dy * dy;
    if (a <= 0)
        return 0;
    const double fx = s.x1 - cx, fy = s.y1 - cy;
    const double b = 2 * (fx * dx + fy * dy);
    const double c = fx * fx + fy * fy - r * r;
    double disc = b * b - 4 * a * c;
    if (disc < 0) {
        // A line that only grazes the circle within rounding touches it.
        if (disc < -1e-9 * b * b)
            return 0;
        disc = 0;
    }
    const double root = std::sqrt(disc);
    const double t[2] = {(-b - root) / (2 * a), (-b + root) / (2 * a)};
    const int n = root == 0 ? 1 : 2;
    for (int i = 0; i < n; ++i) {
        x[i] = s.x1 + t[i] * dx;
        y[i] = s.y1 + t[i] * dy;
    }
    return n;
}

int CircleCircle(const tArc& a, const tArc& b, double x[2], double y[2]) {
    const double dx = b.cx - a.cx, dy = b.cy - a.cy;
    const double d = std::hypot(dx, dy);
    if (d <= 0 || d > a.r + b.r || d < std::fabs(a.r - b.r))
        return 0;
    const double along = (a.r * a.r - b.r * b.r + d * d) / (2 * d);
    const double h = std::sqrt(std::max(0.0, a.r * a.r - along * along));
    const double mx = a.cx + along * dx / d, my = a.cy + along * dy / d;
    x[0] = mx + h * dy / d;
    y[0] = my - h * dx / d;
    x[1] = mx - h * dy / d;
    y[1] = my + h * dx / d;
    return h == 0 ? 1 : 2;
}

int Keep(std::vector<std::pair<double, double>>& points, double x[2], double y[2]) {
    x[0] = y[0] = x[1] = y[1] = kTraceNoPoint;
    const int n = static_cast<int>(std::min<std::size_t>(points.size(), 2));
    for (int i = 0; i < n; ++i) {
        x[i] = points[static_cast<std::size_t>(i)].first;
        y[i] = points[static_cast<std::size_t>(i)].second;
    }
    return n;
}

}  // namespace

double cadTraceNormalise(double angle, double tolerance) {
    angle = std::fmod(angle, 360.0);
    if (angle < 0)
        angle += 360;
    return std::fabs(angle - 360) < tolerance ? 0 : angle;
}

double cadTraceAngle(double ax, double ay, double bx, double by) {
    return cadTraceNormalise(std::atan2(by - ay, bx - ax) * kDegrees);
}

int cadTraceCrossings(const std::uint8_t* a, const std::uint8_t* b, double x[2], double y[2]) {
    const bool aLine = cadRecordType(a) == kRecLine, bLine = cadRecordType(b) == kRecLine;
    std::vector<std::pair<double, double>> found;
    double px[2] = {}, py[2] = {};
    if (aLine && bLine) {
        const tSegment s = SegmentOf(a), t = SegmentOf(b);
        const double d = (s.x2 - s.x1) * (t.y2 - t.y1) - (s.y2 - s.y1) * (t.x2 - t.x1);
        const double scale = std::hypot(s.x2 - s.x1, s.y2 - s.y1) * std::hypot(t.x2 - t.x1, t.y2 - t.y1);
        if (scale > 0 && std::fabs(d) > 1e-12 * scale) {
            const double u = ((t.x1 - s.x1) * (t.y2 - t.y1) - (t.y1 - s.y1) * (t.x2 - t.x1)) / d;
            const double cx = s.x1 + u * (s.x2 - s.x1), cy = s.y1 + u * (s.y2 - s.y1);
            if (OnSegment(s, cx, cy) && OnSegment(t, cx, cy))
                found.emplace_back(cx, cy);
        }
    } else if (aLine || bLine) {
        const tSegment s = SegmentOf(aLine ? a : b);
        const tArc arc = ArcOf(aLine ? b : a);
        const int n = LineCircle(s, arc.cx, arc.cy, arc.r, px, py);
        for (int i = 0; i < n; ++i)
            if (OnSegment(s, px[i], py[i]) && OnArc(arc, px[i], py[i]))
                found.emplace_back(px[i], py[i]);
    } else {
        const tArc p = ArcOf(a), q = ArcOf(b);
        const int n = CircleCircle(p, q, px, py);
        for (int i = 0; i < n; ++i)
            if (OnArc(p, px[i], py[i]) && OnArc(q, px[i], py[i]))
                found.emplace_back(px[i], py[i]);
    }
    return Keep(found, x, y);
}

void cadTraceFoot(const std::uint8_t* line, double px, double py, double& fx, double& fy) {
    const tSegment s = SegmentOf(line);
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double a = dx * dx + dy * dy;
    const double t = a > 0 ? ((px - s.x1) * dx + (py - s.y1) * dy) / a : 0;
    fx = s.x1 + t * dx;
    fy = s.y1 + t * dy;
}
