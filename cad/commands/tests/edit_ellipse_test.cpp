// Ellipse and arc conversion: the ellipse geometry checked against points
// computed here from the ellipse's own equation, EL2ARC replacing elliptical
// arcs inside a polygon by chains of circular arcs, ARCTOPNTS drawing an arc
// again as lines, each run undone by UNDO.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "cad/edit/ellipse_conversion.h"
#include "cad/store/element_records.h"
#include "cad/store/layer_table.h"
#include "cad/store/undo_stack.h"
#include "edit_prompts.h"
#include "found_elements.h"
#include "hatch_fixture.h"

namespace {

double Rad(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// An ellipse: centre, semi-axis r along the axis angle phi (degrees), ratio k.
struct Ellipse {
    double cx, cy, r, k, phi;
    // The point of parameter t (degrees), exactly.
    void At(double t, double& x, double& y) const {
        const double u = r * std::cos(Rad(t)), v = r * std::sin(Rad(t)) / k;
        x = cx + u * std::cos(Rad(phi)) - v * std::sin(Rad(phi));
        y = cy + u * std::sin(Rad(phi)) + v * std::cos(Rad(phi));
    }
    // The ellipse's equation at a point: 1 on the ellipse, below inside.
    double Level(double x, double y) const {
        const double dx = x - cx, dy = y - cy;
        const double u = dx * std::cos(Rad(phi)) + dy * std::sin(Rad(phi));
        const double v = -dx * std::sin(Rad(phi)) + dy * std::cos(Rad(phi));
        return std::hypot(u / r, v * k / r);
    }
    // The major semi-axis and its angle (degrees): along phi for k above 1,
    // across it below.
    double Major() const { return k >= 1 ? r : r / k; }
    double MajorTurn() const { return k >= 1 ? phi : phi + 90; }
};

// The point halfway along a circular arc's sweep.
void ArcMiddle(const tArcPoints& a, double& x, double& y) {
    double s = std::atan2(a.sy - a.cy, a.sx - a.cx), e = std::atan2(a.ey - a.cy, a.ex - a.cx);
    if (a.direction == 1)
        std::swap(s, e);
    if (e <= s)
        e += 2 * std::numbers::pi;
    const double r = std::hypot(a.sx - a.cx, a.sy - a.cy), m = (s + e) / 2;
    x = a.cx + r * std::cos(m);
    y = a.cy + r * std::sin(m);
}

// A chain of circular arcs that follows the ellipse from (sx, sy) to (ex, ey):
// each piece counter-clockwise, its ends on the ellipse and joined to the next
// piece, its middle within `bulge` of the ellipse (in its equation's terms).
void ExpectChainOnEllipse(const std::vector<tArcPoints>& arcs, const Ellipse& e, double sx, double sy,
                          double ex, double ey, double bulge, const std::string& what) {
    ASSERT_FALSE(arcs.empty()) << what;
    EXPECT_NEAR(arcs.front().sx, sx, 1e-6 * e.r) << what;
    EXPECT_NEAR(arcs.front().sy, sy, 1e-6 * e.r) << what;
    EXPECT_DOUBLE_EQ(arcs.back().ex, ex) << what;
    EXPECT_DOUBLE_EQ(arcs.back().ey, ey) << what;
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        const tArcPoints& a = arcs[i];
        const std::string piece = what + ", piece " + std::to_string(i);
        EXPECT_EQ(a.direction, 0) << piece;
        EXPECT_NEAR(e.Level(a.sx, a.sy), 1, 1e-6) << piece;
        EXPECT_NEAR(e.Level(a.ex, a.ey), 1, 1e-6) << piece;
        EXPECT_NEAR(std::hypot(a.sx - a.cx, a.sy - a.cy), std::hypot(a.ex - a.cx, a.ey - a.cy), 1e-6 * e.r)
            << piece;
        double mx, my;
        ArcMiddle(a, mx, my);
        EXPECT_NEAR(e.Level(mx, my), 1, bulge) << piece;
        if (i + 1 < arcs.size()) {
            EXPECT_DOUBLE_EQ(a.ex, arcs[i + 1].sx) << piece;
            EXPECT_DOUBLE_EQ(a.ey, arcs[i + 1].sy) << piece;
        }
    }
}

std::vector<tArcPoints> PointsOf(const std::vector<tArcRecord>& arcs) {
    std::vector<tArcPoints> out;
    for (const tArcRecord& a : arcs)
        out.push_back(cadArcPointsOf(a.data()));
    return out;
}

// Each arc's start, middle and end, a line each for the ezdxf checks: the
// ellipse by its centre, major axis and ratio, then the point.
void WriteArcPoints(std::ostream& out, const Ellipse& e, const std::vector<tArcPoints>& arcs) {
    const double major = e.Major(), turn = e.MajorTurn();
    for (const tArcPoints& arc : arcs) {
        double mx, my;
        ArcMiddle(arc, mx, my);
        for (auto [x, y] : {std::pair{arc.sx, arc.sy}, {mx, my}, {arc.ex, arc.ey}})
            out << e.cx << ' ' << e.cy << ' ' << major * std::cos(Rad(turn)) << ' '
                << major * std::sin(Rad(turn)) << ' ' << std::min(e.k, 1 / e.k) << ' ' << x << ' ' << y
                << '\n';
    }
}

// python's exit status for the check script over the points write puts
// down, both in a folder of their own that goes afterwards.
template <class Write>
int EzdxfCheck(const std::string& name, Write&& write, const char* check) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string points = (folder / "points.txt").string(), script = (folder / "check.py").string();
    {
        std::ofstream out(points);
        out.precision(17);
        write(out);
    }
    std::ofstream(script) << check;
    const int status = std::system(("/usr/bin/python3 '" + script + "' '" + points + "'").c_str());
    std::filesystem::remove_all(folder);
    return status;
}

