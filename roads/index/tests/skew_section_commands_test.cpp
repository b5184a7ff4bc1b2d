// The skew section commands on a whole road: chainages inserted where the
// user indicates them, their ground, vertical levels, edge levels and
// template, the section editor opened at the first and the design file's
// range as it was.

#include <string>
#include <vector>

#include "escape_at_report_line.h"
#include "roads/road_skew_sections.h"
#include "sections/section_editor_state.h"
#include "skew_sections_fixture.h"

class SkewSectionCommands : public SkewSectionsTest {
protected:
    void SetUp() override {
        SkewSectionsTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(MakeGround());
        ASSERT_NO_FATAL_FAILURE(MakeRoad("10.000,20.000"));
    }
    // Whether the chainage has its vertical level (layer 128), its edges
    // and its template run (layer 2).
    static bool Designed(double chainage) {
        const XSECTION centre = Stored(chainage, 128);
        const XSECTION design = Stored(chainage, 2);
        LAYBASE record{};
        dbfGrabLayer(chainage, 2, &record);
        return centre.count >= 1 && std::fabs(centre.points[0].elevation - (100 + chainage / 100)) < 1e-4 &&
               design.count >= 3 && record.batterFlag == 1;
    }
    static std::vector<std::string> Messages() { return Shown("MessageBox"); }
    static bool ShownText(const std::string& text) {
        for (const std::string& shown : Messages())
            if (shown == text)
                return true;
        return false;
    }
};

TEST_F(SkewSectionCommands, ThreeIndicatedPositionsAreDesignedAndTheEditorOpensAtTheFirst) {
    coreSetJobDefault("Vazuv", "InsertChainage", "0,12");
    TypeAhead("[1000,5120] [1000,5080] [1000,5150]");
    uiClearAnswers();
    uiQueueAnswer(IDOK);  // the dialog as it opens: typed 12 degrees
    for (int i = 0; i < 3; ++i) {
        uiQueueAnswer(IDYES);                 // insert the chainage
        uiQueueAnswer(i < 2 ? IDYES : IDNO);  // another
    }
    roadInsertSkewSection();
    EXPECT_TRUE(ShownText("Insert Chainage 80.000 at 12.000\xC2\xB0"));
    for (const double c : {80.0, 120.0, 150.0}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(ChainageRecord(c).skew, 12);
        EXPECT_GT(Stored(c, 1).count, 3);
        EXPECT_TRUE(Designed(c));
    }
    // The steps ran over 79 to 151: the road's own chainages just inside
    // were designed with the new ones, those beyond them not.
    EXPECT_TRUE(Designed(79.5));
    EXPECT_TRUE(Designed(150.5));
    EXPECT_FALSE(Designed(60));
    EXPECT_FALSE(Designed(160));
    // The editor starts from the range's first chainage, 80 rather than
    // 79.5.
    EXPECT_EQ(sectionEditor().active, 1);
    EXPECT_EQ(sectionChainage(), 80);
    EXPECT_EQ(DesignRange(), "10.000,20.000");
}

TEST_F(SkewSectionCommands, AnIndicatedAngleTakesTwoPointsAndACancelledIndicationStillDesignsTheChainage) {
    coreSetJobDefault("Vazuv", "InsertChainage", "1,0");
    // The line leans forward to the right: 26.565 degrees anticlockwise.
    TypeAhead("[990,5125] [1010,5135] [#]");
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDYES);  // insert 130
    uiQueueAnswer(IDYES);  // another, then Escape
    roadInsertSkewSection();
    EXPECT_EQ(ChainageRecord(130).skew, -27);
    EXPECT_TRUE(Designed(130));
    EXPECT_EQ(sectionEditor().active, 1);
    EXPECT_EQ(sectionChainage(), 130);
    EXPECT_EQ(DesignRange(), "10.000,20.000");
}

TEST_F(SkewSectionCommands, CancelInTheDialogInsertsNothing) {
    TypeAhead("[1000,5120]");
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    roadInsertSkewSection();
    EXPECT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(ChainageRecord(120).chainage, 0);
    EXPECT_EQ(sectionEditor().active, 0);
    EXPECT_EQ(DesignRange(), "10.000,20.000");
}

TEST_F(SkewSectionCommands, APositionOffTheAlignmentIsToldAndNothingIsDesigned) {
    coreSetJobDefault("Vazuv", "InsertChainage", "0,0");
    TypeAhead("[1000,5400]");
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDNO);  // no other
    roadInsertSkewSection();
    EXPECT_TRUE(ShownText("No chainage found near indicated position"));
    EXPECT_FALSE(Designed(79.5));
    EXPECT_EQ(sectionEditor().active, 0);
    EXPECT_EQ(DesignRange(), "10.000,20.000");
}

// Escape pressed during the second chainage's extraction: the chainage is
// told, no other is asked for, and the first still gets its design.
TEST_F(SkewSectionCommands, AGroundFailureStillDesignsTheChainagesInsertedBeforeIt) {
    coreSetJobDefault("Vazuv", "InsertChainage", "0,0");
    TypeAhead("[1000,5120] [1000,5140] [1000,5150]");
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDYES);  // insert 120
    uiQueueAnswer(IDYES);  // another
    uiQueueAnswer(IDYES);  // insert 140
    // The heading, then the second insertion.
    ASSERT_NO_FATAL_FAILURE(tRunEscapedAtReportLine(*m_cad, *m_report, 5, 1000, [] { roadInsertSkewSection(); }));
    EXPECT_TRUE(ShownText("Could not extract ground sections for chg 140.000"));
    EXPECT_FALSE(ShownText("Insert Chainage 150.000 at 0.000\xC2\xB0"));
    EXPECT_EQ(ChainageRecord(140).chainage, 140);
    EXPECT_EQ(Stored(140, 1).count, 0);
    EXPECT_TRUE(Designed(120));
    EXPECT_EQ(DesignRange(), "10.000,20.000");
}
