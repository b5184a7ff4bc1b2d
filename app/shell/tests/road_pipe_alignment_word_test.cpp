// ROADPIPEEDITALIGNMENT through the command engine: the road's pipeline in
// the Pipe Alignment sheet, a second run keeping the sheet and its edits,
// and the edits saved to the design file as the sheet closes on Yes.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/defaults.h"
#include "road_sheets_project_fixture.h"
#include "shell/command_engine.h"

namespace {

// The active frame when it is the pipe sheet ([Vazuv] PipeSpreadFocus 1
// brings it forward).
CSpreadFrame* ActivePipeSheet(CMDIFrameWnd& frame) {
    auto* sheet = dynamic_cast<CSpreadFrame*>(frame.MDIGetActive());
    std::string title;
    if (sheet)
        sheet->GetWindowText(title);
    return title.rfind("Pipe Alignment - ", 0) == 0 ? sheet : nullptr;
}

class RoadPipeAlignmentWord : public RoadSheetsProjectTest {
protected:
    void SetUp() override {
        RoadSheetsProjectTest::SetUp();
        coreSetDefaultInt("Vazuv", "PipeSpreadFocus", 1);
    }
    void TearDown() override {
        coreDeleteItem("Vazuv", "PipeSpreadFocus");
        RoadSheetsProjectTest::TearDown();
    }
};

}  // namespace

TEST_F(RoadPipeAlignmentWord, ShowsThePipelineAndSavesItsEditsOnClosing) {
    ASSERT_NO_FATAL_FAILURE(
        OpenSiteWithDesign("[Global]\nVersion=6\n[PipeLong]\nMH1=A,0,100,1,99.8\nMH2=,10,99.5,0,0\n"));
    Frame().Engine().ExecuteLine("ROADPIPEEDITALIGNMENT", nullptr);
    CSpreadFrame* sheet = ActivePipeSheet(Frame());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->TextRC(1, 1), "A");
    EXPECT_EQ(sheet->NumberRC(2, 3), 99.5);
    sheet->TextRC(4, 1, "B");
    sheet->TextRC(4, 2, "30");
    sheet->TextRC(4, 3, "99");
    sheet->TextRC(4, 5, "1");
    Frame().Engine().ExecuteLine("ROADPIPEEDITALIGNMENT", nullptr);
    EXPECT_EQ(ActivePipeSheet(Frame()), sheet);
    EXPECT_EQ(sheet->TextRC(4, 1), "B");

    uiClearAnswers();
    uiQueueAnswer(IDYES);
    SendMessage(sheet->GetSafeHwnd(), WM_CLOSE, 0, 0);
    for (int i = 0; i < 5; ++i)
        PeekAndPump();
    EXPECT_EQ(ActivePipeSheet(Frame()), nullptr);
    std::ostringstream design;
    design << std::ifstream(Job("Site.1.des")).rdbuf();
    EXPECT_NE(design.str().find("MH3=B,30.000,99.000,1,99.000"), std::string::npos) << design.str();
}
