// The record editors' words through the command engine on a project's road:
// each editor opens on the road's first chainage and saves what is typed;
// the layer record editor edits the layer chosen first, and nothing opens
// on a road without chainages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/road/road_state.h"
#include "road_project_fixture.h"
#include "shell/command_engine.h"

namespace {

class RoadIndexRecordWords : public RoadProjectTest {
protected:
    void OpenSiteWithChainages(std::initializer_list<double> chainages) {
        OpenSiteWithRoad("0,40", chainages, [](double) {});
    }
    std::vector<std::string> DialogsShown() {
        std::vector<std::string> shown;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "Dialog")
                shown.push_back(record.caption);
        return shown;
    }
    // The road's record at the chainage, read with the road opened for it.
    static CHGBASE ChainageRecordAt(double chainage, LAYBASE* layer = nullptr, short layerNumber = 0) {
        CHGBASE record{};
        EXPECT_EQ(dbfRoadOpen(), 1);
        double found = chainage;
        const unsigned at = dbfFindChainage(found, 1);
        EXPECT_EQ(found, chainage);
        if (at != 0)
            dbfGrabChg(at, &record);
        if (layer != nullptr)
            dbfGrabLayer(chainage, layerNumber, layer);
        return record;
    }
};

}  // namespace

TEST_F(RoadIndexRecordWords, TheChainageRecordEditorSavesTheSkewAtTheChainageTyped) {
    ASSERT_NO_FATAL_FAILURE(OpenSiteWithChainages({0.0, 20.0, 40.0}));
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL, "press 1173; type 1174 -15; press 1; type 1171 30; type 1114 1030; press 1");
    Frame().Engine().ExecuteLine("ROADINDEXEDITCHAINAGERECORD", nullptr);
    EXPECT_EQ(DialogsShown(), (std::vector<std::string>{"Chainage Record Edit"}));
    EXPECT_EQ(ChainageRecordAt(20).skew, -15);
    const CHGBASE made = ChainageRecordAt(30);
    EXPECT_EQ(made.skew, -15);
    // Stored in the projection's geographic form, read back within a hair.
    EXPECT_NEAR(made.y, 1030, 1e-6);
    int levels = 0, ground = 0;
    dbfRoadGetSkewFlags(levels, ground);
    EXPECT_EQ(levels, 1);
    EXPECT_EQ(ground, 1);
}

TEST_F(RoadIndexRecordWords, TheLayerRecordEditorEditsTheLayerChosenAndNothingAfterCancel) {
    ASSERT_NO_FATAL_FAILURE(OpenSiteWithChainages({0.0, 20.0, 40.0}));
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL, "select 1028 Layer 3");
    Frame().Engine().ExecuteLine("ROADINDEXEDITSURFACERECORD", nullptr);
    EXPECT_EQ(DialogsShown(), (std::vector<std::string>{"Layer Edit"}));

    uiClearAnswers();
    uiQueueAnswer(IDOK, "select 1028 Layer 3");
    uiQueueAnswer(IDCANCEL, "press 1173; type 1200 812; type 1203 2.5; press 1");
    Frame().Engine().ExecuteLine("ROADINDEXEDITSURFACERECORD", nullptr);
    EXPECT_EQ(DialogsShown(), (std::vector<std::string>{"Layer Edit", "Layer Record Edit"}));
    LAYBASE layer{};
    ChainageRecordAt(20, &layer, 3);
    EXPECT_EQ(layer.userCode, 812);
    EXPECT_EQ(layer.batterSlopes[1], 2.5f);
    LAYBASE other{};
    ChainageRecordAt(20, &other, 1);
    EXPECT_EQ(other.userCode, 0);
}

TEST_F(RoadIndexRecordWords, ARoadWithoutChainagesOpensNeitherEditor) {
    ASSERT_NO_FATAL_FAILURE(OpenSiteWithChainages({}));
    for (const char* word : {"ROADINDEXEDITCHAINAGERECORD", "ROADINDEXEDITSURFACERECORD"}) {
        SCOPED_TRACE(word);
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        Frame().Engine().ExecuteLine(word, nullptr);
        EXPECT_TRUE(DialogsShown().empty());
        EXPECT_TRUE(uiModalRecords().empty());
    }
}
