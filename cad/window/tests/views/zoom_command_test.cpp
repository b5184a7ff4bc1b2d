// The ZOOM command in a window: the box, the history steps, all, selected,
// paper, scaled, real size and the ten zoom views (defined, drawn and shown),
// zooming in and out about a point, each view checked to the last bit
// against the one it stands for; and the view a drawing is stored in coming
// back when it is read again.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cad/file/drawing_store.h"
#include "cad/input/zoom_view.h"
#include "cad/render/tdc.h"
#include "cad/store/pattern_header.h"
#include "cad/store/zoom_defaults.h"
#include "cad/view/zoom_command.h"
#include "platform/gdi/recording_dc.h"
#include "window_fixture.h"

namespace {

class ZoomCommandTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        UnitView();
        // World units are drawing units.
        cadPut(Defaults(), DrawingDefaultsLayout::kUnitsFactor, 1.0);
        cadPut(Defaults(), DrawingDefaultsLayout::kScale, 1.0);
        uiClearAnswers();
    }
    std::uint8_t* Defaults() { return Window().Engine().GetDrawingState().GetDrawingDefaults(); }
    int Zoom(const std::string& answers = "") {
        return Window().Engine().ExecuteCommandLine(("ZOOM " + answers).c_str());
    }
    CadRect Shown() { return Window().GetVPort()->ViewWindow(); }
    tZoomDefaults Ring() { return tZoomDefaults(Window().Engine()); }
    // The view the window shows for a width and centre.
    CadRect ViewOf(double width, double x, double y) {
        tViewPort copy = *Window().GetVPort();
        copy.Owner = nullptr;
        copy.SetWindowWidth(width, x, y);
        return copy.ViewWindow();
    }
    void AddLineObject(double x1, double y1, double x2, double y2) {
        Window().gsAddLine(x1, y1, x2, y2);
        Window().Engine().GetVirtualDrawing().addpat("_");
    }
    bool Reported(const std::string& text) {
        for (const ModalRecord& r : uiModalRecords())
            if (r.text.find(text) != std::string::npos)
                return true;
        return false;
    }
};

void ExpectSameView(const CadRect& a, const CadRect& b) {
    EXPECT_EQ(a.left, b.left);
    EXPECT_EQ(a.bottom, b.bottom);
    EXPECT_EQ(a.right, b.right);
    EXPECT_EQ(a.top, b.top);
}

// A loaded drawing's view is laid out again for the window it opens in:
// the same view but for the last bits.
void ExpectNearlySameView(const CadRect& a, const CadRect& b) {
    const double tolerance = 1e-9 * std::max(std::fabs(b.right - b.left), std::fabs(b.top - b.bottom));
    EXPECT_NEAR(a.left, b.left, tolerance);
    EXPECT_NEAR(a.bottom, b.bottom, tolerance);
    EXPECT_NEAR(a.right, b.right, tolerance);
    EXPECT_NEAR(a.top, b.top, tolerance);
}

double Aspect() {
    return 300.0 / 400.0;
}

TEST_F(ZoomCommandTest, AZoomBoxShowsTheWholeBoxAboutItsCentre) {
    struct Case {
        double x1, y1, x2, y2, width;
    } cases[] = {
        {1000, 2000, 5000, 3000, 4000},       // wide: its width
        {0, 0, 1000, 3000, 3000 / Aspect()},  // tall: its height at the view's aspect
        {5000, 3000, 1000, 2000, 4000},       // corners in any order
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Window().gsZoomRect(c.x1, c.y1, c.x2, c.y2), 0);
        ExpectSameView(Shown(), ViewOf(c.width, (c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2));
    }
    EXPECT_FALSE(Reported("not available"));
}

TEST_F(ZoomCommandTest, ABoxWithoutWidthOrHeightIsRefusedAndTheViewStays) {
    const CadRect before = Shown();
    for (const char* box : {"w [10,10] [10,500]", "w [10,10] [500,10]"}) {
        uiClearAnswers();
        // A "#" line gives the verb's own result.
        EXPECT_EQ(Window().Engine().ExecuteCommandLine(("#ZOOM " + std::string(box)).c_str()), -1);
        EXPECT_TRUE(Reported("Invalid zoom box")) << box;
        ExpectSameView(Shown(), before);
    }
    EXPECT_EQ(Ring().CurrentSlot(), 0);
}

