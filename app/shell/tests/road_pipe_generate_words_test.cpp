// The pipe generators, the node listing, the manhole data and the invert
// levels through the command engine on a project's road, their dialogs and
// questions answered ahead.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/points/database_utilities.h"
#include "road_sheets_project_fixture.h"
#include "shell/command_engine.h"
#include "spread/spread_frame.h"

namespace {

// Builds a road with sloping ground and one labelled manhole, runs pipe words on it and collects
// the dialogs and messages they show.
class RoadPipeGenerateWords : public RoadSheetsProjectTest {
protected:
    // Ground at 100 + c / 20 across the centre line, a manhole at 20.
    void OpenRoad() {
        ASSERT_NO_FATAL_FAILURE(OpenSiteWithRoad("0,40", {0.0, 10.0, 20.0, 30.0, 40.0}, [](double c) {
            XSECTION ground = Section(c, {{-5, 99.0 + c / 20}, {0, 100.0 + c / 20}, {5, 99.0 + c / 20}});
            dbfStoreSect(c, 1, &ground);
        }));
        ASSERT_EQ(dbfRoadOpen(), 1);
        double at = 20;
        const unsigned record = dbfFindChainage(at, 1);
        CHGBASE point{};
        // The record is read first and stored whole, so that only its label kind changes; the
        // extra data below is treated the same way.
        dbfGrabChg(record, &point);
        point.labelKind = 5;
        dbfStoreChg(record, &point);
        CHGDATA extra{};
        dbfGrabExtra(at, &extra);
        // These two characters make the label M1, the name under which the manhole's coordinates
        // and listing line are found later.
        extra.data[4] = 'M';
        extra.data[5] = '1';
        dbfStoreExtra(at, &extra);
        // Closed before the tests run their words on the road.
        dbfRoadClose();
        dbfSetRoadDefault("Global", "Version", "6");
    }
    void Run(const char* word) { Frame().Engine().ExecuteLine(word, nullptr); }
    // Gives a dialog as its caption alone and a message box as "caption: text", in the order
    // shown, so that comparing the whole list also catches an unexpected message.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const ModalRecord& r : uiModalRecords())
            shown.push_back(r.caption + (r.kind == "MessageBox" ? ": " + r.text : ""));
        return shown;
    }
};

}  // namespace

// The later words work on the pipeline that the first one generates, so the order of the runs
// matters.
TEST_F(RoadPipeGenerateWords, ParallelPipesThenTheListingTheInvertsAndTheManholeData) {
    ASSERT_NO_FATAL_FAILURE(OpenRoad());
    uiQueueAnswer(IDOK, "type 1034 1; type 1243 0");
    Run("ROADPIPEPARALLELPIPES");
    EXPECT_EQ(Shown(), std::vector<std::string>{"Parallel Pipeline Details"});
    char coordinates[64] = {};
    dbfGetRoadDefault("ManHoleCoord", "M1", "", coordinates, sizeof coordinates);
    EXPECT_STREQ(coordinates, "5000.000,1020.000");

    Run("ROADPIPEREVIEWALIGNMENT");
    std::vector<std::string> report = Report();
    ASSERT_GE(report.size(), 8u);
    // The pipe lies 1 below the centre line ground: 100 - 1 = 99 at chainage 0.
    EXPECT_EQ(report[6], "  0.000                         99.000");
    // Ground at 20 is 101, so the pipe is at 100. It has climbed 1 in 20, which is the 5 per cent
    // shown.
    EXPECT_EQ(report[8], "  20.000     M1                100.000    5.00000   10.012    20.024");

    Run("ROADPIPEINVERTLEVELS");
    report = Report();
    ASSERT_GE(report.size(), 7u);
    // At 40 the ground is 102 and the invert 101. The line is counted from the end because of the
    // line that follows it.
    EXPECT_EQ(report[report.size() - 2], "  40.000       101.000");

    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    Run("ROADPIPEMANHOLEDATA");
    EXPECT_EQ(Shown(), std::vector<std::string>{"Pipe Manhole Details"});
}

TEST_F(RoadPipeGenerateWords, AutoLengthsAndAutoManholesThroughTheirDialogs) {
    ASSERT_NO_FATAL_FAILURE(OpenRoad());
    uiQueueAnswer(IDOK, "check 1237; type 1239 0");
    // Answers the error message that the zero pipe length brings up.
    uiQueueAnswer(IDOK);
    Run("ROADPIPEAUTOLENGTHS");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Auto Generate Details",
                                                 "Error: Cannot run Auto Lengths with a pipe length of 0 m"}));
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, "check 1241; type 1034 2");
    Run("ROADPIPEAUTOMANHOLES");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Layer Details", "Bend Invert Details"}));
    Run("ROADPIPEREVIEWALIGNMENT");
    const std::vector<std::string> report = Report();
    ASSERT_FALSE(report.empty());
    // The depth is now 2, so the manhole at 20 gets 101 - 2 = 99.
    EXPECT_EQ(report[6], "  20.000     M1                 99.000");
}
