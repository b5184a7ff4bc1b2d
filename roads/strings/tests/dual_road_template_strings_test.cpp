// The template strings of the small dual road on disk (two curves, 400 m):
// its shoulders built from the edge data, then the template application
// armed (as the string intersections' layout arms it) and the pivots'
// families recalculated over a sloping plane of terrain. Every vertex of both outer
// shoulders gets its strings down to a toe on the ground; the median edges
// get none.

#include <cmath>
#include <string>
#include <vector>

#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "database/strings/derived_strings.h"
#include "database/strings/road_string_hooks.h"
#include "templates/template_files.h"
#include "shoulder_strings_fixture.h"
#include "template_sections_fixture.h"

namespace {

// Every road point of the small road lies 3 m and more above it.
double DualTplGround(double y, double x) {
    return 94 + 0.004 * x - 0.01 * y;
}

const char* const kDualTplRoad =
    "[Carriageways]\nDual=1\n[DesignCriteria]\nTRH_Method=0\n"
    "[SuperElevation_Grade]\n0,-2,-2,0,0\n400,-2,-2,0,0\n"
    "[SuperElevation_Width]\n0,5,3.5,1,6,4,1.5\n400,5,3.5,1,6,4,1.5\n"
    "[SuperElevation_Template]\n0,Split,,,,,,,,,\n";

}  // namespace

class DualRoadTemplateStrings : public ShoulderStringsTest {
protected:
    void SetUp() override {
        ShoulderStringsTest::SetUp();
        dbfTerrainInit(1);
        ASSERT_TRUE(dbfTerrainIsOpen());
        dbfSetSurfaceStatus(1, 3, 0);
        uiClearAnswers();
    }
    void TearDown() override {
        dbfSetApplyTemHook(nullptr);
        ShoulderStringsTest::TearDown();
        uiQueueAnswer(IDNO);  // the terrain's changes are not kept
        dbfTerrainInit(0);
        uiClearAnswers();
    }

    // A grid every 20 m around the road, each square split by a diagonal.
    static void Plane() {
        const int rows = 31, columns = 20;
        std::vector<unsigned> refs(static_cast<std::size_t>(rows * columns));
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < columns; ++j) {
                const double x = -100 + 20.0 * i, y = -150 + 20.0 * j;
                SURVCOORD rec{};
                std::string name = "P" + std::to_string(i * columns + j);
                dbfPackStruct(name.data(), y, x, DualTplGround(y, x), 1, rec);
                ASSERT_EQ(dbfAddCoord(rec, refs[static_cast<std::size_t>(i * columns + j)]), 1);
            }
        auto at = [&](int i, int j) { return refs[static_cast<std::size_t>(i * columns + j)]; };
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < columns; ++j) {
                if (i + 1 < rows) {
                    ASSERT_EQ(dbfAddLine(at(i, j), at(i + 1, j), 0, 0), 1);
                }
                if (j + 1 < columns) {
                    ASSERT_EQ(dbfAddLine(at(i, j), at(i, j + 1), 0, 0), 1);
                }
                if (i + 1 < rows && j + 1 < columns) {
                    ASSERT_EQ(dbfAddLine(at(i, j), at(i + 1, j + 1), 0, 0), 1);
                }
            }
    }

    // A dual template with medians, a compulsory part of two points and
    // fill batters of 1 in 2 on the left and 1 in 2.5 on the right.
    std::string SplitTemplate() {
        auto tpl = tplEmptyTemplate(kTemplateDual);
        tplSetPoints(*tpl, kLowerMedianRange, {{0.5, -0.2, 0}, {1.0, -0.3, 0}});
        tplSetPoints(*tpl, kUpperMedianRange, {{0.8, 0.1, 0}});
        tplSetPoints(*tpl, kLeftCompulsoryRange, {{1.5, -0.05, 0}, {0.5, -0.4, 0}});
        tplSetPoints(*tpl, kRightCompulsoryRange, {{1.5, -0.05, 0}, {0.5, -0.4, 0}});
        const double slopes[] = {1.5, 2, 1.5, 2.5};
        const TemplateRange ranges[] = {kLeftCutRange, kLeftFillRange, kRightCutRange, kRightFillRange};
        for (int i = 0; i < 4; ++i)
            tplSetAdditions(*tpl, ranges[i], {{0, 0, slopes[i], 0, kNoAdditionMaxHeight, 0, 0, 0}});
        tpl->leftTestOffset = tpl->rightTestOffset = 1;
        tpl->leftPaveNumber = tpl->rightPaveNumber = -1;
        const std::string path = (m_folder / "Split.tem").string();
        EXPECT_EQ(roadWriteTemplateFile(path.c_str(), *tpl), 1);
        return path;
    }
};