TEST_F(ZoomCommandTest, LastAndNextStepThroughTheHistoryToTheExactViews) {
    const CadRect first = Shown();
    ASSERT_EQ(Window().gsZoomRect(1000, 1000, 2000, 2000), 0);
    const CadRect second = Shown();
    ASSERT_EQ(Window().gsZoomRect(0, 0, 100, 100), 0);
    const CadRect third = Shown();
    Zoom("l");
    ExpectSameView(Shown(), second);
    // The menu's item 2 is Zoom Last, its item 3 Zoom Next.
    uiQueueAnswer(IDOK, "2");
    Zoom();
    ExpectSameView(Shown(), first);
    uiQueueAnswer(IDOK, "3");
    Zoom();
    ExpectSameView(Shown(), second);
    Zoom("N");
    ExpectSameView(Shown(), third);
}

TEST_F(ZoomCommandTest, StepsThroughTheRingFollowTheirSlots) {
    tDrawingDocument& doc = Window().Engine();
    // Nothing stored: going back wraps to slot 9, which was never filled.
    const CadRect a = Shown();
    cadZoomPrevious(doc);
    ExpectSameView(Shown(), a);
    EXPECT_EQ(Ring().CurrentSlot(), 0);
    // After one push (A in slot 0), Previous keeps B in slot 1 and shows A from slot 0.
    cadPushZoomHistory(doc);
    View(777, 50, 60);
    const CadRect b = Shown();
    cadZoomPrevious(doc);
    ExpectSameView(Shown(), a);
    EXPECT_EQ(Ring().CurrentSlot(), 0);
    EXPECT_EQ(Ring().History(1).width, b.Width());
    // Next keeps A in slot 0 again and shows B from slot 1.
    cadZoomNext(doc);
    ExpectSameView(Shown(), b);
    EXPECT_EQ(Ring().CurrentSlot(), 1);
    EXPECT_EQ(Ring().History(0).width, a.Width());
    // A slot of width 0 is never shown and the ring stays as it was.
    Ring().SetHistory(0, {5, 5, 0});
    cadZoomPrevious(doc);
    ExpectSameView(Shown(), b);
    EXPECT_EQ(Ring().CurrentSlot(), 1);
}

TEST_F(ZoomCommandTest, ZoomAllFitsTheVisibleObjectsWithAMargin) {
    const CadRect empty = Shown();
    Zoom("a");
    ExpectSameView(Shown(), empty);  // no objects: nothing happens
    AddLineObject(0, 0, 100000, 20000);
    Zoom("A");
    ExpectSameView(Shown(), ViewOf(100000 * 1.1, 50000, 10000));
    // The host's zoom-all limits widen the extents.
    Window().gsSetZoomAllMyLimits(0, 0, 0, 90000);
    Zoom("a");
    ExpectSameView(Shown(), ViewOf(90000 / Aspect() * 1.1, 50000, 45000));
    // Zoom Last comes back to the view before.
    Zoom("l");
    ExpectSameView(Shown(), ViewOf(100000 * 1.1, 50000, 10000));
}

TEST_F(ZoomCommandTest, ZoomAllAboutASinglePointTakesATenthOfTheExtentsRectangle) {
    AddLineObject(5000, 7000, 5000, 7000);
    const double tenth = Window().GetVPort()->GetExtentsRect()->Width() / 10;
    Zoom("a");
    ExpectSameView(Shown(), ViewOf(tenth * 1.1, 5000, 7000));
}

TEST_F(ZoomCommandTest, ZoomSelectedFitsTheSelectionAndNothingSelectedChangesNothing) {
    AddLineObject(0, 0, 1000, 1000);
    AddLineObject(40000, 40000, 44000, 41000);
    const CadRect before = Shown();
    Zoom("e");
    ExpectSameView(Shown(), before);
    const double box[4] = {39000, 39000, 45000, 42000};
    ASSERT_GT(Window().gsSelectByPolygon(2, box), 0);
    Zoom("E");
    ExpectSameView(Shown(), ViewOf(4000 * 1.1, 42000, 40500));
}

