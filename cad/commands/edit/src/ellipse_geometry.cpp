// The ellipse geometry of the conversions: points of an ellipse from the
// whole-degree table, circular arcs through three points, the chains of arcs
// that replace an elliptical segment or a whole ellipse, and the arcs after
// a transform with different x and y scales.
#include <algorithm>
#include <cmath>

#include "cad/base/cad_distances.h"
#include "cad/base/cad_library.h"
#include "cad/base/line_intersection.h"
#include "cad/base/point_transform.h"
#include "cad/edit/ellipse_conversion.h"
#include "cad/render/arc_frame.h"
#include "cad/render/arc_geometry.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/element_records.h"
#include "cad/store/record_header.h"
#include "cad/store/record_types.h"

namespace {

static_assert(std::tuple_size_v<tArcRecord> == kArcLength);

constexpr double kDegrees = 57.29577951308232;
constexpr double kMinRatio = 0.01, kMaxRatio = 1000.0;
// A gap to the end point up to this (Manhattan) is left open.
constexpr double kClosingGap = 1000.0;
constexpr int kSegmentArcs = 12;
constexpr int kEllipseArcs = 100;
constexpr double kTiny = 1e-12;

double TableSine(long degree) {
    const double* t = cadLibrary().sineTable;
    return degree <= 180 ? t[degree] : -t[360 - degree];
}

double ToFullCircle(double degrees) {
    return degrees < 0 ? degrees + 360 : degrees;
}

// The ellipse of a conversion: centre, radius along the axis, ratio and the
// exact turn of the axis.
struct tEllipse {
    double cx, cy, r, k, cosPhi, sinPhi;
    void At(double t, double& x, double& y) const {
        double c, s;
        cadCosSinDegrees(t, c, s);
        cadEllipsePoint(cx, cy, r, c, s, cosPhi, sinPhi, k, x, y);
    }
    // Not rounded to a whole degree: the closing piece's middle, which the
    // table could put on Q or on E.
    void AtExactly(double t, double& x, double& y) const {
        cadEllipsePoint(cx, cy, r, std::cos(t / kDegrees), std::sin(t / kDegrees), cosPhi, sinPhi, k, x, y);
    }
};

tEllipse MakeEllipse(double sx, double sy, double cx, double cy, double ex, double ey, double k, double phi,
                     double& a, double& b) {
    double r = 0;
    cadEllipseArcAngles(sx, sy, cx, cy, ex, ey, k, phi, a, b, r);
    if (b <= a)
        b += 360;
    return {
        cx, cy, r, std::clamp(k, kMinRatio, kMaxRatio), std::cos(phi / kDegrees), std::sin(phi / kDegrees)};
}

tArcRecord EmptyArc() {
    tArcRecord arc{};
    cadPut(arc.data(), RecordHeaderLayout::kLength, kArcLength);
    cadPut(arc.data(), RecordHeaderLayout::kType, static_cast<std::int16_t>(kRecArc));
    return arc;
}

// The turn of an arc record from its start to its end, in degrees.
double Sweep(const tArcRecord& record) {
    const tArcPoints p = cadArcPointsOf(record.data());
    double from = std::atan2(p.sy - p.cy, p.sx - p.cx), to = std::atan2(p.ey - p.cy, p.ex - p.cx);
    if (p.direction != 0)
        std::swap(from, to);
    double turn = (to - from) * kDegrees;
    if (turn <= 0)
        turn += 360;
    return turn;
}

// A point of the ellipse at its parameter.
struct tOnEllipse {
    double t, x, y;
};

// Splits of a piece at most: a 4096th of 30 degrees is well inside the sharp
// end of the flattest ellipse taken (1:1000), whose bend spans a 20th of one.
constexpr int kMostSplits = 12;

// Adds the arc through P1, P2 and P3 of the ellipse; false when they are in
// line and no arc is added. An ellipse turns less than half a turn between
// two points less than half a turn of parameter apart, so an arc of more
// turns loops far off it where a flat ellipse bends more sharply than the
// circle through the three points: the piece is split at P2 instead.
bool AddPiece(std::vector<tArcRecord>& arcs, const tEllipse& e, const tOnEllipse& p1, const tOnEllipse& p2,
              const tOnEllipse& p3, int depth = 0) {
    tArcRecord arc = EmptyArc();
    if (cadArcThroughPoints(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, arc.data()) == 0)
        return false;
    if (depth >= kMostSplits || Sweep(arc) <= 180) {
        arcs.push_back(arc);
        return true;
    }
    tOnEllipse first{(p1.t + p2.t) / 2, 0, 0}, second{(p2.t + p3.t) / 2, 0, 0};
    e.AtExactly(first.t, first.x, first.y);
    e.AtExactly(second.t, second.x, second.y);
    const bool one = AddPiece(arcs, e, p1, first, p2, depth + 1);
    const bool two = AddPiece(arcs, e, p2, second, p3, depth + 1);
    return one || two;
}

// The closing piece from Q (at the angle last) through the middle of the
// rest of the parameter to E.
void CloseChain(std::vector<tArcRecord>& arcs, int pieces, int limit, const tEllipse& e, double qx, double qy,
                double last, double b, double ex, double ey) {
    if (pieces >= limit || cadManhattanDistance(qx, qy, ex, ey) <= kClosingGap)
        return;
    // Halfway through what is left of the turn to E: b taken within one turn
    // after the last angle, so an end a hair below 360 does not wrap round.
    double rest = std::fmod(b - last, 360.0);
    if (rest <= 0)
        rest += 360;
    tOnEllipse m{last + rest / 2, 0, 0};
    e.AtExactly(m.t, m.x, m.y);
    AddPiece(arcs, e, {last, qx, qy}, m, {last + rest, ex, ey});
}

// The pieces of a chain: ending at the angles first, first + step, ...,
// each through the point `back` degrees before its end; at most limit
// pieces, the closing one included. A piece ends at the whole degree of its
// angle (the table's), and only a whole degree or more before end, so that
// the closing piece's middle lies between Q and E: an end rounded onto E,
// or its middle rounded onto one of them, drew that piece as a circle far
// off the ellipse.
struct tChainSteps {
    double first, step, back, end;
    int limit;
    double none;  // the last angle reached when there is no step
};

std::vector<tArcRecord> Chain(const tEllipse& e, const tChainSteps& c, double sx, double sy, double b,
                              double ex, double ey) {
    std::vector<tArcRecord> arcs;
    double qx = sx, qy = sy, last = c.none;
    int pieces = 0;  // a piece split still counts once
    for (int i = 0; pieces < c.limit; ++i) {
        const double t = c.first + c.step * i;
        if (!(std::round(t) + 1 <= c.end))
            break;
        tOnEllipse m{std::round(t - c.back), 0, 0}, n{std::round(t), 0, 0};
        e.At(m.t, m.x, m.y);
        e.At(n.t, n.x, n.y);
        pieces += AddPiece(arcs, e, {last, qx, qy}, m, n);
        qx = n.x;
        qy = n.y;
        last = n.t;
    }
    CloseChain(arcs, pieces, c.limit, e, qx, qy, last, b, ex, ey);
    return arcs;
}

}  // namespace

