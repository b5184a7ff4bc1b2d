/*
 * Runs the commands of the Window menu on a real main frame and checks which child frames remain,
 * where they stand and which CAD window is current. The save question is answered from a queue
 * filled before the command, and the questions asked are counted from the recorded message boxes.
 * Messages are pumped after a command that closes frames, before the children are looked at.
 */
#include <string>
#include <vector>

#include "platform/ui/message_box.h"
#include "shell/ide_frame.h"
#include "shell/prompt_bar.h"
#include "shell/window_commands.h"
#include "shell_fixture.h"

namespace {

class WindowCommandsTest : public ShellTest {
protected:
    CIDEFrame* NewIdeFrame() {
        // The cast gives null if the frame made is of another class, which is why the tests check
        // the pointer before using it.
        return dynamic_cast<CIDEFrame*>(Frame().CreateNewChild(&CIDEFrame::kRuntimeClass, 11));
    }
    // A CAD frame whose drawing has changed since it was saved.
    CCADFrame* NewChangedCadFrame() {
        CCADFrame* frame = NewCadFrame();
        frame->CadWindow().gsAddLine(0, 0, 100, 100, 1, 0, 0, 0);
        // This mark is what makes closing the frame ask about saving.
        frame->CadWindow().SetDataDirty(true);
        return frame;
    }
    // Compares addresses only and does not touch the window, so it may be asked about a frame that
    // has already been destroyed.
    bool IsChild(CWnd* wnd) {
        for (CMDIChildWnd* child : Frame().MDIGetChildren())
            if (child == wnd)
                return true;
        return false;
    }
    // Counts over all the records kept so far, so a second question in the same test brings it to
    // 2. A match adds 1 and anything else 0.
    std::size_t SaveQuestions() {
        std::size_t count = 0;
        for (const ModalRecord& record : uiModalRecords())
            count += record.text.find("has changed. Do you wish to save it?") != std::string::npos;
        return count;
    }
    // In screen coordinates, so the edges of two frames can be compared directly.
    CRect Placement(CWnd* wnd) {
        CRect rect;
        wnd->GetWindowRect(&rect);
        return rect;
    }
};

TEST_F(WindowCommandsTest, CloseLeavesTheDesignEnvironmentAndClosesAnOrdinaryFrame) {
    WindowCloseCommand();  // no child: nothing
    CIDEFrame* ide = NewIdeFrame();
    ASSERT_NE(ide, nullptr);
    // The design environment is the active frame here and stays open. Once a CAD frame is made and
    // becomes active, the same command closes that one.
    WindowCloseCommand();
    EXPECT_TRUE(IsChild(ide));
    CCADFrame* cad = NewCadFrame();
    ASSERT_EQ(Frame().MDIGetActive(), cad);
    WindowCloseCommand();
    PeekAndPump();
    EXPECT_FALSE(IsChild(cad));
    EXPECT_TRUE(IsChild(ide));
}

// A changed drawing is never thrown away unasked: Cancel keeps its frame,
// No lets it go.
TEST_F(WindowCommandsTest, CloseAsksAboutAChangedDrawing) {
    CCADFrame* cad = NewChangedCadFrame();
    uiQueueAnswer(IDCANCEL);
    WindowCloseCommand();
    EXPECT_EQ(SaveQuestions(), 1u);
    EXPECT_TRUE(IsChild(cad));
    uiQueueAnswer(IDNO);
    WindowCloseCommand();
    PeekAndPump();
    EXPECT_EQ(SaveQuestions(), 2u);
    EXPECT_FALSE(IsChild(cad));
}

TEST_F(WindowCommandsTest, CloseAllClosesTheOrdinaryFramesThatLetTheirDrawingGo) {
    CIDEFrame* ide = NewIdeFrame();
    CCADFrame* first = NewCadFrame();
    // The changed frame stands between two unchanged ones, so in whichever direction the frames
    // are gone through, one is still to come after the Cancel. That both neighbours close shows
    // that Cancel keeps its own frame without stopping the rest.
    CCADFrame* kept = NewChangedCadFrame();
    CCADFrame* last = NewCadFrame();
    ASSERT_TRUE(ide != nullptr && first != nullptr && kept != nullptr && last != nullptr);
    uiQueueAnswer(IDCANCEL);
    WindowCloseAllCommand();
    PeekAndPump();
    EXPECT_EQ(SaveQuestions(), 1u);
    EXPECT_EQ(Frame().MDIGetChildren(), (std::vector<CMDIChildWnd*>{ide, kept}));
    // A window left is the current one.
    CCadWindow* current = cadGetCurrentView();
    EXPECT_TRUE(current == &ide->CadWindow() || current == &kept->CadWindow());

    uiQueueAnswer(IDNO);
    WindowCloseAllCommand();
    PeekAndPump();
    EXPECT_EQ(Frame().MDIGetChildren(), std::vector<CMDIChildWnd*>{ide});
    EXPECT_EQ(cadGetCurrentView(), &ide->CadWindow());
}

TEST_F(WindowCommandsTest, CloseAllWithoutTheDesignEnvironmentForgetsTheLastWindow) {
    NewCadFrame();
    NewCadFrame();
    // Gives the pane a text of its own, so that the 0 expected after closing must have been
    // written by the command.
    Frame().StatusBar().SetPaneText(2, "12.5");
    WindowCloseAllCommand();
    PeekAndPump();
    EXPECT_TRUE(Frame().MDIGetChildren().empty());
    EXPECT_EQ(Frame().StatusBar().GetPaneText(2), "0");
    EXPECT_EQ(cadGetCurrentView(), nullptr);
}

TEST_F(WindowCommandsTest, CloseAllInTheNetworkModesWaitsForTheirLibraries) {
    CCADFrame* cad = NewCadFrame();
    // In these modes the command closes nothing and only writes its prompt, so the same frame
    // serves for both turns.
    for (int mode : {2, 3}) {
        Frame().SetMode(mode);
        WindowCloseAllCommand();
        EXPECT_TRUE(IsChild(cad)) << mode;
        std::string prompt;
        Frame().PromptBar()->GetDlgItemText(kPromptFieldId, prompt);
        EXPECT_EQ(prompt, "The command WINDOWCLOSEALL is not available yet") << mode;
    }
}

TEST_F(WindowCommandsTest, TileAndCascadeArrangeTheFrames) {
    CCADFrame* first = NewCadFrame();
    CCADFrame* second = NewCadFrame();
    WindowTileVertCommand();
    // The active one first, at the top left of the client area.
    const CPoint origin = Placement(second).TopLeft();
    EXPECT_EQ(Placement(first).left, Placement(second).right);
    EXPECT_EQ(Placement(first).top, origin.y);
    WindowTileHorzCommand();
    EXPECT_EQ(Placement(second).TopLeft(), origin);
    EXPECT_EQ(Placement(first).top, Placement(second).bottom);
    EXPECT_EQ(Placement(first).left, origin.x);
    WindowCascadeCommand();
    // Cascading turns the order round: the active frame comes last, moved right and down by the
    // same amount, so that it lies on top.
    EXPECT_EQ(Placement(first).TopLeft(), origin);
    EXPECT_GT(Placement(second).left, origin.x);
    EXPECT_EQ(Placement(second).left - origin.x, Placement(second).top - origin.y);
    EXPECT_EQ(Frame().MDIGetActive(), second);

    // Minimized in the reverse of the order they were made, so the row below cannot come out right
    // by following the order of minimizing.
    second->ShowWindow(SW_MINIMIZE);
    first->ShowWindow(SW_MINIMIZE);
    WindowArrangeCommand();
    // In a row along the bottom, in the order they were made.
    EXPECT_EQ(Placement(first).left, origin.x);
    EXPECT_EQ(Placement(second).left, Placement(first).right);
    EXPECT_EQ(Placement(second).bottom, Placement(first).bottom);
    EXPECT_GT(Placement(first).top, origin.y + 100);
}

}  // namespace