TEST_F(ZoomCommandTest, RealSizeTakesAPixelAsAQuarterMillimetreAndZoomLastComesBackToIt) {
    // A click's known point serves the verb it started and no later one.
    cadLibrary().pointSource = 1;
    Zoom("p");
    EXPECT_EQ(cadLibrary().pointSource, 0);
    ASSERT_EQ(Zoom("r [%3000,4000]"), 0);
    const CadRect real = ViewOf(400 * 0.28 * DrawingUnitsPerMm, 3000, 4000);
    ExpectSameView(Shown(), real);
    Zoom("l");
    ExpectSameView(Shown(), real);
    // Started at a known point, it asks for none: the cursor is the centre.
    Window().gsSetCurrCoord(-100, 200);
    Window().gsExecuteFunctionFromFrontEnd("ZOOM r", 1);
    ExpectSameView(Shown(), ViewOf(400 * 0.28 * DrawingUnitsPerMm, -100, 200));
}

TEST_F(ZoomCommandTest, PaperFitsThePaperAndKeepsTheViewBefore) {
    Window().gsRedraw();
    const CadRect paper = Shown();
    View(50000, 5, 5);
    const CadRect before = Shown();
    Zoom("P");
    ExpectSameView(Shown(), paper);
    Zoom("l");
    ExpectSameView(Shown(), before);
}

TEST_F(ZoomCommandTest, ScaledZoomShowsThePaperAtTheScaleAboutThePoint) {
    cadPut(Defaults(), DrawingDefaultsLayout::kScale, 4.0);
    cadPut(Defaults(), DrawingDefaultsLayout::kUnitsFactor, 4.0);
    const double paperWidth = Window().GetVPort()->GetPaperRect()->Width();
    ASSERT_EQ(Zoom("s 2 [%1000,2000]"), 0);
    ExpectSameView(Shown(), ViewOf(paperWidth * 2 / 4, 1000, 2000));
    EXPECT_EQ(cadLastZoomScale(), 2);
    cadLastZoomScale() = 1;
}

TEST_F(ZoomCommandTest, ZoomViewsShowTheStoredViewByDigitOrItem) {
    tZoomDefaults ring = Ring();
    ring.SetView(3, {300, 30, 3000});
    ring.SetView(0, {10, 10, 1000});
    ring.SetView(4, {400, 40, 4000});
    Zoom("v 3");
    ExpectSameView(Shown(), ViewOf(3000, 300, 30));
    View(5, 5, 5);
    Zoom("3 3");  // a digit answers the menu like V
    ExpectSameView(Shown(), ViewOf(3000, 300, 30));
    uiQueueAnswer(IDOK, "5");  // the item "&4"
    Zoom("v");
    ExpectSameView(Shown(), ViewOf(4000, 400, 40));
    uiQueueAnswer(IDCANCEL);  // a dismissed number menu shows view 0
    Zoom("v");
    ExpectSameView(Shown(), ViewOf(1000, 10, 10));
}

TEST_F(ZoomCommandTest, DefinedZoomViewsRoundTripTheirBoxes) {
    uiQueueAnswer(IDCANCEL);  // the definition ends when the number menu is dismissed
    EXPECT_EQ(Zoom("d 2 [1000,1000] [5000,2000] 7 [0,0] [300,900]"), 0);
    EXPECT_EQ(Ring().View(2).x, 3000);
    EXPECT_EQ(Ring().View(2).width, 4000);
    EXPECT_EQ(Ring().View(7).width, 900 / Aspect());
    Zoom("v 2");
    ExpectSameView(Shown(), ViewOf(4000, 3000, 1500));
    Zoom("v 7");
    ExpectSameView(Shown(), ViewOf(900 / Aspect(), 150, 450));
}

TEST_F(ZoomCommandTest, ADrawingReopensAtTheViewItWasStoredIn) {
    const std::string path = (m_folder / "VIEWS.DRG").string();
    AddLineObject(0, 0, 1000, 1000);
    // The first view stored after a reset goes back as well (slot 0 only).
    View(3333, 250, 750);
    const CadRect stored = Shown();
    std::vector<std::uint8_t> ring(Ring().Record(), Ring().Record() + kZoomDefaultsLength);
    ASSERT_EQ(cadStoreDrawing(Window().Engine(), path, 0, 0, 0), 0);
    // The ring in memory is as it was before the store.
    EXPECT_TRUE(std::equal(ring.begin(), ring.end(), Ring().Record()));
    m_window.reset();
    ASSERT_EQ(Window().gsReadDrawing(path.c_str()), 1);
    ExpectNearlySameView(Shown(), stored);
    // After zooms that filled the ring, it is the last view again.
    Window().gsZoomRect(0, 0, 500, 500);
    Window().gsZoomRect(100, 100, 200, 300);
    const CadRect zoomed = Shown();
    const std::string again = (m_folder / "AGAIN.DRG").string();
    ASSERT_EQ(cadStoreDrawing(Window().Engine(), again, 0, 0, 0), 0);
    m_window.reset();
    ASSERT_EQ(Window().gsReadDrawing(again.c_str()), 1);
    ExpectNearlySameView(Shown(), zoomed);
}

