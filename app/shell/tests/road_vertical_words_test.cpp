// The vertical alignment's words through the command engine on a project's
// road: the graphical words hook the long section with their prompt, the
// others show their dialog.

#include <gtest/gtest.h>

#include <string>

#include "core/defaults.h"
#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_wnd.h"
#include "road_sheets_project_fixture.h"
#include "shell/command_engine.h"

class RoadVerticalWords : public RoadSheetsProjectTest {
protected:
    // The words run their steps as the road expert runs them once told not
    // to interrupt: without checking what the steps need first.
    void SetUp() override {
        RoadSheetsProjectTest::SetUp();
        coreSetDefaultInt("Vazuv", "WizardPrompt", 0);
    }
    void TearDown() override {
        coreSetDefault("Vazuv", "WizardPrompt", nullptr);
        RoadSheetsProjectTest::TearDown();
    }
    void OpenSiteWithAlignment() {
        ASSERT_NO_FATAL_FAILURE(OpenSiteWithDesign(
            "[DesignCriteria]\nVertCurveCircular=0\n[Vazuv]\nRange=0,400\n[LeftVertAlignment]\n"
            "0.000,100.000,0.000\n200.000,110.000,80.000\n400.000,104.000,0.000\n"));
    }
};

TEST_F(RoadVerticalWords, EachWordRunsItsCommand) {
    OpenSiteWithAlignment();
    const struct {
        const char* word;
        const char* prompt;
    } graphical[] = {
        {"ROADVERTICALGRAPHICALINSERT", "Indicate position for new alignment point"},
        {"ROADVERTICALGRAPHICALDELETE", "Indicate alignment point to delete"},
        {"ROADVERTICALGRAPHICALEDIT", "Indicate alignment point to edit"},
        {"ROADVERTICALGRAPHICALMOVE", "Indicate alignment point to move"},
    };
    for (const auto& w : graphical) {
        uiClearAnswers();
        Frame().Engine().ExecuteLine(w.word, nullptr);
        ASSERT_NE(dbfRoadWnd(), nullptr) << w.word;
        EXPECT_STREQ(dbfRoadWnd()->SavedPrompt(), w.prompt) << w.word;
    }
    const struct {
        const char* word;
        const char* caption;
    } dialogs[] = {
        {"ROADVERTICALKVALUE", "K Curve Details"},
        {"ROADVERTICALFITCURVE", "Curve Fit Details"},
        {"ROADVERTICALCARRIAGEWAY", "Carriageway Details"},
        {"ROADVERTICALGROUNDLINES", "Ground Line Details"},
        {"ROADVERTICALGENERATELEVELS", "Chainage Range Details"},
        {"ROADCHECKSIGHTDISTANCE", "Sight distance check"},
        {"CALCDESIGNSPEED", "Alignment Analysis"},
        {"ROADSPEEDPROFILE", "Speed Profile Wizzard"},
    };
    for (const auto& w : dialogs) {
        uiClearAnswers();
        // The range dialog follows the sheet's save question.
        uiQueueAnswer(IDCANCEL);
        uiQueueAnswer(IDCANCEL);
        Frame().Engine().ExecuteLine(w.word, nullptr);
        EXPECT_EQ(DialogShown(), w.caption) << w.word;
    }
    uiClearAnswers();
    Frame().Engine().ExecuteLine("ROADVERTICALEDITALIGNMENT", nullptr);
    // The sheet made again after the level run took it, the long section shown.
    for (const ModalRecord& record : uiModalRecords())
        EXPECT_EQ(record.text.find("Unable to create"), std::string::npos) << record.text;
    EXPECT_NE(dbfRoadWnd(), nullptr);
    uiClearAnswers();
}
