/*
 * Runs toolbars inside frames and follows simulated mouse input through them. The toolbar object's
 * handlers see a message first, the base handlers turn a press and release into a command for the
 * frame, and a tip that the toolbar does not answer is asked of the frame. Recording subclasses on
 * both sides note what arrives, so that order and destination can be compared. Other tests cover
 * rows, docking, floating, custom painting and the image list that supplies the pictures. Settle
 * lets a change of layout finish before rectangles are measured.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QToolTip>
#include <string>
#include <vector>

#include "bar_test_support.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/image_list.h"
#include "platform/ui/mdi_child_wnd.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/user_input.h"

using bartest::FrameTest;
using bartest::Settle;
using bartest::WindowRect;

namespace {

// All three channels are equal, so this matches the strip's 0xC0C0C0 pixels although COLORREF and
// the bitmap order their channels differently.
constexpr COLORREF kMask = RGB(192, 192, 192);

// A frame (or child frame) that notes the commands, tip requests and help
// messages it hears.
template <class Base>
class Noting : public Base {
public:
    // Commands, tip requests and help messages are recorded and stop here; everything else, other
    // notifications included, goes on to the base frame.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COMMAND) {
            // The high word is kept, so a command that carried a notification code would not
            // compare equal to the bare id.
            commands.push_back(static_cast<UINT>(wParam));
            return 0;
        }
        if (message == WM_NOTIFY) {
            auto* tip = reinterpret_cast<TOOLTIPTEXT*>(lParam);
            // Only the header common to all notifications may be read until the code shows that
            // this is a tip request.
            if (tip->hdr.code == TTN_NEEDTEXT) {
                tipsAsked.push_back(tip->hdr.idFrom);
                // Answers by pointing at a literal, which outlives the call; the toolbar's own
                // answer fills szText instead, so both ways are exercised.
                tip->lpszText = "from the frame";
                return 0;
            }
        }
        if (message == WM_SETMESSAGESTRING) {
            help.push_back(static_cast<UINT>(wParam));
            return 0;
        }
        return Base::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> commands;
    std::vector<UINT_PTR> tipsAsked;
    std::vector<UINT> help;
};
using NotingFrame = Noting<CMDIFrameWnd>;

// A toolbar whose mouse handlers note what they see, and pass it on unless told not to.
class NotingToolBar : public CToolBar {
public:
    // Each handler records first and calls the base only if Note allows it. The base turns the
    // press and release into a command, so leaving it out swallows the click.
    void OnLButtonDown(UINT f, CPoint p) override {
        if (Note("ldown"))
            CToolBar::OnLButtonDown(f, p);
    }
    void OnLButtonUp(UINT f, CPoint p) override {
        if (Note("lup"))
            CToolBar::OnLButtonUp(f, p);
    }
    void OnLButtonDblClk(UINT f, CPoint p) override {
        if (Note("ldbl"))
            CToolBar::OnLButtonDblClk(f, p);
    }
    void OnRButtonDown(UINT f, CPoint p) override {
        if (Note("rdown"))
            CToolBar::OnRButtonDown(f, p);
    }
    void OnRButtonUp(UINT f, CPoint p) override {
        if (Note("rup"))
            CToolBar::OnRButtonUp(f, p);
    }
    BOOL OnNotify(WPARAM w, LPARAM l, LRESULT* result) override {
        auto* tip = reinterpret_cast<TOOLTIPTEXT*>(l);
        // Only this button is answered here. The others go to the base and from there to the
        // frame, which the tip test depends on.
        if (tip->hdr.code == TTN_NEEDTEXT && tip->hdr.idFrom == 0x9002) {
            std::snprintf(tip->szText, sizeof tip->szText, "Button %x",
                          static_cast<unsigned>(tip->hdr.idFrom));
            return TRUE;
        }
        return CToolBar::OnNotify(w, l, result);
    }

    std::vector<std::string> seen;
    bool swallow = false;

private:
    // Whether the base should see the message too.
    bool Note(const char* what) {
        seen.emplace_back(what);
        return !swallow;
    }
};

// Two 16 x 15 images side by side: red and green, each with a masked corner pixel.
void MakeStrip(CBitmap& bitmap) {
    std::vector<DWORD> pixels(32 * 15);
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Bitmap pixels are 0xRRGGBB, unlike COLORREF with red in its low byte, so 0xFF0000 is
            // red here.
            pixels[static_cast<std::size_t>(y * 32 + x)] = x < 16 ? 0xFF0000 : 0x00FF00;
        }
    }
    pixels[0] = 0xC0C0C0;
    // Row 0, column 16: the top left pixel of the second image.
    pixels[16] = 0xC0C0C0;
    // A fatal gtest assertion needs a function that returns void, which is why the bitmap is
    // filled through a reference.
    ASSERT_TRUE(bitmap.CreateBitmap(32, 15, 1, 32, pixels.data()));
}

TBBUTTON Button(int image, int id, BYTE style = TBSTYLE_BUTTON, BYTE state = TBSTATE_ENABLED) {
    TBBUTTON b;
    b.iBitmap = image;
    b.idCommand = id;
    b.fsState = state;
    b.fsStyle = style;
    return b;
}

class ToolBarTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        noting.CreateEx(0, nullptr, "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 860, 660),
                        nullptr, 0);
        noting.EnableDocking(CBRS_ALIGN_ANY);
        ASSERT_TRUE(bar.CreateEx(&noting, TBSTYLE_FLAT,
                                 WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS |
                                     CBRS_FLYBY | CBRS_SIZE_DYNAMIC | CBRS_BORDER_3D,
                                 CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR));
        ASSERT_TRUE(images.Create(16, 15, ILC_MASK | ILC_COLOR24, 10, 35));
        MakeStrip(strip);
        // Add returns the index of the first image added. The strip is 32 pixels wide, so it
        // becomes images 0 and 1.
        ASSERT_EQ(images.Add(&strip, kMask), 0);
        bar.GetToolBarCtrl().SetImageList(&images);
        // Indexes 0 and 1 are enabled buttons, 2 is a separator and 3 is disabled by its state of
        // 0; the tests below address them by these positions.
        const TBBUTTON buttons[] = {Button(0, 0x9000), Button(1, 0x9002), Button(0, 0, TBSTYLE_SEP),
                                    Button(1, 0x9004, TBSTYLE_BUTTON, 0)};
        ASSERT_TRUE(bar.GetToolBarCtrl().AddButtons(4, buttons));
        // Docking has to be enabled on both sides, on the frame above and on the bar here, before
        // the bar is docked.
        bar.EnableDocking(CBRS_ALIGN_ANY);
        noting.DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP, nullptr);
        Settle();
    }

    CPoint Centre(int index) {
        CRect r;
        bar.GetItemRect(index, &r);
        return r.CenterPoint();
    }

    NotingFrame noting;
    NotingToolBar bar;
    CImageList images;
    CBitmap strip;
};

TEST_F(ToolBarTest, AReleasedClickOnAnEnabledButtonSendsItsCommandToTheFrame) {
    struct Case {
        const char* what;
        int pressAt;
        int releaseAt;
        std::vector<UINT> commands;
    };
    const Case cases[] = {
        {"first button", 0, 0, {0x9000}}, {"second button", 1, 1, {0x9002}},          {"separator", 2, 2, {}},
        {"disabled button", 3, 3, {}},    {"released over another button", 0, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        noting.commands.clear();
        // Press and release are sent separately so that they can fall on different buttons.
        // Pressing 0 and releasing on 1 must send neither command.
        uiMouseDown(&bar, Centre(c.pressAt));
        uiMouseUp(&bar, Centre(c.releaseAt));
        EXPECT_EQ(noting.commands, c.commands);
        // The first button must come up again even when the mouse was released over its neighbour.
        EXPECT_FALSE(bar.GetToolBarCtrl().IsButtonPressed(0x9000));
    }
}

TEST_F(ToolBarTest, TheToolbarObjectSeesMouseMessagesFirstAndSwallowsThemByNotCallingTheBase) {
    uiClick(&bar, Centre(0), MK_RBUTTON);
    uiDoubleClick(&bar, Centre(1));
    // The second press of a double click arrives as a double-click message in place of another
    // button-down.
    EXPECT_EQ(bar.seen, (std::vector<std::string>{"rdown", "rup", "ldown", "lup", "ldbl", "lup"}));
    // That double-click message still counts as a press, so the button sends its command twice.
    // The right click before it sends nothing.
    EXPECT_EQ(noting.commands, (std::vector<UINT>{0x9002, 0x9002}));

    bar.swallow = true;
    noting.commands.clear();
    uiClick(&bar, Centre(0));
    EXPECT_TRUE(noting.commands.empty());
}

TEST_F(ToolBarTest, ButtonsOfACheckGroupAreCheckedOneAtATime) {
    CToolBarCtrl& ctrl = bar.GetToolBarCtrl();
    // Neighbouring buttons of the check-group style form one group; the plain check button after
    // them stands outside it.
    const TBBUTTON group[] = {Button(0, 0x9010, TBSTYLE_CHECKGROUP), Button(1, 0x9012, TBSTYLE_CHECKGROUP),
                              Button(0, 0x9014, TBSTYLE_CHECK)};
    ASSERT_TRUE(ctrl.AddButtons(3, group));
    Settle();
    // The new buttons follow the four from SetUp, so this is index 4 and the others are 5 and 6.
    const int first = bar.CommandToIndex(0x9010);
    uiClick(&bar, Centre(first));
    uiClick(&bar, Centre(first + 1));
    EXPECT_FALSE(ctrl.IsButtonChecked(0x9010));
    EXPECT_TRUE(ctrl.IsButtonChecked(0x9012));
    uiClick(&bar, Centre(first + 2));
    uiClick(&bar, Centre(first + 2));
    EXPECT_FALSE(ctrl.IsButtonChecked(0x9014)) << "a check button toggles";
    EXPECT_TRUE(ctrl.IsButtonChecked(0x9012)) << "other buttons leave the group alone";
    // An unknown id gives -1, distinct from 0, which is the state of a button with no flags set.
    EXPECT_EQ(ctrl.GetState(0x7777), -1);
}

TEST_F(ToolBarTest, TipsAreAskedOfTheToolbarByButtonIdThenOfTheFrame) {
    uiHover(&bar, Centre(1));
    EXPECT_EQ(QToolTip::text().toStdString(), "Button 9002");
    EXPECT_TRUE(noting.tipsAsked.empty());

    uiHover(&bar, Centre(0));
    EXPECT_EQ(QToolTip::text().toStdString(), "from the frame");
    EXPECT_EQ(noting.tipsAsked, std::vector<UINT_PTR>{0x9000});
}

TEST_F(ToolBarTest, FlyByHelpTellsTheFrameWhichButtonIsUnderTheMouse) {
    // SetCursorPos takes screen coordinates, so the position inside the bar is added to the bar's
    // top left corner.
    SetCursorPos(WindowRect(bar).left + Centre(1).x, WindowRect(bar).top + Centre(1).y);
    Settle();
    ASSERT_FALSE(noting.help.empty());
    EXPECT_EQ(noting.help.back(), 0x9002u);
    // Over the separator no button is: the idle text again.
    SetCursorPos(WindowRect(bar).left + Centre(2).x, WindowRect(bar).top + Centre(2).y);
    Settle();
    EXPECT_EQ(noting.help.back(), static_cast<UINT>(AFX_IDS_IDLEMESSAGE));
}

TEST_F(ToolBarTest, HitTestFindsTheButtonAtAPointAndNoneOutside) {
    CToolBarCtrl& ctrl = bar.GetToolBarCtrl();
    // The loop takes in the separator and the disabled button as well; each is found by its own
    // index.
    for (int i = 0; i < ctrl.GetButtonCount(); ++i) {
        const CPoint centre = Centre(i);
        EXPECT_EQ(ctrl.HitTest(&centre), i);
    }
    const POINT outside{-5, -5};
    EXPECT_LT(ctrl.HitTest(&outside), 0);
    EXPECT_EQ(bar.CommandToIndex(0x9004), 3);
    EXPECT_EQ(bar.CommandToIndex(0x1234), -1);
}

TEST_F(ToolBarTest, RowsFollowSetRowsWrapStatesAndWhereTheBarLies) {
    CToolBarCtrl& ctrl = bar.GetToolBarCtrl();
    while (ctrl.GetButtonCount() > 0) {
        // The remaining buttons move down after each removal, so index 0 is deleted until none is
        // left.
        ctrl.DeleteButton(0);
    }
    std::vector<TBBUTTON> ten;
    for (int i = 0; i < 10; ++i) {
        ten.push_back(Button(i % 2, 0x9100 + 2 * i));
    }
    // The wrap flag ends the row after the fifth button, which splits the ten into two rows of
    // five.
    ten[4].fsState |= TBSTATE_WRAP;
    ASSERT_TRUE(ctrl.AddButtons(10, ten.data()));
    const int buttonHeight = ctrl.GetButtonSize().cy;

    // Docked along the top, one row whatever the wraps say.
    Settle();
    EXPECT_LT(WindowRect(bar).Height(), 2 * buttonHeight);

    // Floating, the wraps make the rows.
    noting.FloatControlBar(&bar, CPoint(200, 200), CBRS_ALIGN_TOP);
    Settle();
    EXPECT_EQ(ctrl.GetRows(), 2);
    EXPECT_GE(WindowRect(bar).Height(), 2 * buttonHeight);

    CRect rect;
    // TRUE permits more rows than asked for, yet exactly three are expected. The rectangle
    // receives the resulting size, which the window must then have.
    ctrl.SetRows(3, TRUE, &rect);
    Settle();
    EXPECT_EQ(ctrl.GetRows(), 3);
    EXPECT_EQ(WindowRect(bar).Size(), rect.Size());
    // Asked again for its floating size, it keeps those rows.
    bar.CalcDynamicLayout(-1, LM_HORZ | LM_MRUWIDTH);
    // Had the row count not been remembered, this layout request could bring back the earlier two
    // rows.
    EXPECT_EQ(ctrl.GetRows(), 3);
}

TEST_F(ToolBarTest, AFloatingToolbarIsCaptionedWithItsWindowText) {
    bar.SetWindowText("Draw");
    noting.FloatControlBar(&bar, CPoint(300, 300), CBRS_ALIGN_TOP);
    Settle();
    std::string caption;
    // While the bar floats, its parent frame is the small frame around it and not the main one.
    bar.GetParentFrame()->GetWindowText(caption);
    EXPECT_EQ(caption, "Draw");
    bar.SetWindowText("Edit");
    // Read without settling first: the caption has to follow the new text at once.
    bar.GetParentFrame()->GetWindowText(caption);
    EXPECT_EQ(caption, "Edit");
}

// A toolbar without buttons that paints its whole client area itself.
class PaintedBar : public CToolBar {
public:
    void OnPaint() override {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, RGB(0, 0, 255));
    }
    // The same size for each layout mode, so the bar stays 120 by 30 even when docked along the
    // right side.
    CSize CalcDynamicLayout(int, DWORD) override { return CSize(120, 30); }
};

TEST_F(ToolBarTest, ADerivedToolbarMayPaintItsClientAreaAndChooseItsSize) {
    PaintedBar painted;
    ASSERT_TRUE(painted.CreateEx(&noting, 0, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_SIZE_DYNAMIC));
    painted.EnableDocking(CBRS_ALIGN_ANY);
    noting.DockControlBar(&painted, AFX_IDW_DOCKBAR_RIGHT, nullptr);
    Settle();
    EXPECT_EQ(WindowRect(painted).Size(), CSize(120, 30));
    const std::string file = ::testing::TempDir() + "painted_bar.png";
    ASSERT_TRUE(painted.SaveAsPng(file.c_str()));
    const QImage picture(QString::fromStdString(file));
    // The middle of the 120 by 30 bar. The mask removes alpha, and QRgb keeps blue in its low
    // byte.
    EXPECT_EQ(picture.pixel(60, 15) & 0xFFFFFF, 0x0000FFu);
}

TEST(ImageList, MaskedPixelsLetWhatLiesBelowShowThrough) {
    struct Case {
        UINT flags;
        COLORREF corner;  // the masked pixel drawn
    };
    // With a mask the grey corner lets the blue background through. Without one it is drawn grey,
    // although Add is given the same mask colour.
    for (const Case& c : {Case{ILC_MASK | ILC_COLOR24, RGB(0, 0, 255)}, Case{ILC_COLOR24, kMask}}) {
        CImageList list;
        ASSERT_TRUE(list.Create(16, 15, c.flags, 4, 4));
        CBitmap strip;
        MakeStrip(strip);
        EXPECT_EQ(list.Add(&strip, kMask), 0);
        // The first strip took indexes 0 and 1, so the second one starts at 2.
        EXPECT_EQ(list.Add(&strip, kMask), 2);
        EXPECT_EQ(list.GetImageCount(), 4);

        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap surface;
        // Created without pixel data, so the fill below gives each pixel a known value.
        surface.CreateBitmap(20, 20, 1, 32, nullptr);
        CBitmap* old = dc.SelectObject(&surface);
        dc.FillSolidRect(0, 0, 20, 20, RGB(0, 0, 255));
        // Image 1 is the green one. At 2,2 its masked corner falls on that pixel, 5,5 lies inside
        // the image, and 1,1 lies just outside.
        ASSERT_TRUE(list.Draw(&dc, 1, POINT{2, 2}, ILD_TRANSPARENT));
        EXPECT_FALSE(list.Draw(&dc, 4, POINT{2, 2}, ILD_TRANSPARENT));
        EXPECT_EQ(dc.GetPixel(2, 2), c.corner);
        EXPECT_EQ(dc.GetPixel(5, 5), RGB(0, 255, 0));
        EXPECT_EQ(dc.GetPixel(1, 1), RGB(0, 0, 255));
        // The surface is destroyed before the dc, being declared after it, so it must no longer be
        // selected by then.
        dc.SelectObject(old);
    }
}

TEST(ImageList, ABitmapSmallerThanOneImageIsRefused) {
    CImageList list;
    ASSERT_TRUE(list.Create(16, 15, ILC_MASK, 1, 1));
    CBitmap small;
    std::vector<DWORD> pixels(8 * 8, 0);
    ASSERT_TRUE(small.CreateBitmap(8, 8, 1, 32, pixels.data()));
    // Eight pixels of width hold no complete 16-pixel image, so nothing is added and the list
    // stays empty.
    EXPECT_EQ(list.Add(&small, kMask), -1);
    EXPECT_EQ(list.GetImageCount(), 0);
    CImageList never;
    // A list that was never created refuses the bitmap in the same way.
    EXPECT_EQ(never.Add(&small, kMask), -1);
}

}  // namespace

TEST_F(FrameTest, AToolbarInAChildFrameIsAPlainChildThatSendsItsCommandsAndAsksItsTipsThere) {
    Noting<CMDIChildWnd> child;
    // The child is a local variable, so it must not delete itself when its window is destroyed.
    child.m_bAutoDelete = FALSE;
    ASSERT_TRUE(child.LoadFrame(7, WS_OVERLAPPEDWINDOW | WS_VISIBLE, frame.get()));
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&child, TBSTYLE_FLAT,
                             WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT | CBRS_TOOLTIPS | CBRS_SIZE_DYNAMIC));
    CImageList images;
    CBitmap strip;
    ASSERT_TRUE(images.Create(16, 15, ILC_MASK | ILC_COLOR24, 2, 2));
    MakeStrip(strip);
    images.Add(&strip, kMask);
    bar.GetToolBarCtrl().SetImageList(&images);
    const TBBUTTON buttons[] = {Button(0, 40960), Button(1, 40961)};
    ASSERT_TRUE(bar.GetToolBarCtrl().AddButtons(2, buttons));
    Settle();
    EXPECT_TRUE(bar.IsVisible());
    // Down the left edge: one button wide, the buttons one below the other.
    CRect first, second, client;
    bar.GetItemRect(0, &first);
    bar.GetItemRect(1, &second);
    bar.GetClientRect(&client);
    EXPECT_EQ(second.left, first.left);
    EXPECT_GT(second.top, first.top);
    // Less than two buttons wide, so no two can stand side by side.
    EXPECT_LT(client.Width(), 2 * first.Width());

    uiClick(&bar, second.CenterPoint());
    EXPECT_EQ(child.commands, std::vector<UINT>{40961});
    // A plain CToolBar has no tip for this button, so the question goes on to the child frame.
    uiHover(&bar, first.CenterPoint());
    EXPECT_EQ(QToolTip::text().toStdString(), "from the frame");
    // The bar goes before its parent, because destroying a parent window also destroys the windows
    // inside it.
    bar.DestroyWindow();
    child.DestroyWindow();
}