TEST(EllipseGeometry, WholeDegreeSinesAndCosines) {
    const double h = std::sqrt(0.5);
    struct Case {
        double angle, cosine, sine;
    } cases[] = {
        {0, 1, 0},
        {30.4, std::sqrt(0.75), 0.5},
        {44.6, h, h},
        {90, 0, 1},
        {135, -h, h},
        {179.5, -1, 0},
        {181, -0.99985, -0.01745},
        {270, 0, -1},
        {-90, 0, -1},
        {-0.4, 1, 0},
        {359.6, 1, 0},
        {1079.6, 1, 0},
        {-1e18, 0, 0},  // a huge angle still ends: some whole degree
    };
    for (const Case& c : cases) {
        double cosine = 9, sine = 9;
        cadCosSinDegrees(c.angle, cosine, sine);
        if (std::fabs(c.angle) > 1e9) {
            EXPECT_NEAR(std::hypot(cosine, sine), 1, 1e-6);
            continue;
        }
        EXPECT_NEAR(cosine, c.cosine, 1e-5) << c.angle;
        EXPECT_NEAR(sine, c.sine, 1e-5) << c.angle;
    }
}

TEST(EllipseGeometry, ParameterAnglesOfPointsOnTheEllipse) {
    struct Case {
        Ellipse e;
        double a, b;   // parameter angles of start and end
        double given;  // the ratio passed, limited to 0.01 ... 1000
    } cases[] = {
        {{0, 0, 1000, 2, 0}, 30, 120, 2},
        {{5e5, -2e5, 3e6, 0.5, 37}, 300, 10, 0.5},
        {{0, 0, 1e6, 4, -120}, 5, 5, 4},
        {{100, 100, 2e5, 0.01, 15}, 200, 80, 0.001},
        {{100, 100, 2e5, 1000, 15}, 45, 225, 5000},
    };
    for (const Case& c : cases) {
        double sx, sy, ex, ey;
        c.e.At(c.a, sx, sy);
        c.e.At(c.b, ex, ey);
        double a = -1, b = -1, r = -1;
        cadEllipseArcAngles(sx, sy, c.e.cx, c.e.cy, ex, ey, c.given, c.e.phi, a, b, r);
        EXPECT_NEAR(a, c.a, 1e-7) << c.a;
        EXPECT_NEAR(b, c.b, 1e-7) << c.b;
        EXPECT_NEAR(r, c.e.r, 1e-7 * c.e.r) << c.a;
    }
}

TEST(EllipseGeometry, ArcThroughThreePoints) {
    // Points on the circle of radius 500 about (100, 200) at the angles given.
    struct Case {
        double a1, a2, a3;
        int direction;
    } cases[] = {
        {10, 60, 100, 0},
        {100, 60, 10, 1},
        {350, 20, 40, 0},
        // More than a half circle to the middle point: still counter-clockwise.
        {0, 200, 300, 0},
        {300, 100, 0, 1},
    };
    for (const Case& c : cases) {
        auto x = [](double a) { return 100 + 500 * std::cos(Rad(a)); };
        auto y = [](double a) { return 200 + 500 * std::sin(Rad(a)); };
        tArcRecord arc{};
        ASSERT_EQ(cadArcThroughPoints(x(c.a1), y(c.a1), x(c.a2), y(c.a2), x(c.a3), y(c.a3), arc.data()), 1);
        const tArcPoints p = cadArcPointsOf(arc.data());
        EXPECT_NEAR(p.cx, 100, 1e-6) << c.a2;
        EXPECT_NEAR(p.cy, 200, 1e-6) << c.a2;
        EXPECT_EQ(p.sx, x(c.a1));
        EXPECT_EQ(p.ey, y(c.a3));
        EXPECT_EQ(p.direction, c.direction) << c.a1 << " " << c.a2 << " " << c.a3;
    }
    tArcRecord untouched{};
    untouched.fill(7);
    EXPECT_EQ(cadArcThroughPoints(0, 0, 10, 10, 30, 30, untouched.data()), 0);
    EXPECT_TRUE(std::all_of(untouched.begin(), untouched.end(), [](std::uint8_t b) { return b == 7; }));
    EXPECT_EQ(cadArcThroughPoints(0, 0, 10, 10, 0, 0, untouched.data()), 0);
}

