/*
 * Moves survey points through the transform handle and compares the results with pyproj, which a
 * Python script runs while the tests do. A test sets up a project, makes a handle with
 * vlkInitTransform, then gives the site's extent in Lo metres or in degrees. That second step
 * chooses the datum operation, so operation names and moved points are asked for after it.
 * Refusals are checked at each stage: making the handle, giving the extent and moving a single
 * point.
 */
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/proj/vlk_transform.h"
#include "project_settings.h"

namespace {

// A project on the Cape datum's Lo 29 system.
const std::map<std::string, std::string> kCapeLo29 = {
    {"Hemisphere", "0"}, {"Projection", "0"}, {"Datum", "49"}, {"PrimeMeridian", "29"}};
constexpr unsigned short kWgs1984 = kProjDatumWgs84;

// Metres in a Lo system. x grows southward from the equator, so 2425000 is about 21.9 degrees
// south; y comes first, as in the calls under test.
struct LoPoint {
    double y, x;
};

// The points as pyproj moves them (the reference script's modes).
std::vector<LoPoint> PyprojMoved(const std::string& mode, const std::vector<LoPoint>& points) {
    std::string command = "/usr/bin/python3 " TV_TEST_DATA_DIR "/datum_shift_reference.py " + mode;
    // Each pair starts with a space, so the points become separate arguments after the mode. Six
    // decimals keep far more than the millimetre compared later.
    for (const LoPoint& p : points) {
        char pair[64];
        std::snprintf(pair, sizeof pair, " %.6f %.6f", p.y, p.x);
        command += pair;
    }
    std::vector<LoPoint> moved;
    FILE* pipe = popen(command.c_str(), "r");
    // An empty result makes the caller's size assertion fail, so a script that could not start is
    // not taken for agreement.
    if (pipe == nullptr)
        return moved;
    char line[128];
    // One output line gives one point, in the order the points were passed; callers match them by
    // index.
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        LoPoint p{};
        std::istringstream(line) >> p.y >> p.x;
        moved.push_back(p);
    }
    pclose(pipe);
    return moved;
}

// Johannesburg to Pretoria, and one point in the far west of the zone.
const std::vector<LoPoint> kGautengPoints = {
    {100123.678, 2876983.267}, {-0.0, 2876600.217}, {57211.905, 2846712.338}, {-35987.12, 2905430.5},
    {88000.25, 2802377.75},    {-60500.0, 2950000.0}};

class VlkTransformTest : public ProjectSettings {
protected:
    void TearDown() override {
        // Runs after a failed assertion too, so tests need not free the handle themselves. It is
        // still null in tests that make their own handles.
        vlkFreeTransform(handle);
        ProjectSettings::TearDown();
    }
    // The Gauteng points moved by the handle to the millimetre of pyproj's
    // (the reference script's mode).
    void ExpectGautengMovedAsPyproj(const std::string& mode) {
        const std::vector<LoPoint> expected = PyprojMoved(mode, kGautengPoints);
        // Must hold before the loop, which indexes both vectors. A fatal failure here leaves only
        // this helper, not the calling test.
        ASSERT_EQ(expected.size(), kGautengPoints.size());
        for (std::size_t i = 0; i < kGautengPoints.size(); ++i) {
            double y = 0, x = 0;
            ASSERT_EQ(vlkTransformCoord(handle, kGautengPoints[i].y, kGautengPoints[i].x, &y, &x), 1) << i;
            EXPECT_NEAR(y, expected[i].y, 0.001) << i;
            EXPECT_NEAR(x, expected[i].x, 0.001) << i;
        }
    }
    void* handle = nullptr;
};

}  // namespace

TEST_F(VlkTransformTest, CapeToWgs84TakesTheBestOperationForTheSiteAndAgreesWithPyproj) {
    Project(kCapeLo29);
    ASSERT_EQ(vlkInitTransform(&handle, projGetLO(), nullptr, kWgs1984), 1);
    // As the commands pass the area: maximum y, minimum x, minimum y, maximum x.
    ASSERT_EQ(vlkInitCoordTransform(handle, 100200.0, 2802300.0, -60600.0, 2950100.0), 1);
    char operation[80];
    ASSERT_EQ(vlkDatumOperation(handle, operation, sizeof operation), 1);
    EXPECT_STREQ(operation, "EPSG:1128, Cape to WGS 84 (1), 9 m");

    ExpectGautengMovedAsPyproj("wgs84");
}

