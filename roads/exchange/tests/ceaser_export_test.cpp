// ROADEXPORTCEASER on a straight road made here, its sections on layer 3 and
// its levels on layer 128: the ten tables' lines, the surface's triangles
// covering the layer's strip (checked with shapely), and the export's
// refusals, after which every table still stands.

#include <gtest/gtest.h>

#include <filesystem>

#include "exchange/ceaser_tables.h"
#include "horizontal/line_format.h"
#include "road_list_fixture.h"
#include "roads/road_ceaser.h"
#include "script_output.h"

namespace {

// The centre line: from (y, x) = (5000, 3000) in the direction (0.6, 0.8).
constexpr double kY0 = 5000, kX0 = 3000, kDy = 0.6, kDx = 0.8;

struct Station {
    double chainage;
    std::vector<std::pair<double, double>> points;  // layer 3
    double level;                                   // layer 128
};

// The left edge moves by exactly 0.001 at 10, which makes no line; at 20 the
// left toe, the right edge and the level move.
const std::vector<Station> kStations = {
    {0, {{-12, 98}, {-9, 99.5}, {-3.5, 100}, {0, 100.1}, {3.5, 100}, {8, 100}, {10, 101}}, 99.6},
    {10, {{-12, 98}, {-9, 99.5}, {-3.501, 100}, {0, 100.1}, {3.5, 100}, {8, 100}, {10, 101}}, 99.6},
    {20, {{-13, 98}, {-9, 99.5}, {-3.5, 100}, {0, 100.1}, {4, 100}, {8, 100}, {10, 101}}, 99.8},
    {35, {{-13, 98}, {-9, 99.5}, {-3.5, 100}, {0, 100.1}, {4, 100}, {8, 100}, {10, 101}}, 99.8},
};

const char* const kDesign =
    "[Global]\nVersion=6\n"
    "[SuperElevation_Grade]\n0,-2,-2,0\n20,-2.5,3,0\n"
    "[SuperElevation_Width]\n0,3.5,3.5\n"
    "[HorizontalAlignment]\nPI1,7,0,0,5000,3000,0\nPI2,30,5,5,5021,3028,1\nPI3,0,0,0,5030,3040,2\n"
    "[LeftVertAlignment]\n0,99.6,0\n20,99.8,-80.25\n35,99.8,0\n";

}  // namespace

class CeaserExportTest : public RoadListTest {
protected:
    void SetUp() override {
        RoadListTest::SetUp();
        WriteDesign(1, kDesign);
        dbfRoadInit(1, 1);
    }

    void MakeRoad(const std::vector<Station>& stations, bool levels = true) {
        ASSERT_EQ(dbfRoadOpen(), 1);
        for (const Station& s : stations) {
            tStoreChainage(s.chainage, kX0 + kDx * s.chainage, kY0 + kDy * s.chainage);
            auto section = tEmptySection(s.chainage);
            for (const auto& [offset, elevation] : s.points)
                dbfAddOffsetElevation(offset, elevation, 0, 0, section.get());
            ASSERT_EQ(dbfStoreSect(s.chainage, 3, section.get()), 1);
            if (!levels)
                continue;
            section->count = 0;
            dbfAddOffsetElevation(0, s.level, 0, 0, section.get());
            ASSERT_EQ(dbfStoreSect(s.chainage, 128, section.get()), 1);
        }
        dbfRoadClose();
    }

    // The export of layer 3; the message boxes shown.
    std::vector<std::string> Export() {
        uiClearAnswers();
        uiQueueAnswer(IDOK, "select 1715 Layer 3; press 1");
        for (int i = 0; i < 4; ++i)
            uiQueueAnswer(IDOK);
        ExportCeaser();
        std::vector<std::string> boxes = tMessageBoxTexts();
        uiClearAnswers();
        dbfRoadClose();
        return boxes;
    }

    struct Surface {
        bool read = false;
        int triangles = 0;
        double unionArea = 0;
    };

