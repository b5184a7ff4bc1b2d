#include <geos_c.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "earthworks/section_areas.h"
#include "section_areas_geos_reference.h"

namespace {


XSECTION AreasSection(const AreasPoints& points) {
    XSECTION s{};
    s.capacity = kSectionCapacity;
    s.count = static_cast<std::int16_t>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        s.points[i] = {points[i].first, points[i].second, 0, 0};
    return s;
}

XSECTION AreasMirrored(const XSECTION& s) {
    XSECTION m = s;
    for (int i = 0; i < s.count; ++i) {
        m.points[i] = s.points[s.count - 1 - i];
        m.points[i].offset = -m.points[i].offset;
    }
    return m;
}

void ExpectAreas(const SectionAreas& got, const SectionAreas& want, double tol) {
    EXPECT_NEAR(got.cutArea, want.cutArea, tol);
    EXPECT_NEAR(got.fillArea, want.fillArea, tol);
    EXPECT_NEAR(got.cutStrip, want.cutStrip, tol);
    EXPECT_NEAR(got.fillStrip, want.fillStrip, tol);
    EXPECT_NEAR(got.cutPlanWidth, want.cutPlanWidth, tol);
    EXPECT_NEAR(got.fillPlanWidth, want.fillPlanWidth, tol);
}

double AreasGroundAt(const AreasPoints& g, double x) {
    for (std::size_t i = 1; i < g.size(); ++i)
        if (x <= g[i].first)
            return g[i - 1].second + (g[i].second - g[i - 1].second) * (x - g[i - 1].first) /
                                         (g[i].first - g[i - 1].first);
    return g.back().second;
}

}  // namespace