tArcPoints cadArcPointsOf(const std::uint8_t* arc) {
    using L = ArcLayout;
    tArcPoints p;
    p.sx = cadGet<double>(arc, L::kStartX);
    p.sy = cadGet<double>(arc, L::kStartY);
    p.cx = cadGet<double>(arc, L::kCentreX);
    p.cy = cadGet<double>(arc, L::kCentreY);
    p.ex = cadGet<double>(arc, L::kEndX);
    p.ey = cadGet<double>(arc, L::kEndY);
    p.direction = cadGet<std::int16_t>(arc, L::kCw);
    return p;
}

void cadCosSinDegrees(double angle, double& cosine, double& sine) {
    if (cadLibrary().sineTable[90] == 0)
        cadBuildSineTable();
    // fmod in place of adding 360 until positive: a huge angle ends too.
    double t = std::isfinite(angle) ? std::fmod(angle, 360.0) : 0.0;
    if (t < 0)
        t += 360;
    const long degree = std::lround(t) % 360;
    sine = TableSine(degree);
    cosine = TableSine((degree + 90) % 360);
}

void cadEllipsePoint(double cx, double cy, double r, double cosT, double sinT, double cosPhi, double sinPhi,
                     double k, double& x, double& y) {
    const tArcFrame frame{cx, cy, cosPhi, sinPhi, k};
    frame.From(r * cosT, r * sinT, x, y);
}

void cadEllipseArcAngles(double sx, double sy, double cx, double cy, double ex, double ey, double k,
                         double phi, double& a, double& b, double& r) {
    const tArcFrame frame{cx, cy, std::cos(phi / kDegrees), std::sin(phi / kDegrees),
                          std::clamp(k, kMinRatio, kMaxRatio)};
    double u, v;
    frame.To(ex, ey, u, v);
    b = ToFullCircle(std::atan2(v, u) * kDegrees);
    frame.To(sx, sy, u, v);
    a = ToFullCircle(std::atan2(v, u) * kDegrees);
    r = std::hypot(u, v);
}

