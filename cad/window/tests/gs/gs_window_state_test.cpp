// The window's switches through the gs API: each setter hands back the value
// it replaces; primitive-paint notification loads every element drawn into
// the prim buffer and holds its drawing back unless paint-prim is on too.

#include <string>
#include <vector>

#include "cad/base/drag_state.h"
#include "cad/engine/element_adding.h"
#include "cad/render/pen_colours.h"
#include "cad/render/tdc.h"
#include "core/ini_list.h"
#include "platform/gdi/recording_dc.h"
#include "window_fixture.h"

namespace {

// Judges each redraw by its outcome. AddLine stores one known line and then overwrites the prim
// buffer, LineDrawn looks for that line's pen among the recorded calls, and LoadedX1 shows whether
// the redraw put the line back in the buffer.
class WindowStateTest : public WindowTest {
public:
    // The pen colours the whole view's redraw selected on a recording device.
    std::vector<COLORREF> RedrawPens() {
        CRecordingDC dc(400, 300);
        Window().DrawOn(dc);
        std::vector<COLORREF> colours;
        // The recorded calls are text. The colour is the number after the last comma, and stoul
        // stops at the closing bracket, so a call ending in ",255)" gives 255.
        for (const std::string& call : dc.GetCalls())
            if (call.rfind("SelectPen(", 0) == 0)
                colours.push_back(static_cast<COLORREF>(std::stoul(call.substr(call.rfind(',') + 1))));
        return colours;
    }
    bool LineDrawn() {
        // The colour comes from the window's own layer table, so the test holds whatever colour
        // pen 3 has. Anything else drawn in that colour would count as the line too.
        const COLORREF pen3 = cadGetPenRGB(Window().Engine().GetLayerTable(), 3, -1);
        for (COLORREF c : RedrawPens())
            if (c == pen3)
                return true;
        return false;
    }
    // One line in pen 3 across the view's middle.
    void AddLine() {
        CCadWindow& w = Window();
        UnitView();
        // The header goes first because gsSetLine builds its record with the header's values. A
        // failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_EQ(w.gsSetPrimHeader(3, 0, 0, 0, 3, 1, 0, 0, 0), 0);
        w.gsSetLine(-50, 20, 50, 20);
        ASSERT_EQ(w.gsAddPrim(), 0);
        // Something else in the buffer, so that a notice shows by reloading the line.
        w.gsSetLine(1, 2, 3, 4);
    }
    // Gives -50 when the stored line has been loaded and 1 when the buffer still holds the line
    // AddLine left there.
    double LoadedX1() {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Window().gsGetLine(x1, y1, x2, y2);
        return x1;
    }
};

// Each switch: its setter returns the previous value and its getter the stored one.
TEST_F(WindowStateTest, SwitchSettersReturnThePreviousValue) {
    CCadWindow& w = Window();
    // Member pointers let one loop drive every on/off switch. A new switch needs only a row with
    // its starting value, its setter and its getter.
    struct Switch {
        const char* name;
        bool initial;
        bool (CCadWindow::*set)(bool);
        bool (CCadWindow::*get)() const;
    } switches[] = {
        {"ruler", true, &CCadWindow::gsSetShowRuler, &CCadWindow::gsGetShowRuler},
        {"paper border", true, &CCadWindow::gsSetShowPaperBorder, &CCadWindow::gsGetShowPaperBorder},
        {"select", true, &CCadWindow::gsSetCanSelect, &CCadWindow::gsGetCanSelect},
        {"notify prim paint", false, &CCadWindow::gsSetNotifyPrimPaint, &CCadWindow::gsGetNotifyPrimPaint},
        {"paint prim", false, &CCadWindow::gsSetPaintPrim, &CCadWindow::gsGetPaintPrim},
        {"redraw", true, &CCadWindow::gsSetCanRedraw, &CCadWindow::gsGetCanRedraw},
        {"bitmaps first", false, &CCadWindow::gsSetDrawBitmapsFirst, &CCadWindow::gsGetDrawBitmapsFirst},
        {"drag", true, &CCadWindow::gsSetCanDrag, &CCadWindow::gsGetCanDrag},
        {"edit", true, &CCadWindow::gsSetCanEdit, &CCadWindow::gsGetCanEdit},
        // The fixture's windows show none; a new drawing's default is tested apart.
        {"scroll bars", false, &CCadWindow::gsSetShowScrollBars, &CCadWindow::gsGetShowScrollBars},
        {"accelerators", true, &CCadWindow::gsEnableAccelerators, &CCadWindow::AcceleratorsEnabled},
    };
    // Each switch is flipped and then put back, because all rows share one window. For the ruler,
    // setting false returns true, the getter gives false, setting true returns false, and the
    // getter gives true again.
    for (const Switch& s : switches) {
        EXPECT_EQ((w.*s.get)(), s.initial) << s.name;
        EXPECT_EQ((w.*s.set)(!s.initial), s.initial) << s.name;
        EXPECT_EQ((w.*s.get)(), !s.initial) << s.name;
        EXPECT_EQ((w.*s.set)(s.initial), !s.initial) << s.name;
        EXPECT_EQ((w.*s.get)(), s.initial) << s.name;
    }
    // This one is a number, not a bool: it starts at 1, setting 0 hands back 1, setting 7 hands
    // back 0, and 7 is kept whole instead of being cut to 1.
    EXPECT_EQ(w.gsSetShowRotateHandles(0), 1);
    EXPECT_EQ(w.gsSetShowRotateHandles(7), 0);
    EXPECT_EQ(w.gsGetShowRotateHandles(), 7);
    EXPECT_TRUE(w.AutoPerimErrorsReported());
    w.gsSetAutoPerimError(false);
    EXPECT_FALSE(w.AutoPerimErrorsReported());
}

TEST_F(WindowStateTest, TheViewDirtySwitchIsStoredAsGiven) {
    CCadWindow& w = Window();
    // Both values are set in turn, so the test does not depend on what the switch holds at the
    // start.
    w.gsSetViewDirty(false);
    EXPECT_FALSE(w.gsGetViewDirty());
    w.gsSetViewDirty(true);
    EXPECT_TRUE(w.gsGetViewDirty());
}

TEST_F(WindowStateTest, TheScrollBarSwitchIsTheDrawingsViewSetting) {
    CCadWindow& w = Window();
    // This points at the drawing's live settings, not a copy. The value written through it further
    // down must show in the getter without any setter call.
    std::uint8_t* view = w.Engine().GetDrawingState().GetViewDefaults();
    w.gsSetShowScrollBars(false);
    EXPECT_EQ(cadGet<std::int16_t>(view, CCadWindow::kViewScrollBars), 0);
    cadPut<std::int16_t>(view, CCadWindow::kViewScrollBars, 1);
    EXPECT_TRUE(w.gsGetShowScrollBars());
}

// A new drawing asks for scroll bars; each refresh shows or hides them as the
// drawing's view setting says, and they take their room from the drawing area.
TEST_F(WindowStateTest, ARefreshShowsTheScrollBarsTheDrawingAsksFor) {
    // A separate, fresh engine is asked, because the fixture's windows have their bars turned off.
    // The temporary engine lives to the end of the full expression, so the pointer is still good
    // when cadGet reads it.
    EXPECT_EQ(
        cadGet<std::int16_t>(tCadEngine().GetDrawingState().GetViewDefaults(), CCadWindow::kViewScrollBars),
        1);
    CCadWindow& w = Window();
    // Stores the setting, refreshes, and only then measures, since the refresh is what brings the
    // window in line with the setting.
    const auto clientAfterRefresh = [&w](std::int16_t bars) {
        cadPut<std::int16_t>(w.Engine().GetDrawingState().GetViewDefaults(), CCadWindow::kViewScrollBars,
                             bars);
        w.Refresh();
        RECT client{};
        w.GetClientRect(&client);
        return client;
    };
    // Measured before any refresh, this is the size without bars that both later measurements are
    // compared with.
    RECT without{};
    w.GetClientRect(&without);
    const RECT with = clientAfterRefresh(1);
    EXPECT_LT(with.right, without.right);
    EXPECT_LT(with.bottom, without.bottom);
    const RECT again = clientAfterRefresh(0);
    EXPECT_EQ(again.right, without.right);
    EXPECT_EQ(again.bottom, without.bottom);
}

TEST_F(WindowStateTest, ShowingHandlesRunsTheHandlesCommand) {
    CCadWindow& w = Window();
    // The value returned is the one before the call, so this also shows that handles start
    // switched on.
    EXPECT_TRUE(w.gsSetShowHandles(false));
    EXPECT_FALSE(w.gsGetShowHandles());
    // The handles command, run as a transparent command line, stores the switch.
    EXPECT_EQ(w.Engine().handles.GetEnabled(), 0);
    EXPECT_FALSE(w.gsSetShowHandles(true));
    EXPECT_EQ(w.Engine().handles.GetEnabled(), 1);
}

TEST_F(WindowStateTest, TheDoneButtonSwitchIsTheInMemorySetting) {
    CCadWindow& w = Window();
    INI_LIST* settings = GetAllPaths()->Settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(w.gsGetShowDoneButton());
    EXPECT_FALSE(w.gsSetShowDoneButton(true));
    EXPECT_EQ(settings->GetInt("SETTINGS", "PopUpDoneButton", 0), 1);
    // Only the value 1 pops the button up.
    settings->SetInt("SETTINGS", "PopUpDoneButton", 2);
    EXPECT_FALSE(w.gsGetShowDoneButton());
    // The stored 2 counts as off, so the previous value handed back is false, and the call still
    // replaces the 2 with 0.
    EXPECT_FALSE(w.gsSetShowDoneButton(false));
    EXPECT_EQ(settings->GetInt("SETTINGS", "PopUpDoneButton", 0), 0);
}

TEST_F(WindowStateTest, TheGisIdentifierModeIsProgramWide) {
    CCadWindow& w = Window();
    // The mode outlives this window, so the old value is kept and put back by the last call, which
    // also checks that 3 was in force.
    const long before = w.gsSetGisIDMode(3);
    EXPECT_EQ(cadElementIds().gisMode, 3);
    EXPECT_EQ(w.gsGetGisIDMode(), 3);
    EXPECT_EQ(w.gsSetGisIDMode(before), 3);
}

TEST_F(WindowStateTest, DrawModeCodesChooseTheRenderersMode) {
    CCadWindow& w = Window();
    // Pairs of code and expected mode. Codes without a mode of their own, here 0 and 11, give
    // kModeNormal. As they come last, they also leave the global gDrawMode at normal.
    const int cases[][2] = {{10, kModeInvert},  {1000, kModeSelected}, {1001, kModeXor},
                            {1002, kModeErase}, {0, kModeNormal},      {11, kModeNormal}};
    for (const auto& c : cases) {
        w.gsSetDrawMode(c[0]);
        EXPECT_EQ(gDrawMode, c[1]) << c[0];
    }
}

TEST_F(WindowStateTest, TheDragTypeIsTheDragModeInForce) {
    CCadWindow& w = Window();
    cadDragState().mode = 7;
    EXPECT_EQ(w.gsGetDragType(), 7);
    // The drag state is shared by the program, so the test ends with no drag in force.
    cadDragState().mode = kDragNone;
    EXPECT_EQ(w.gsGetDragType(), kDragNone);
}

TEST_F(WindowStateTest, PrintingIsTrueOnlyWhileTheWindowDrawsOnAPrinter) {
    CCadWindow& w = Window();
    EXPECT_FALSE(w.gsIsPrinting());
    const std::string pdf = (m_folder / "print.pdf").string();
    CDC printer;
    ASSERT_TRUE(printer.CreateDC("PDF", nullptr, pdf.c_str(), nullptr));
    tDC wrapper(&printer, &w.Engine().GetLayerTable());
    // SetpDC hands back the device it replaces. That one must be put back before wrapper and
    // printer go out of scope, or the window would keep a pointer to a destroyed object.
    tDC* old = w.SetpDC(&wrapper);
    EXPECT_TRUE(w.gsIsPrinting());
    w.SetpDC(old);
    EXPECT_FALSE(w.gsIsPrinting());
}

TEST_F(WindowStateTest, PrimPaintNotificationLoadsEachElementAndHoldsItsDrawingBack) {
    AddLine();
    CCadWindow& w = Window();
    // The line is drawn unless notification is on and paint-prim is off. It is loaded exactly when
    // notification is on, whatever paint-prim says.
    struct Case {
        bool notify, paint, drawn, loaded;
    } cases[] = {
        {false, false, true, false},
        {false, true, true, false},
        {true, false, false, true},
        {true, true, true, true},
    };
    for (const Case& c : cases) {
        w.gsSetNotifyPrimPaint(c.notify);
        w.gsSetPaintPrim(c.paint);
        // The case before may have left the stored line in the buffer, so other coordinates go in
        // before each redraw.
        w.gsSetLine(1, 2, 3, 4);
        // LineDrawn must come before LoadedX1, because it runs the redraw that may load the line.
        EXPECT_EQ(LineDrawn(), c.drawn) << c.notify << c.paint;
        EXPECT_EQ(LoadedX1() == -50, c.loaded) << c.notify << c.paint;
    }
}

}  // namespace