    // CA.asc's triangles set beside the strip between the stations' outer
    // offsets with shapely: they cover it, none over another.
    Surface CheckSurface(const std::vector<Station>& stations) const {
        std::string command = "/usr/bin/python3 " TV_SOURCE_DIR
                              "/roads/exchange/tests/ceaser_surface_check.py '" +
                              (m_jobs / "SiteCA.asc").string() + "' 5000 3000 0.6 0.8";
        for (const Station& s : stations)
            command += LineFormatOf(" %g:%g:%g", s.chainage, s.points.front().first, s.points.back().first);
        std::istringstream checked(CommandOutput(command));
        Surface surface;
        double sum = 0, outside = -1;
        surface.read = static_cast<bool>(checked >> surface.triangles >> surface.unionArea >> sum >> outside);
        EXPECT_TRUE(surface.read) << checked.str();
        EXPECT_NEAR(surface.unionArea, sum, 1e-6);
        EXPECT_NEAR(outside, 0, 1e-6);
        return surface;
    }

    std::string Table(const char* name) const {
        return Contents(m_jobs / ("Site" + std::string(name) + ".asc"));
    }

    static constexpr const char* kTables[] = {"XD", "XE", "XX", "XY", "YX", "YY", "XA", "XC", "CA", "XI"};
};

TEST_F(CeaserExportTest, TheTenTablesHoldTheRoadsSidesAlignmentsAndSurface) {
    MakeRoad(kStations);
    EXPECT_EQ(Export(),
              std::vector<std::string>{"Information: Ceaser files written at " + m_jobs.string() + "/"});
    EXPECT_EQ(Table("XY"),
              "0.000\t2.000\t5.500\t-0.500\n20.000\t2.667\t5.500\t-0.500\n35.000\t2.667\t5.500\t-0.500\n");
    EXPECT_EQ(Table("YX"),
              "0.000\t2.000\t4.500\t0.000\n20.000\t2.000\t4.000\t0.000\n35.000\t2.000\t4.000\t0.000\n");
    EXPECT_EQ(Table("XX"), "");
    EXPECT_EQ(Table("YY"), "");
    EXPECT_EQ(Table("XI"), "0.000\t0.500\n20.000\t0.300\n35.000\t0.300\n");
    EXPECT_EQ(Table("XD"), "0.000\t-2.000\t-2.000\n20.000\t-2.500\t3.000\n");
    EXPECT_EQ(Table("XE"), "0.000\t3.500\t3.500\n");
    EXPECT_EQ(Table("XA"),
              "7.000\t5000.000\t3000.000\t0.000\t0.000\t0.000\n"
              "7.000\t5021.000\t3028.000\t30.000\t5.000\t5.000\n"
              "7.000\t5030.000\t3040.000\t0.000\t0.000\t0.000\n");
    EXPECT_EQ(Table("XC"),
              "0.000\t99.600\t0.000\t0.000\n20.000\t99.800\t20.000\t60.000\n35.000\t99.800\t0.000\t0.000\n");

    const Surface surface = CheckSurface(kStations);
    ASSERT_TRUE(surface.read);
    EXPECT_GT(surface.triangles, 3 * 6);
    EXPECT_NEAR(surface.unionArea, 22.0 * 10 + 22.5 * 10 + 23.0 * 15, 1e-6);
}

// One chainage: a line in each side's table and in XI.asc.
TEST_F(CeaserExportTest, ARoadOfOneChainageGivesOneLineATable) {
    MakeRoad({kStations[0]});
    Export();
    EXPECT_EQ(Table("XY"), "0.000\t2.000\t5.500\t-0.500\n");
    EXPECT_EQ(Table("YX"), "0.000\t2.000\t4.500\t0.000\n");
    EXPECT_EQ(Table("XI"), "0.000\t0.500\n");
}