TEST_F(ZoomCommandTest, ZoomInAndOutAboutThePointAndBackThroughTheHistoryExactly) {
    CCadWindow& w = Window();
    // Without scroll bars the window keeps its size, and so the views their height.
    cadPut<std::int16_t>(w.Engine().GetDrawingState().GetViewDefaults(), 66, 0);
    View(90000, 0, 0);
    const CadRect start = Shown();
    w.Engine().ExecuteCommandLine("MAGNIFY [%3000,4000]");
    const CadRect in = Shown();
    ExpectSameView(in, ViewOf(start.Width() / 3, 3000, 4000));
    w.Engine().ExecuteCommandLine("DEMAG [%-500,700]");
    ExpectSameView(Shown(), ViewOf(in.Width() / (1.0 / 3), -500, 700));
    Zoom("l");
    ExpectSameView(Shown(), in);
    Zoom("l");
    ExpectSameView(Shown(), start);
    // Started at a known point, MAGNIFY asks for none and zooms about the cursor.
    w.gsSetCurrCoord(100, 200);
    w.gsExecuteFunctionFromFrontEnd("MAGNIFY", 1);
    ExpectSameView(Shown(), ViewOf(start.Width() / 3, 100, 200));
}

TEST_F(ZoomCommandTest, TheMagnificationFactorIsKeptWithinItsRange) {
    CCadWindow& w = Window();
    const std::uint8_t* view = w.Engine().GetDrawingState().GetViewDefaults();
    w.Engine().ExecuteCommandLine("CHMAG 2");
    EXPECT_EQ(cadGet<double>(view, 44), 2);
    View(90000, 0, 0);
    w.Engine().ExecuteCommandLine("MAGNIFY [%0,0]");
    ExpectSameView(Shown(), ViewOf(45000, 0, 0));
    for (const char* line : {"CHMAG 500", "CHMAG 0.001"}) {
        uiClearAnswers();
        w.Engine().ExecuteCommandLine(line);
        EXPECT_EQ(cadGet<double>(view, 44), 3) << line;
        EXPECT_TRUE(Reported("Magfactor must lie in range .01 - 100")) << line;
    }
}

TEST_F(ZoomCommandTest, DefiningViewsDrawsEachViewsRectangleAndNumber) {
    CCadWindow& w = Window();
    Ring().SetView(5, {0, 0, 200 * w.GetVPort()->GetUnitsPerPixel()});
    CRecordingDC dc(400, 300);
    tDC wrapper(&dc, &w.Engine().GetLayerTable());
    tDC* old = w.SetpDC(&wrapper);
    dc.ClearCalls();
    uiQueueAnswer(IDCANCEL);
    Zoom("d");
    w.SetpDC(old);
    const std::vector<std::string>& calls = dc.GetCalls();
    auto has = [&](const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    };
    // View 5 is 200 pixels wide about the middle of the 400 by 300 view, at its aspect.
    for (const char* corner : {"LineTo(300,225)", "LineTo(300,75)", "LineTo(100,75)", "LineTo(100,225)"})
        EXPECT_TRUE(has(corner)) << corner;
    EXPECT_TRUE(has("SelectPen(0,0," + std::to_string(w.gsGetPenColor(4)) + ")"));
    // Each number a quarter of the view's 300 pixels high.
    EXPECT_TRUE(has("SelectFont(-75,400,0,Arial)"));
    for (int n = 0; n < 10; ++n)
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                                [&](const std::string& call) {
                                    return call.rfind("TextOut(", 0) == 0 &&
                                           call.find("\"" + std::to_string(n) + "\"") != std::string::npos;
                                }),
                  1)
            << n;
}

}  // namespace
