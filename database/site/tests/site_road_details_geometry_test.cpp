// The bend at each alignment element against plain vector geometry: the
// deflection between two bearings, the centre and the middle of the curve
// for right and left bends either way round and across north.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/ui_list.h"
#include "database/site/site_road_details.h"
#include "site_road_alignment_fixture.h"
#include "site_road_details_geometry.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The angle between the directions of two bearings, from their vectors.
double Between(double a, double b) {
    return std::atan2(std::fabs(std::sin(a) * std::cos(b) - std::cos(a) * std::sin(b)),
                      std::cos(a) * std::cos(b) + std::sin(a) * std::sin(b));
}

TEST(SiteRoadDeflectionTest, TheTurnBetweenTwoBearingsWhateverTheirTurns) {
    const double cases[][2] = {
        {0.1, 0.7},  {0.7, 0.1},   {6.2, 0.1},      {0.1, 6.2},        {-3.1, 3.1}, {3.1, -3.1},
        {-0.4, 0.4}, {kPi, 0},     {0, kPi},        {1.0, 1.0 + kPi},  {-7.5, 2.0}, {2.0, -7.5},
        {-1e6, 3.0}, {3.0, 20.25}, {-2 * kPi, 0.5}, {4.0, 4.0 - 1e-9},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(dbfDeflectionAngle(c[0], c[1]), Between(c[0], c[1]), 1e-9) << c[0] << " " << c[1];
}

TEST(SiteRoadDeflectionTest, ABearingFarBelowZeroStillGivesAnAnswer) {
    // Stepping up a turn at a time would take longer than the age of the site.
    const double d = dbfDeflectionAngle(-1e20, 0.5);
    EXPECT_GE(d, 0);
    EXPECT_LE(d, kPi);
    EXPECT_TRUE(std::isnan(dbfDeflectionAngle(-INFINITY, 0.5)));
}

struct BendCase {
    double bearingIn, bearingOut;  // degrees
    double radius;                 // its sign the side of the turn
};

class SiteRoadBendTest : public ::testing::TestWithParam<BendCase> {};

// A simple curve between three PIs, its tangent R tan(deflection / 2): the
// centre lies R / cos(deflection / 2) from the PI along the bisector, and the
// middle of the curve lies R from the centre on the same line.
TEST_P(SiteRoadBendTest, CentreAndMiddleOfTheCurveLieOnTheBisector) {
    const BendCase c = GetParam();
    const tVec in = Heading(c.bearingIn), out = Heading(c.bearingOut);
    const tVec pi{37.5, -12.25};
    const double deflection = Between(c.bearingIn * kPi / 180, c.bearingOut * kPi / 180);
    const double r = std::fabs(c.radius);
    const double tangent = r * std::tan(deflection / 2);

    UI_LIST list;
    auto* previous = static_cast<RoadHorEle*>(list.Add(new RoadHorEle));
    auto* e = static_cast<RoadHorEle*>(list.Add(new RoadHorEle));
    auto* next = static_cast<RoadHorEle*>(list.Add(new RoadHorEle));
    const tVec before = pi - 100 * in, after = pi + 100 * out, start = pi - tangent * in;
    previous->piX = before.x, previous->piY = before.y;
    next->piX = after.x, next->piY = after.y;
    e->piX = pi.x, e->piY = pi.y;
    e->startX = start.x, e->startY = start.y;
    e->radius = c.radius;

    const SiteRoadBend bend = SiteRoadElementBend(*e);
    EXPECT_NEAR(e->deflection, deflection, 1e-9);
    const tVec into = Unit(out - in);
    const tVec centre = pi + (r / std::cos(deflection / 2)) * into;
    EXPECT_NEAR(e->centreX, centre.x, 1e-6);
    EXPECT_NEAR(e->centreY, centre.y, 1e-6);
    const tVec middle = pi + bend.external * Heading(bend.bisector * 180 / kPi);
    EXPECT_NEAR(Length(middle - centre), r, 1e-6);
    EXPECT_NEAR(Length(middle - pi), r / std::cos(deflection / 2) - r, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(RightAndLeftAcrossNorth, SiteRoadBendTest,
                         ::testing::Values(BendCase{30, 100, 50}, BendCase{100, 30, -50},
                                           BendCase{340, 20, 80}, BendCase{20, 340, -80},
                                           BendCase{250, 170, -35}, BendCase{170, 250, 35},
                                           BendCase{355, 185, -12}, BendCase{185, 355, 12}));

TEST(SiteRoadBendTest, TheRoadsEndsHaveNoBend) {
    UI_LIST list;
    auto* first = static_cast<RoadHorEle*>(list.Add(new RoadHorEle));
    auto* last = static_cast<RoadHorEle*>(list.Add(new RoadHorEle));
    last->piX = 10, last->piY = 10, last->radius = 5;
    for (RoadHorEle* e : {first, last}) {
        const SiteRoadBend bend = SiteRoadElementBend(*e);
        EXPECT_EQ(bend.bisector, 0);
        EXPECT_EQ(bend.external, 0);
        EXPECT_EQ(e->deflection, 0);
    }
}

}  // namespace
