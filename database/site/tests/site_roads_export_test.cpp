/*
 * Writes roads out as DXF, has ezdxf read the file back as lines of text and compares those with
 * literal expectations, so the file is judged by a reader other than the exporter. A test first
 * stores section files, stretches and styles as job defaults, then exports, since the export works
 * from what is stored at that moment. Points, ticks and labels are checked through one reading
 * script, road lines and banks through others. Coordinates come out with plan y first and plan x
 * second, so a road running east advances in the first number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/site/site_roads.h"
#include "site_dxf_readers.h"
#include "site_frame_fixture.h"
#include "site_roads_fixture.h"

namespace {

class SiteRoadsExportTest : public SiteDxfReadTest {
protected:
    void SetUp() override {
        SiteDxfReadTest::SetUp();
        // The expected lines carry this value as their layer. It is set after the base class's own
        // set-up has run.
        coreSetJobDefault("DXF Export", "Vazuv", "ROADS");
    }
    // ezdxf's reading of the roads' POINT, TEXT and LINE entities, one line
    // each, after the audit's "errors 0".
    std::vector<std::string> Marks(int sign) {
        ExportFeature(sign, dbfExportRoads);
        auto read = EzdxfReading("read_site_points_dxf.py");
        // Not an ASSERT, which needs a void function. The test goes on after a failure, so the
        // check below keeps front() and erase() off an empty vector.
        EXPECT_FALSE(read.empty());
        if (!read.empty()) {
            EXPECT_EQ(read.front(), "errors 0");
            read.erase(read.begin());
        }
        return read;
    }
    // Keeps the file's order. The space after the kind makes it match as a whole word at the
    // line's start only.
    static std::vector<std::string> OfKind(const std::vector<std::string>& read, const std::string& kind) {
        std::vector<std::string> found;
        for (const std::string& line : read)
            if (line.rfind(kind + " ", 0) == 0)
                found.push_back(line);
        return found;
    }
    // Pen 3, size 2, 1 decimal, ticks 0 to 3 right of the road, labels
    // centred below the point.
    static void LabelStyle(double interval, const char* key = "RoadText") {
        char style[128];
        // The interval is the fourth field; %g writes 20 as "20" and 0.1 as "0.1".
        std::snprintf(style, sizeof style, "3,2,1,%g,0,3,0,0,0,0,3,4,0,0,0,,,0", interval);
        coreSetJobDefault("Plan", key, style);
    }
};

// A road running east along x = 0 with its chainages at y = chainage.
std::vector<tRoadChainage> EastAt(const std::vector<double>& chainages) {
    std::vector<tRoadChainage> road;
    for (double c : chainages)
        road.push_back({c, 0, c});
    return road;
}

TEST_F(SiteRoadsExportTest, ChainagesAreMarkedAtMultiplesOfTheLabelIntervalAndAtTheLast) {
    // 119.999 and 120.001 lie a thousandth off a multiple of 20 and must stay unmarked, as must
    // 110. 150 is 7.5 intervals and is marked only because it is the last.
    WriteRoad(1, EastAt({0, 110, 119.999, 120, 120.001, 150}));
    SetRoadRange(1, 0, 150);
    LabelStyle(20);
    EXPECT_EQ(OfKind(Marks(0), "POINT"),
              (std::vector<std::string>{"POINT ROADS 3 0.000,0.000,0.000", "POINT ROADS 3 120.000,0.000,0.000",
                                        "POINT ROADS 3 150.000,0.000,0.000"}));
}

TEST_F(SiteRoadsExportTest, AFineLabelIntervalMarksEveryMultipleTheScreenMarks) {
    std::vector<double> chainages;
    // Products such as 3 * 0.1 give 0.30000000000000004, and the remainder of 1 by 0.1 comes out
    // near 0.1 instead of 0, so an exact remainder test would lose some of these marks.
    for (int i = 0; i <= 10; ++i)
        chainages.push_back(i * 0.1);
    WriteRoad(1, EastAt(chainages));
    SetRoadRange(1, 0, 1);
    LabelStyle(0.1);
    std::vector<std::string> texts;
    for (const std::string& line : OfKind(Marks(0), "TEXT")) {
        // The label is the fourth field and holds no space, so plain extraction gets it whole; the
        // rest of the line is ignored.
        std::istringstream fields(line);
        std::string kind, layer, colour, text;
        fields >> kind >> layer >> colour >> text;
        texts.push_back(text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9",
                                               "1"}));
}

TEST_F(SiteRoadsExportTest, TicksLieRightOfTheRoadWithTheSignFlagOffAndOn) {
    // The road runs north through x = 100, y = 50 at chainage 20.
    WriteRoad(1, StraightRoad(80, 50, 10, 0, 5, 10));
    SetRoadRange(1, 0, 40);
    LabelStyle(20);
    const struct {
        int sign;
        std::vector<std::string> marks;
    } cases[] = {
        {0,
         {"POINT ROADS 3 50.000,100.000,0.000", "LINE ROADS CONTINUOUS 3 50.000,100.000,0.000 53.000,100.000,0.000",
          "TEXT ROADS 3 20 2 2 0.705 180.000 50.000,100.000,0.000 50.000,100.000,0.000"}},
        {1,
         {"POINT ROADS 3 -50.000,-100.000,0.000",
          "LINE ROADS CONTINUOUS 3 -50.000,-100.000,0.000 -53.000,-100.000,0.000",
          "TEXT ROADS 3 20 2 2 0.705 180.000 -50.000,-100.000,0.000 -50.000,-100.000,0.000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sign);
        const auto read = Marks(c.sign);
        // Three chainages with a point, a tick and a label each. Entries 3 to 5 are those of
        // chainage 20, and the ASSERT keeps the iterators below in range.
        ASSERT_EQ(read.size(), 9u);  // chainages 0, 20 and 40
        EXPECT_EQ(std::vector<std::string>(read.begin() + 3, read.begin() + 6), c.marks);
    }
}

// Also while repaints run by messages at the export's progress and Escape
// polls draw the roads in their styles meanwhile.
TEST_F(SiteRoadsExportTest, EachRoadIsWrittenInItsOwnStyles) {
    // Style keys count from 0, so RoadText0 and RoadLines0 belong to road 1. Its interval of 20
    // marks chainages 0 and 20, while road 2's interval of 10 marks all three. A positive line
    // offset lies to the right: road 1's line is at 0 - 2 = -2, road 2's at 50 + 4 = 54.
    WriteRoad(1, StraightRoad(0, 0, 0, 10, 3, 10));
    WriteRoad(2, StraightRoad(50, 5, 0, 10, 3, 10));
    SetRoadRange(1, 0, 20);
    SetRoadRange(2, 0, 20);
    LabelStyle(20, "RoadText0");
    coreSetJobDefault("Plan", "RoadText1", "4,2,1,10,0,3");
    SetRoadLine(1, "1,5,1,2,0,0", "RoadLines0");
    SetRoadLine(1, "1,6,1,-4,0,0", "RoadLines1");
    for (const bool repainted : {false, true}) {
        SCOPED_TRACE(repainted ? "repainted meanwhile" : "alone");
        ScriptedQueue queue;
        ASSERT_TRUE(queue.Create(nullptr, "Queue", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0));
        int repaints = 0;
        // A std::function, so that the closure can post itself again by name; the limit of 100
        // ends the chain.
        std::function<void()> repaint = [&] {
            int cancel = 0;
            dbfPlotRoads(cancel);
            if (++repaints < 100)
                queue.Post(repaint);
        };
        if (repainted)
            queue.Post(repaint);
        const auto points = OfKind(Marks(0), "POINT");
        // The closure refers to repaint and repaints, which go out of scope before queue does, so
        // the window is destroyed while they still exist.
        queue.DestroyWindow();
        // More than one repaint shows that a reposted message ran too, so the second pass cannot
        // succeed without the interleaving it is about.
        EXPECT_EQ(repaints > 1, repainted);
        EXPECT_EQ(points,
                  (std::vector<std::string>{"POINT ROADS 3 0.000,0.000,0.000", "POINT ROADS 3 20.000,0.000,0.000",
                                            "POINT ROADS 4 5.000,50.000,0.000", "POINT ROADS 4 15.000,50.000,0.000",
                                            "POINT ROADS 4 25.000,50.000,0.000"}));
        // Reads the file Marks has already exported; there is no second export here.
        EXPECT_EQ(EzdxfReading(),
                  (std::vector<std::string>{
                      "errors 0",
                      "polyline ROADS CONTINUOUS 5 0.000,-2.000,0.000 10.000,-2.000,0.000 20.000,-2.000,0.000",
                      "polyline ROADS CONTINUOUS 6 5.000,54.000,0.000 15.000,54.000,0.000 25.000,54.000,0.000"}));
    }
}

TEST_F(SiteRoadsExportTest, RoadLinesTakeTheirHeightsFromTheSectionsInPiecesWhereThePointIsMissing) {
    // Left edge at -4 (level 10 + chainage / 10), centre line at level 12.
    auto road = StraightRoad(0, 5, 0, 10, 5, 10);
    // Each section point starts with its offset and level. The left edge rises from 10 at chainage
    // 0 to 14 at 40.
    for (tRoadChainage& c : road)
        c.section = {{-4, 10 + c.chainage / 10, 0, 0}, {0, 12, 0, 0}, {6, 11, 0, 0}};
    // WriteRoad stores the chainage but no section for it. The line following the left end has no
    // offset to use there and breaks into two pieces; the line at offset 3 keeps its place and
    // gets height 0.
    road[2].section.clear();  // no section at 20
    WriteRoad(1, road);
    SetRoadRange(1, 0, 40);
    coreSetJobDefault("Plan", "RoadText", "0");
    SetRoadLine(1, "1,5,1,-99,-2,0");  // the first point from the left end
    // Offset 3 lies between 0 at level 12 and 6 at level 11, giving 12 - 3 / 6 = 11.5.
    SetRoadLine(2, "1,6,1,3,2,0");     // halfway between the centre and the right edge
    ExportFeature(0, dbfExportRoads);
    const auto lines = EzdxfReading();
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "errors 0",
                         "polyline ROADS CONTINUOUS 5 5.000,4.000,10.000 15.000,4.000,11.000",
                         "polyline ROADS CONTINUOUS 5 35.000,4.000,13.000 45.000,4.000,14.000",
                         "polyline ROADS CONTINUOUS 6 5.000,-3.000,11.500 15.000,-3.000,11.500 25.000,-3.000,0.000 "
                         "35.000,-3.000,11.500 45.000,-3.000,11.500"}));
}

TEST_F(SiteRoadsExportTest, ALongLineIsWrittenInPassesOf999PointsSharingTheirJoint) {
    // 1201 points, with y from -150 to -150 + 1200 * 0.25 = 150. The first pass takes 999 and the
    // second starts again at the 999th, so it holds 1201 - 999 + 1 = 203.
    WriteRoad(1, StraightRoad(0, -150, 0, 0.25, 1201, 1));
    SetRoadRange(1, 0, 1200);
    coreSetJobDefault("Plan", "RoadText", "0");
    SetRoadLine(1, "1,5,1,1,0,0");
    ExportFeature(0, dbfExportRoads);
    const auto lines = EzdxfReading();
    ASSERT_EQ(lines.size(), 3u);
    std::vector<std::vector<std::string>> vertices;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        std::istringstream fields(lines[k]);
        std::vector<std::string> v;
        for (std::string field; fields >> field;)
            v.push_back(field);
        // Skips the kind, layer, line type and colour, leaving one field per vertex.
        vertices.emplace_back(v.begin() + 4, v.end());
    }
    ASSERT_EQ(vertices[0].size(), 999u);
    ASSERT_EQ(vertices[1].size(), 203u);
    EXPECT_EQ(vertices[0].back(), vertices[1].front());
    EXPECT_EQ(vertices[1].back(), "150.000,-1.000,0.000");
}

TEST_F(SiteRoadsExportTest, BanksJoinTheSectionsEdgesWithHalfTheTicksOnShortPieces) {
    // Edges at -8 and 8 below the inner points at -3 and 3; chainage 12 ends
    // a piece of 2, shorter than the banks' least length of 5, and the
    // three points at 20 take no part.
    auto road = EastAt({0, 10, 12, 20});
    for (tRoadChainage& c : road) {
        // Moves the chainages to y = 5, 15, 17 and 25, the first coordinates expected below.
        c.y += 5;
        c.section = {{-8, 8, 0, 0}, {-3, 10, 0, 0}, {3, 10, 0, 0}, {8, 7, 0, 0}};
    }
    // Drops the right edge at chainage 20, so the stretch from 12 to 20 gets no bank on either
    // side and the last piece ends at y = 17.
    road[3].section.pop_back();
    WriteRoad(1, road);
    // The last argument turns the banks on; SetRoadRange leaves them off by default.
    SetRoadRange(1, 0, 20, 1);
    coreSetJobDefault("Plan", "RoadText", "0");
    ExportFeature(0, dbfExportRoads);
    const auto lines = EzdxfReading("read_site_lines_dxf.py");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "errors 0");
    // Both sides: a short tick, two end ticks, the reference line and the
    // bank line on the long piece; no slope tick on the short one.
    EXPECT_EQ(lines.size(), 1u + 2 * (5 + 4));
    const std::string along[] = {
        "ROADS 1 5.000 3.000 10.000 15.000 3.000 10.000",   // left reference line
        "ROADS 1 5.000 8.000 8.000 15.000 8.000 8.000",     // left bank line
        "ROADS 1 5.000 -3.000 10.000 15.000 -3.000 10.000",  // right reference line
        "ROADS 1 5.000 -8.000 7.000 15.000 -8.000 7.000",    // right bank line
        "ROADS 1 15.000 8.000 8.000 17.000 8.000 8.000",
        "ROADS 1 15.000 -8.000 7.000 17.000 -8.000 7.000",
    };
    // Searches the whole reading, so the order in which the banks are written does not matter.
    for (const std::string& line : along)
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

}  // namespace