TEST(EllipseGeometry, SegmentBecomesAChainOfCircularArcs) {
    struct Case {
        const char* what;
        Ellipse e;
        double a, b;
        std::size_t arcs;
    } cases[] = {
        // 11 pieces of 30 degrees and one closing the ellipse back to its start.
        {"whole ellipse", {1e6, 2e6, 5e6, 2, 30}, 0, 0, 12},
        {"whole ellipse started off the axis", {0, 0, 5e6, 0.4, -70}, 77.7, 77.7, 12},
        {"40 degrees", {0, 0, 5e6, 2, 0}, 10, 50, 2},
        // The 10 degrees left after one piece are under 1000 units: no closing piece.
        {"40 degrees of a small ellipse", {0, 0, 1000, 2, 0}, 10, 50, 1},
        {"past the axis", {-3e5, 4e5, 2e6, 3, 100}, 300, 100, 6},
        // A piece would end 0.8 degrees before the end: the closing piece takes its place.
        {"ending just past a piece", {0, 0, 5e6, 2, 0}, 10, 70.8, 2},
    };
    for (const Case& c : cases) {
        double sx, sy, ex, ey;
        c.e.At(c.a, sx, sy);
        c.e.At(c.b, ex, ey);
        const auto arcs = PointsOf(cadEllipseSegmentToArcs(sx, sy, c.e.cx, c.e.cy, ex, ey, c.e.k, c.e.phi));
        ASSERT_EQ(arcs.size(), c.arcs) << c.what;
        if (c.arcs == 1) {
            // The chain stops 10 degrees short of the end.
            double x, y;
            c.e.At(c.a + 30, x, y);
            EXPECT_NEAR(arcs[0].ex, x, 1e-3) << c.what;
            EXPECT_NEAR(arcs[0].ey, y, 1e-3) << c.what;
            continue;
        }
        ExpectChainOnEllipse(arcs, c.e, sx, sy, ex, ey, 0.01, c.what);
    }
}

TEST(EllipseGeometry, WholeEllipseBecomesOneHundredArcs) {
    const Ellipse e{2e5, -1e5, 4e6, 3, 25};
    // On the axis, a hair below it (its angle just under 360), and off the
    // axis in every quadrant, on ellipses turned either way.
    const Ellipse turned{-7e5, 3e5, 3e6, 0.45, -130};
    for (const Ellipse& each : {e, turned}) {
        for (double start : {0.0, -1e-9, 33.3, 90.0, 137.5, 200.0, 271.8, 359.2}) {
            double sx, sy;
            each.At(start, sx, sy);
            const auto arcs = PointsOf(cadEllipseToArcs(sx, sy, each.cx, each.cy, sx, sy, each.k, each.phi));
            ASSERT_EQ(arcs.size(), 100u) << start;
            ExpectChainOnEllipse(
                arcs, each, sx, sy, sx, sy, 0.002,
                "whole ellipse from " + std::to_string(start) + " turned " + std::to_string(each.phi));
        }
    }
}

TEST(EllipseGeometry, PartOfAnEllipseBecomesArcsFromItsStartToItsEnd) {
    const Ellipse e{1e6, 5e5, 2.5e6, 1.8, 62};
    struct Case {
        double a, b;
        std::size_t arcs;  // pieces of 3.6 degrees and the closing one
    } cases[] = {
        // Starts in every quadrant, the short way and the long way round.
        {10, 103, 26},
        {100, 10, 75},
        {135, 300, 46},
        {230, 60, 53},
        {200, 250, 14},
        {330, 95, 35},
        {20, 300, 78},
        // A whole degree or less left after the last piece: the closing
        // piece still has a middle between its ends.
        {103, 10, 75},
        {300, 20, 23},
        {60, 230, 48},
        {95, 330, 66},
        {250, 200, 86},
    };
    for (const Case& c : cases) {
        double sx, sy, ex, ey;
        e.At(c.a, sx, sy);
        e.At(c.b, ex, ey);
        const auto arcs = PointsOf(cadEllipseToArcs(sx, sy, e.cx, e.cy, ex, ey, e.k, e.phi));
        const std::string what = "from " + std::to_string(c.a) + " to " + std::to_string(c.b);
        EXPECT_EQ(arcs.size(), c.arcs) << what;
        ExpectChainOnEllipse(arcs, e, sx, sy, ex, ey, 0.002, what);
    }
}

