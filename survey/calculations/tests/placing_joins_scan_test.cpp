// The scan of placing joins on a real point database: the points between a
// metre and the walking distance that the filter passes, in the whole walk's
// order, the first 200 of them; both circles' points left out; nothing at a
// walking distance of 0; Escape stopping it.

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/geometry_records.h"
#include "core/survey_functions.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "placing_joins_fixture.h"
#include "survey/calculations/placing_joins_scan.h"

namespace {

std::vector<std::string> PlacingNames(const std::vector<unsigned>& refs) {
    std::vector<std::string> names;
    for (unsigned ref : refs) {
        SURVCOORD rec{};
        EXPECT_TRUE(dbfGrabCoord(rec, ref));
        names.push_back(rec.name);
    }
    return names;
}

TEST_F(PlacingJoinsTest, TheScanTakesThePointsTheFilterPassesWithinTheRadiusInTheWholeWalksOrder) {
    AddRandom(4000, 7);
    const NAMEFILT filter = SurfaceOneWithoutX();
    for (const double radius : {35.0, 160.0, 1e5}) {
        SCOPED_TRACE(radius);
        int escape = 0;
        const std::vector<std::string> scanned =
            PlacingNames(surveyScanPlacingPoints(BaseRecord(), radius, filter, escape));
        EXPECT_EQ(scanned, Expected(radius, PassesSurfaceOneWithoutX, 200));
        EXPECT_EQ(escape, 0);
        if (radius > 1000) {
            EXPECT_EQ(scanned.size(), 200u);
        }
    }
}

// The points of the whole database's walk that the filter passes strictly
// between 1 and walking from base, measured with Core's join and the survey
// tolerance written out here, the first 200.
std::vector<unsigned> WholeWalkPlacingPoints(const SURVCOORD& base, double walking, const NAMEFILT& filter) {
    std::vector<unsigned> refs;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0 && refs.size() < 200;
         ref = dbfNextCoord(rec, ref)) {
        double d = 0, direction = 0;
        coreSurvJoin(base.y, base.x, rec.y, rec.x, d, direction);
        if (d > 1 + 2e-12 && d < walking - (walking * 1e-12 + 1e-12) && dbfPassesFilter(&rec, &filter))
            refs.push_back(ref);
    }
    return refs;
}

