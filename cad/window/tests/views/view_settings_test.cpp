// The view settings of a drawing: the "View Settings" and "Point Style"
// dialogs, VIEWDEF and SETRULER in a window, and the line-type and pen
// filters SHOWPEN draws with.

#include <cmath>
#include <string>

#include "cad/base/macro_state.h"
#include "cad/file/drawing_store.h"
#include "cad/file/drg_load.h"
#include "cad/input/cursor.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/display_settings.h"
#include "cad/render/draw_modes.h"
#include "cad/render/renderer.h"
#include "cad/render/tdc.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/drg_reader.h"
#include "cad/window/view_settings_dlg.h"
#include "platform/gdi/recording_dc.h"
#include "window_fixture.h"

namespace {

using V = ViewDefaultsLayout;
using W = CViewSettingsDlg;

// Runs the dialogs and verbs against the view defaults of the window's own drawing, then reads the
// record's bytes to see what was stored. Modal dialogs are driven by answers queued before DoModal
// or the verb, and taken in the order in which the dialogs and messages open. The filter tests
// work through the globals cadLineTypeFilter and CurrentPlotPen, which have to be back at 0 when a
// test ends.
class ViewSettingsTest : public WindowTest {
public:
    // Clears the current view, which the background test points at its window, before the
    // fixture's own teardown runs.
    void TearDown() override {
        cadSetCurrentView(nullptr);
        WindowTest::TearDown();
    }
    std::uint8_t* Record() { return Window().Engine().GetDrawingState().GetViewDefaults(); }
    std::int16_t Short(std::int32_t offset) { return cadGet<std::int16_t>(Record(), offset); }
    double Double(std::int32_t offset) { return cadGet<double>(Record(), offset); }
    std::string Text(CWnd& dialog, int id) {
        std::string text;
        dialog.GetDlgItemText(id, text);
        return text;
    }
};

// Notes what each control shows when the dialog opens.
template <class Dialog>
class Opened : public Dialog {
public:
    using Dialog::Dialog;
    // The base class runs first because it fills the controls; read earlier, they would not yet
    // show the record. Both text and check state are taken for every id, whatever its kind, so a
    // test looks only at the one that suits the control.
    BOOL OnInitDialog() override {
        Dialog::OnInitDialog();
        for (int id : ids) {
            std::string text;
            this->GetDlgItemText(id, text);
            texts.push_back(text);
            checks.push_back(this->IsDlgButtonChecked(id) != 0);
        }
        return TRUE;
    }
    // To be filled before DoModal. Entry i of texts and of checks belongs to ids[i].
    std::vector<int> ids;
    std::vector<std::string> texts;
    std::vector<bool> checks;
};

TEST_F(ViewSettingsTest, DialogShowsSizesAsPercentagesAndTheRulerInverted) {
    Opened<W> dialog(Window().Engine(), Record(), &Window());
    dialog.ids = {W::kTextToBoxes, W::kTextToDots, W::kObjectsAsBoxes, W::kScrollInterval, W::kRuler,
                  W::kAnnotations, W::kHatches,    W::kBitmaps,        W::kDataItems};
    // The answer must be waiting before DoModal, which returns only when the dialog has closed.
    // The empty script leaves the controls as they opened.
    uiQueueAnswer(IDCANCEL, "");
    dialog.DoModal();
    ASSERT_EQ(dialog.texts.size(), 9u);
    EXPECT_EQ(dialog.texts[0], "1.5");
    EXPECT_EQ(dialog.texts[1], "0.3");
    EXPECT_EQ(dialog.texts[2], "1.5");
    EXPECT_EQ(dialog.texts[3], "20");
    // The box says "shown" while the field says "hidden", so a stored 0 gives a checked box.
    EXPECT_TRUE(dialog.checks[4]);  // ruler hidden 0
    EXPECT_EQ(dialog.texts[5], "All");
    EXPECT_EQ(dialog.texts[6], "All");
    EXPECT_EQ(dialog.texts[7], "Normal");
    EXPECT_EQ(dialog.texts[8], "Normal");
}

TEST_F(ViewSettingsTest, DialogOkWritesEveryFieldBack) {
    // Cleared first, so that the dirty flag at the end is the dialog's doing.
    Window().Engine().SetDataDirty(false);
    uiQueueAnswer(
        IDOK,
        "type 120 2.5; type 122 0.5; type 121 10; type 201 55; uncheck 101; check 102; uncheck 103; "
        "uncheck 130; check 104; uncheck 105; uncheck 200; select 110 Dimensions Only; "
        "select 140 Selected; select 180 None; select 160 All");
    W dialog(Window().Engine(), Record(), &Window());
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The box takes a percentage and the record holds a fraction: 2.5 typed is 0.025 stored.
    EXPECT_DOUBLE_EQ(Double(V::kTextToBoxes), 0.025);
    EXPECT_DOUBLE_EQ(Double(V::kTextToDots), 0.005);
    EXPECT_DOUBLE_EQ(Double(V::kObjectsAsBoxes), 0.1);
    EXPECT_EQ(Short(V::kScrollInterval), 55);
    EXPECT_EQ(Short(V::kCoordinates), 0);
    EXPECT_EQ(Short(V::kPolar), 1);
    EXPECT_EQ(Short(V::kGeometry), 0);
    EXPECT_EQ(Short(V::kArcCentres), 0);
    EXPECT_EQ(Short(V::kBigCursor), 1);
    // Unchecking 105 stores 1, the reverse of the other check boxes in this script, where
    // unchecked is 0.
    EXPECT_EQ(Short(V::kRulerHidden), 1);
    EXPECT_EQ(Short(V::kScrollBars), 0);
    EXPECT_EQ(Short(V::kAnnotations), 3);
    EXPECT_EQ(Short(V::kHatches), 2);
    EXPECT_EQ(Short(V::kBitmaps), 2);
    EXPECT_EQ(Short(V::kDataItems), 1);
    // The colour as it was, now marked chosen.
    EXPECT_EQ(cadGet<std::int32_t>(Record(), V::kBackground), 0xC0C0C0 | kChosenColourBit);
    EXPECT_TRUE(Window().Engine().IsDataDirty());
}

TEST_F(ViewSettingsTest, SizeOutsideItsRangeIsSetToTheBound) {
    uiQueueAnswer(IDOK, "type 120 150");
    // The message is modal as well and takes the next answer in the queue, so it needs one of its
    // own.
    uiQueueAnswer(IDOK);  // the range message
    W dialog(Window().Engine(), Record(), &Window());
    dialog.DoModal();
    // 150 percent is cut to 100, which is stored as 1.0.
    EXPECT_DOUBLE_EQ(Double(V::kTextToBoxes), 1.0);
    bool told = false;
    // Looks through all the modal records, so the place of the message among them does not matter.
    for (const ModalRecord& r : uiModalRecords())
        told = told || r.text == "Value out of range\nSetting to maximum allowable";
    EXPECT_TRUE(told);
}

TEST_F(ViewSettingsTest, BackgroundButtonTakesTheChosenColour) {
    cadSetCurrentView(&Window());
    uiQueueAnswer(IDOK, "click 150");
    // Answers the colour dialog that the click on 150 opens.
    uiQueueAnswer(IDOK, "#204060");
    W dialog(Window().Engine(), Record(), &Window());
    dialog.DoModal();
    // A COLORREF keeps red in its low byte, so #204060 is stored as 0x604020 with the chosen bit
    // added.
    EXPECT_EQ(cadGet<std::int32_t>(Record(), V::kBackground),
              (0x20 | 0x40 << 8 | 0x60 << 16) | kChosenColourBit);
}

TEST_F(ViewSettingsTest, PointStyleShowsStyleAndFramesAndKeepsThemOnOk) {
    // The low part is the style and the higher bits are frames: 2 is Cross, 64 the box and 128 the
    // diamond, 194 together. The circle's 32 is left out, so its check box must be clear.
    cadPut(Record(), V::kPointStyle, std::int16_t(2 + 64 + 128));
    cadPut(Record(), V::kPointSize, -2.5);
    Opened<CPointStyleDlg> dialog(&Window(), Record());
    dialog.ids = {CPointStyleDlg::kStyle, CPointStyleDlg::kCircle, CPointStyleDlg::kBox,
                  CPointStyleDlg::kDiamond, CPointStyleDlg::kSize};
    // OK with nothing changed: the style is taken apart into controls and put together again, and
    // must come out as 194.
    uiQueueAnswer(IDOK, "");
    dialog.DoModal();
    ASSERT_EQ(dialog.texts.size(), 5u);
    EXPECT_EQ(dialog.texts[0], "Cross");
    EXPECT_FALSE(dialog.checks[1]);
    EXPECT_TRUE(dialog.checks[2]);
    EXPECT_TRUE(dialog.checks[3]);
    EXPECT_EQ(dialog.texts[4], "-2.5");
    EXPECT_EQ(Short(V::kPointStyle), 194);
    EXPECT_EQ(Double(V::kPointSize), -2.5);
}

TEST_F(ViewSettingsTest, PointStyleFromTheViewSettingsWithASizeOutOfRange) {
    // Point Style... opens the point dialog on the same record; a size beyond
    // the range becomes the nearest bound when the field is left.
    uiQueueAnswer(0, "press 112");
    uiQueueAnswer(IDOK, "select 100 Blip; check 101; type 104 -150");
    uiQueueAnswer(IDOK);          // the range message
    uiQueueAnswer(IDCANCEL, "");  // the view settings are cancelled; the point dialog wrote already
    W dialog(Window().Engine(), Record(), &Window());
    dialog.DoModal();
    // Blip is 4 and the circle frame 32, so 36 is stored.
    EXPECT_EQ(Short(V::kPointStyle), 4 + 32);
    EXPECT_EQ(Double(V::kPointSize), -100.0);
    bool told = false;
    for (const ModalRecord& r : uiModalRecords())
        told = told || r.text == "Value out of range\nSetting to minimum allowable";
    EXPECT_TRUE(told);
}

TEST_F(ViewSettingsTest, ViewDefOkAdjustsTheRulerAndMarksTheDrawing) {
    CCadWindow& w = Window();
    // The ruler has to show at the start, or finding it hidden later would say nothing about
    // VIEWDEF.
    ASSERT_TRUE(w.RulerShown());
    w.Engine().SetDataDirty(false);
    uiQueueAnswer(IDOK, "uncheck 105");
    EXPECT_EQ(w.Engine().Commands().InvokeVerb("VIEWDEF", "", false), 0);
    EXPECT_EQ(Short(V::kRulerHidden), 1);
    EXPECT_FALSE(w.RulerShown());
    EXPECT_TRUE(w.Engine().IsDataDirty());
    // The cursor went to the middle of the view.
    double cx = 0, cy = 0;
    w.GetVPort()->GetViewCentre(cx, cy);
    EXPECT_NEAR(w.Cursor().X(), cx, 1e-6);
    EXPECT_NEAR(w.Cursor().Y(), cy, 1e-6);
}

TEST_F(ViewSettingsTest, DialogSettingsComeBackWithTheStoredDrawing) {
    std::filesystem::create_directories(m_folder / "Users" / "Guest");
    // The press comes last in the script, so the point dialog opens after the other controls are
    // set; the next answer in the queue is for it.
    uiQueueAnswer(IDOK, "type 120 2.5; uncheck 103; select 140 None; press 112");
    uiQueueAnswer(IDOK, "select 100 X Cross; check 103; type 104 -5");
    W dialog(Window().Engine(), Record(), &Window());
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const std::string path = (m_folder / "view.drg").string();
    ASSERT_EQ(cadStoreDrawing(Window().Engine(), path, 0, 0, 0), 0);
    // A second engine, so that the values checked below come from the stored drawing and not from
    // the window's memory.
    tCadEngine fresh;
    tDrgLoadRequest request{path, 1};
    // Loading reports success as 1, while storing above reports it as 0.
    ASSERT_EQ(cadLoadDrawing(fresh, request), 1);
    const std::uint8_t* v = fresh.GetDrawingState().GetViewDefaults();
    EXPECT_DOUBLE_EQ(cadGet<double>(v, V::kTextToBoxes), 0.025);
    EXPECT_EQ(cadGet<std::int16_t>(v, V::kGeometry), 0);
    EXPECT_EQ(cadGet<std::int16_t>(v, V::kHatches), 0);
    // X Cross is 3 and the diamond frame 128, so 131 comes back.
    EXPECT_EQ(cadGet<std::int16_t>(v, V::kPointStyle), 3 + 128);
    EXPECT_EQ(cadGet<double>(v, V::kPointSize), -5.0);
}

TEST_F(ViewSettingsTest, SetRulerTypedHidesAndShowsTheRulerAndReturnsTheOldState) {
    CCadWindow& w = Window();
    // The argument says "shown" and the field "hidden": 0 typed stores 1. The result is the state
    // before the call, here 1 for a ruler that was showing.
    EXPECT_EQ(w.Engine().Commands().InvokeVerb("SETRULER", "0", false), 1);
    EXPECT_EQ(Short(V::kRulerHidden), 1);
    EXPECT_FALSE(w.RulerShown());
    EXPECT_EQ(w.Engine().Commands().InvokeVerb("SETRULER", "1", false), 0);
    EXPECT_EQ(Short(V::kRulerHidden), 0);
    EXPECT_TRUE(w.RulerShown());
}

TEST_F(ViewSettingsTest, ShowPenRedrawsFilteredThenWhole) {
    // What each paint of the window is drawn with.
    static std::vector<std::pair<int, int>> paints;
    // The list is static so that the hook can reach it without a capture. It outlives the test
    // body and has to be emptied by hand.
    paints.clear();
    Window().OtherPaintHook([](_bsRECT*) { paints.emplace_back(cadLineTypeFilter, CurrentPlotPen); },
                            nullptr);
    EXPECT_EQ(Window().Engine().Commands().InvokeVerb("SHOWPEN", "2 5", false), 0);
    // Two paints: the first limited to line type 2 and pen 5, the second with both filters back at
    // 0, which brings the whole picture back.
    EXPECT_EQ(paints, (std::vector<std::pair<int, int>>{{2, 5}, {0, 0}}));
    // Takes the hook off again so that later paints are not noted.
    Window().OtherPaintHook(nullptr, nullptr);
}

TEST_F(ViewSettingsTest, FiltersDrawOnlyTheLineTypeAndPenAsked) {
    View(400, 0, 0);
    Window().GetVPort()->UpdateFromClient();
    CRecordingDC dc(400, 300);
    tDC wrapper(&dc, &Window().Engine().GetLayerTable());
    tDC* old = Window().SetpDC(&wrapper);
    // Draws a line and an arc with the same line type and pen, and tells whether anything reached
    // the recording device. The calls are cleared first, so an earlier case cannot count. A false
    // result needs both figures held back.
    auto drawn = [&](int lineType, std::int32_t pen) {
        dc.ClearCalls();
        Window().Renderer().DisplayLine(-100, 0, 100, 0, lineType, pen, 0);
        Window().Renderer().DrawStyledArc(50, 0, 0, 0, 50, 0, 0, static_cast<std::int16_t>(lineType), pen, 0,
                                          1, 0, 0);
        return !dc.GetCalls().empty();
    };
    // A filter of 0 lets any value through, and a figure is drawn only if it passes both filters.
    // With filters 2 and 4, a figure of type 2 and pen 3 passes the first but fails the second;
    // with 0 and 3, type 1 and pen 3 passes both.
    struct Case {
        std::int16_t lineTypeFilter;
        std::int32_t penFilter;
        int lineType, pen;
        bool shown;
    } cases[] = {
        {0, 0, 2, 3, true}, {2, 0, 2, 3, true},  {2, 0, 1, 3, false},
        {2, 3, 2, 3, true}, {2, 4, 2, 3, false}, {0, 3, 1, 3, true},
    };
    for (const Case& c : cases) {
        cadLineTypeFilter = c.lineTypeFilter;
        CurrentPlotPen = c.penFilter;
        EXPECT_EQ(drawn(c.lineType, c.pen), c.shown) << c.lineTypeFilter << " " << c.penFilter;
    }
    // Both filters are globals: left set, they would thin out whatever is drawn after this test.
    cadLineTypeFilter = 0;
    CurrentPlotPen = 0;
    // The wrapper and its device are locals, so the window must let go of them before they are
    // destroyed.
    Window().SetpDC(old);
}

}  // namespace
