// Curve layouts read from the sections of a road's design file.

#include <gtest/gtest.h>

#include <string>

#include "core/ini_list.h"
#include "intersection_fixture.h"

// Writes a small design text to a file, opens it as an INI list and has CRoadIntersection read one
// named section into a CURVELAYOUT. The tests cover a full section, a section of one line, and
// sections that are missing or damaged.
class CurveLayoutSection : public IntersectionTest {
protected:
    // The file is written before the list opens it. The reference returned belongs to m_list, so a
    // second call in the same test ends the list it refers to.
    INI_LIST& Design(const std::string& text) {
        m_path = IntPath("Site.2.des");
        Write(m_path, text);
        m_list = std::make_unique<INI_LIST>(m_path.c_str());
        return *m_list;
    }
    std::string m_path;
    std::unique_ptr<INI_LIST> m_list;
};

TEST_F(CurveLayoutSection, ReadsTheThreeRowsOfTheSectionNamed) {
    // The two sections hold different numbers, so a read of the wrong one shows: radius 11 with
    // type 2 is LeftLayoutEnd, radius 1 with type 1 is LeftLayoutStart.
    INI_LIST& design = Design(
        "[LeftLayoutStart]\n1,2,3,4,1\n5\n6,7,8,9,2\n"
        "[LeftLayoutEnd]\n11,12,13,14,2\n15\n16,17,18,19,1\nignored row\n");
    CRoadIntersection ri(DetachedIntersection{});
    CURVELAYOUT c;
    c.centralRadius = 99;
    ASSERT_EQ(ri.ReadCurveLayoutSection("LeftLayoutEnd", c, design), 1);
    EXPECT_EQ(c.leadInType, kPortionTaper);
    EXPECT_DOUBLE_EQ(c.leadInRadius, 11);
    EXPECT_DOUBLE_EQ(c.leadInTaper, 12);
    EXPECT_DOUBLE_EQ(c.leadInPiOffset, 13);
    EXPECT_DOUBLE_EQ(c.leadInGrade, 14);
    EXPECT_DOUBLE_EQ(c.centralRadius, 15);
    EXPECT_DOUBLE_EQ(c.leadOutRadius, 16);
    EXPECT_DOUBLE_EQ(c.leadOutTaper, 17);
    EXPECT_DOUBLE_EQ(c.leadOutPiOffset, 18);
    EXPECT_DOUBLE_EQ(c.leadOutGrade, 19);
    EXPECT_EQ(c.leadOutType, kPortionCurve);
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(CurveLayoutSection, ASectionOfOneLineFillsTheLeadInAndSucceeds) {
    INI_LIST& design = Design("[RightLayoutStart]\n 15,0,10,2,1 \n[Other]\nx=1\n");
    CRoadIntersection ri(DetachedIntersection{});
    CURVELAYOUT c;
    // Set beforehand to show that the read resets a lead-out the section has no row for.
    c.leadOutType = 2;
    ASSERT_EQ(ri.ReadCurveLayoutSection("RightLayoutStart", c, design), 1);
    EXPECT_DOUBLE_EQ(c.leadInRadius, 15);
    EXPECT_EQ(c.leadInType, kPortionCurve);
    EXPECT_DOUBLE_EQ(c.centralRadius, 0);
    EXPECT_EQ(c.leadOutType, kPortionNone);
}

TEST_F(CurveLayoutSection, AMissingSectionOrADamagedRowIsToldAndLeavesWhatWasRead) {
    INI_LIST& design = Design("[LeftLayoutStart]\n1,2,3,4,1\nfive\n6,7,8,9,2\n");
    CRoadIntersection ri(DetachedIntersection{});
    CURVELAYOUT c;
    EXPECT_EQ(ri.ReadCurveLayoutSection("RightLayoutEnd", c, design), 0);
    // Row 2, "five", stops the read: the lead-in from row 1 stays, and row 3 with its radius of 6
    // is not taken.
    EXPECT_EQ(ri.ReadCurveLayoutSection("LeftLayoutStart", c, design), 0);
    EXPECT_DOUBLE_EQ(c.leadInGrade, 4);
    EXPECT_DOUBLE_EQ(c.leadOutRadius, 0);
    EXPECT_EQ(tMessageBoxTexts(), (std::vector<std::string>{
                                      "Error: SeekFlag on RightLayoutEnd failed",
                                      "Error: five <- Failure\n(" + m_path + ", LeftLayoutStart, row 2)",
                                  }));
}
