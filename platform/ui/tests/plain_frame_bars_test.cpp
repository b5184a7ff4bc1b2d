// Bars in a plain frame, which has no dock areas: plain children the frame
// places itself, whose commands and tip requests it hears as their parent.

#include <gtest/gtest.h>

#include <QToolTip>
#include <vector>

#include "platform/gdi/gdi_objects.h"
#include "platform/ui/dialog_bar.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/image_list.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/ui_defs.h"
#include "platform/ui/user_input.h"
#include "platform/ui/win_app.h"

namespace {

// Stands in as the bars' parent and keeps what reaches it: command ids go into heard in order of
// arrival, and a request for tip text gets one fixed answer. A test can thus tell that both kinds
// of message came up to the frame.
class PlainBarsFrame : public CFrameWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Returning here keeps the command from the base class, so heard is the only trace a
        // command leaves.
        if (message == WM_COMMAND) {
            heard.push_back(static_cast<UINT>(LOWORD(wParam)));
            return 0;
        }
        if (message == WM_NOTIFY) {
            auto* tip = reinterpret_cast<TOOLTIPTEXT*>(lParam);
            // Any other notification falls through to the base class; only the request for text is
            // answered here.
            if (tip->hdr.code == TTN_NEEDTEXT) {
                tip->lpszText = "plain frame's tip";
                return 0;
            }
        }
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> heard;
};

// Pumps five times in a row, so that work which posts further messages gets its turn before a test
// measures, clicks or hovers.
void SettlePlainBars() {
    for (int i = 0; i < 5; ++i)
        PeekAndPump();
}

TEST(PlainFrameBars, ABarInAFrameWithoutDockAreasIsAPlainChildOfIt) {
    PlainBarsFrame frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "Plain", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300),
                               nullptr, 0));
    CToolBar tools;
    ASSERT_TRUE(tools.CreateEx(&frame, TBSTYLE_FLAT,
                               WS_CHILD | WS_VISIBLE | CBRS_LEFT | CBRS_TOOLTIPS | CBRS_SIZE_DYNAMIC));
    CImageList images;
    ASSERT_TRUE(images.Create(16, 15, ILC_MASK | ILC_COLOR24, 1, 1));
    // That is 240 pixels of one colour, and none has the mask colour RGB(192, 192, 192) given to
    // Add, so no part of the picture is masked out.
    std::vector<DWORD> pixels(16 * 15, 0x0000FF);
    CBitmap picture;
    ASSERT_TRUE(picture.CreateBitmap(16, 15, 1, 32, pixels.data()));
    images.Add(&picture, RGB(192, 192, 192));
    tools.GetToolBarCtrl().SetImageList(&images);
    TBBUTTON button;
    button.idCommand = 40123;
    button.fsState = TBSTATE_ENABLED;
    button.fsStyle = TBSTYLE_BUTTON;
    ASSERT_TRUE(tools.GetToolBarCtrl().AddButtons(1, &button));
    EXPECT_EQ(tools.GetParent(), static_cast<CWnd*>(&frame));
    // A set parent with no docking frame tells the two relations apart: the bar is a child window
    // without being docked.
    EXPECT_EQ(tools.GetDockingFrame(), nullptr);

    // The frame places it; a button's click and tip come to the frame.
    const CSize size = tools.CalcDynamicLayout(-1, LM_VERTDOCK);
    // The width comes from the bar's own layout, the height of 200 from the test. The item's
    // rectangle is read only after this move and the pumping, so click and hover aim at where the
    // button then lies.
    tools.MoveWindow(0, 0, size.cx, 200);
    SettlePlainBars();
    CRect item;
    tools.GetItemRect(0, &item);
    uiClick(&tools, item.CenterPoint());
    EXPECT_EQ(frame.heard, std::vector<UINT>{40123});
    uiHover(&tools, item.CenterPoint());
    EXPECT_EQ(QToolTip::text().toStdString(), "plain frame's tip");

    static const DlgTemplate kBar{0, nullptr, {{1001, DlgKind::PushButton, "Go", nullptr, 2, 2, 40, 14}}, 50, 20};
    CDialogBar bar;
    ASSERT_TRUE(bar.Create(&frame, &kBar, CBRS_RIGHT | CBRS_SIZE_FIXED, 1000));
    EXPECT_EQ(bar.GetParent(), static_cast<CWnd*>(&frame));
    EXPECT_GT(bar.m_sizeDefault.cx, 0);
    // The bars go before the frame that is their parent, so each is destroyed by its own call.
    tools.DestroyWindow();
    bar.DestroyWindow();
    frame.DestroyWindow();
}


// A dialog bar in a plain frame with its tips on answers for its own
// controls as the mouse rests on them.
class TippingPlainBar : public CDialogBar {
public:
    // Answers before the request can climb to the frame, and TRUE marks it as handled. With
    // TTF_IDISHWND set, idFrom holds a window handle and not an id, so the control is looked up
    // from the handle first. Control 1002 gets a text, and everything else an empty one.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        auto* tip = reinterpret_cast<TOOLTIPTEXT*>(lParam);
        if (tip->hdr.code == TTN_NEEDTEXT) {
            const bool byWindow = (tip->uFlags & TTF_IDISHWND) != 0;
            CWnd* control = byWindow ? CWnd::FromHandle(reinterpret_cast<HWND>(tip->hdr.idFrom)) : nullptr;
            tip->lpszText = control != nullptr && control->GetDlgCtrlID() == 1002 ? "the second button" : "";
            return TRUE;
        }
        return CDialogBar::OnNotify(wParam, lParam, result);
    }
};

TEST(PlainFrameBars, ADialogBarsTipsComeFromTheBarForItsControls) {
    PlainBarsFrame frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "Plain", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300),
                               nullptr, 0));
    // The first button spans 2 to 16 downwards and the second starts at 20, so a hover at the
    // middle of one cannot fall on the other.
    static const DlgTemplate kTwo{0,
                                  nullptr,
                                  {{1001, DlgKind::PushButton, "One", nullptr, 2, 2, 40, 14},
                                   {1002, DlgKind::PushButton, "Two", nullptr, 2, 20, 40, 14}},
                                  50,
                                  40};
    TippingPlainBar bar;
    ASSERT_TRUE(bar.Create(&frame, &kTwo, CBRS_RIGHT | CBRS_SIZE_FIXED, 1000));
    bar.MoveWindow(300, 0, bar.m_sizeDefault.cx, 200);
    bar.EnableToolTips(TRUE);
    SettlePlainBars();
    CWnd* two = bar.GetDlgItem(1002);
    ASSERT_NE(two, nullptr);
    CRect box;
    two->GetClientRect(&box);
    uiHover(two, box.CenterPoint());
    // Had the request gone past the bar, the frame's "plain frame's tip" would stand here instead.
    EXPECT_EQ(QToolTip::text().toStdString(), "the second button");
    // A click on the bar's button comes to the frame, its parent's parent.
    uiClick(bar.GetDlgItem(1001), CPoint(5, 5));
    // A single entry also shows that the hover before it sent no command.
    EXPECT_EQ(frame.heard, std::vector<UINT>{1001});
    bar.DestroyWindow();
    frame.DestroyWindow();
}

}  // namespace
