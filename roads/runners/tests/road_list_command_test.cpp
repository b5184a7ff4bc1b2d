// ROADSECTIONFILE: the road chosen in the road selection dialog becomes the
// project's current road and is opened on its own files.

#include "database/points/database_utilities.h"
#include "road_list_fixture.h"
#include "roads/road_files.h"

namespace {

class RoadListCommand : public RoadListTest {
protected:
    static std::string WorkSections() {
        char name[MAX_PATH] = {};
        dbfWorkFileName(name, kWorkRoadSections);
        return name;
    }
};

TEST_F(RoadListCommand, ARoadNumberOutsideTheListIsRepairedToRoadOneAndWrittenBack) {
    for (const int roadId : {150, 101, 0, -3}) {
        coreSetJobDefaultInt("Global", "RoadId", roadId);
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        roadSectionFile();
        EXPECT_EQ(Job("Global", "RoadId"), "1") << roadId;
        EXPECT_EQ(dbfRoadIsOpen(), 1) << roadId;
        EXPECT_EQ(WorkSections(), RoadFile(1, "rbk").string()) << roadId;
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
    }
}

TEST_F(RoadListCommand, TheChosenRoadBecomesCurrentAndIsOpenedOnItsFiles) {
    WriteRoadFiles(3, "main");
    coreSetJobDefault("RoadList", "Road3", "Main");
    coreSetJobDefault("RoadOutput", "Road3", "1,0");
    dbfRoadInit(1, 1);
    uiQueueAnswer(IDOK, "select 1308 03  Main");
    roadSectionFile();
    EXPECT_EQ(Job("Global", "RoadId"), "3");
    EXPECT_EQ(dbfRoadIsOpen(), 1);
    EXPECT_EQ(WorkSections(), RoadFile(3, "rbk").string());
    EXPECT_EQ(Contents(RoadFile(3, "rbk")), Contents(RoadFile(3, "sec")));
    // The road left was closed first: its work copies are gone.
    EXPECT_FALSE(Exists(1, "rbk"));
    EXPECT_EQ(Job("RoadOutput", "Road3"), "0,1");
    EXPECT_EQ(Shown(), std::vector<std::string>{"Road Selection: 167"});
}

TEST_F(RoadListCommand, CancelLeavesTheCurrentRoadAsItWasButClosed) {
    coreSetJobDefaultInt("Global", "RoadId", 4);
    dbfRoadInit(1, 1);
    uiQueueAnswer(IDCANCEL, "select 1308 06  Road6");
    roadSectionFile();
    EXPECT_EQ(Job("Global", "RoadId"), "4");
    EXPECT_EQ(dbfRoadIsOpen(), 0);
    EXPECT_FALSE(Exists(4, "rbk"));
    EXPECT_EQ(Job("RoadOutput", "Road6"), "<none>");
}

TEST_F(RoadListCommand, OkWithNoRoadSelectedAsksForOneAndStaysOpen) {
    coreSetJobDefaultInt("Global", "RoadId", 2);
    uiQueueAnswer(0, "select 1308 none; press 1");
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, "select 1308 05  Road5");
    roadSectionFile();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Error: You must select a road before clicking on OK",
                                                 "Road Selection: 167"}));
    EXPECT_EQ(Job("Global", "RoadId"), "5");
}

TEST_F(RoadListCommand, NothingHappensWithoutATerrain) {
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    uiClearAnswers();
    roadSectionFile();
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_EQ(dbfRoadIsOpen(), 0);
}

}  // namespace