int cadArcThroughPoints(double x1, double y1, double x2, double y2, double x3, double y3, std::uint8_t* arc) {
    const double p1[2] = {x1, y1}, p2[2] = {x2, y2}, p3[2] = {x3, y3};
    double centre[2];
    std::int16_t sense = 0;
    if (cadArcCentreFrom3Points(p1, p2, p3, centre, sense) != 0)
        return 0;
    // The sense from the turn of P1, P2, P3: the angle of P2 past P1 alone
    // calls an arc of more than a half circle to its middle clockwise.
    const double turn = (x2 - x1) * (y3 - y2) - (y2 - y1) * (x3 - x2);
    using L = ArcLayout;
    cadPut(arc, L::kStartX, x1);
    cadPut(arc, L::kStartY, y1);
    cadPut(arc, L::kCentreX, centre[0]);
    cadPut(arc, L::kCentreY, centre[1]);
    cadPut(arc, L::kEndX, x3);
    cadPut(arc, L::kEndY, y3);
    cadPut(arc, L::kCw, static_cast<std::int16_t>(turn < 0 ? 1 : 0));
    return 1;
}

std::vector<tArcRecord> cadEllipseSegmentToArcs(double sx, double sy, double cx, double cy, double ex,
                                                double ey, double k, double phi) {
    double a, b;
    const tEllipse e = MakeEllipse(sx, sy, cx, cy, ex, ey, k, phi, a, b);
    return Chain(e, {a + 30, 30, 15, b, kSegmentArcs, a}, sx, sy, b, ex, ey);
}

std::vector<tArcRecord> cadEllipseToArcs(double sx, double sy, double cx, double cy, double ex, double ey,
                                         double k, double phi) {
    double a, b;
    const tEllipse e = MakeEllipse(sx, sy, cx, cy, ex, ey, k, phi, a, b);
    // From the start's own parameter: a chain begun at parameter 0 left S
    // for a point far round the ellipse and never came back to it.
    return Chain(e, {a + 3.6, 3.6, 1, b, kEllipseArcs, a}, sx, sy, b, ex, ey);
}

void cadAlongAcross(double dx, double dy, double ox, double oy, double px, double py, double& along,
                    double& across) {
    const double length = std::hypot(dx, dy);
    const double ux = px - ox, uy = py - oy;
    along = length > 0 ? (ux * dx + uy * dy) / length : 0;
    const double rx = length > 0 ? ux - along * dx / length : ux;
    const double ry = length > 0 ? uy - along * dy / length : uy;
    across = std::hypot(rx, ry);
}

double cadHypot(double x, double y) {
    return std::sqrt(x * x + y * y);
}

tAlongAcrossExtent cadEllipseGeometry(std::uint8_t* arcs, int count, double directionAngle, double ox,
                                      double oy, double axisAngle, const tArcTransform& m) {
    using L = ArcLayout;
    const double dx = std::cos(directionAngle / kDegrees) * m.sx,
                 dy = std::sin(directionAngle / kDegrees) * m.sy;
    tAlongAcrossExtent extent;
    std::uint8_t* arc = arcs;
    for (int i = 0; i < count; ++i, arc += kArcLength) {
        for (std::int32_t at : {L::kStartX, L::kCentreX, L::kEndX}) {
            double x = cadGet<double>(arc, at), y = cadGet<double>(arc, at + 8);
            cadRotateScalePoint(x, y, m.dx, m.dy, m.cx, m.cy, m.cosine, m.sine, m.sx, m.sy);
            cadPut(arc, at, x);
            cadPut(arc, at + 8, y);
        }
        cadPut(arc, L::kAspect, 1.0f);
        cadPut(arc, L::kAngle, 0.0f);
        if (std::fabs(std::fabs(m.sx) - std::fabs(m.sy)) > 0.001) {
            const float ratio = static_cast<float>(std::fabs(m.sx / m.sy));
            if (ratio == 1.0f) {
                cadNormaliseArc(arc, cadDrawingTolerance);
            } else {
                double angle = axisAngle;
                if (m.sx < -kTiny)
                    angle = 180 - angle;
                if (m.sy < -kTiny)
                    angle = -angle;
                constexpr double kBound = 90 + kTiny * 90 + kTiny;
                angle = std::fmod(angle, 360.0);  // whole turns first: the steps below stay few
                while (angle > kBound)
                    angle -= 180;
                while (angle < -kBound)
                    angle += 180;
                cadPut(arc, L::kAspect, ratio);
                cadPut(arc, L::kAngle, static_cast<float>(angle));
            }
        }
        if (m.sx * m.sy < -kTiny)
            cadPut(arc, L::kCw, static_cast<std::int16_t>(cadGet<std::int16_t>(arc, L::kCw) != 0 ? 0 : 1));
        for (std::int32_t at : {L::kStartX, L::kEndX}) {
            const double x = cadGet<double>(arc, at), y = cadGet<double>(arc, at + 8);
            double along, across;
            cadAlongAcross(dx, dy, ox, oy, x, y, along, across);
            if (!extent.found || along > extent.along) {
                extent.along = along;
                extent.x = x;
                extent.y = y;
            }
            extent.across = extent.found ? std::max(extent.across, across) : across;
            extent.found = true;
        }
    }
    return extent;
}
