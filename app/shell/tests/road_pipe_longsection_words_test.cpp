// The pipe long section's words through the command engine on a project's
// road: each mode word presses its button and prompts, a click in the road
// window then inserts, edits, deletes or picks a node to move in the Pipe
// Alignment sheet,
// and the ground line word stores the lines it was given.

#include <gtest/gtest.h>

#include <string>

#include "core/defaults.h"
#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_window_calls.h"
#include "database/roadwindow/road_wnd.h"
#include "platform/ui/user_input.h"
#include "road_sheets_project_fixture.h"
#include "shell/command_engine.h"
#include "spread/spread_frame.h"

namespace {

CSpreadFrame* PipeSheetOf(CMDIFrameWnd& frame) {
    for (CMDIChildWnd* child : frame.MDIGetChildren()) {
        auto* sheet = dynamic_cast<CSpreadFrame*>(child);
        std::string title;
        if (sheet)
            sheet->GetWindowText(title);
        if (title.rfind("Pipe Alignment - ", 0) == 0)
            return sheet;
    }
    return nullptr;
}

// A left click in the road window at the view's point.
void ClickRoadAt(double chainage, double level) {
    const CPoint at = dbfRoadWindowCoords(chainage, level);
    uiClick(dbfRoadWnd(), POINT{at.x, at.y});
}

}  // namespace

class RoadPipeLongSectionWords : public RoadSheetsProjectTest {};

TEST_F(RoadPipeLongSectionWords, EachModeWordPromptsAndItsClickChangesTheSheet) {
    ASSERT_NO_FATAL_FAILURE(OpenSiteWithDesign(
        "[Global]\nVersion=6\n[PipeLong]\nMH1=A,0,50,1,49.8\nMH2=,40,60,0,0\nMH3=C,100,30,1,29.5\n"));
    const struct {
        const char* word;
        const char* prompt;
    } modes[] = {
        {"ROADPIPEGRAPHICALEDIT", "Indicate bend point to edit"},
        {"ROADPIPEGRAPHICALDELETE", "Indicate bend point to delete"},
        {"ROADPIPEGRAPHICALMOVE", "Indicate bend point to move"},
        {"ROADPIPEGRAPHICALINSERT", "Indicate position for new bend point"},
    };
    // The first word makes the pipe control; without road sections its view
    // is the fixed 0..100 by 0..100 the user is offered.
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    for (const auto& m : modes) {
        Frame().Engine().ExecuteLine(m.word, nullptr);
        ASSERT_NE(dbfRoadWnd(), nullptr) << m.word;
        EXPECT_STREQ(dbfRoadWnd()->SavedPrompt(), m.prompt) << m.word;
    }
    CSpreadFrame* sheet = PipeSheetOf(Frame());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(DialogShown(), "View Settings");
    ClickRoadAt(70.0, 45.0);
    EXPECT_NEAR(sheet->NumberRC(3, 2), 70.0, 0.5);
    EXPECT_EQ(sheet->TextRC(4, 1), "C");

    Frame().Engine().ExecuteLine("ROADPIPEGRAPHICALDELETE", nullptr);
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    ClickRoadAt(69.0, 44.0);
    EXPECT_EQ(sheet->TextRC(3, 1), "C");

    Frame().Engine().ExecuteLine("ROADPIPEGRAPHICALEDIT", nullptr);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1112 58");
    ClickRoadAt(41.0, 59.0);
    EXPECT_EQ(sheet->NumberRC(2, 3), 58.0);

    // A click picks the node to move; the right button gives the move up.
    Frame().Engine().ExecuteLine("ROADPIPEGRAPHICALMOVE", nullptr);
    ClickRoadAt(99.0, 31.0);
    EXPECT_STREQ(dbfRoadWnd()->SavedPrompt(), "Indicate new position for bend point");
    const CPoint away = dbfRoadWindowCoords(90.0, 40.0);
    uiClick(dbfRoadWnd(), POINT{away.x, away.y}, MK_RBUTTON);
    EXPECT_STRNE(dbfRoadWnd()->SavedPrompt(), "Indicate new position for bend point");
    EXPECT_EQ(sheet->NumberRC(3, 3), 30.0);
    EXPECT_EQ(sheet->NumberRC(3, 4), 29.5);
}

TEST_F(RoadPipeLongSectionWords, TheGroundLineWordStoresTheLinesOnOk) {
    ASSERT_NO_FATAL_FAILURE(OpenSiteWithDesign("[Global]\nVersion=6\n"));
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, "check 1345; select 1344 Layer 3");
    Frame().Engine().ExecuteLine("ROADPIPEGROUNDLINES", nullptr);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().caption, "Ground Line Details");
    char line[32] = "";
    coreGetJobDefault("PipeLines", "Line2", "", line, sizeof line);
    EXPECT_STREQ(line, "1,1,3");
}
