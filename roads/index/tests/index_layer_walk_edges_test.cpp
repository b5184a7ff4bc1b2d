// The layer walks at their edges on the eleven-chainage road: the last
// layer, a layer record that cannot be read, and a walk again after another
// road function took the road over.

#include <cstring>

#include "database/road/road_state.h"
#include "index_road_fixture.h"
#include "roads/road_index.h"

class IndexLayerWalkEdges : public tIndexRoadTest {
protected:
    // The layer slot of the chainage made to name the chainage's own record,
    // as a damaged file may: the Database then refuses to read it.
    static void DamageLayerSlot(double c, short layer) {
        ASSERT_EQ(dbfRoadOpen(), 1);
        double at = c;
        const unsigned number = dbfFindChainage(at, 1);
        CHGBASE record{};
        ASSERT_EQ(dbfGrabChg(number, &record), 1);
        record.layers[layer - 1] = number;
        ASSERT_EQ(dbfStoreChg(number, &record), 1);
        dbfRoadClose();
    }
};

TEST_F(IndexLayerWalkEdges, TheLastLayerIsSetAndTransferredLikeTheFirst) {
    coreSetJobDefault("Vazuv", "WorkSurf", "128");
    uiQueueAnswer(IDOK, "check 1181; type 1072 2.6");
    uiQueueAnswer(IDOK, Range(20, 40));
    roadIndexSetSurfaceField();
    ASSERT_GT(Report().size(), 3u);
    EXPECT_EQ(Report()[3], "  Listing :- Layer 128");
    for (double at : {10.0, 20.0, 40.0, 50.0})
        EXPECT_EQ(Layer(at, 128).batterSlopes[0], at >= 20 && at <= 40 ? 2.6f : 0.0f) << at;
    EXPECT_EQ(Layer(20, 1).batterSlopes[0], 1.0f);
    EXPECT_EQ(Layer(20, 2).batterSlopes[0], 3.0f);
    dbfRoadClose();

    coreSetJobDefault("Vazuv", "WorkSurf", "2");
    coreSetJobDefault("Vazuv", "BaseSurf", "128");
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, Range(60, 60));
    roadIndexTransferSurfaceFields();
    const LAYBASE source = Layer(60, 2);
    const LAYBASE copied = Layer(60, 128);
    EXPECT_EQ(copied.userCode, 62);
    EXPECT_EQ(copied.templateNumber, 2);
    EXPECT_EQ(std::memcmp(source.batterSlopes, copied.batterSlopes, sizeof source.batterSlopes), 0);
    EXPECT_EQ(std::memcmp(source.minBatterOffsets, copied.minBatterOffsets, sizeof source.minBatterOffsets),
              0);
}

// Layer 2 at 40 cannot be read: the transfer leaves layer 1 there as it
// was, rather than giving it the fields read at 30, and the listing shows
// zeros there, not 30's record.
TEST_F(IndexLayerWalkEdges, AnUnreadableLayerRecordHandsNothingOnFromTheChainageBefore) {
    ASSERT_NO_FATAL_FAILURE(DamageLayerSlot(40, 2));
    coreSetJobDefault("Vazuv", "WorkSurf", "2");
    coreSetJobDefault("Vazuv", "BaseSurf", "1");
    const LAYBASE kept = Layer(40, 1);
    dbfRoadClose();
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, Range(30, 50));
    roadIndexTransferSurfaceFields();
    const LAYBASE after = Layer(40, 1);
    EXPECT_EQ(std::memcmp(&kept, &after, sizeof kept), 0);
    EXPECT_EQ(Layer(30, 1).userCode, 32);
    EXPECT_EQ(Layer(50, 1).userCode, 52);
    dbfRoadClose();
    EXPECT_FALSE(tMessageBoxTexts().empty());

    m_report->Clear();
    uiQueueAnswer(IDOK, Range(30, 50));
    roadIndexListSurfaceRecords();
    const std::vector<std::string> rows = Rows(kSurfaceHeading);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], "      40.000   0           0  0.0  0.0  0.0  0.0  0.00  0.00  0.00  0.00  0");
}

TEST_F(IndexLayerWalkEdges, AnIndexCommandAfterAnotherRoadFunctionWalksTheRoadAgain) {
    uiQueueAnswer(IDOK, Range(0, 100));
    roadIndexListChainageRecords();
    ASSERT_NE(chainageIndex(), nullptr);
    ASSERT_EQ(dbfRoadChangeOrExit(), 1);
    ASSERT_EQ(chainageIndex(), nullptr);

    coreSetJobDefault("Vazuv", "WorkSurf", "1");
    m_report->Clear();
    uiQueueAnswer(IDOK, "check 1179; type 1072 77");
    uiQueueAnswer(IDOK, Range(90, 100));
    roadIndexSetSurfaceField();
    EXPECT_NE(chainageIndex(), nullptr);
    EXPECT_EQ(RowChainages(kSurfaceHeading), (std::vector<double>{90, 100}));
    EXPECT_EQ(Layer(100, 1).userCode, 77);
    EXPECT_EQ(Layer(80, 1).userCode, 81);
    EXPECT_EQ(dbfRoadGetBusyFlag(), 0);
}