TEST_F(VlkTransformTest, APointOutsideTheOperationsAreaIsRefusedAndTheRestOfTheSiteStillMoves) {
    Project(kCapeLo29);
    ASSERT_EQ(vlkInitTransform(&handle, projGetLO(), nullptr, kWgs1984), 1);
    // From Pretoria north over the Limpopo, which bounds the operation's area.
    ASSERT_EQ(vlkInitCoordTransform(handle, 60000.0, 2420000.0, -60000.0, 2880000.0), 1);
    // Two different marker values, so a refused call that wrote to either output would show.
    double y = -1, x = -2;
    // The point lies inside the site rectangle just given, so the refusal comes from the
    // operation's own area.
    EXPECT_EQ(vlkTransformCoord(handle, 10000.0, 2425000.0, &y, &x), 0);  // 21.9 degrees south
    EXPECT_EQ(y, -1);
    EXPECT_EQ(x, -2);
    // The same handle goes on working after a refusal; this point is about 24.4 degrees south.
    EXPECT_EQ(vlkTransformCoord(handle, 10000.0, 2700000.0, &y, &x), 1);
}

TEST_F(VlkTransformTest, ASiteWherePROJHasOnlyABallparkIsRefused) {
    Project(kCapeLo29);
    ASSERT_EQ(vlkInitTransform(&handle, projGetLO(), nullptr, kWgs1984), 1);
    // Near Bulawayo, on the Cape datum but beyond every Cape to WGS 84 operation.
    EXPECT_EQ(vlkInitCoordTransform(handle, 10000.0, 2200000.0, -10000.0, 2220000.0), 0);
    // Filled beforehand to show that a failed query still writes an empty string.
    char operation[80] = "untouched";
    EXPECT_EQ(vlkDatumOperation(handle, operation, sizeof operation), 0);
    EXPECT_STREQ(operation, "");
    double y = 0, x = 0;
    EXPECT_EQ(vlkTransformCoord(handle, 0.0, 2210000.0, &y, &x), 0);
}

TEST_F(VlkTransformTest, AnotherDatumIsRefusedWithoutAProjectionOrForADatumNotListed) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> project;
        unsigned short target;
    } cases[] = {
        {"local project", {{"Hemisphere", "0"}, {"Projection", "-1"}, {"Datum", "49"}}, kWgs1984},
        {"target not listed", kCapeLo29, 999},
        {"project's datum not listed", {{"Projection", "0"}, {"Datum", "998"}, {"PrimeMeridian", "29"}}, kWgs1984},
    };
    for (const Case& c : cases) {
        Project(c.project);
        // A non-null marker, never dereferenced, proves that a refusal sets the handle to null.
        void* made = reinterpret_cast<void*>(1);
        EXPECT_EQ(vlkInitTransform(&made, 29, nullptr, c.target), 0) << c.what;
        EXPECT_EQ(made, nullptr) << c.what;
    }
}

TEST_F(VlkTransformTest, TheDefaultKeepsTheProjectsDatumAndMovesToTheMeridianGiven) {
    Project(kCapeLo29);
    ASSERT_EQ(vlkInitTransform(&handle, 31, nullptr), 1);
    ASSERT_EQ(vlkInitCoordTransform(handle, 100200.0, 2802300.0, -60600.0, 2950100.0), 1);
    char operation[80];
    // Zero here means that no datum operation is involved, not that the set-up failed: the points
    // still move.
    EXPECT_EQ(vlkDatumOperation(handle, operation, sizeof operation), 0);
    ExpectGautengMovedAsPyproj("lo31");
}

