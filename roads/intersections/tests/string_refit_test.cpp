// The string intersections of a side road's design file fitted again when
// the road strings' features hook runs: the bell-mouths merged into the
// side road's shoulders, the main road's gap recorded, and an open
// intersection left as it was.

#include <cmath>
#include <string>
#include <vector>

#include "core/ini_list.h"
#include "database/points/point_records.h"
#include "database/road/road_opening.h"
#include "intersections/road_intersection.h"
#include "string_intersection_fixture.h"
#include "strings/road_strings.h"

namespace {

// A curve layout's three rows: lead-in, central radius, lead-out.
std::string Layout(const char* section, const std::string& leadIn, double radius,
                   const std::string& leadOut) {
    return "[" + std::string(section) + "]\n" + leadIn + "\n" + std::to_string(radius) + "\n" + leadOut +
           "\n";
}

struct tBellMouth {
    std::vector<CVertexEle> marked;  // the 'i' vertices, in chainage order
    std::vector<CVertexEle> rest;
};

tBellMouth Split(const std::vector<CVertexEle>& shoulder) {
    tBellMouth split;
    for (const CVertexEle& v : shoulder)
        (v.m_code == 'i' ? split.marked : split.rest).push_back(v);
    return split;
}

}  // namespace

class StringRefitTest : public StringIntersectionTest {
protected:
    // The features hook as the strings' recalculation runs it, then the
    // road's work copy read.
    void RunFeaturesHook() {
        RoadFeaturesHook(dbfRoadStringsFile());
        dbfRoadClose();
    }
};

TEST_F(StringRefitTest,
       ASquareStartJoinIsMergedIntoTheShouldersAndItsGapRecordedWhileTheOpenIntersectionStays) {
    const std::string none = "0,0,0,0,0";
    // The shoulders with template strings below them, which the hook drops
    // after the refit through its own handle of the strings file.
    std::vector<tString> side = SideRoad(100, 0);
    side[0].child = "L_TOE";
    side[1].child = "R_TOE";
    side.push_back({"L_TOE", Line(90, 5, 0, 200, 10)});
    side.push_back({"R_TOE", Line(110, 5, 0, 200, 10)});
    Roads(side, "[Intersections]\nMainStart=2\nSideStart=1\n" + Layout("LeftLayoutStart", none, 12, none) +
                    Layout("RightLayoutStart", none, 12, none));
    // An open intersection with unsaved changes.
    CRoadIntersection& open = MadeIntersection();
    Module().fileName = "junction.int";
    Module().dataChanged = 1;
    ASSERT_EQ(dbfRoadOpen(), 1);
    uiClearAnswers();
    RunFeaturesHook();
    EXPECT_TRUE(tMessageBoxTexts().empty());

    EXPECT_EQ(currentIntersection(), &open);
    EXPECT_EQ(Module().fileName, "junction.int");
    EXPECT_EQ(Module().dataChanged, 1);
    EXPECT_EQ(Module().layoutValid, 1);

    // Each shoulder starts with its bell-mouth: from the main road's
    // vertex beyond the arc (80 or 120 along it, on the left shoulder at
    // x = 5) round a circle of 12 about (84, 17) or (116, 17) to the side
    // road's shoulder, whose vertices up to 20 gave way.
    const struct {
        const char* name;
        double centreY;
        double joinY;
        double shoulderY;
    } sides[] = {{"L_SHOULDER", 84, 80, 96}, {"R_SHOULDER", 116, 120, 104}};
    for (const auto& s : sides) {
        SCOPED_TRACE(s.name);
        const tBellMouth b = Split(Shoulder(s.name));
        ASSERT_EQ(b.marked.size(), 8u);
        ASSERT_EQ(b.rest.size(), 18u);
        EXPECT_DOUBLE_EQ(b.rest.front().m_chainage, 30.0);
        const CVertexEle& join = b.marked.front();
        const CVertexEle& start = b.marked.back();
        EXPECT_NEAR(join.m_y, s.joinY, 1e-9);
        EXPECT_NEAR(join.m_x, 5, 1e-9);
        EXPECT_NEAR(start.m_y, s.shoulderY, 1e-9);
        EXPECT_NEAR(start.m_x, 17.01, 1e-9);
        // Chainages run on down from the shoulder by the plan distances.
        EXPECT_NEAR(start.m_chainage, 30 - std::hypot(start.m_y - b.rest.front().m_y, start.m_x - 35), 1e-9);
        for (std::size_t i = 1; i < b.marked.size(); ++i)
            EXPECT_NEAR(
                b.marked[i].m_chainage - b.marked[i - 1].m_chainage,
                std::hypot(b.marked[i].m_y - b.marked[i - 1].m_y, b.marked[i].m_x - b.marked[i - 1].m_x),
                1e-9);
        // The arc's points lie on its circle.
        for (std::size_t i = 3; i + 1 < b.marked.size(); ++i)
            EXPECT_NEAR(std::hypot(b.marked[i].m_y - s.centreY, b.marked[i].m_x - 17), 12, 1e-6) << i;
        // Levels from the side road's at the tangent point, 12 along its
        // shoulder falling 2 %, to the main road's left shoulder (1 % up
        // along it) at the join.
        EXPECT_NEAR(start.m_z, 99 - 0.02 * 12, 1e-9);
        EXPECT_NEAR(join.m_z, 100 + 0.01 * s.joinY, 1e-9);
        EXPECT_EQ(join.m_pointRef, 0u);
    }
    for (const char* name : {"L_TOE", "R_TOE"})
        EXPECT_TRUE(Shoulder(name).empty()) << name;
    // The tie string's gap from the vertex after the first end met to the
    // other end, recorded for side road 1 at its start.
    EXPECT_EQ(Gap("Range1"), "90.000,120.000,-1");
}

