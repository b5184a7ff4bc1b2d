/*
 * Sets the finder's crossings beside intersections worked out by GEOS on the same random pipes,
 * once along a road and once along a cross section's line. The expected list is built by walking
 * elements and then pipes in the finder's order, as the two are compared index by index. The
 * road's file and the pipes must be in place before the finder runs. Pipes are given y first, but
 * GeosPoint and CollectLine take x first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "crossings_fixture.h"
#include "crossings_geos_reference.h"
#include "turning_road.h"

namespace {

using GeosPoint = tGeosPlan::Point;

double GeosDistance(GeosPoint a, GeosPoint b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// onArc picks the wider tolerance, as an arc reaches GEOS as short chords and not as a true
// circle.
struct GeosExpected {
    double offset, level;
    bool onArc;
};

// The arc of a curve element as a dense polyline, in the sense it runs.
std::vector<GeosPoint> ArcPoints(const horele& e, const horele& n) {
    const double r = std::fabs(e.radius);
    double from = std::atan2(e.y - e.centreY, e.x - e.centreX),
           to = std::atan2(n.y - e.centreY, n.x - e.centreX);
    // Angles here grow in a right-hand curve's sense. A left-hand one swaps its ends, so its
    // points run from the curve's end back to its start; the arc offset below is measured from e
    // itself and does not depend on that order.
    if (e.radius < 0)
        std::swap(from, to);
    // Adding two full turns keeps the value positive before fmod: from 3 to -3 radians gives -6 +
    // 12.566 = 6.566, and so a sweep of 0.283 across the half-turn seam.
    double sweep = std::fmod(to - from + 4 * std::numbers::pi, 2 * std::numbers::pi);
    std::vector<GeosPoint> points;
    // Even a full turn at radius 50 in 4000 steps leaves a chord at most about 1.5e-5 from the
    // arc, far inside the 1e-3 allowed.
    for (int i = 0; i <= 4000; ++i) {
        const double a = from + sweep * i / 4000;
        points.push_back({e.centreX + r * std::cos(a), e.centreY + r * std::sin(a)});
    }
    return points;
}

class CrossingsBesideGeos : public CrossingsTest {};

TEST_F(CrossingsBesideGeos, CrossingsOnStraightsChordsAndArcsAreGeossOwn) {
    // Right on a curve of 50, left on one of 40.
    const std::vector<std::string> lines = MakeTurningRoad({{80, 50, 70}, {60, -40, 100}}, 80).lines;
    auto road = RoadFile(lines);
    std::mt19937 random(6802);
    std::uniform_real_distribution<double> across(-40, 320), length(5, 60), angle(0, 2 * std::numbers::pi),
        level(90, 110);
    for (int i = 0; i < 400; ++i) {
        const double x = across(random), y = across(random) * 0.8, l = length(random), a = angle(random);
        char name[16];
        std::snprintf(name, sizeof name, "P%d", i);
        // Which of the two levels is drawn first is up to the compiler; the expected values are
        // read back from the stored pipe, so either order will do.
        WaterPipes().push_back(WaterPipe(name, "", y, x, y + l * std::sin(a), x + l * std::cos(a),
                                         level(random), level(random)));
    }
    UI_LIST list;
    CPipeCrossing finder(road.get(), DesignPath(1).c_str(), nullptr, CPipeCrossing::kRoad);
    ASSERT_EQ(finder.CollectAlignment(&list, CPipeCrossing::kRoad, CPipeCrossing::kWater, 1, 0), 1);

    // Element by element, pipe by pipe, as the finder walks.
    const tGeosPlan geos;
    std::vector<GeosExpected> expected;
    VisitRoadElements(lines, [&](const horele& e, const horele& n) {
        std::vector<std::vector<GeosPoint>> pieces;  // straight, chords or arc
        std::vector<double> pieceChainages;
        if (e.type == 't') {
            UI_LIST points;
            // A failed ASSERT leaves the lambda for this element, not the whole test.
            ASSERT_EQ(CPipeCrossing::TransitionPoints(e, n, &points), 1);
            // Each neighbouring pair of points is one chord, kept with the chainage of its start,
            // so the last point begins none.
            for (UI_ELEMENT* p = points.First(); p != nullptr && p->Next() != nullptr; p = p->Next()) {
                const auto* a = static_cast<CoordPnt*>(p);
                const auto* b = static_cast<CoordPnt*>(p->Next());
                pieces.push_back({{a->x, a->y}, {b->x, b->y}});
                pieceChainages.push_back(a->chainage);
            }
        } else {
            pieces.push_back(e.type == 's' ? std::vector<GeosPoint>{{e.x, e.y}, {n.x, n.y}}
                                           : ArcPoints(e, n));
            pieceChainages.push_back(e.chainage);
        }
        for (const LinkRecord& pipe : WaterPipes()) {
            const GeosPoint a{pipe.startX, pipe.startY}, b{pipe.endX, pipe.endY};
            for (std::size_t k = 0; k < pieces.size(); ++k) {
                std::vector<GeosPoint> met = geos.Meet(pieces[k], a, b);
                if (met.empty())
                    continue;
                // The pipe's first meeting along it.
                GeosPoint p = met.front();
                // GEOS need not list the points along the pipe, so the one nearest the pipe's
                // start is picked.
                for (const GeosPoint& q : met)
                    if (GeosDistance(a, q) < GeosDistance(a, p))
                        p = q;
                const double fromStart = GeosDistance(a, p);
                const double along = GeosDistance(pieces[k].front(), p);
                // On an arc the chord c from the element's start gives the length 2 asin(c / 2R)
                // R. A negative radius changes both signs and the length stays positive: a chord
                // of 40 at -40 gives 41.89. The formula holds up to a half circle.
                const double offset =
                    e.type == 'c'
                        ? e.chainage + 2 * std::asin(0.5 * GeosDistance({e.x, e.y}, p) / e.radius) * e.radius
                        : pieceChainages[k] + along;
                expected.push_back(
                    {offset, pipe.inletLevel + (pipe.outletLevel - pipe.inletLevel) * fromStart / pipe.length,
                     e.type == 'c'});
                // One crossing per pipe and element: a pipe over two chords of a transition counts
                // at the first.
                break;
            }
        }
    });
    const auto found = Crossings(list);
    // An ASSERT, as the loop below indexes both lists by the same i.
    ASSERT_EQ(found.size(), expected.size());
    // Guards against a pass with next to nothing compared, as the arc count at the end does for
    // curves.
    ASSERT_GT(expected.size(), 20u);
    int onArcs = 0;
    for (std::size_t i = 0; i < found.size(); ++i) {
        const double tolerance = expected[i].onArc ? 1e-3 : 1e-7;
        onArcs += expected[i].onArc ? 1 : 0;
        EXPECT_NEAR(found[i]->offset, expected[i].offset, tolerance) << i;
        EXPECT_NEAR(found[i]->level, expected[i].level, expected[i].onArc ? 1e-3 : 1e-7) << i;
    }
    EXPECT_GT(onArcs, 2);
}

// A cross section's line both ways: the offsets run from its left end.
TEST_F(CrossingsBesideGeos, ACrossSectionCountsFromItsLeftEndEitherWay) {
    std::mt19937 random(4);
    std::uniform_real_distribution<double> at(-30, 30);
    for (int i = 0; i < 60; ++i)
        WaterPipes().push_back(WaterPipe("P", "", at(random), at(random), at(random), at(random), 1, 2));
    const tGeosPlan geos;
    for (const auto& [from, to] :
         {std::pair<GeosPoint, GeosPoint>{{-20, -25}, {15, 25}}, {{15, 25}, {-20, -25}}}) {
        UI_LIST list;
        CPipeCrossing finder(nullptr, "", nullptr, CPipeCrossing::kRoad);
        // The line's first point carries offset -30 in either direction, so turning the line round
        // changes each offset but not the rule: -30 plus the distance from that point.
        ASSERT_EQ(finder.CollectLine(&list, CPipeCrossing::kWater, 1, from.x, from.y, to.x, to.y, -30, 0), 1);
        std::vector<double> expected;
        for (const LinkRecord& pipe : WaterPipes()) {
            const auto met = geos.Meet({from, to}, {pipe.startX, pipe.startY}, {pipe.endX, pipe.endY});
            if (!met.empty())
                expected.push_back(-30 + GeosDistance(from, met.front()));
        }
        const auto found = Crossings(list);
        ASSERT_EQ(found.size(), expected.size());
        for (std::size_t i = 0; i < found.size(); ++i)
            EXPECT_NEAR(found[i]->offset, expected[i], 1e-9);
    }
}

}  // namespace
