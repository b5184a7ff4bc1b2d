// The heights of a long section's bend points: from the model's lines, each
// bend point re-heighted and kept; from the model's points ("Coordinates"),
// taken at the end out of the bend table: a bend point's own height, the
// model's, the nearest point's, along the table, or none; and a run whose
// bend table would overflow stops where it is full, writing what the table
// holds and saying where.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "database/road/long_section.h"
#include "escape_when.h"
#include "long_section_fixture.h"

namespace {

class LongExtractTable : public LongSectionTest {
protected:
    static constexpr const char* kFromPoints = "press 1006";

    // Each case of a table after the first starts from a fresh project.
    void FreshUnlessFirst(bool first) {
        if (first)
            return;
        TearDown();
        SetUp();
    }

    // A run on the named bend points into a new road.
    void Extract(const std::string& dialog, const std::vector<std::string>& names) {
        AnswerByName(dialog, names);
        uiQueueAnswer(IDYES);
        Start(terrainLongSectionExtract);
    }
};

TEST_F(LongExtractTable, BendPointsKeepTheirOwnHeightOrTakeTheModels) {
    Site(Plane);
    Point("OWN", 1015, 2012, 77, kBendSurface);
    Point("BARE", 1105, 2091, 0, kBendSurface);
    // Off the model with no point near: no height to be had.
    Point("FAR", 1300, 2250, 0, kBendSurface);
    Point("FARTHER", 1310, 2270, 0, kBendSurface);
    Extract(kFromPoints, {"OWN", "BARE"});

    std::vector<StoredLongPoint> stored = Stored();
    ASSERT_GT(stored.size(), 2u);
    EXPECT_EQ(stored.front().name, "OWN");
    EXPECT_EQ(stored.front().elevation, 77);
    EXPECT_EQ(stored.back().name, "BARE");
    EXPECT_NEAR(stored.back().elevation, Plane(1105, 2091), 1e-3);
    const std::vector<std::string> lines = ReportLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[lines.size() - 2].find("BARE"), std::string::npos);
    EXPECT_NE(lines[lines.size() - 2].find("-From lines"), std::string::npos);
    // The profile is the model's points in the corridor, at their own heights.
    for (std::size_t i = 1; i + 1 < stored.size(); ++i)
        EXPECT_EQ(stored[i].kind, 6);

    uiClearAnswers();
    AnswerByName(kFromPoints, {"FAR", "FARTHER"});
    uiQueueAnswer(IDNO);   // not added to road 1 ...
    uiQueueAnswer(IDYES);  // ... but written over it
    Start(terrainLongSectionExtract);
    stored = Stored();
    ASSERT_EQ(stored.size(), 2u) << "the road was emptied first";
    EXPECT_EQ(stored[0].name, "FAR");
    EXPECT_EQ(stored[0].elevation, 0);
    EXPECT_EQ(stored[1].name, "FARTHER");
    EXPECT_EQ(stored[1].elevation, 0);
}

