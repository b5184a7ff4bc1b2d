// The road strings' vertical lists, pivot widths and single roads, the roads
// of the design file's gaps rebuilt in turn, and the alignment's save
// rebuilding the strings only for a road that generates them.

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/ini_list.h"
#include "database/strings/road_string_hooks.h"
#include "hor_alignment_fixture.h"
#include "road_strings_fixture.h"

TEST_F(RoadStringsTest, AVerticalCurveRunsAboutItsVPIAsItsLengthSays) {
    // The expected start and end of the curve about the VPI at 500. For -60.4 the length is 60 and
    // 0.4 of it, 24, lies before the VPI: 476 to 536. For -45.75 it is 0.75 of 45, 33.75: 466.25
    // to 511.25. With -60 the share is zero and the curve starts at the VPI; a positive 80 is
    // split evenly.
    struct Case {
        const char* length;
        double start, end;
    };
    // Negative: the whole metres the length, the fraction the share before the VPI.
    const Case cases[] = {{"-60.4", 476, 536}, {"80", 460, 540}, {"0", 500, 500}, {"-60", 500, 560},
                          {"-45.75", 466.25, 511.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        WriteDesign(1, std::string("[LeftVertAlignment]\n0,10,0\n500,15,") + c.length + "\n900,11,0\n");
        CRoadStrings builder;
        builder.ReadVerticalList(*dbfGetDesFile(), 0);
        std::vector<CVertexEle*> v;
        for (auto* e = static_cast<CVertexEle*>(builder.m_leftVertical.First()); e; e = e->Next(true))
            v.push_back(e);
        ASSERT_EQ(v.size(), 4u);
        // Three design lines give four vertices, as the VPI is replaced by its curve's start and
        // end, even for a length of 0, where both lie at 500.
        EXPECT_EQ(std::string({v[0]->m_code, v[1]->m_code, v[2]->m_code, v[3]->m_code}), "sbes");
        EXPECT_NEAR(v[1]->m_chainage, c.start, 1e-9);
        EXPECT_NEAR(v[2]->m_chainage, c.end, 1e-9);
        // On the grade lines: +1 % in, -1 % out.
        EXPECT_NEAR(v[1]->m_z, 15 - (500 - c.start) / 100, 1e-9);
        EXPECT_NEAR(v[2]->m_z, 15 - (c.end - 500) / 100, 1e-9);
        EXPECT_NEAR(v[1]->m_grade, 1.0, 1e-6);
        EXPECT_NEAR(v[2]->m_grade, -1.0, 1e-6);
    }
    // Without the section nothing.
    WriteDesign(1, "[RightVertAlignment]\n0,10,0\n100,11,0\n");
    CRoadStrings builder;
    builder.ReadVerticalList(*dbfGetDesFile(), 0);
    EXPECT_EQ(builder.m_leftVertical.Count(), 0);
}

TEST_F(RoadStringsTest, AVerticalAlignmentEndingShortRunsItsLastGradeOnToTheEnd) {
    // 1 % ending 100.7 m and 50.7 m short of the horizontal's 1405.9.
    for (const char* left : {"1003.2,100,0\n1305.2,103.02,0\n", "1003.2,100,0\n1100,100.968,0\n1355.2,103.52,0\n"}) {
        SCOPED_TRACE(left);
        Rebuild(SmallRoad(left, "1003.2,0,0\n1405.900857,0,0\n", "", 0));
        const RoadStringRead pivot = Read("M_LPIVOT");
        ASSERT_EQ(pivot.vertices.size(), std::size(kSmallRoadCentre));
        // At the end, 1405.900857, this expects 104.027; a pivot held level after its last line
        // would stay at 103.02 or 103.52.
        for (const CVertexEle& v : pivot.vertices)
            EXPECT_NEAR(v.m_z, 100 + (v.m_chainage - 1003.2) / 100, 1e-6) << v.m_chainage;
    }
}

// The design gives widths of 3.5 and 4.25, yet as a single road its pivot must lie on the centre
// line at offset 0, with no right pivot written or named as second child.
TEST_F(RoadStringsTest, ASingleRoadHasOneCentrePivotWhateverTheWidths) {
    Rebuild(SmallRoad("1003.2,100,0\n1405.900857,101,0\n", "1003.2,50,0\n1405.900857,50,0\n",
                      "1003.2,3.5,0,0,4.25\n1405.900857,3.5,0,0,4.25\n", 0));
    const RoadStringRead main = Read("M_STRING");
    EXPECT_EQ(std::string(main.header.child1), "M_LPIVOT");
    EXPECT_EQ(main.header.child2[0], 0);
    EXPECT_FALSE(Read("M_RPIVOT").found);
    const RoadStringRead pivot = Read("M_LPIVOT");
    ASSERT_EQ(pivot.vertices.size(), std::size(kSmallRoadCentre));
    for (std::size_t i = 0; i < pivot.vertices.size(); ++i) {
        EXPECT_EQ(pivot.vertices[i].m_offset, 0.0f);
        EXPECT_NEAR(pivot.vertices[i].m_y, kSmallRoadCentre[i].y, 2e-3);
        EXPECT_NEAR(pivot.vertices[i].m_x, kSmallRoadCentre[i].x, 2e-3);
    }
}

TEST_F(RoadStringsTest, PivotWidthsAreInterpolatedFromTheirFirstNonZeroPairAndHeldAfterTheLast) {
    struct Case {
        const char* name;
        const char* widths;
        double chainage, left, right;
    };
    const double end = 1405.900857;
    // The second and fifth fields of a width line are the left and right widths, and left offsets
    // are negative. On the rise at 1300 both widths have grown by 2 * 100 / 205.900857 = 0.971, so
    // the offsets are -0.971 and 4.971.
    const Case cases[] = {
        {"both lines zero on the left", "1003.2,0,0,0,4\n1405.900857,0,0,0,4\n", 1300, 0, 4},
        {"zero, zero, then widening: flat", "1003.2,0,0,0,4\n1200,0,0,0,4\n1405.900857,2,0,0,6\n", 1100, 0, 4},
        {"zero, zero, then widening: on the rise", "1003.2,0,0,0,4\n1200,0,0,0,4\n1405.900857,2,0,0,6\n",
         1300, -2 * 100 / (end - 1200), 4 + 2 * 100 / (end - 1200)},
        {"held after the last line", "1003.2,1,0,0,4\n1250,3,0,0,4\n", 1350, -3, 4},
        {"before the first line none", "1100,1,0,0,4\n1250,1,0,0,4\n", 1050, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(SmallRoad("1003.2,100,0\n1405.900857,101,0\n", "1003.2,100,0\n1405.900857,101,0\n", c.widths));
        for (const auto& [name, offset] : {std::pair{"M_LPIVOT", c.left}, std::pair{"M_RPIVOT", c.right}}) {
            const RoadStringRead pivot = Read(name);
            ASSERT_EQ(pivot.vertices.size(), std::size(kSmallRoadCentre)) << name;
            // The expectations run at the vertex whose chainage matches, so a new case needs a
            // chainage that the centre line reference holds.
            for (std::size_t i = 0; i < pivot.vertices.size(); ++i)
                if (std::fabs(pivot.vertices[i].m_chainage - c.chainage) < 1e-6) {
                    EXPECT_NEAR(pivot.vertices[i].m_offset, offset, 1e-5) << name;
                    const double across = std::hypot(pivot.vertices[i].m_y - kSmallRoadCentre[i].y,
                                                      pivot.vertices[i].m_x - kSmallRoadCentre[i].x);
                    EXPECT_NEAR(across, std::fabs(offset), 5e-3) << name;
                }
        }
    }
}

// Roads 12 and 40 have design files here and road 7 has none, while road 1's design lists the
// gaps. After the rebuild both the job's road number and the design list must be road 1's again.
TEST_F(RoadStringsTest, TheRoadsOfTheGapsAreRebuiltInTurnAndTheCurrentRoadComesBack) {
    WriteDesign(12, DualRoad());
    WriteDesign(40, DualRoad());
    // The sign is not part of the road's number: Range+40 must lead to road 40. The odd entries
    // among them must not keep roads 12 and 40 from being rebuilt.
    WriteDesign(1, "[InterGaps]\nRange12=1\nRange-12=2\nRange+40=1\nRange300=1\nRange7=1\nRange123456=1\n"
                   "Rangex=1\nOther12=1\n");
    coreSetJobDefaultInt("Global", "RoadId", 1);
    CRoadStrings builder;
    builder.RebuildInterGapRoads(*dbfGetDesFile());
    EXPECT_EQ(coreGetJobDefaultInt("Global", "RoadId", 0), 1);
    // Saved into the roads' own strings files, no work files left behind.
    EXPECT_TRUE(std::filesystem::exists(RoadFile(12, "str")));
    EXPECT_TRUE(std::filesystem::exists(RoadFile(40, "str")));
    EXPECT_FALSE(std::filesystem::exists(RoadFile(12, "sbk")));
    // No design file, or no road of that number: nothing opened.
    EXPECT_FALSE(std::filesystem::exists(RoadFile(7, "str")));
    EXPECT_FALSE(std::filesystem::exists(RoadFile(7, "sbk")));
    EXPECT_FALSE(std::filesystem::exists(RoadFile(1, "sbk")));
    // Road 12's family, its pivots shown in its own plot lines.
    ASSERT_EQ(dbfStringOpenFile(RoadFile(12, "str").c_str()), 1);
    STR_HEADER header{};
    ASSERT_NE(dbfGetStringHeader("M_STRING", &header, nullptr), 0u);
    EXPECT_EQ(std::string(header.child2), "M_RPIVOT");
    dbfRoadStringsClose();
    char line[64] = {};
    // The default is empty, so a '0' here can come only from a stored line, the one that hides the
    // main string.
    coreGetJobDefault("StrLines_Road12", "M_STRING", "", line, sizeof line);
    EXPECT_EQ(line[0], '0');
    // The design list is road 1's again.
    int first = 0, last = 0;
    EXPECT_NE(dbfGetDesFile()->GetSectionLimits("InterGaps", &first, &last), 0);
}

// GoogleTest wants one fixture class for all tests of a suite, so a test on the alignment's
// fixture cannot join RoadStringsTest and gets a suite name of its own.
class RoadStringsSaveTest : public HorAlignmentTest {};

TEST_F(RoadStringsSaveTest, SavingTheAlignmentRebuildsTheStringsOnlyWhenTheRoadGeneratesThem) {
    // The first field decides and the second has no say: 0,1 must build nothing and 2,0 must build
    // the strings.
    for (const char* output : {"1,1", "0,1", "2,0"}) {
        SCOPED_TRACE(output);
        // The first pass leaves a strings file, which the second, where nothing may be built,
        // would otherwise find.
        std::filesystem::remove(RoadFile(1, "sbk"));
        coreSetJobDefault("RoadOutput", "Road1", output);
        WriteDesign(1, "[HorizontalAlignment]\nS,0,0,0,1000,2000,0,0\nP,50,0,0,1000,2100,1,0\n"
                       "E,0,0,0,1100,2100,2,0\n[LeftVertAlignment]\n0,10,0\n200,12,0\n");
        ASSERT_NO_FATAL_FAILURE(SaveEditedSheet());
        const bool generates = output[0] != '0';
        bool found = false;
        if (std::filesystem::exists(RoadFile(1, "sbk"))) {
            ASSERT_EQ(dbfStringOpenFile(RoadFile(1, "sbk").c_str()), 1);
            STR_HEADER header{};
            UI_LIST vertices(dbfStringCompareFunc);
            const std::uint32_t position = dbfGetStringHeader("M_LPIVOT", &header, nullptr);
            // A strings file alone does not count as generated: the left pivot's header must be
            // found, at a position other than 0, and its data read.
            found = position != 0 && dbfGetStringData(position, &vertices, 1, 0, nullptr) == 1;
            if (found) {
                // Along the saved alignment: its arc of radius 80 starts at 20.
                bool onArc = false;
                // The corner is square, so an arc of radius 50, as in the design text above, would
                // start at 100 - 50 = 50 and leave 25 on the straight, where vertices come every
                // 10. On the arc from 20 they come every 5, so a vertex at 25 shows that the
                // strings follow the alignment as saved.
                for (auto* v = static_cast<CVertexEle*>(vertices.First()); v; v = v->Next(true))
                    onArc = onArc || std::fabs(v->m_chainage - 25.0) < 1e-9;
                EXPECT_TRUE(onArc);
                EXPECT_NEAR(static_cast<CVertexEle*>(vertices.First())->m_z, 10.0, 1e-9);
            }
            dbfRoadStringsClose();
        }
        EXPECT_EQ(found, generates);
    }
}

TEST_F(RoadStringsTest, AnAlignmentOfAbsurdLengthGivesNoMoreVerticesThanTheStringsFileCanHold) {
    WriteDesign(1, "[HorizontalElements]\ns,0,0,0,0\ns,1e9,0,0,1e9\nc,nan,100,0,0\ns,inf,0,5,5\n");
    CRoadStrings builder;
    builder.ReadMainElements(*dbfGetDesFile());
    // The lines that are no numbers are passed over.
    ASSERT_EQ(builder.m_mainElements.Count(), 2);
    UI_LIST along(dbfStringCompareFunc);
    // Every 10 along this straight would make 100,000,000 vertices, so the generation has to stop
    // at its limit and still add the end at 1e9.
    builder.VerticesAlongElements(along);
    // 250,000 generated and the end vertex.
    EXPECT_EQ(along.Count(), 250001);
    EXPECT_EQ(static_cast<CVertexEle*>(along.Last())->m_chainage, 1e9);
}

namespace {

// The hook is a plain function that gets nothing but the file, so it reports through this flag.
bool rsMarkingHookRan = false;
void RsMarkingHook(FILE*) {
    rsMarkingHookRan = true;
}

}  // namespace

TEST_F(RoadStringsTest, ARoadWithToeStringsButNoShouldersHasTheTemplateApplicationArmed) {
    for (const bool toe : {true, false}) {
        SCOPED_TRACE(toe);
        WriteDesign(1, DualRoad());
        ASSERT_EQ(dbfRoadOpen(), 1);
        // A toe string from the first pass may still be in the road's file, so it is deleted first
        // and added again just for the pass that wants one.
        dbfDeleteString("R_TOE", nullptr, "");
        if (toe) {
            STR_HEADER header;
            dbfInitHeader(header);
            std::snprintf(header.name, sizeof header.name, "%s", "R_TOE");
            // A header without vertices is enough for the road to count as having toe strings.
            ASSERT_NE(dbfAddStringHeader(&header, nullptr, dbfRoadStringsPath()), 0u);
        }
        // Arming replaces the hook set before; without toe strings it stays.
        dbfSetApplyTemHook(&RsMarkingHook);
        CRoadStrings builder;
        builder.RebuildMainString(*dbfGetDesFile());
        // Cleared after the rebuild, so that just the template application below can set it.
        rsMarkingHookRan = false;
        dbfApplyStrTemplate(dbfRoadStringsFile(), 1);
        // The marker runs if the rebuild left it in place, and stays silent if arming put another
        // hook there.
        EXPECT_EQ(rsMarkingHookRan, !toe);
        // The hook outlives the test's own objects, so it is taken out before later tests can run
        // it.
        dbfSetApplyTemHook(nullptr);
        dbfRoadClose();
    }
}