// Worked by hand, each case asymmetric, and again mirrored about the centre
// line (the same areas with the sides swapped).
TEST(SectionAreas, HandWorkedPiecesEitherWayRound) {
    struct Case {
        const char* name;
        AreasPoints ground, design;
        SectionAreas want;
    };
    const Case cases[] = {
        // Cut on the left down to a formation, fill up to a crest on the right.
        {"cut then fill",
         {{-20, 10}, {20, 10}},
         {{-8, 10}, {-4, 8}, {2, 8}, {6, 12}, {10, 10}},
         {18, 6, 12, 6, 12, 6}},
        // One design segment crosses a ground hump twice: fill, cut, fill.
        {"two crossings in one segment",
         {{-10, 0}, {-6, 0}, {-3, 3}, {0, 0}, {10, 0}},
         {{-10, 0}, {-8, 1}, {8, 1}, {10, 0}},
         {4, 13, 2 * std::sqrt(8.0), 14 + 2 * std::sqrt(2.0), 4, 16}},
        // The outer segment on the right meets the ground before its end:
        // fill, then a sliver of cut.
        {"crossing on the last segment",
         {{-10, 0}, {2, 0}, {4, 2}, {10, 2}},
         {{-6, 0}, {-4, 1}, {8, 2}},
         {8.0 / 11, 107.0 / 11, 4 + 4 * std::sqrt(2.0) / 11, 8 + 18 * std::sqrt(2.0) / 11, 48.0 / 11, 106.0 / 11}},
        // Wholly above a sloping ground: one fill piece.
        {"all fill on a slope",
         {{-10, 0}, {10, 4}},
         {{-5, 1}, {-3, 3}, {4, 3}, {5, 3}},
         {0, 1.6 + 6.3 + 0.1, 0, std::hypot(10.0, 2.0), 0, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const XSECTION ground = AreasSection(c.ground);
        const XSECTION design = AreasSection(c.design);
        SectionAreaPolygon work;
        SectionAreas got;
        ASSERT_EQ(roadSectionAreas(ground, design, got, work), 1);
        ExpectAreas(got, c.want, 1e-9);
        ASSERT_EQ(roadSectionAreas(AreasMirrored(ground), AreasMirrored(design), got, work), 1);
        ExpectAreas(got, c.want, 1e-9);
    }
}

// A design lying on the ground encloses nothing: its one piece is fill of zero
// area, so the whole ground length is fill strip.
TEST(SectionAreas, DesignOnTheGroundIsAZeroFillPiece) {
    const XSECTION ground = AreasSection({{-6, 2}, {-1, 3}, {4, 1}});
    SectionAreaPolygon work;
    SectionAreas got;
    ASSERT_EQ(roadSectionAreas(ground, ground, got, work), 1);
    EXPECT_EQ(got.cutArea, 0);
    EXPECT_NEAR(got.fillArea, 0, 1e-12);
    EXPECT_EQ(got.cutStrip, 0);
    EXPECT_NEAR(got.fillStrip, std::hypot(5.0, 1.0) + std::hypot(5.0, 2.0), 1e-12);
    EXPECT_NEAR(got.fillPlanWidth, 10, 1e-12);
}

TEST(SectionAreas, FewerThanTwoPointsFailWithNothingMeasured) {
    const XSECTION two = AreasSection({{-5, 0}, {5, 0}});
    const XSECTION one = AreasSection({{0, 1}});
    SectionAreaPolygon work;
    for (const auto& [ground, design] : {std::pair{&one, &two}, std::pair{&two, &one}}) {
        SectionAreas got{1, 2, 3, 4, 5, 6};
        EXPECT_EQ(roadSectionAreas(*ground, *design, got, work), 0);
        ExpectAreas(got, SectionAreas{}, 0);
    }
}

// Rough grounds of 200 points under designs of a formation and batters wandering
// above and below, each end on the ground: GEOS's overlay agrees to 1e-9 m2
// (and 1e-9 m for strips and widths), mirrored as well.
TEST(SectionAreas, AgreesWithGeosOnRoughGrounds) {
    std::mt19937 random(20261231);
    std::uniform_real_distribution<double> step(0.05, 0.6), rise(-0.8, 0.8), level(-3, 3);
    tSectionAreasGeos geos;
    SectionAreaPolygon work;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        AreasPoints g{{-40, 100}};
        while (g.size() < 200)
            g.emplace_back(g.back().first + step(random), g.back().second + rise(random));
        const double span = g.back().first - g.front().first;
        const double left = g.front().first + span * 0.1;
        const double right = g.back().first - span * 0.2;
        AreasPoints d{{left, AreasGroundAt(g, left)}};
        const int inner = 3 + round % 40;
        for (int i = 1; i <= inner; ++i) {
            const double x = left + (right - left) * i / (inner + 1);
            d.emplace_back(x, AreasGroundAt(g, x) + level(random));
        }
        d.emplace_back(right, AreasGroundAt(g, right));
        const XSECTION ground = AreasSection(g);
        const XSECTION design = AreasSection(d);
        SectionAreas got;
        ASSERT_EQ(roadSectionAreas(ground, design, got, work), 1);
        ExpectAreas(got, geos.Measure(ground, design), 1e-9);
        EXPECT_GT(got.cutArea, 0);
        EXPECT_GT(got.fillArea, 0);
        SectionAreas mirrored;
        ASSERT_EQ(roadSectionAreas(AreasMirrored(ground), AreasMirrored(design), mirrored, work), 1);
        ExpectAreas(mirrored, got, 1e-9);
    }
}

// A wall in the ground (two points at one offset) where the design meets
// it: each piece walks only its own part of the wall, as GEOS measures the
// strips; mirrored as well.
TEST(SectionAreas, AWallInTheGroundIsWalkedOnlyByThePieceOnItsSide) {
    const AreasPoints wall = {{-10, 100}, {-2, 100}, {-2, 98}, {10, 98}};
    const struct {
        const char* what;
        AreasPoints design;
    } cases[] = {
        {"crossing the wall half way down", {{-6, 100}, {-5, 99}, {5, 99}, {6, 98}}},
        {"touching the wall's top", {{-6, 100}, {-4, 101}, {-2, 100}, {5, 99}, {6, 98}}},
        {"a design point on the wall", {{-6, 100}, {-4, 100.5}, {-2, 99.5}, {4, 97}, {6, 98}}},
    };
    tSectionAreasGeos geos;
    SectionAreaPolygon work;
    const XSECTION ground = AreasSection(wall);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const XSECTION design = AreasSection(c.design);
        SectionAreas got;
        ASSERT_EQ(roadSectionAreas(ground, design, got, work), 1);
        ExpectAreas(got, geos.Measure(ground, design), 1e-9);
        SectionAreas mirrored;
        ASSERT_EQ(roadSectionAreas(AreasMirrored(ground), AreasMirrored(design), mirrored, work), 1);
        ExpectAreas(mirrored, got, 1e-9);
    }
}

