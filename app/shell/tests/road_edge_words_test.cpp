// The edge words through the command engine: ROADSETSUPERDEVELOPMENT shows
// the development method, ROADEDGEGENERATELEVELS the range of the levels.

#include <gtest/gtest.h>

#include <string>

#include "database/points/database_utilities.h"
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
    };
    for (const auto& w : words) {
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL);
        Frame().Engine().ExecuteLine(w.word, nullptr);
        EXPECT_EQ(DialogShown(), w.caption) << w.word;
    }
    uiClearAnswers();
}
