// The graphical edge commands on the editor frame (the mode and prompt set
// on the control kept, or on one made with the edge sheets), and the open
// control's template names taken again after the template paths' OK.

#include <gtest/gtest.h>

#include <string>

#include "database/points/site_display.h"
#include "edge_editor_fixture.h"
#include "roads/road_edges.h"
#include "runners/earthworks_runners.h"

namespace edge_graphical_commands_test {

// The project's terrain open, as the commands need.
class EdgeGraphicalCommandsTest : public EdgeEditorTest {
protected:
    void SetUp() override {
        EdgeEditorTest::SetUp();
        dbfTerrainInit(1);
        ASSERT_TRUE(dbfTerrainIsOpen());
        uiClearAnswers();
    }
    void TearDown() override {
        EdgeEditorTest::TearDown();
        uiQueueAnswer(IDNO);
        dbfTerrainInit(0);
        uiClearAnswers();
    }
};

TEST_F(EdgeGraphicalCommandsTest, EachCommandSetsItsModeOnTheSheetsItFindsOrOpens) {
    WriteDesign(1, "[Carriageways]\nDual=0\n[DesignCriteria]\nTRH_Method=0\n[TemplateIndex]\n"
                   "[HorizontalElements]\ns,0,0,0,0,0,0\ns,200,0,0,200,0,0\n");
    // A listing's control, without sheets, is replaced by one with them.
    CEdgeControl* listing = CEdgeControl::Create(0);
    ASSERT_NE(listing, nullptr);
    ASSERT_EQ(listing->Spread(), nullptr);
    const struct {
        void (*command)();
        int mode;
        const char* prompt;
    } cases[] = {
        {roadEdgeGraphicalDelete, 1, "Indicate alignment point to delete"},
        {roadEdgeGraphicalInsert, 2, "Indicate position for new alignment point"},
        {roadEdgeGraphicalEdit, 0, "Indicate alignment point to edit : Right click on curve to Slave Edit"},
        {roadEdgeGraphicalMove, 8, "Indicate alignment point to move"},
        {roadEdgeGraphicalMove, 8, "Indicate alignment point to move"},
    };
    CEdgeControl* opened = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prompt);
        uiClearAnswers();
        // The road has no sections: the sheets open empty.
        uiQueueAnswer(IDOK);
        c.command();
        uiClearAnswers();
        CEdgeControl* now = edgeState().current;
        ASSERT_NE(now, nullptr);
        ASSERT_NE(now->Spread(), nullptr);
        if (!opened)
            opened = now;
        EXPECT_EQ(now, opened);
        EXPECT_EQ(Mode(), c.mode);
        EXPECT_EQ(Prompt(), c.prompt);
        EXPECT_EQ(now->Spread()->Sheet(), 1);
        EXPECT_EQ(roadModules().edge.escape, 0);
    }
    m_control = opened;
}

TEST_F(EdgeGraphicalCommandsTest, TheTemplatePathsOkGivesTheOpenSheetsTheNewTemplateNames) {
    ASSERT_NE(Opened(), nullptr);
    EXPECT_EQ(m_control->TemplateNames(), "\n");
    WriteDesign(1, "[Carriageways]\nDual=0\n[DesignCriteria]\nTRH_Method=0\n[TemplateIndex]\n"
                   "1,Path1,Urban\n2,Path2,Rural\n[TemplatePaths]\nPath1=/t/u.tem\nPath2=/t/r.tem\n"
                   "[HorizontalElements]\ns,0,0,0,0,0,0\ns,200,0,0,200,0,0\n");
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(DisplayTemplatePathsDlg(), 0);
    EXPECT_EQ(m_control->TemplateNames(), "\n");
    uiQueueAnswer(IDOK);
    EXPECT_EQ(DisplayTemplatePathsDlg(), 1);
    EXPECT_EQ(m_control->TemplateNames(), "\nUrban\nRural\n");
    EXPECT_EQ(m_control->DesignFile(), dbfGetDesFile());
}

}  // namespace edge_graphical_commands_test