// The design rises through the ground just past a ground point, where it
// also meets the flat segment's line 0.00008 beyond that segment's end: the
// crossing is the one on the rising segment, and the sliver between is cut.
TEST(SectionAreas, CrossingJustPastAGroundPoint) {
    const XSECTION ground = AreasSection({{-10, 0}, {0, 0}, {10, 10}});
    const XSECTION design = AreasSection({{-10, 0}, {-1, -2.00016}, {1, 1.99984}, {10, 10}});
    tSectionAreasGeos geos;
    SectionAreaPolygon work;
    SectionAreas got;
    ASSERT_EQ(roadSectionAreas(ground, design, got, work), 1);
    ExpectAreas(got, geos.Measure(ground, design), 1e-11);
    ASSERT_EQ(roadSectionAreas(AreasMirrored(ground), AreasMirrored(design), got, work), 1);
    ExpectAreas(got, geos.Measure(AreasMirrored(ground), AreasMirrored(design)), 1e-11);
}

TEST(SectionAreas, BanksAtEitherEnd) {
    // Left: prick above its neighbour (cut), 3 across 2 down; right: the
    // neighbour 1 above the prick (fill), 4 across; a level bank caps at 501.
    SectionBanks b;
    ASSERT_EQ(roadSectionBanks(AreasSection({{-9, 12}, {-6, 10}, {5, 10}, {9, 9}}), b), 1);
    EXPECT_DOUBLE_EQ(b.leftLength, std::hypot(3.0, 2.0));
    EXPECT_DOUBLE_EQ(b.rightLength, std::hypot(4.0, 1.0));
    EXPECT_DOUBLE_EQ(b.leftSlope, 1.5);
    EXPECT_DOUBLE_EQ(b.rightSlope, 4);
    EXPECT_TRUE(b.leftCut);
    EXPECT_FALSE(b.rightCut);
    EXPECT_EQ(b.leftPrick.x, -9);
    EXPECT_EQ(b.leftPrick.y, 12);
    EXPECT_EQ(b.rightPrick.x, 9);
    EXPECT_EQ(b.rightPrick.y, 9);

    ASSERT_EQ(roadSectionBanks(AreasSection({{-4, 5}, {-2, 5}, {3, 7}}), b), 1);
    EXPECT_EQ(b.leftSlope, 501);
    EXPECT_FALSE(b.leftCut);  // level counts as fill
    EXPECT_DOUBLE_EQ(b.rightSlope, 2.5);
    EXPECT_TRUE(b.rightCut);

    EXPECT_EQ(roadSectionBanks(AreasSection({{0, 1}}), b), 0);
}

TEST(SectionAreas, StrippingBatterEnds) {
    XSECTION two = AreasSection({{-1, 0}, {1, 0}});
    EXPECT_EQ(roadStripBatterEnds(two), 0);
    XSECTION three = AreasSection({{-1, 0}, {0, 1}, {1, 0}});
    EXPECT_EQ(roadStripBatterEnds(three), 1);
    EXPECT_EQ(three.count, 3);
    XSECTION five = AreasSection({{-3, 0}, {-1, 2}, {0, 3}, {1, 2}, {4, 0}});
    EXPECT_EQ(roadStripBatterEnds(five), 1);
    ASSERT_EQ(five.count, 3);
    EXPECT_EQ(five.points[0].offset, -1);
    EXPECT_EQ(five.points[1].offset, 0);
    EXPECT_EQ(five.points[2].offset, 1);
}