TEST_F(VlkTransformTest, ASiteAcrossTheOperationsEdgeWithItsCentreBeyondMovesThePointsInside) {
    Project(kCapeLo29);
    ASSERT_EQ(vlkInitTransform(&handle, projGetLO(), nullptr, kWgs1984), 1);
    // Over the Limpopo at Beitbridge: 21.5 to 22.5 degrees south, the centre
    // north of the operation's edge at 22.13.
    ASSERT_EQ(vlkInitCoordTransform(handle, 20000.0, 2380000.0, -20000.0, 2490000.0), 1);
    char operation[80];
    // The centre's x is (2380000 + 2490000) / 2 = 2435000, about 22.0 degrees south and so outside
    // the operation's area. Choosing by the centre alone would miss the operation.
    ASSERT_EQ(vlkDatumOperation(handle, operation, sizeof operation), 1);
    EXPECT_STREQ(operation, "EPSG:1128, Cape to WGS 84 (1), 9 m");
    const LoPoint inside{-15000.25, 2478000.5};  // 22.4 degrees south
    const std::vector<LoPoint> expected = PyprojMoved("wgs84", {inside});
    ASSERT_EQ(expected.size(), 1u);
    double y = 0, x = 0;
    ASSERT_EQ(vlkTransformCoord(handle, inside.y, inside.x, &y, &x), 1);
    EXPECT_NEAR(y, expected[0].y, 0.001);
    EXPECT_NEAR(x, expected[0].x, 0.001);
    // Within the site rectangle but north of the operation's edge, so refused like any outside
    // point.
    EXPECT_EQ(vlkTransformCoord(handle, 0.0, 2400000.0, &y, &x), 0);  // 21.7 degrees south
}

TEST_F(VlkTransformTest, AGeographicSiteChoosesTheOperationAsItsLoRectangleDoes) {
    Project(kCapeLo29);
    ASSERT_EQ(vlkInitTransform(&handle, projGetLO(), nullptr, kWgs1984), 1);
    // Degrees around the Gauteng points: minimum longitude, latitude, then maxima.
    ASSERT_EQ(vlkInitGeoTransform(handle, 27.9, -26.7, 29.7, -25.2), 1);
    char operation[80];
    ASSERT_EQ(vlkDatumOperation(handle, operation, sizeof operation), 1);
    EXPECT_STREQ(operation, "EPSG:1128, Cape to WGS 84 (1), 9 m");
    // The extent was in degrees, but the points passed are still Lo metres.
    ExpectGautengMovedAsPyproj("wgs84");
}

TEST_F(VlkTransformTest, AGeographicSiteIsRefusedWhenEmptyReversedOffTheGlobeOrOnlyABallparkServesIt) {
    struct Case {
        const char* what;
        double minLongitude, minLatitude, maxLongitude, maxLatitude;
        unsigned short target;
    } cases[] = {
        {"the empty extents of a theme without rows", HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL, kWgs1984},
        {"longitudes reversed", 29.7, -26.7, 27.9, -25.2, kWgs1984},
        {"latitudes reversed", 27.9, -25.2, 29.7, -26.7, kWgs1984},
        {"beyond the pole", 27.9, -91.0, 29.7, -25.2, kWgs1984},
        {"not a number", NAN, -26.7, 29.7, -25.2, kVlkProjectDatum},
        {"near Bulawayo, a ballpark", 28.4, -20.3, 28.7, -20.0, kWgs1984},
    };
    // The handle itself is made in every case, so the refusal belongs to the extent. The NaN case
    // keeps the project's datum, where no operation search could reject it; since comparisons with
    // NaN are false, a plain minimum-above-maximum test would let it through.
    for (const Case& c : cases) {
        Project(kCapeLo29);
        void* made = nullptr;
        ASSERT_EQ(vlkInitTransform(&made, 29, nullptr, c.target), 1) << c.what;
        EXPECT_EQ(vlkInitGeoTransform(made, c.minLongitude, c.minLatitude, c.maxLongitude, c.maxLatitude), 0)
            << c.what;
        // Freed after the refusal as well; the expectation above is non-fatal so that this line is
        // reached.
        vlkFreeTransform(made);
    }
    EXPECT_EQ(vlkInitGeoTransform(nullptr, 27.9, -26.7, 29.7, -25.2), 0);
}

TEST_F(VlkTransformTest, AGeographicSiteOfOnePointOnTheProjectsDatumIsAccepted) {
    Project(kCapeLo29);
    ASSERT_EQ(vlkInitTransform(&handle, projGetLO(), nullptr), 1);
    // Equal minimum and maximum are valid; only reversed limits are refused.
    EXPECT_EQ(vlkInitGeoTransform(handle, 28.05, -26.2, 28.05, -26.2), 1);
}