// The chains checked by ezdxf's construction ellipse: each arc's start,
// middle and end lies on it within two thousandths of its major semi-axis.
TEST(EllipseGeometry, ChainPointsLieOnTheEllipseEzdxfBuilds) {
    const auto write = [](std::ostream& out) {
        // The major axis along phi (k above 1) and across it (k below 1).
        for (const Ellipse& e : {Ellipse{2e5, -1e5, 4e6, 3, 25}, Ellipse{-7e5, 3e5, 3e6, 0.45, -130}}) {
            for (auto [a, b] : {std::pair{47.0, 47.0}, {222.0, 95.0}, {95.0, 222.0}}) {
                double sx, sy, ex, ey;
                e.At(a, sx, sy);
                e.At(b, ex, ey);
                WriteArcPoints(out, e, PointsOf(cadEllipseToArcs(sx, sy, e.cx, e.cy, ex, ey, e.k, e.phi)));
            }
        }
    };
    EXPECT_EQ(
        EzdxfCheck("cad_ellipse", write,
                   "import sys\n"
                   "from ezdxf.math import ConstructionEllipse, Vec3\n"
                   "worst, n = 0.0, 0\n"
                   "for line in open(sys.argv[1]):\n"
                   "    cx, cy, mx, my, ratio, x, y = map(float, line.split())\n"
                   "    e = ConstructionEllipse(center=(cx, cy, 0), major_axis=(mx, my, 0), ratio=ratio)\n"
                   "    t = list(e.params_from_vertices([Vec3(x, y, 0)]))[0]\n"
                   "    q = list(e.vertices([t]))[0]\n"
                   "    worst = max(worst, q.distance(Vec3(x, y, 0)) / Vec3(mx, my, 0).magnitude)\n"
                   "    n += 1\n"
                   "print(n, worst)\n"
                   "sys.exit(0 if n > 0 and worst < 2e-3 else 1)\n"),
        0);
}

// Arcs of EL2ARC on flat ellipses checked by ezdxf's construction ellipse:
// each arc's start, middle and end lies within 0.3 of the minor semi-axis of
// the nearest point of the ellipse (pieces of 30 degrees cut the sharp ends
// of a 1:100 ellipse by up to a quarter of it). There the ellipse bends more
// sharply than the circle through a piece's three points, whose arc looped
// far round off the ellipse, dozens of minor semi-axes away: such a piece is
// split.
TEST(EllipseGeometry, SegmentsOfFlatEllipsesStayOnTheEllipseEzdxfBuilds) {
    const auto write = [](std::ostream& out) {
        for (const Ellipse& e :
             {Ellipse{0, 0, 5e6, 0.01, 30}, Ellipse{1e5, -2e5, 3e6, 0.05, -100}, Ellipse{0, 0, 5e4, 100, 30},
              Ellipse{-4e5, 0, 5e6, 0.1, 0}, Ellipse{0, 0, 5e8, 1000, -60}}) {
            const double major = e.Major();
            for (auto [a, b] :
                 {std::pair{200.0, 200.0}, {10.0, 100.0}, {100.0, 10.0}, {137.5, 137.5}, {271.8, 85.0}}) {
                double sx, sy, ex, ey;
                e.At(a, sx, sy);
                e.At(b, ex, ey);
                const auto arcs = PointsOf(cadEllipseSegmentToArcs(sx, sy, e.cx, e.cy, ex, ey, e.k, e.phi));
                const std::string what = "ratio " + std::to_string(e.k) + " from " + std::to_string(a);
                ASSERT_FALSE(arcs.empty()) << what;
                EXPECT_NEAR(arcs.front().sx, sx, 1e-6 * major) << what;
                EXPECT_NEAR(arcs.front().sy, sy, 1e-6 * major) << what;
                EXPECT_DOUBLE_EQ(arcs.back().ex, ex) << what;
                EXPECT_DOUBLE_EQ(arcs.back().ey, ey) << what;
                for (std::size_t i = 0; i + 1 < arcs.size(); ++i) {
                    EXPECT_DOUBLE_EQ(arcs[i].ex, arcs[i + 1].sx) << what;
                    EXPECT_DOUBLE_EQ(arcs[i].ey, arcs[i + 1].sy) << what;
                }
                for (const tArcPoints& arc : arcs) {
                    // Counter-clockwise, and less than half a turn: over its piece the ellipse turns less.
                    EXPECT_EQ(arc.direction, 0) << what;
                    const double from = std::atan2(arc.sy - arc.cy, arc.sx - arc.cx),
                                 to = std::atan2(arc.ey - arc.cy, arc.ex - arc.cx);
                    EXPECT_LE(std::remainder(to - from - std::numbers::pi, 2 * std::numbers::pi), 0) << what;
                }
                WriteArcPoints(out, e, arcs);
            }
        }
    };
    EXPECT_EQ(
        EzdxfCheck(
            "cad_flat_ellipse", write,
            "import math, sys\n"
            "from ezdxf.math import ConstructionEllipse, Vec3\n"
            "worst, n, shapes = 0.0, 0, {}\n"
            "for line in open(sys.argv[1]):\n"
            "    cx, cy, mx, my, ratio, x, y = map(float, line.split())\n"
            "    key = (cx, cy, mx, my, ratio)\n"
            "    if key not in shapes:\n"
            "        e = ConstructionEllipse(center=(cx, cy, 0), major_axis=(mx, my, 0), ratio=ratio)\n"
            "        shapes[key] = (e, list(e.vertices([2 * math.pi * i / 2000 for i in range(2000)])))\n"
            "    e, ring = shapes[key]\n"
            "    p = Vec3(x, y, 0)\n"
            "    i = min(range(len(ring)), key=lambda j: ring[j].distance(p))\n"
            "    lo, hi = 2 * math.pi * (i - 1) / 2000, 2 * math.pi * (i + 1) / 2000\n"
            "    for _ in range(60):\n"
            "        a, b = lo + (hi - lo) / 3, hi - (hi - lo) / 3\n"
            "        da, db = (list(e.vertices([t]))[0].distance(p) for t in (a, b))\n"
            "        lo, hi = (lo, b) if da < db else (a, hi)\n"
            "    d = list(e.vertices([lo]))[0].distance(p)\n"
            "    worst = max(worst, d / (Vec3(mx, my, 0).magnitude * ratio))\n"
            "    n += 1\n"
            "print(n, worst)\n"
            "sys.exit(0 if n > 0 and worst < 0.3 else 1)\n"),
        0);
}