// Each end taken by the section that falls short there; the points sit
// 0.0005 inside the other's end, in offset order.
TEST(SectionAreas, ConnectingEndsEitherSide) {
    struct Case {
        const char* name;
        AreasPoints base, batter, wantBase, wantBatter;
    };
    const Case cases[] = {
        {"base wider on both sides",
         {{-10, 1}, {10, 3}},
         {{-6, 2}, {5, 2}},
         {{-10, 1}, {10, 3}},
         {{-9.9995, 1}, {-6, 2}, {5, 2}, {9.9995, 3}}},
        {"batter wider on the left, base on the right",
         {{-4, 1}, {12, 0}},
         {{-8, 5}, {7, 4}},
         {{-7.9995, 5}, {-4, 1}, {12, 0}},
         {{-8, 5}, {7, 4}, {11.9995, 0}}},
        {"batter wider on the right, level on the left",
         {{-8, 1}, {3, 0}},
         {{-8, 2}, {9, 6}},
         {{-8, 1}, {-7.9995, 2}, {3, 0}, {8.9995, 6}},
         {{-8, 2}, {9, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XSECTION base = AreasSection(c.base);
        XSECTION batter = AreasSection(c.batter);
        ASSERT_EQ(roadConnectSectionEnds(base, batter), 1);
        for (const auto& [got, want] : {std::pair{&base, &c.wantBase}, std::pair{&batter, &c.wantBatter}}) {
            ASSERT_EQ(got->count, static_cast<int>(want->size()));
            for (int i = 0; i < got->count; ++i) {
                EXPECT_NEAR(got->points[i].offset, (*want)[i].first, 1e-12);
                EXPECT_EQ(got->points[i].elevation, (*want)[i].second);
            }
        }
    }
    XSECTION empty = AreasSection({});
    XSECTION some = AreasSection({{0, 0}});
    EXPECT_EQ(roadConnectSectionEnds(empty, some), 0);
    EXPECT_EQ(roadConnectSectionEnds(some, empty), 0);
}

// A dump is measured against the chord between its toes: a mound of 2 high
// over a 12 m chord that falls 3 m is a fill of its triangle.
TEST(SectionAreas, DumpAreaAgainstTheChord) {
    XSECTION base = AreasSection({{-20, 0}, {0, 9}, {20, 0}});
    const XSECTION dump = AreasSection({{-4, 5}, {0, 5}, {8, 2}});
    ASSERT_EQ(roadMakeDumpBase(base, dump), 1);
    ASSERT_EQ(base.count, 3);
    EXPECT_EQ(base.points[1].offset, 2);
    EXPECT_EQ(base.points[1].elevation, 3.5);
    SectionAreas got;
    SectionAreaPolygon work;
    ASSERT_EQ(roadSectionAreas(base, dump, got, work), 1);
    // The chord at offset 0 is 4, the dump 1 above it over the 12 m base.
    EXPECT_NEAR(got.fillArea, 12 * 1.0 / 2, 1e-12);
    EXPECT_EQ(got.cutArea, 0);

    XSECTION untouched = AreasSection({{-1, 0}, {1, 0}});
    EXPECT_EQ(roadMakeDumpBase(untouched, AreasSection({{-1, 1}, {1, 1}})), 0);
    EXPECT_EQ(untouched.points[1].offset, 1);
}

// Ponds from left to right; a rise met before any fall is passed over, and a
// ground ending under water gives no pond.
TEST(SectionAreas, WaterEdgesPondByPond) {
    const XSECTION ground =
        AreasSection({{-12, 3}, {-10, 6}, {-8, 2}, {-6, 4}, {-2, 6}, {1, 0}, {3, 0}, {5, 8}, {9, 1}});
    int from = 0;
    double left = 0, right = 0;
    ASSERT_EQ(roadFindWaterCrossings(ground, 5, from, left, right), 1);  // the rise at -12 skipped
    EXPECT_DOUBLE_EQ(left, -9.5);
    EXPECT_DOUBLE_EQ(right, -4);
    ASSERT_EQ(roadFindWaterCrossings(ground, 5, from, left, right), 1);
    EXPECT_DOUBLE_EQ(left, -1.5);
    EXPECT_DOUBLE_EQ(right, 4.25);
    EXPECT_EQ(roadFindWaterCrossings(ground, 5, from, left, right), 0);  // ends under water
    // A point exactly at the level stands as dry ground.
    int again = 0;
    ASSERT_EQ(roadFindWaterCrossings(AreasSection({{0, 5}, {2, 3}, {4, 5}}), 5, again, left, right), 1);
    EXPECT_DOUBLE_EQ(left, 0);
    EXPECT_DOUBLE_EQ(right, 4);
}
