// The trench volume command on the pipe control: its dialog's answer, the
// question whether to overwrite the trench layer (Yes stores the trench's
// sections, No leaves the layer alone), equal start and stop names refused,
// Escape ending the run before its total.

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "escape_at_report_line.h"
#include "pipes/pipe_trench_volumes.h"
#include "roads/road_pipes.h"
#include "spread/spread_frame.h"
#include "trench_road_fixture.h"

class TrenchCommand : public tTrenchRoadTest {
protected:
    void SetUp() override {
        tTrenchRoadTest::SetUp();
        initSpreadAPI(m_frame.get());
        WriteDesign(1,
                    "[Global]\nVersion=6\n[PipeLong]\nMH1=MH1,0.000,98.000,1,98.000\nMH2=,10.000,98.000,0,0.000\n"
                    "MH3=MH3,20.000,98.000,1,98.000\nMH4=MH2,40.000,98.000,1,98.000\n");
        dbfResetDesFile();
        // The ground past the pipeline rises, so that the pipe view finds
        // its levels without asking for them.
        ASSERT_NO_FATAL_FAILURE(MakeTrenchRoad({{0, 100}, {10, 100}, {20, 100}, {30, 100}, {40, 100}, {50, 101}}));
    }
    void TearDown() override {
        uiClearAnswers();
        uiQueueAnswer(IDNO);
        ClosePipeControl();
        uiClearAnswers();
        initSpreadAPI(nullptr);
        tTrenchRoadTest::TearDown();
    }

    std::vector<SECTMEM> TrenchSection(double chainage) {
        std::vector<SECTMEM> points;
        EXPECT_EQ(dbfRoadOpen(), 1);
        double at = chainage;
        auto section = tEmptySection(chainage);
        if (dbfFindChainage(at, 1) != 0 && dbfGrabSect(chainage, 4, section.get()) != 0)
            points.assign(section->points, section->points + section->count);
        dbfRoadClose();
        return points;
    }
};

TEST_F(TrenchCommand, YesStoresTheTrenchSectionsAndNoLeavesTheLayerAlone) {
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        uiClearAnswers();
        uiQueueAnswer(IDOK, "type 1093 2");
        uiQueueAnswer(IDOK);  // the report's destinations
        uiQueueAnswer(answer);
        roadPipeTrenchVolume();
        ASSERT_EQ(tMessageBoxTexts(), std::vector<std::string>{"Overwrite: OK to overwrite Layer 4"});
        EXPECT_TRUE(Reports("  Trench Volumes"));
        // 2 m wide and 2 m deep over 40 m.
        EXPECT_EQ(LinesFrom("  Total volume MH1 to MH2", 7).at(6), "  Total (m3)      =                 160.000");
        const std::vector<SECTMEM> trench = TrenchSection(30);
        if (answer == IDNO) {
            EXPECT_TRUE(trench.empty());
            continue;
        }
        const double expected[][2] = {{-1.0005, 100}, {-1, 98}, {0, 98}, {1, 98}, {1.0005, 100}};
        ASSERT_EQ(trench.size(), 5u);
        for (int i = 0; i < 5; ++i) {
            // The section file keeps single precision.
            EXPECT_NEAR(trench[i].offset, expected[i][0], 1e-6) << i;
            EXPECT_NEAR(trench[i].elevation, expected[i][1], 1e-5) << i;
            EXPECT_EQ(trench[i].code, 0) << i;
        }
    }
    char stored[128] = "";
    coreGetJobDefault("Pipes", "Volumes", "", stored, sizeof stored);
    EXPECT_STREQ(stored, "MH1,MH2,2.000,0,0,2,3,4");
}

TEST_F(TrenchCommand, EqualStartAndStopNamesMeasureNothing) {
    uiQueueAnswer(IDOK, "type 1104 MH1");
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK);
    roadPipeTrenchVolume();
    EXPECT_EQ(tMessageBoxTexts(), std::vector<std::string>{"Error: Common start and end points"});
    EXPECT_FALSE(Reports("  Trench Volumes"));
}

TEST_F(TrenchCommand, EscapeEndsTheRunKeepingTheLegsReported) {
    const std::size_t before = Lines().size();
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDNO);
    // The heading's three lines and the first leg's table of two bands.
    tRunEscapedAtReportLine(*m_cad, *m_report, static_cast<int>(before) + 3 + 8, 1000, roadPipeTrenchVolume);
    EXPECT_FALSE(LinesFrom("  Leg MH1 to MH3", 1).empty());
    EXPECT_TRUE(LinesFrom("  Leg MH3 to MH2", 1).empty());
    EXPECT_TRUE(LinesFrom("  Total volume", 1).empty());
}
