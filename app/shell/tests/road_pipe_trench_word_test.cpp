// ROADPIPETRENCHVOLUME through the command engine: the pipeline of the
// road's design file measured between its manholes, the report's total and
// the trench sections stored on the trench layer on Yes.

#include <gtest/gtest.h>

#include <fstream>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "road_sheets_project_fixture.h"
#include "shell/command_engine.h"
#include "spread/spread_frame.h"

namespace {

class RoadPipeTrenchWord : public RoadSheetsProjectTest {};

}  // namespace

TEST_F(RoadPipeTrenchWord, MeasuresThePipelineAndStoresTheTrenchOnYes) {
    // The ground past the pipeline rises, so that the pipe view finds its
    // levels without asking for them.
    ASSERT_NO_FATAL_FAILURE(OpenSiteWithRoad("0,20", {0, 10, 20, 30}, [](double c) {
        const double level = c > 20 ? 101 : 100;
        XSECTION ground = Section(c, {{-10, level}, {10, level}});
        dbfStoreSect(c, 1, &ground);
    }));
    std::ofstream(Job("Site.1.des"), std::ios::app)
        << "[PipeLong]\nMH1=A,0.000,98.000,1,98.000\nMH2=B,20.000,98.500,1,98.500\n";
    dbfResetDesFile();
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1093 1");  // the trench 1 m wide
    uiQueueAnswer(IDOK);                  // the report's destinations
    uiQueueAnswer(IDYES);                 // overwrite the trench layer
    Frame().Engine().ExecuteLine("ROADPIPETRENCHVOLUME", nullptr);
    const std::vector<std::string> report = Report();
    // From 2.0 m deep at A to 1.5 m at B: the first band full, the second
    // a wedge.
    bool total = false;
    for (std::size_t i = 0; i + 6 < report.size(); ++i)
        if (report[i] == "  Total volume A to B") {
            total = true;
            EXPECT_EQ(report[i + 3], "   0.000 -  1.500 =    20.000        30.000");
            EXPECT_EQ(report[i + 4], "   1.500 -  2.000 =    20.000         5.000");
        }
    EXPECT_TRUE(total);
    ASSERT_EQ(dbfRoadOpen(), 1);
    double at = 10;
    ASSERT_NE(dbfFindChainage(at, 1), 0u);
    XSECTION trench{};
    trench.capacity = kSectionCapacity;
    ASSERT_EQ(dbfGrabSect(10, 4, &trench), 1);
    dbfRoadClose();
    ASSERT_EQ(trench.count, 5);
    EXPECT_NEAR(trench.points[2].elevation, 98.25, 1e-5);
    EXPECT_NEAR(trench.points[0].offset, -0.5005, 1e-6);
}