TEST_F(StringRefitTest, AJoinToAMainRoadTheProjectCannotHaveIsRefusedAndNothingChanges) {
    const std::string none = "0,0,0,0,0";
    const std::string layouts =
        Layout("LeftLayoutStart", none, 12, none) + Layout("RightLayoutStart", none, 12, none);
    const struct {
        const char* name;
        std::string intersections;
        std::vector<std::string> messages;
    } cases[] = {
        {"no join recorded", "MainStart=0\nMainEnd=0\n", {}},
        {"the road beyond the last",
         "MainStart=101\n",
         {"Error: The design file " + RoadFile(kSideRoad, "des").string() +
          " records main road 101, outside 1 to 100"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Roads(SideRoad(100, 0), "[Intersections]\n" + c.intersections + layouts);
        RunFeaturesHook();
        EXPECT_EQ(tMessageBoxTexts(), c.messages);
        for (const char* name : {"L_SHOULDER", "R_SHOULDER"})
            EXPECT_TRUE(Split(Shoulder(name)).marked.empty()) << name;
        EXPECT_EQ(Gap("Range1"), "");
        dbfRoadInit(0, 1);
    }
}

TEST_F(StringRefitTest, AnEndJoinOfTapersLeavesTheSideRoadAndEntersTheMainRoadAtTheirOwnGrades) {
    // The side road ends at the main road; both bell-mouths with a lead-in
    // and a lead-out taper of 1 in 10 starting 30 from the crossing.
    const std::string taper = "0,10,30,0,2";
    Roads(Reversed(SideRoad(100, 0)), "[Intersections]\nMainEnd=2\nSideEnd=1\n" +
                                          Layout("LeftLayoutEnd", taper, 12, taper) +
                                          Layout("RightLayoutEnd", taper, 12, taper));
    RunFeaturesHook();
    EXPECT_TRUE(tMessageBoxTexts().empty());
    // The left bell-mouth (west, on the shoulder at y = 96) ends on the
    // road's right shoulder as it runs, after its last vertex.
    const struct {
        const char* name;
        double shoulderY;
        double joinY;
    } sides[] = {{"R_SHOULDER", 96, 60}, {"L_SHOULDER", 104, 140}};
    for (const auto& s : sides) {
        SCOPED_TRACE(s.name);
        const tBellMouth b = Split(Shoulder(s.name));
        ASSERT_GE(b.marked.size(), 4u);
        ASSERT_FALSE(b.rest.empty());
        EXPECT_LT(b.rest.back().m_chainage, b.marked.front().m_chainage);
        // From the lead-in's start on the shoulder, where the chainage it
        // had stays, to the main road's vertex beyond the lead-out's start.
        const CVertexEle& start = b.marked.front();
        const CVertexEle& join = b.marked.back();
        EXPECT_NEAR(start.m_y, s.shoulderY, 1e-9);
        EXPECT_NEAR(start.m_x, 35, 1e-9);
        EXPECT_NEAR(start.m_chainage, 170, 1e-9);
        EXPECT_NEAR(join.m_y, s.joinY, 1e-9);
        EXPECT_NEAR(join.m_x, 5, 1e-9);
        // The side road rises 2 % toward the main road, which falls 1 %
        // from the crossing toward the join on the left and rises on the
        // right: the bell-mouth leaves and enters at those grades.
        const CVertexEle& second = b.marked[1];
        const double along = second.m_chainage - start.m_chainage;
        EXPECT_NEAR(second.m_z - start.m_z, 0.02 * along, 1e-9);
        const CVertexEle& before = b.marked[b.marked.size() - 2];
        const double into = join.m_chainage - before.m_chainage;
        EXPECT_NEAR(join.m_z - before.m_z, (s.joinY < 100 ? -0.01 : 0.01) * into, 1e-9);
        EXPECT_NEAR(join.m_z, 100 + 0.01 * s.joinY, 1e-9);
    }
    EXPECT_EQ(Gap("Range-1"), "70.000,140.000,-1");
}

TEST_F(StringRefitTest, ShoulderVerticesTrimmedForTheBellMouthLoseTheirTerrainPoints) {
    const std::string none = "0,0,0,0,0";
    Roads(SideRoad(100, 0), "[Intersections]\nMainStart=2\nSideStart=1\n" +
                                Layout("LeftLayoutStart", none, 12, none) +
                                Layout("RightLayoutStart", none, 12, none));
    // The side road's strings on surface 1, a point of it at a shoulder
    // vertex the bell-mouth replaces (x = 5) and at one it keeps (x = 45).
    dbfRoadClose();
    std::FILE* file = std::fopen(RoadFile(kSideRoad, "sbk").c_str(), "r+b");
    ASSERT_NE(file, nullptr);
    unsigned char image[kStrFileHeaderSize];
    ASSERT_EQ(std::fread(image, 1, sizeof image, file), sizeof image);
    STR_FILEHEADER header;
    dbfDecodeFileHeader(image, header);
    header.surface = 1;
    dbfEncodeFileHeader(header, image);
    std::fseek(file, 0, SEEK_SET);
    ASSERT_EQ(std::fwrite(image, 1, sizeof image, file), sizeof image);
    std::fclose(file);
    const std::pair<const char*, double> points[] = {{"TRIMMED", 5.0}, {"KEPT", 45.0}};
    for (const auto& [name, x] : points) {
        SURVCOORD point;
        char text[16];
        std::snprintf(text, sizeof text, "%s", name);
        dbfPackStruct(text, 96, x, 99, 1, point);
        unsigned reference = 0;
        ASSERT_NE(dbfAddCoord(point, reference), 0);
    }
    ASSERT_EQ(dbfRoadOpen(), 1);
    RunFeaturesHook();
    EXPECT_EQ(Split(Shoulder("L_SHOULDER")).marked.size(), 8u);
    for (const auto& [name, x] : points) {
        SURVCOORD point;
        unsigned reference = 0;
        char text[16];
        std::snprintf(text, sizeof text, "%s", name);
        EXPECT_EQ(dbfFindName(text, reference, point) != 0, x > 10) << name;
    }
}