TEST_F(DualRoadTemplateStrings, BothOuterShouldersGetStringsToAToeOnTheGroundAtEveryVertex) {
    Plane();
    CEdgeControl* control =
        Road(std::string(kDualTplRoad) + kDualElements + kDualLevels + "[TemplateIndex]\n1," + SplitTemplate() + ",Split\n");
    ASSERT_NE(control, nullptr);
    PutString("M_STRING", 0, "M_LPIVOT", "M_RPIVOT", {}, 0);
    PutString("M_LPIVOT", -101, "", "", {});
    PutString("M_RPIVOT", 101, "", "", {});
    {
        CRoadStrings builder;
        builder.RebuildMainString(*dbfGetDesFile());
    }
    Build(*control);
    const Read median = ReadString("L_MEDIAN");
    ASSERT_TRUE(median.found);

    // The pivots' families, as an edit of a pivot recalculates them: the
    // left one reaches "L_SHOULDER" and runs the armed application for both
    // shoulders, the right one then places the right side's new strings.
    dbfSetApplyTemHook(RoadApplyTemplateHook);
    dbfRecalcStrings("M_LPIVOT", 0, dbfRoadStringsFile(), 1, 0);
    dbfRecalcStrings("M_RPIVOT", 0, dbfRoadStringsFile(), 1, 0);

    const struct {
        const char* shoulder;
        const char* strings[3];  // compulsory end, bank, toe
        double slope;
    } sides[] = {{"L_SHOULDER", {"L_COMP", "L_BANK", "L_TOE"}, 2},
                 {"R_SHOULDER", {"R_COMP", "R_BANK", "R_TOE"}, 2.5}};
    for (const auto& side : sides) {
        SCOPED_TRACE(side.shoulder);
        const Read shoulder = ReadString(side.shoulder);
        ASSERT_GE(shoulder.vertices.size(), 40u);
        for (const char* name : side.strings) {
            const Read s = ReadString(name);
            ASSERT_EQ(s.vertices.size(), shoulder.vertices.size()) << name;
            for (std::size_t k = 0; k < s.vertices.size(); ++k)
                EXPECT_NEAR(s.vertices[k].m_chainage, shoulder.vertices[k].m_chainage, 1e-6) << name;
        }
        for (const CVertexEle& toe : ReadString(side.strings[2]).vertices) {
            EXPECT_NEAR(toe.m_z, DualTplGround(toe.m_y, toe.m_x), 0.02) << toe.m_chainage;
            EXPECT_NEAR(toe.m_grade, 100 / side.slope, 1e-3) << toe.m_chainage;
        }
    }
    // The median edges keep their own children only.
    const Read after = ReadString("L_MEDIAN");
    EXPECT_STREQ(after.header.child1, median.header.child1);
    EXPECT_STREQ(after.header.child2, median.header.child2);
    STR_HEADER header;
    for (const char* none : {"L_MEDIAN_COMP", "L_COMP1", "R_COMP1"})
        EXPECT_EQ(dbfGetStringHeader(none, &header, nullptr), 0u) << none;
}
