// The CAD library's control bar in the main frame's prompt bar: the command
// line takes typed commands, option bars take its place while a command
// runs, and the prompt bar docks, floats and comes back where it was when
// the program starts again. Pictures of the main frame with the bars are
// saved as PNGs (also into $TV_SCREENSHOT_DIR when set).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "cad/base/option_bars.h"
#include "cad/engine/cad_engine.h"
#include "cad/window/bar_controls.h"
#include "cad/window/control_bar.h"
#include "cad/window/control_bar_area.h"
#include "cad/window/prompt_area_bars.h"
#include "platform/ui/control_bar.h"
#include "platform/ui/controls.h"
#include "platform/ui/user_input.h"
#include "shell/prompt_bar.h"
#include "shell_fixture.h"

namespace {

class PromptAreaShell : public ShellTest {
public:
    void SetUp() override {
        ShellTest::SetUp();
        CopyShippedUserFiles();
    }
    CControlBar& PromptBar() { return *dynamic_cast<CControlBar*>(Frame().PromptBar()); }
    CCadWindow* OpenDrawing() {
        Frame().MoveWindow(0, 0, 1100, 720);
        CCadWindow* drawing = Frame().NewDrawingWindow();
        for (int i = 0; i < 20; ++i)
            PeekAndPump();
        return drawing;
    }
    // Types a line into the command line's edit field and presses Enter.
    void TypeCommand(const char* line) {
        CWnd* combo = cadBarControl(tBarControl::CommandCombo)->GetHwnd();
        ASSERT_NE(combo, nullptr);
        CWnd* edit = combo->GetDlgItem(1001);
        ASSERT_NE(edit, nullptr);
        edit->SetFocus();
        uiTypeText(edit, line);
        PeekAndPump();
    }
    void Settle() {
        for (int i = 0; i < 20; ++i)
            PeekAndPump();
    }
    void Picture(const char* name) {
        Settle();
        SaveScreenshot(name, 10000);
    }
};

TEST_F(PromptAreaShell, TheCommandLineOfTheDrawingWindowsPromptBarTakesTypedCommands) {
    CCadWindow* drawing = OpenDrawing();
    ASSERT_NE(drawing, nullptr);
    // The first drawing window hands the prompt bar over: the bars are in use.
    EXPECT_TRUE(cadControlBarsInUse());
    EXPECT_EQ(cadControlBarHost(), Frame().PromptBar());
    const int layers = drawing->Engine().GetLayerTable().GetCount();
    TypeCommand("NEWLAYER Kerbs\n");
    EXPECT_EQ(drawing->Engine().GetLayerTable().GetCount(), layers + 1);
    TypeCommand("LINE [0,0] [120,40] [#]\n");
    EXPECT_FALSE(drawing->gsDrawingIsEmpty());
    EXPECT_EQ(cadBarCommandHistory(),
              (std::vector<std::string>{"LINE [0,0] [120,40] [#]", "NEWLAYER Kerbs"}));
    // The layer list of the bar shows the new current layer.
    auto* layerList = static_cast<CComboBox*>(cadBarControl(tBarControl::LayerCombo)->GetHwnd());
    ASSERT_NE(layerList, nullptr);
    std::string shown;
    layerList->GetLBText(layerList->GetCurSel(), shown);
    EXPECT_EQ(shown.substr(0, 5), "KERBS");
    Picture("cad_window_command_line.png");

    // An option bar stands in the prompt bar while its command runs.
    gControlSet* before = cadControlBar().Layout(cadControlSet(tBarSet::Fillet));
    Picture("cad_window_fillet_bar.png");
    cadControlBar().Layout(cadControlSet(tBarSet::Perimeter));
    Picture("cad_window_perimeter_bar.png");
    cadControlBar().Layout(before);
    EXPECT_EQ(cadControlBar().GetCurrentSet(), cadControlSet(tBarSet::Default));
}

TEST_F(PromptAreaShell, ThePromptBarFloatsDocksAndComesBackWhereItWasOnTheNextStart) {
    // Docked at the top after the first start; floated, and the frame closed.
    ASSERT_FALSE(PromptBar().IsFloating());
    Frame().FloatControlBar(&PromptBar(), CPoint(320, 260), CBRS_ALIGN_TOP);
    Settle();
    ASSERT_TRUE(PromptBar().IsFloating());
    m_frame->DestroyWindow();
    m_frame.reset();
    MSG quit;
    PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);

    // The next start puts it back where it floated, and a drawing window's
    // command line in it takes typed commands.
    Frame();
    Settle();
    ASSERT_TRUE(PromptBar().IsFloating());
    RECT place{};
    PromptBar().GetParentFrame()->GetWindowRect(&place);
    EXPECT_EQ(place.left, 320);
    EXPECT_EQ(place.top, 260);
    CCadWindow* drawing = OpenDrawing();
    ASSERT_NE(drawing, nullptr);
    TypeCommand("LINE [0,0] [50,50] [#]\n");
    EXPECT_FALSE(drawing->gsDrawingIsEmpty());

    // Docked again, it stays docked on the start after.
    Frame().DockControlBar(&PromptBar(), AFX_IDW_DOCKBAR_TOP, nullptr);
    Settle();
    EXPECT_FALSE(PromptBar().IsFloating());
    m_frame->DestroyWindow();
    m_frame.reset();
    PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    Frame();
    Settle();
    EXPECT_FALSE(PromptBar().IsFloating());
}

}  // namespace