TEST(EllipseGeometry, AlongAndAcross) {
    struct Case {
        double dx, dy, px, py, along, across;
    } cases[] = {
        {1, 0, 3, 4, 3, 4},
        {0, 2, 3, 4, 4, 3},
        {1, 1, -1, -1, -std::sqrt(2.0), 0},
        {0, 0, 3, 4, 0, 5},
    };
    for (const Case& c : cases) {
        double along = 9, across = 9;
        cadAlongAcross(c.dx, c.dy, 10, 20, 10 + c.px, 20 + c.py, along, across);
        EXPECT_NEAR(along, c.along, 1e-12) << c.dx << " " << c.dy;
        EXPECT_NEAR(across, c.across, 1e-12) << c.dx << " " << c.dy;
    }
    EXPECT_DOUBLE_EQ(cadHypot(3, 4), 5);
}

TEST(EllipseGeometry, ArcsAfterAScalingOfDifferentXAndYScales) {
    struct Case {
        const char* what;
        double sx, sy, axis;
        float ratio, angle;
        std::int16_t direction;
    } cases[] = {
        {"wider", 2, 1, 30, 2, 30, 0},
        {"taller", 1, 4, -30, 0.25f, -30, 0},
        {"mirrored in x", -2, 1, 30, 2, -30, 1},  // 180 - 30, brought into -90 ... 90
        {"mirrored in y", 2, -1, 30, 2, -30, 1},
        {"turned half round", -2, -1, 30, 2, 30, 0},
        {"on the bound", 3, 1, 270, 3, 90, 0},
        {"equal scales", 2, 2, 30, 1, 0, 0},
        {"equal but mirrored", -2, 2, 30, 1, 0, 1},
    };
    for (const Case& c : cases) {
        // Two quarter circles of radius 1000 about (500, 0).
        std::vector<std::uint8_t> arcs(2 * kArcLength, 0);
        const double points[2][6] = {{1500, 0, 500, 0, 500, 1000}, {500, 1000, 500, 0, -500, 0}};
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 6; ++j)
                cadPut(arcs.data() + i * kArcLength, ArcLayout::kStartX + 8 * j, points[i][j]);
        tArcTransform m;
        m.dx = 100;
        m.dy = -50;
        m.cx = 500;
        m.cosine = 0;  // a quarter turn
        m.sine = 1;
        m.sx = c.sx;
        m.sy = c.sy;
        const tAlongAcrossExtent extent = cadEllipseGeometry(arcs.data(), 2, 0, 0, 0, c.axis, m);
        for (int i = 0; i < 2; ++i) {
            const std::uint8_t* arc = arcs.data() + i * kArcLength;
            for (int j = 0; j < 3; ++j) {
                // Turned a quarter about (500, 0), scaled there, then shifted.
                const double x = points[i][2 * j] - 500, y = points[i][2 * j + 1];
                EXPECT_NEAR(cadGet<double>(arc, ArcLayout::kStartX + 16 * j), -y * c.sx + 600, 1e-9)
                    << c.what;
                EXPECT_NEAR(cadGet<double>(arc, ArcLayout::kStartY + 16 * j), x * c.sy - 50, 1e-9) << c.what;
            }
            EXPECT_FLOAT_EQ(cadGet<float>(arc, ArcLayout::kAspect), c.ratio) << c.what;
            EXPECT_FLOAT_EQ(cadGet<float>(arc, ArcLayout::kAngle), c.angle) << c.what;
            EXPECT_EQ(cadGet<std::int16_t>(arc, ArcLayout::kCw), c.direction) << c.what;
        }
        // Along the x axis (direction angle 0), the direction (sx, 0): the
        // ends' x times the sign of sx along, their |y| across.
        double along = -1e300, x = 0, across = 0;
        for (const double* p : {&points[0][0], &points[0][4], &points[1][0], &points[1][4]}) {
            const double px = -p[1] * c.sx + 600, py = (p[0] - 500) * c.sy - 50;
            const double a = c.sx > 0 ? px : -px;
            if (a > along) {
                along = a;
                x = px;
            }
            across = std::max(across, std::fabs(py));
        }
        ASSERT_TRUE(extent.found);
        EXPECT_NEAR(extent.along, along, 1e-9) << c.what;
        EXPECT_NEAR(extent.x, x, 1e-9) << c.what;
        EXPECT_NEAR(extent.across, across, 1e-9) << c.what;
    }
}

