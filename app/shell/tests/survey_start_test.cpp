// The Survey library on the program's windows: a point command opened with
// no point database ends without a word, and goes on once a site is open.

#include <gtest/gtest.h>

#include <vector>

#include "cad/window/cad_window.h"
#include "output/output_wnd.h"
#include "platform/ui/modal_answers.h"
#include "project_fixture.h"
#include "survey/entry/point_command.h"
#include "survey/entry/point_command_params.h"

namespace {

std::vector<short> g_surveyEndedCodes;
void SurveyFunctionEnded(CCadWindow*, short code, double, double) {
    g_surveyEndedCodes.push_back(code);
}

class SurveyStartTest : public ProjectTest {};

TEST_F(SurveyStartTest, APointCommandWithNoPointDatabaseEndsQuietly) {
    ASSERT_EQ(dbfTerrainIsOpen(), 0);
    CCadWindow& cad = m_ide->CadWindow();
    COutputWnd* report = Frame().OutputBar().GetOutputWnd(0);
    const int lines = report->GetLineCount();
    cad.FunctionHook(SurveyFunctionEnded);
    g_surveyEndedCodes.clear();
    surveyPointParams().radius = 3;

    EXPECT_FALSE(surveyBeginPointCommand());
    EXPECT_EQ(g_surveyEndedCodes, (std::vector<short>{7}));
    EXPECT_EQ(report->GetLineCount(), lines);
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_EQ(surveyPointParams().radius, 3);

    OpenSiteShowing("1,0,1,0,0,1,0,0,0,0,1,0,0,0,0,0,0,0");
    EXPECT_TRUE(surveyBeginPointCommand());
    EXPECT_EQ(surveyPointParams().radius, 0.5);
}

}  // namespace
