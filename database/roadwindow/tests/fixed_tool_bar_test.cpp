#include <gtest/gtest.h>

#include <vector>

#include "database/roadwindow/fixed_tool_bar.h"
#include "database_fixture.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/user_input.h"

namespace {

// A frame that notes the commands its toolbar sends.
class CommandFrame : public CMDIFrameWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COMMAND) {
            commands.push_back(static_cast<UINT>(wParam));
            return 0;
        }
        return CMDIFrameWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> commands;
};

class FixedToolBarTest : public DatabaseTest {
protected:
    // Presses the one button of a toolbar of the kind given, in a frame of
    // its own, the way the user does; the commands the frame heard.
    template <class Bar>
    std::vector<UINT> CommandsOf(void (*press)(CWnd*, POINT)) {
        CommandFrame frame;
        EXPECT_TRUE(frame.CreateEx(0, nullptr, "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 660, 460),
                                   nullptr, 0));
        frame.EnableDocking(CBRS_ALIGN_ANY);
        Bar bar;
        EXPECT_TRUE(bar.CreateEx(&frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_SIZE_DYNAMIC));
        TBBUTTON button{};
        button.iBitmap = -1;
        button.idCommand = 0x9000;
        button.fsState = TBSTATE_ENABLED;
        button.fsStyle = TBSTYLE_BUTTON;
        EXPECT_TRUE(bar.GetToolBarCtrl().AddButtons(1, &button));
        bar.EnableDocking(CBRS_ALIGN_ANY);
        frame.DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP, nullptr);
        PeekAndPump();
        CRect item;
        bar.GetItemRect(0, &item);
        press(&bar, item.CenterPoint());
        PeekAndPump();
        std::vector<UINT> heard = frame.commands;
        bar.DestroyWindow();
        frame.DestroyWindow();
        return heard;
    }
};

void Click(CWnd* wnd, POINT at) {
    uiClick(wnd, at);
}

TEST_F(FixedToolBarTest, ADoubleClickRunsAButtonOnceWhereAPlainToolbarRunsItTwice) {
    const std::vector<UINT> once{0x9000};
    EXPECT_EQ(CommandsOf<CFixedToolBar>(&Click), once);
    EXPECT_EQ(CommandsOf<CFixedToolBar>(&uiDoubleClick), once);
    EXPECT_EQ(CommandsOf<CToolBar>(&uiDoubleClick), (std::vector<UINT>{0x9000, 0x9000}));
}

}  // namespace