class EllipseConversionTest : public PromptedHatchTest {
public:
    // An elliptical arc record added to the current object, from parameter a
    // to parameter b (clockwise from start to end when direction is 1).
    void AddEllipse(const Ellipse& e, double a, double b, std::int16_t direction = 0) {
        std::uint8_t* arc = AddArc(e.cx, e.cy, e.r, 0, 0);
        double x, y;
        e.At(a, x, y);
        cadPut(arc, ArcLayout::kStartX, x);
        cadPut(arc, ArcLayout::kStartY, y);
        e.At(b, x, y);
        cadPut(arc, ArcLayout::kEndX, x);
        cadPut(arc, ArcLayout::kEndY, y);
        cadPut(arc, ArcLayout::kCw, direction);
        cadPut(arc, ArcLayout::kAspect, static_cast<float>(e.k));
        cadPut(arc, ArcLayout::kAngle, static_cast<float>(e.phi));
        cadPut(arc, ArcLayout::kPen, std::int32_t{7});
        cadPut(arc, ArcLayout::kWidth, 0.5f);
        cadPut(arc, ArcLayout::kStyle, std::int16_t{3});
        arc[ArcLayout::kLineType] = 2;
    }
    std::int32_t Close(const char* name, int layer = 0, const char* parent = "A") {
        tPatternHeader h(Drawing().CurrentObject());
        h.SetName(name);
        h.SetParentName(parent);
        h.SetLayer(static_cast<std::int16_t>(layer));
        Engine().UpdateObjectExtents(Drawing().CurrentObject());
        const std::int32_t sequence = h.GetSequence();
        Drawing().addpat("_");
        return sequence;
    }
    // Every live element of the drawing, as bytes, in a fixed order.
    std::vector<std::vector<std::uint8_t>> Snapshot() {
        std::vector<std::vector<std::uint8_t>> all;
        for (int type : {kRecLine, kRecArc})
            for (const FoundElement& e : FindElements(Engine(), type))
                all.push_back(e.bytes);
        std::sort(all.begin(), all.end());
        return all;
    }
    std::vector<FoundElement> ArcsOf(std::int32_t object) {
        std::vector<FoundElement> arcs = FindElements(Engine(), kRecArc);
        std::erase_if(arcs, [object](const FoundElement& e) { return e.object != object; });
        return arcs;
    }
    std::string Pt2(double x, double y) {
        char text[100];
        std::snprintf(text, sizeof text, "%.17g %.17g", x, y);
        return text;
    }
    int Run(const char* verb, const std::string& answers = "") {
        return Commands().InvokeVerb(verb, answers.c_str(), false);
    }
    int Undo() { return Commands().InvokeVerb("UNDO", "", false); }
};

const std::vector<tPolygonPoint> kArea = {{-2e7, -2e7}, {2e7, -2e7}, {2e7, 2e7}, {-2e7, 2e7}};

