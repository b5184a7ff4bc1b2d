// The edge words through the command engine: ROADSETSUPERDEVELOPMENT shows
// the development method, ROADEDGEGENERATELEVELS and ROADEDGELISTKERBS the
// range of the levels or kerbs; ROADEDGEREVIEWCONTROL lists the edge data.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/points/database_utilities.h"
#include "output/output_wnd.h"
#include "project_fixture.h"
#include "shell/command_engine.h"

class RoadEdgeWords : public ProjectTest {
protected:
    void OpenSiteWithEdges() {
        ASSERT_NO_FATAL_FAILURE(
            OpenSiteWithDesign("[DesignCriteria]\nTRH_Method=0\n[SuperElevation_Grade]\n0,-2,-2,0,0\n100,-2,-2,0,0\n"));
    }
};

TEST_F(RoadEdgeWords, EachWordShowsItsDialog) {
    OpenSiteWithEdges();
    const struct {
        const char* word;
        const char* caption;
    } words[] = {
        {"ROADSETSUPERDEVELOPMENT", "Super Development"},
        {"ROADEDGEGENERATELEVELS", "Range Details"},
        {"ROADEDGELISTKERBS", "Range Details"},
    };
    for (const auto& w : words) {
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL);
        Frame().Engine().ExecuteLine(w.word, nullptr);
        EXPECT_EQ(DialogShown(), w.caption) << w.word;
    }
    uiClearAnswers();
}

TEST_F(RoadEdgeWords, ReviewControlListsTheEdgeDataInTheReportWindow) {
    OpenSiteWithEdges();
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    Frame().Engine().ExecuteLine("ROADEDGEREVIEWCONTROL", nullptr);
    uiClearAnswers();
    COutputWnd* report = Frame().OutputBar().GetOutputWnd(0);
    ASSERT_NE(report, nullptr);
    std::vector<std::string> lines;
    for (int i = 0; i < report->GetLineCount(); ++i)
        lines.push_back(report->GetLine(i));
    const std::vector<std::string> points = {
        "         0.000   -2.000   -2.000   0.000    0.000    0.000  ",
        "    Constant",
        "       100.000   -2.000   -2.000   0.000    0.000    0.000  ",
    };
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[lines.size() - 10], "  Edge Control Data");
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end() - 1), points);
    EXPECT_EQ(lines.back(), "");
}
