// The index commands' frame on a real road: the work object made by the
// first command and kept for the next, released when another road function
// takes the road over; nothing without a terrain or while a road function
// runs; the busy flag around the work, Escape cleared and the code set.

#include "database/points/database_app.h"
#include "database/road/road_state.h"
#include "index/chainage_index.h"
#include "section_road_fixture.h"

namespace {

struct FrameSeen {
    int runs = 0;
    int busy = -1;
    int functionCode = 0;
    int escapeFlag = -1;
    ChainageIndex* index = nullptr;
};

FrameSeen& Seen() {
    static FrameSeen seen;
    return seen;
}

void NoteFrame(ChainageIndex& index) {
    FrameSeen& seen = Seen();
    ++seen.runs;
    seen.busy = dbfRoadGetBusyFlag();
    seen.functionCode = chainageIndexSettings().functionCode;
    seen.escapeFlag = chainageIndexSettings().escapeFlag;
    seen.index = &index;
}

}  // namespace

class ChainageIndexFrame : public tSectionRoadTest {
protected:
    void SetUp() override {
        tSectionRoadTest::SetUp();
        MakeSectionRoad({{0, {}, {}}, {10, {}, {}}});
        Seen() = {};
    }
    void TearDown() override {
        dbfKillCurrentClass();
        tSectionRoadTest::TearDown();
    }
};

TEST_F(ChainageIndexFrame, FirstCommandMakesTheIndexTheNextReusesItAnotherRoadFunctionReleasesIt) {
    WriteDesign(1, "[Vazuv]\nRange=10,40\n");
    coreSetJobDefault("Vazuv", "WorkSurf", "3");
    chainageIndexSettings().escapeFlag = 1;
    RunIndexCommand(kIndexListSurfaces, true, NoteFrame);
    ASSERT_NE(chainageIndex(), nullptr);
    EXPECT_EQ(Seen().runs, 1);
    EXPECT_EQ(Seen().index, chainageIndex());
    EXPECT_EQ(Seen().busy, 1);
    EXPECT_EQ(dbfRoadGetBusyFlag(), 0);
    EXPECT_EQ(Seen().functionCode, kIndexListSurfaces);
    EXPECT_EQ(Seen().escapeFlag, 0);
    EXPECT_EQ(chainageIndex()->section.capacity, kSectionCapacity);
    EXPECT_EQ(chainageIndex()->section.count, 0);
    // The settings start from the project and the design file.
    EXPECT_EQ(chainageIndexSettings().workLayer, 3);
    EXPECT_DOUBLE_EQ(chainageIndexSettings().range.start, 10.0);
    EXPECT_DOUBLE_EQ(chainageIndexSettings().range.stop, 40.0);

    // Kept while it lives: a changed setting stays for the next command.
    ChainageIndex* first = chainageIndex();
    chainageIndexSettings().transferFields[4] = 0;
    RunIndexCommand(kIndexBatchSwitch, false, NoteFrame);
    EXPECT_EQ(Seen().runs, 2);
    EXPECT_EQ(Seen().index, first);
    EXPECT_EQ(Seen().busy, 0);
    EXPECT_EQ(Seen().functionCode, kIndexBatchSwitch);
    EXPECT_EQ(chainageIndexSettings().transferFields[4], 0);

    ASSERT_EQ(dbfRoadChangeOrExit(), 1);
    EXPECT_EQ(chainageIndex(), nullptr);
    EXPECT_EQ(dbfCurrentClass(), nullptr);
    coreDeleteJobItem("Vazuv", "WorkSurf");
}

TEST_F(ChainageIndexFrame, WhileARoadFunctionRunsOrWithoutTerrainNothingRuns) {
    dbfRoadSetBusyFlag(1);
    RunIndexCommand(kIndexListChainages, true, NoteFrame);
    dbfRoadSetBusyFlag(0);
    EXPECT_EQ(Seen().runs, 0);
    EXPECT_EQ(chainageIndex(), nullptr);
    ASSERT_EQ(tMessageBoxTexts().size(), 1u);
    EXPECT_NE(tMessageBoxTexts()[0].find("A previous function is still in progress"), std::string::npos);

    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    uiClearAnswers();
    RunIndexCommand(kIndexListChainages, true, NoteFrame);
    EXPECT_EQ(Seen().runs, 0);
    EXPECT_EQ(chainageIndex(), nullptr);
}