// Bases placed against the database's grid of blocks, each with points on
// its square's edges and corners, just inside its circles, hugging the
// nearest block boundaries within their millimetre rounding, and at random
// about it; more at random over and beyond the grid; all added in no order,
// on four surfaces (the fourth hidden), some removed again. The square's
// walk must meet what the whole walk meets, in its order.
TEST_F(PlacingJoinsTest, TheSquareAboutTheBaseMeetsWhatTheWholeWalkMeetsAtBlockSquareAndGridEdges) {
    RRect grid;
    double block = 0;
    dbfGetExtents(&grid, block);
    dbfSetSurfaceStatus(4, 0, 0);
    struct PlacingBase {
        const char* label;
        double y, x, walking;
    };
    const PlacingBase bases[] = {
        {"on a corner of four blocks", grid.minY + 5 * block, grid.minX + 7 * block, 50},
        {"the square's sides on block boundaries", grid.minY + 5 * block + 30, grid.minX + 7 * block - 30,
         30},
        // Its square's north side ends 0.3 mm short of a block boundary and its
        // west side starts 0.2 mm short of one: both within the millimetre
        // rounding that places a point in a block.
        {"sides within a block boundary's rounding", grid.minY + 5 * block - 30.0003,
         grid.minX + 7 * block + 29.9998, 30},
        {"beyond the grid", grid.maxY + 5000, grid.minX - 7000, 120},
        {"far from the origin", -3.2e6, 3.7e6, 80},
        {"across the grid's corner", grid.minY - 0.5, grid.maxX + 0.2, 300},
        {"wider than the grid", 12.345, -67.891, 1e5},
    };
    std::mt19937 random(99);
    std::vector<std::pair<double, double>> places;
    for (const PlacingBase& b : bases) {
        const double w = b.walking;
        for (const double t : {-1.0, -0.5, -0.001, 0.0, 0.3, 1.0}) {
            places.insert(places.end(), {{b.y + w, b.x + t * w},
                                         {b.y - w, b.x + t * w},
                                         {b.y + t * w, b.x + w},
                                         {b.y + t * w, b.x - w}});
        }
        for (const double inside : {1e-9, 0.0002, 0.001}) {
            places.insert(places.end(), {{b.y + w - inside, b.x},
                                         {b.y - w + inside, b.x},
                                         {b.y, b.x + w - inside},
                                         {b.y, b.x - w + inside},
                                         {b.y + 1 + inside, b.x},
                                         {b.y - 1 + inside, b.x}});
        }
        places.insert(places.end(), {{b.y + 0.6 * w, b.x + 0.8 * w}, {b.y + 1, b.x}, {b.y, b.x}});
        // The block boundaries nearest the base and each side of its square.
        const auto boundary = [&](double at, double origin) {
            return origin + std::round((at - origin) / block) * block;
        };
        for (const double side : {-w, 0.0, w}) {
            const double y = boundary(b.y + side, grid.minY), x = boundary(b.x + side, grid.minX);
            for (const double e : {-0.0006, -0.0005, -0.0004, -0.0001, 0.0, 0.0004, 0.0005, 0.0006})
                places.insert(places.end(), {{y + e, b.x + 0.1}, {b.y + 0.1, x + e}, {y + e, x - e}});
        }
        std::uniform_real_distribution<double> about(-1.2 * w, 1.2 * w);
        for (int i = 0; i < 150; ++i)
            places.emplace_back(b.y + about(random), b.x + about(random));
    }
    std::uniform_real_distribution<double> wide(grid.minY - 3000, grid.maxY + 3000);
    for (int i = 0; i < 2000; ++i)
        places.emplace_back(wide(random), wide(random));
    std::shuffle(places.begin(), places.end(), random);
    for (std::size_t i = 0; i < places.size(); ++i)
        Add({(i % 7 == 0 ? "X" : "R") + std::to_string(i), places[i].first, places[i].second,
             static_cast<std::uint16_t>(1 + i % 4)});
    for (const auto& [name, rec] : WalkOrder())
        if (name != "BASE" && std::stoi(name.substr(1)) % 13 == 5) {
            char copy[17] = "";
            name.copy(copy, 16);
            SURVCOORD found{};
            unsigned ref = 0;
            ASSERT_EQ(dbfFindName(copy, ref, found), 1);
            dbfRemCoord(ref);
        }

    NAMEFILT all, surfaceThree;
    dbfResetFilter(all);
    dbfResetFilter(surfaceThree);
    surfaceThree.surface = 3;
    for (const PlacingBase& b : bases) {
        SCOPED_TRACE(b.label);
        SURVCOORD base{};
        base.y = b.y;
        base.x = b.x;
        for (const double walking : {b.walking, b.walking / 2, b.walking * 3}) {
            for (const NAMEFILT& filter : {all, SurfaceOneWithoutX(), surfaceThree}) {
                int escape = 0;
                EXPECT_EQ(surveyScanPlacingPoints(base, walking, filter, escape),
                          WholeWalkPlacingPoints(base, walking, filter))
                    << walking << " on surface " << filter.surface;
            }
        }
    }
}

TEST_F(PlacingJoinsTest, PointsOnEitherCircleAndTheBaseAreLeftOut) {
    // Exactly 1 and exactly 25 from the base along both axes, each way.
    Add({"ONE_N", kBaseY, kBaseX + 1});
    Add({"ONE_W", kBaseY - 1, kBaseX});
    Add({"RIM_S", kBaseY, kBaseX - 25});
    Add({"RIM_E", kBaseY + 25, kBaseX});
    Add({"JUST_IN", kBaseY + 1.001, kBaseX});
    Add({"JUST_OUT", kBaseY, kBaseX - 24.999});
    Add({"TWIN", kBaseY, kBaseX});
    NAMEFILT all;
    dbfResetFilter(all);
    int escape = 0;
    std::vector<std::string> scanned = PlacingNames(surveyScanPlacingPoints(BaseRecord(), 25, all, escape));
    std::sort(scanned.begin(), scanned.end());
    EXPECT_EQ(scanned, (std::vector<std::string>{"JUST_IN", "JUST_OUT"}));
}

TEST_F(PlacingJoinsTest, AWalkingDistanceOfZeroOrLessScansNothing) {
    AddRandom(50, 3);
    NAMEFILT all;
    dbfResetFilter(all);
    for (const double radius : {0.0, 1e-13, -5.0}) {
        int escape = 0;
        EXPECT_TRUE(surveyScanPlacingPoints(BaseRecord(), radius, all, escape).empty()) << radius;
    }
}

TEST_F(PlacingJoinsTest, EscapeStopsTheScanWithWhatItHadMet) {
    AddRandom(500, 11);
    NAMEFILT all;
    dbfResetFilter(all);
    PeekAndPump();  // a repaint still waiting would forget the press
    m_cad->SetAbortFlag(true);
    int escape = 0;
    const std::vector<std::string> scanned =
        PlacingNames(surveyScanPlacingPoints(BaseRecord(), 1e5, all, escape));
    EXPECT_EQ(escape, 1);
    EXPECT_LE(scanned.size(), 1u);
}

}  // namespace