TEST_F(EllipseConversionTest, EllipsesInsideThePolygonBecomeCircularArcsInOneUndoStep) {
    tLayerTable& layers = Engine().GetLayerTable();
    const int walls = layers.Add("WALLS");
    const int locked = layers.Add("LOCKED");
    layers.layers[static_cast<std::size_t>(locked)].SetLock(1);
    layers.SetAllLayersOpen(true);

    const Ellipse whole{1e6, 1e6, 5e6, 2, 30};
    const Ellipse part{-3e6, 2e6, 4e6, 0.5, -20};
    AddEllipse(whole, 0, 0);
    AddEllipse(part, 100, 35, 1);  // clockwise from parameter 100 to 35
    AddArc(0, 0, 1e6, 0, 1);       // a circular arc stays
    const std::int32_t mixed = Close("TANK", walls, "SITE");
    AddEllipse({0, 0, 1e6, 1.0005f, 0}, 0, 90);  // within 0.001 of a circle
    AddEllipse({1.9e7, 0, 2e6, 2, 0}, 0, 90);    // its centre inside, its start outside
    const std::int32_t kept = Close("KEPT");
    AddEllipse(whole, 0, 0);
    const std::int32_t onLocked = Close("LOCKED", locked);
    const auto before = Snapshot();

    user.polygons = {kArea};
    EXPECT_EQ(Run("EL2ARC"), 0);
    EXPECT_EQ(user.asked.back(), "Enter polygon about ellipses to be converted to arcs");

    // The source keeps its circular arc only; the others are untouched.
    ASSERT_EQ(ArcsOf(mixed).size(), 1u);
    EXPECT_FLOAT_EQ(ArcsOf(mixed)[0].Get<float>(ArcLayout::kAspect), 1);
    EXPECT_EQ(ArcsOf(kept).size(), 2u);
    EXPECT_EQ(ArcsOf(onLocked).size(), 1u);

    // Each ellipse became an object of its own, named and placed like the source.
    std::vector<std::int32_t> made;
    for (const FoundElement& e : FindElements(Engine(), kRecArc))
        if (e.object != mixed && e.object != kept && e.object != onLocked &&
            std::find(made.begin(), made.end(), e.object) == made.end())
            made.push_back(e.object);
    ASSERT_EQ(made.size(), 2u);
    struct Want {
        const Ellipse* e;
        double from, to;  // parameters, counter-clockwise
        std::size_t arcs;
    } wants[] = {{&whole, 0, 0, 12}, {&part, 35, 100, 3}};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::vector<FoundElement> arcs = ArcsOf(made[i]);
        ASSERT_EQ(arcs.size(), wants[i].arcs) << i;
        EXPECT_EQ(arcs[0].layer, walls);
        std::vector<tArcPoints> points;
        for (const FoundElement& a : arcs) {
            points.push_back(cadArcPointsOf(a.data()));
            EXPECT_FLOAT_EQ(a.Get<float>(ArcLayout::kAspect), 1);
            EXPECT_EQ(a.Get<std::int32_t>(ArcLayout::kPen), 7);
            EXPECT_FLOAT_EQ(a.Get<float>(ArcLayout::kWidth), 0.5f);
            EXPECT_EQ(a.Get<std::int16_t>(ArcLayout::kStyle), 3);
            EXPECT_EQ(a.bytes[ArcLayout::kLineType], 2);
        }
        double sx, sy, ex, ey;
        wants[i].e->At(wants[i].from, sx, sy);
        wants[i].e->At(wants[i].to, ex, ey);
        ExpectChainOnEllipse(points, *wants[i].e, sx, sy, ex, ey, 0.01, std::to_string(i));
        std::uint8_t* object = cadFindObjectBySequence(Engine(), made[i]);
        ASSERT_NE(object, nullptr);
        EXPECT_STREQ(tPatternHeader(object).GetName(), "TANK");
        EXPECT_STREQ(tPatternHeader(object).GetParentName(), "SITE");
    }
    EXPECT_TRUE(Engine().IsDataDirty());

    EXPECT_EQ(Undo(), 0);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(EllipseConversionTest, NothingInsideLeavesTheDrawingAndUndoAlone) {
    AddEllipse({0, 0, 1e6, 2, 0}, 0, 0);
    Close("E");
    const auto before = Snapshot();
    ASSERT_TRUE(Engine().UndoStack().undo.IsEmpty());
    user.polygons = {{{5e6, 5e6}, {6e6, 6e6}}, {{-5e6, -5e6}, {-4e6, -4e6}}};
    EXPECT_EQ(Run("EL2ARC"), 0);
    EXPECT_EQ(user.asked.size(), 3u);  // asked until the entry was cancelled
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(Engine().UndoStack().undo.IsEmpty());
}