// An export that meets an error says so, says it is not complete, and still
// leaves every table, those before the error with their lines.
TEST_F(CeaserExportTest, AnExportStoppedByAnErrorStillMakesEveryTable) {
    enum class Road { kNone, kNoLevels, kWhole };
    const struct {
        const char* name;
        Road road;
        const char* design;
        std::string told;
        const char* filled;  // a table written before the error, or none
    } cases[] = {
        {"no chainages", Road::kNone, kDesign, "Error: No Chainages found, Aborting Export", nullptr},
        {"no levels", Road::kNoLevels, kDesign,
         "Error: No Vertical Alignment levels found, Please Generate Vertical Levels\nAborting Export.",
         nullptr},
        {"no lane widths", Road::kWhole,
         "[Global]\nVersion=6\n[SuperElevation_Grade]\n0,-2,-2,0\n[HorizontalAlignment]\nP,0\n",
         "Error: No Lane widths Alignment specified, Aborting Export.", "XD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* table : kTables)
            std::filesystem::remove(m_jobs / ("Site" + std::string(table) + ".asc"));
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        std::filesystem::remove(RoadFile(1, "rbk"));
        WriteDesign(1, c.design);
        dbfRoadInit(1, 1);
        if (c.road != Road::kNone)
            MakeRoad(kStations, c.road == Road::kWhole);
        EXPECT_EQ(Export(),
                  (std::vector<std::string>{c.told, "Information: Ceaser Export is not complete."}));
        for (const char* table : kTables)
            EXPECT_TRUE(std::filesystem::exists(m_jobs / ("Site" + std::string(table) + ".asc"))) << table;
        if (c.filled != nullptr) {
            EXPECT_FALSE(Table(c.filled).empty());
        }
        // A section missing is told before any later section is read.
        EXPECT_EQ(Table("XA"), "");
        EXPECT_EQ(Table("CA"), "");
    }
}

// Tables that cannot be put in place make the export incomplete.
TEST_F(CeaserExportTest, TablesThatCannotBeWrittenLeaveTheExportIncomplete) {
    MakeRoad(kStations);
    SetAtomicFileFault([](AtomicFileStep step) { return step == AtomicFileStep::Replace ? EIO : 0; });
    const std::vector<std::string> told = Export();
    SetAtomicFileFault(nullptr);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].rfind(
                  "Error: Unable to write the Ceaser files:\n" + (m_jobs / "SiteXD.asc").string() + "\n", 0),
              0u)
        << told[0];
    EXPECT_EQ(told[1], "Information: Ceaser Export is not complete.");
    for (const char* table : kTables)
        EXPECT_FALSE(std::filesystem::exists(m_jobs / ("Site" + std::string(table) + ".asc"))) << table;
}

// Sections of different counts, widths and sides, each strip's triangles
// checked with shapely against the strip between the outer offsets.
TEST_F(CeaserExportTest, TheSurfaceCoversStripsBetweenSectionsOfAnyShape) {
    const std::vector<std::vector<Station>> roads = {
        {{0, {{-10, 98}, {-4, 100}, {0, 100.2}, {4, 100}, {10, 98}}, 99},
         {15, {{-15, 97}, {-12, 98}, {-7, 99}, {-3.5, 100}, {0, 100.2}, {3.5, 100}, {6, 99.5}, {8, 99}}, 99},
         {27.5, {{-6, 99}, {0, 100}, {2, 99.8}}, 99},
         {40, {{-3, 99}, {-1, 99.5}, {0, 100}, {1, 99.5}, {2, 99}, {9, 98}, {20, 96}, {31, 95}}, 99}},
        {{100, {{-2, 99}, {0, 100}, {1, 99}}, 99}, {101, {{-25, 90}, {0, 100}, {30, 90}}, 99}},
        {{0, {{-5, 99}, {-1, 100}, {2, 100}, {6, 99}}, 99},
         {10, {{-5, 99}, {-1, 100}, {0, 100}, {2, 100}, {6, 99}}, 99}},
    };
    for (const std::vector<Station>& stations : roads) {
        SCOPED_TRACE(stations.front().chainage);
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        std::filesystem::remove(RoadFile(1, "rbk"));
        dbfRoadInit(1, 1);
        MakeRoad(stations);
        Export();
        EXPECT_TRUE(CheckSurface(stations).read);
    }
}

// A cut slope on the left and a fill on the right: the left line goes to
// XX.asc, the right one to YY.asc, each ratio without its sign.
TEST_F(CeaserExportTest, ALeftCutAndARightFillGoToTheirOwnTables) {
    MakeRoad({{0, {{-12, 102}, {-9, 100.5}, {-3.5, 100}, {0, 100.1}, {3.5, 100}, {8, 100}, {10, 99}}, 99.6}});
    Export();
    EXPECT_EQ(Table("XX"), "0.000\t2.000\t5.500\t0.500\n");
    EXPECT_EQ(Table("XY"), "");
    EXPECT_EQ(Table("YY"), "0.000\t2.000\t4.500\t0.000\n");
    EXPECT_EQ(Table("YX"), "");
    EXPECT_EQ(Table("XI"), "0.000\t0.500\n");
}