// A bend point the model does not reach has no ground: the road's record
// says so and the report's level column reads "no ground", where both gave
// a level of 0.000, which is a level.
TEST_F(LongExtractTable, ABendPointOffTheModelIsStoredAndListedAsNoGround) {
    const struct {
        const char* what;
        const char* dialog;
        std::vector<std::tuple<const char*, double, double>> bends;
        std::vector<bool> ground;
    } cases[] = {
        {"heights from the lines", "", {{"OFF", 950, 1960}, {"IN", 1105, 2091}}, {false, true}},
        {"heights from the points", kFromPoints, {{"FAR", 1300, 2250}, {"FARTHER", 1310, 2270}}, {false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreshUnlessFirst(&c == cases);
        Site(Plane);
        std::vector<std::string> names;
        for (const auto& [name, y, x] : c.bends) {
            Point(name, y, x, 0, kBendSurface);
            names.push_back(name);
        }
        Extract(c.dialog, names);
        const std::vector<StoredLongPoint> stored = Stored();
        const std::vector<std::string> lines = ReportLines();
        for (std::size_t k = 0; k < names.size(); ++k) {
            SCOPED_TRACE(names[k]);
            const auto bend = std::find_if(stored.begin(), stored.end(),
                                           [&](const StoredLongPoint& p) { return p.name == names[k]; });
            ASSERT_NE(bend, stored.end());
            EXPECT_EQ(bend->code, c.ground[k] ? 0 : kNoGroundCode);
            if (c.ground[k])
                EXPECT_NEAR(bend->elevation, Plane(std::get<1>(c.bends[k]), std::get<2>(c.bends[k])), 1e-3);
            else
                EXPECT_EQ(bend->elevation, 0);
            int told = 0;
            for (const std::string& line : lines) {
                if (line.find("  " + names[k] + " ") == std::string::npos)
                    continue;
                ++told;
                EXPECT_EQ(line.find("no ground") != std::string::npos, !c.ground[k]) << line;
                if (!c.ground[k]) {
                    EXPECT_EQ(line.find("0.000  " + names[k]), std::string::npos) << line;
                }
            }
            EXPECT_GE(told, 1);
        }
    }
}

// Ground at sea level is ground: a bend point whose sources give it 0, the
// model's lines or the profile beside it, is level 0.000, not "no ground".
TEST_F(LongExtractTable, ABendPointOnGroundAtSeaLevelIsListedAtItsLevel) {
    const auto sea = [](double, double) { return 0.0; };
    const auto shore = [](double, double x) { return 0.01 * (x - (kSiteX + 100)); };
    const struct {
        const char* what;
        const char* dialog;
        tGround ground;
        double y, fromX, toX;  // the two bend points
    } cases[] = {
        {"a flat site at 0, heights from the points", kFromPoints, sea, kSiteY + 100, kSiteX + 10, kSiteX + 100},
        {"a flat site at 0, heights from the lines", "", sea, kSiteY + 100, kSiteX + 10, kSiteX + 100},
        {"a site falling below the sea, heights from the points", kFromPoints, shore, kSiteY + 100, kSiteX + 10,
         kSiteX + 100},
        // Between the site's points, none near: the model's lines alone.
        {"no profile between, heights from the points", kFromPoints, sea, kSiteY + 110, kSiteX + 5, kSiteX + 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreshUnlessFirst(&c == cases);
        Site(c.ground);
        Point("WEST", c.y, c.fromX, 0, kBendSurface);
        Point("SHORE", c.y, c.toX, 0, kBendSurface);
        Extract(c.dialog, {"WEST", "SHORE"});
        const std::vector<StoredLongPoint> stored = Stored();
        for (const char* name : {"WEST", "SHORE"}) {
            SCOPED_TRACE(name);
            const auto bend = std::find_if(stored.begin(), stored.end(),
                                           [&](const StoredLongPoint& p) { return p.name == name; });
            ASSERT_NE(bend, stored.end());
            EXPECT_EQ(bend->code, 0);
            EXPECT_NEAR(bend->elevation, c.ground(c.y, name == std::string("WEST") ? c.fromX : c.toX), 1e-6);
        }
        // The report holds this run's lines after the earlier cases'.
        const std::vector<std::string> lines = ReportLines();
        const auto run = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) {
            return line.find("Long Section - ") != std::string::npos;
        });
        ASSERT_NE(run, lines.rend());
        for (auto line = lines.rbegin(); line != run; ++line)
            EXPECT_EQ(line->find("no ground"), std::string::npos) << *line;
    }
}

// A bend point on a corner of the model, the road leading away from it: its
// section touches the model at the corner alone, one point at offset 0,
// which is the ground there.
TEST_F(LongExtractTable, ABendPointOnTheModelsCornerTakesTheCornersHeight) {
    const struct {
        const char* what;
        double y, x, dy, dx;  // the corner, and the way out to the other bend point
    } cases[] = {
        {"south-west corner, out to the south-west", kSiteY, kSiteX, -20, -20},
        {"north-east corner, out to the north-east", kSiteY + kSiteSide, kSiteX + kSiteSide, 15, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreshUnlessFirst(&c == cases);
        Site(Plane);
        Point("CORNER", c.y, c.x, 0, kBendSurface);
        Point("OUT", c.y + c.dy, c.x + c.dx, 0, kBendSurface);
        Extract("", {"CORNER", "OUT"});
        const std::vector<StoredLongPoint> stored = Stored();
        ASSERT_EQ(stored.size(), 2u);
        EXPECT_EQ(stored[0].name, "CORNER");
        EXPECT_EQ(stored[0].code, 0);
        EXPECT_NEAR(stored[0].elevation, Plane(c.y, c.x), 1e-6);
        EXPECT_EQ(stored[1].code, kNoGroundCode);
    }
}

TEST_F(LongExtractTable, FromLinesEveryBendPointTakesTheModelsHeightAndKeepsIt) {
    Site(Plane);
    Point("OWN", 1015, 2012, 77, kBendSurface);
    Point("BARE", 1105, 2091, 0, kBendSurface);
    Extract("", {"OWN", "BARE"});
    for (const auto& [name, y, x] : {std::tuple{"OWN", 1015.0, 2012.0}, std::tuple{"BARE", 1105.0, 2091.0}}) {
        SCOPED_TRACE(name);
        SURVCOORD rec{};
        ASSERT_TRUE(Named(name, rec));
        EXPECT_NEAR(rec.z, Plane(y, x), 1e-3);
    }
    const std::vector<StoredLongPoint> stored = Stored();
    ASSERT_GE(stored.size(), 2u);
    EXPECT_NEAR(stored.front().elevation, Plane(1015, 2012), 1e-3);
}

TEST_F(LongExtractTable, BareBendPointsTakeTheNearestPointOrTheTablesSlope) {
    // No model, so no heights from lines. The surface's points lie on the
    // bend points' segments, every 10 from 10 after each bend, at
    // 90 + 0.1 x chainage; the route turns both ways in y and x.
    const std::vector<std::pair<double, double>> bends = {
        {1010, 2100}, {1110, 2100}, {1110, 2200}, {1030, 2200}};  // chainages 0, 100, 200, 280
    const char* names[] = {"A", "B", "C", "D"};
    double chainage = 0;
    for (std::size_t k = 0; k < bends.size(); ++k) {
        Point(names[k], bends[k].first, bends[k].second, 0, kBendSurface);
        if (k + 1 == bends.size())
            break;
        const double dy = bends[k + 1].first - bends[k].first, dx = bends[k + 1].second - bends[k].second;
        const double length = std::hypot(dy, dx);
        for (double c = 10; c < length; c += 10)
            Point(std::string(names[k]) + std::to_string(static_cast<int>(c)), bends[k].first + c / length * dy,
                  bends[k].second + c / length * dx, 90 + 0.1 * (chainage + c), kGroundSurface);
        chainage += length;
    }
    // Beside D, beyond the end of its segment, within the allowable offset
    // of 5: the nearer one gives D its height.
    Point("FARTHER", 1026, 2202, 66, kGroundSurface);
    Point("NEARER", 1027, 2197, 55, kGroundSurface);
    Extract(kFromPoints, {"A", "B", "C", "D"});

    std::vector<StoredLongPoint> named;
    for (const StoredLongPoint& p : Stored())
        if (p.kind == 5)
            named.push_back(p);
    ASSERT_EQ(named.size(), 4u);
    const double expected[] = {90, 100, 110, 55};  // extrapolated, between, between, nearest
    for (std::size_t k = 0; k < named.size(); ++k) {
        SCOPED_TRACE(named[k].name);
        EXPECT_NEAR(named[k].elevation, expected[k], 1e-4);
    }
    bool toldNearest = false;
    for (const std::string& line : ReportLines())
        toldNearest = toldNearest || (line.find("  D") != std::string::npos &&
                                      line.find("-From NEARER") != std::string::npos);
    EXPECT_TRUE(toldNearest);
}

TEST_F(LongExtractTable, EscapeBeforeTheFirstPointIsWrittenStoresNothing) {
    const struct {
        const char* what;
        const char* dialog;
        const char* escapeAt;  // the status line shown when Escape is pressed
    } cases[] = {
        {"a run heighted from the bend table drops the table", kFromPoints, "Scanning BEND2 to BEND3"},
        {"Escape while the bend heights are cut from the lines", "", "Extracting bend heights"},
    };
    const std::vector<std::string> names = {"BEND1", "BEND2", "BEND3"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreshUnlessFirst(&c == cases);
        Site(Plane);
        Point(names[0], 1015, 2012, 0, kBendSurface);
        Point(names[1], 1105, 2091, 0, kBendSurface);
        Point(names[2], 1181, 2185, 0, kBendSurface);
        EscapeWhen escape(*this, *m_cad, c.escapeAt);
        Extract(c.dialog, names);
        ASSERT_TRUE(escape.Pressed());
        EXPECT_TRUE(Stored().empty());
    }
}

TEST_F(LongExtractTable, AFullBendTableEndsTheRunWithWhatItHolds) {
    // Bend points A, B, C in a line, so that no segment's corridor holds
    // the other's points; 6,000 points of the model's surface along the
    // first segment fill the table to 6,002 entries; the second segment's
    // points and C make it exactly full, or one over.
    const std::vector<std::pair<double, double>> bends = {{1010, 2100}, {1110, 2100}, {1210, 2100}};
    const char* names[] = {"A", "B", "C"};
    struct FullTableCase {
        const char* what;
        int second;      // points along the second segment
        bool truncated;  // at B, chainage 100
    };
    const FullTableCase cases[] = {{"exactly full", 3997, false}, {"one over", 3998, true}};
    for (const FullTableCase& c : cases) {
        SCOPED_TRACE(c.what);
        FreshUnlessFirst(&c == cases);
        for (std::size_t k = 0; k < bends.size(); ++k)
            Point(names[k], bends[k].first, bends[k].second, 0, kBendSurface);
        const int along[] = {6000, c.second};
        for (std::size_t k = 0; k + 1 < bends.size(); ++k)
            for (int i = 1; i <= along[k]; ++i) {
                const double t = static_cast<double>(i) / (along[k] + 1);
                const double y = bends[k].first + t * (bends[k + 1].first - bends[k].first);
                const double x = bends[k].second + t * (bends[k + 1].second - bends[k].second);
                Point("P" + std::to_string(k) + "_" + std::to_string(i), y, x, 90, kGroundSurface);
            }
        AnswerByName(kFromPoints, {"A", "B", "C"});
        uiQueueAnswer(IDYES);
        uiQueueAnswer(IDOK);  // the truncation
        Start(terrainLongSectionExtract);

        const std::vector<ModalRecord> told = Boxes("Information");
        const std::vector<StoredLongPoint> stored = Stored();
        ASSERT_GT(stored.size(), 6000u);
        EXPECT_EQ(stored.front().name, "A");
        for (std::size_t i = 1; i + 1 < stored.size(); ++i)
            ASSERT_EQ(stored[i].elevation, 90) << stored[i].chainage;
        if (c.truncated) {
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(told[0].text, "Long section will be truncated at chainage 100.000 due to bend point overflow");
            EXPECT_EQ(stored.back().chainage, 100);
            EXPECT_EQ(stored.back().name, "B");
        } else {
            EXPECT_TRUE(told.empty());
            EXPECT_EQ(stored.size(), 10000u);
            EXPECT_EQ(stored.back().chainage, 200);
            EXPECT_EQ(stored.back().name, "C");
        }
    }
}

}  // namespace