TEST_F(EllipseConversionTest, ArcDrawnAgainAsLinesOfTwoDegrees) {
    constexpr double r = 1e6;
    struct Case {
        const char* what;
        double a0, a1;
        std::int16_t direction;
        float ratio;
        int lines;
        double from, sweep;  // where the first point lies, and the angle swept counter-clockwise
    } cases[] = {
        {"quarter circle", 0, 90, 0, 1, 45, 0, 90},
        {"quarter circle clockwise", 90, 0, 1, 1, 45, 0, 90},
        {"91 degrees in 45 even steps", 10, 101, 0, 1, 45, 10, 91},
        {"across the axis", 300, 20, 0, 1, 40, 300, 80},
        {"elliptical: drawn as the circle through its start", 0, 90, 0, 3, 45, 0, 90},
        {"shorter than a step", 0, 1.5, 0, 1, 0, 0, 1.5},
        {"whole circle", 0, 0, 0, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        std::uint8_t* arc = AddArc(0, 0, r, Rad(c.a0), Rad(c.a1));
        cadPut(arc, ArcLayout::kCw, c.direction);
        cadPut(arc, ArcLayout::kAspect, c.ratio);
        Close("ARC");
        // A point just outside the arc's middle picks it.
        const double mid = c.from + c.sweep / 2;
        EXPECT_EQ(Run("ARCTOPNTS", Pt2(1.01 * r * std::cos(Rad(mid)), 1.01 * r * std::sin(Rad(mid)))), 0);
        std::vector<FoundElement> lines = FindCurrentElements(Engine(), kRecLine);
        ASSERT_EQ(static_cast<int>(lines.size()), c.lines) << c.what;
        const double step = c.lines > 0 ? c.sweep / c.lines : 0;
        for (int i = 0; i < c.lines; ++i) {
            // Line i runs from point i + 1 back to point i.
            const FoundElement& l = lines[static_cast<std::size_t>(i)];
            const double t0 = Rad(c.from + step * i), t1 = Rad(c.from + step * (i + 1));
            EXPECT_NEAR(l.Get<double>(LineLayout::kX1), r * std::cos(t1), 1e-6) << c.what << i;
            EXPECT_NEAR(l.Get<double>(LineLayout::kY1), r * std::sin(t1), 1e-6) << c.what << i;
            EXPECT_NEAR(l.Get<double>(LineLayout::kX2), r * std::cos(t0), 1e-6) << c.what << i;
            EXPECT_NEAR(l.Get<double>(LineLayout::kY2), r * std::sin(t0), 1e-6) << c.what << i;
            EXPECT_EQ(l.Get<std::int32_t>(LineLayout::kPen), 1);
        }
        // The arc stays; UNDO takes the lines away.
        EXPECT_EQ(FindElements(Engine(), kRecArc).size(), 1u) << c.what;
        if (c.lines > 0) {
            EXPECT_EQ(Undo(), 0);
            EXPECT_TRUE(FindElements(Engine(), kRecLine).empty()) << c.what;
        }
        TearDown();
        SetUp();
    }
}

TEST_F(EllipseConversionTest, ArcToPointsClearsTheTrackedMarksOfLinesAndArcs) {
    tRecordFlags(AddLine(0, 0, 100, 0)).SetBit7(1);
    tRecordFlags(AddArc(0, 0, 1e6, 0, 1)).SetBit7(1);
    Close("MARKED");
    EXPECT_EQ(Run("ARCTOPNTS"), 0);
    for (int type : {kRecLine, kRecArc})
        for (FoundElement& e : FindElements(Engine(), type))
            EXPECT_EQ(tRecordFlags(e.bytes.data()).GetBit7(), 0) << type;
}

TEST_F(EllipseConversionTest, ArcLineJoinsEachPointToTheOneBefore) {
    UI_LIST list;
    EXPECT_EQ(cadDrawArcLine(Engine(), &list), 0);
    EXPECT_TRUE(FindElements(Engine(), kRecLine).empty());
    for (auto [x, y] : {std::pair{0.0, 0.0}, {100.0, 0.0}, {100.0, 0.0}, {100.0, 50.0}})
        EXPECT_EQ(cadAddArcCoord(x, y, &list), 1);
    EXPECT_EQ(cadDrawArcLine(Engine(), &list), 1);
    const std::vector<FoundElement> lines = FindElements(Engine(), kRecLine);
    ASSERT_EQ(lines.size(), 2u);  // the repeated point adds nothing
    const double want[2][4] = {{100, 0, 0, 0}, {100, 50, 100, 0}};
    for (std::size_t i = 0; i < 2; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(lines[i].Get<double>(LineLayout::kX1 + 8 * j), want[i][j]) << i << " " << j;
    EXPECT_NE(list.First(), nullptr);  // the list is the caller's, unchanged
    EXPECT_EQ(cadAddArcCoord(1, 2, nullptr), 0);
    EXPECT_EQ(cadDrawArcLine(Engine(), nullptr), 0);
}

}  // namespace
