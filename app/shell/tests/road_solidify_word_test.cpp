// ROADSOLIDIFYLAYERWORKS through the command engine on a project's road:
// Cancel in its settings leaves the report untouched; OK walks the range,
// and a chainage whose batter layer names no template is reported and,
// answered Cancel, ends the run with the layer names written whole.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/database_app.h"
#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "output/output_wnd.h"
#include "road_project_fixture.h"
#include "shell/command_engine.h"

namespace {

class RoadSolidifyWord : public RoadProjectTest {
protected:
    void OpenSiteWithBatter() {
        OpenSiteWithRoad("0,40", {0.0, 20.0, 40.0}, [](double c) {
            XSECTION batter{};
            batter.capacity = kSectionCapacity;
            batter.chainage = c;
            batter.points[batter.count++] = {-5, 100.5, 0.0, -100};
            batter.points[batter.count++] = {5, 100.5, 0.0, 100};
            dbfStoreSect(c, 2, &batter);
        });
    }
    std::string DesignText() const {
        std::ifstream file(Job("Site.1.des"));
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
};

}  // namespace

TEST_F(RoadSolidifyWord, CancelDoesNothingAndOkWalksTheRange) {
    ASSERT_NO_FATAL_FAILURE(OpenSiteWithBatter());
    Frame().OutputBar().GetOutputWnd(0)->Clear();
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    Frame().Engine().ExecuteLine("ROADSOLIDIFYLAYERWORKS", nullptr);
    EXPECT_EQ(DialogShown(), "Solidify Layerworks");
    EXPECT_TRUE(Report().empty());
    EXPECT_EQ(DesignText().find("[RoadLayerNames]"), std::string::npos);

    uiClearAnswers();
    uiQueueAnswer(IDOK);      // the settings as stored
    uiQueueAnswer(IDOK);      // the report's destinations
    uiQueueAnswer(IDCANCEL);  // "No template specified at chainage 0.000"
    Frame().Engine().ExecuteLine("ROADSOLIDIFYLAYERWORKS", nullptr);
    const std::vector<std::string> report = Report();
    ASSERT_GE(report.size(), 5u);
    EXPECT_EQ(report[0], "  Solidify Layerworks");
    EXPECT_EQ(report[1], "  ===================");
    EXPECT_EQ(report[3], "  Chainage 0.000");
    EXPECT_EQ(report[4], "  No template specified");
    for (const std::string& line : report)
        EXPECT_NE(line, "  Chainage 20.000");
    const std::string design = DesignText();
    EXPECT_NE(design.find("[RoadLayerNames]"), std::string::npos);
    EXPECT_NE(design.find("128,Layer 128"), std::string::npos);
}
