// The view calls of the gs API: the view and clip rectangles in world units,
// pixels and world points both ways, the cursor, the plot limits, the host's
// zoom-all limits, the paper fitted and centred, and the zoom and plot-scale
// command lines.

#include <string>

#include "cad/base/cad_library.h"
#include "cad/base/macro_state.h"
#include "cad/input/cursor.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/style/survey_settings.h"
#include "platform/ui/modal_answers.h"
#include "window_fixture.h"

namespace {

class GsViewTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        UnitView();
    }
    std::uint8_t* Defaults() { return Window().Engine().GetDrawingState().GetDrawingDefaults(); }
    bool BoxNamed(const std::string& verb) {
        for (const ModalRecord& r : uiModalRecords())
            if (r.text.find(verb) != std::string::npos)
                return true;
        return false;
    }
    // The first line of the drawing as its record holds it (drawing units).
    void StoredLine(double& x1, double& y1) {
        tPatternWalk walk;
        double found[2] = {1e300, 1e300};
        walk.data = found;
        Window().Engine().ForEachPattern(
            [](tPatternWalk* w) {
                const std::int32_t length = tPatternHeader(w->object).GetObjectLength();
                for (std::int32_t at = kPatternHeaderLength; at < length;
                     at += cadRecordLength(w->object + at)) {
                    const std::uint8_t* e = w->object + at;
                    if (cadRecordType(e) == kRecLine) {
                        static_cast<double*>(w->data)[0] = cadGet<double>(e, LineLayout::kX1);
                        static_cast<double*>(w->data)[1] = cadGet<double>(e, LineLayout::kY1);
                    }
                }
            },
            &walk);
        x1 = found[0];
        y1 = found[1];
    }
};

TEST_F(GsViewTest, PixelsAndWorldPointsConvertBothWays) {
    CCadWindow& w = Window();
    // One world unit per pixel, world (0, 0) at the middle of the 400 by 300 view.
    double x = 0, y = 0;
    w.gsScreenPixelToWorld(200, 150, &x, &y);
    EXPECT_NEAR(x, 0, 1e-9);
    EXPECT_NEAR(y, 0, 1e-9);
    w.gsScreenPixelToWorld(210, 140, &x, &y);
    EXPECT_NEAR(x, 10, 1e-9);
    EXPECT_NEAR(y, 10, 1e-9);
    long px = 0, py = 0;
    // Device positions are truncated, not rounded.
    w.gsWorldToScreenPixel(10.6, -20.7, &px, &py);
    EXPECT_EQ(px, 210);
    EXPECT_EQ(py, 170);
}

TEST_F(GsViewTest, TheZoomAndUpdateRectanglesAreTheViewsInWorldUnits) {
    CCadWindow& w = Window();
    double x1, y1, x2, y2;
    w.gsGetZoomRect(&x1, &y1, &x2, &y2);
    EXPECT_NEAR(x1, -200, 1e-6);
    EXPECT_NEAR(y1, -150, 1e-6);
    EXPECT_NEAR(x2, 200, 1e-6);
    EXPECT_NEAR(y2, 150, 1e-6);
    // The clip rectangle a paint hook is drawing into.
    CadRect clip{0, 0, 0, 0};
    double cx = 10, cy = 20, dx = 30, dy = 40;
    w.Engine().WorldToDrawing(cx, cy);
    w.Engine().WorldToDrawing(dx, dy);
    clip = CadRect{cx, cy, dx, dy};
    *w.GetVPort()->GetWorldRect() = clip;
    w.gsGetCadUpdateRect(&x1, &y1, &x2, &y2);
    EXPECT_NEAR(x1, 10, 1e-6);
    EXPECT_NEAR(y1, 20, 1e-6);
    EXPECT_NEAR(x2, 30, 1e-6);
    EXPECT_NEAR(y2, 40, 1e-6);
}

TEST_F(GsViewTest, TheCursorMovesToAWorldPoint) {
    CCadWindow& w = Window();
    w.gsSetCurrCoord(12.5, -3);
    double x = 0, y = 0;
    w.gsGetCurrCoord(&x, &y);
    EXPECT_NEAR(x, 12.5, 1e-9);
    EXPECT_NEAR(y, -3, 1e-9);
    double dx = 12.5, dy = -3;
    w.Engine().WorldToDrawing(dx, dy);
    EXPECT_NEAR(w.Cursor().X(), dx, 1e-6);
    EXPECT_NEAR(w.Engine().GetCursorY(), dy, 1e-6);
}

TEST_F(GsViewTest, PlotLimitsAreKeptAsGivenAndTheZoomLineRuns) {
    CCadWindow& w = Window();
    uiClearAnswers();
    w.gsPlotZoomRect(30, 40, 10, 20);
    double x1, y1, x2, y2;
    w.gsGetPlotClipLimits(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 30);
    EXPECT_EQ(y1, 40);
    EXPECT_EQ(x2, 10);
    EXPECT_EQ(y2, 20);
    // The view shows the rectangle.
    w.gsGetZoomRect(&x1, &y1, &x2, &y2);
    EXPECT_TRUE(x1 <= 10 && 30 <= x2 && y1 <= 20 && 40 <= y2);
    EXPECT_NEAR((x1 + x2) / 2, 20, 1e-6);
    EXPECT_NEAR((y1 + y2) / 2, 30, 1e-6);
    EXPECT_FALSE(BoxNamed("ZOOM"));
    uiClearAnswers();
    // The plot scale stretches the selection about the origin by the two factors.
    w.gsStartPat("LINE");
    w.gsSetLine(1, 1, 2, 3);
    ASSERT_EQ(w.gsAddPrim(), 0);
    w.gsStartPat("_");
    double pickX = 1.5, pickY = 2;
    w.Engine().WorldToDrawing(pickX, pickY);
    w.gsSelect(pickX, pickY);
    w.gsPlotScale(2, 10, 7);
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    ASSERT_EQ(1, w.gsCountSelected(3, minX, minY, maxX, maxY));
    EXPECT_NEAR(minX, 2, 1e-6);
    EXPECT_NEAR(minY, 10, 1e-6);
    EXPECT_NEAR(maxX, 4, 1e-6);
    EXPECT_NEAR(maxY, 30, 1e-6);
    w.gsSetPlotRotation(90);
    EXPECT_EQ(w.Engine().plotRotation, 90);
}

TEST_F(GsViewTest, ZoomAllLimitsTakeInEveryRectangleTheHostGives) {
    CCadWindow& w = Window();
    // World units equal drawing units.
    cadPut(Defaults(), DrawingDefaultsLayout::kUnitsFactor, 1.0);
    const tZoomAllLimits& limits = w.Engine().zoomAllLimits;
    w.gsSetZoomAllMyLimits(0, 0, 10, 10);
    w.gsSetZoomAllMyLimits(20, -5, 15, 5);
    EXPECT_TRUE(limits.own);
    EXPECT_NEAR(limits.minX, 0, 1e-9);
    EXPECT_NEAR(limits.minY, -5, 1e-9);
    EXPECT_NEAR(limits.maxX, 20, 1e-9);
    EXPECT_NEAR(limits.maxY, 10, 1e-9);
    w.gsResetZoomAllLimits();
    EXPECT_FALSE(limits.own);
    EXPECT_EQ(limits.minX, 2147483647.0);
    EXPECT_EQ(limits.maxY, -2147483648.0);
    // After a reset the next rectangle replaces the empty box.
    w.gsSetZoomAllMyLimits(20, -5, 15, 5);
    EXPECT_NEAR(limits.minX, 15, 1e-9);
    EXPECT_NEAR(limits.maxY, 5, 1e-9);
}

TEST_F(GsViewTest, RedrawFitsThePaperInTheView) {
    CCadWindow& w = Window();
    View(10, 1e6, 1e6);
    w.gsRedraw();
    const CadRect& view = w.GetVPort()->ViewWindow();
    for (int i = 0; i < 4; ++i) {
        // Paper limits are fortieths of a millimetre.
        const double limit = cadGet<double>(Defaults(), DrawingDefaultsLayout::kPaper + 8 * i) * 2500;
        const double x = i % 2 == 0 ? limit : 0, y = i % 2 == 1 ? limit : 0;
        EXPECT_TRUE(view.left <= x && x <= view.right && view.bottom <= y && y <= view.top) << i;
    }
}

TEST_F(GsViewTest, CentringThePaperMovesTheDrawingAndKeepsSurveyorCoordinates) {
    for (const bool cartesian : {true, false}) {
        m_window.reset();
        CCadWindow& w = Window();
        UnitView();
        cadPut<std::int16_t>(Defaults(), DrawingDefaultsLayout::kOriginSwitch, cartesian ? 1 : 0);
        ASSERT_EQ(w.gsSetPrimHeader(3, 0, 0, 0, 3, 1, 0, 0, 0), 0);
        w.gsSetLine(100, 50, 110, 50);
        ASSERT_EQ(w.gsAddPrim(), 0);
        w.Engine().GetVirtualDrawing().addpat("_");
        w.Engine().SetDataDirty(false);
        w.gsCenterPaper(100, 50);
        // The point is now the drawing origin, the paper's centre.
        double x = 1, y = 1;
        StoredLine(x, y);
        EXPECT_NEAR(x, 0, 1e-6) << cartesian;
        EXPECT_NEAR(y, 0, 1e-6) << cartesian;
        w.Engine().DrawingToWorld(x, y);
        if (cartesian) {
            EXPECT_NEAR(x, 0, 1e-6);
        } else {
            EXPECT_NEAR(x, 100, 1e-6);
            EXPECT_NEAR(y, 50, 1e-6);
        }
        EXPECT_TRUE(w.GetIsDataDirty());
    }
}

TEST_F(GsViewTest, NorthEastIsTheSurveyorCoordinateOrder) {
    CCadWindow& w = Window();
    EXPECT_EQ(w.gsIsNorthEast(), 0);
    cadPut<std::int16_t>(Defaults(), CCadWindow::kCoordOrder, 1);
    EXPECT_EQ(w.gsIsNorthEast(), 1);
}

// The typed answers of the coordinate-system command: surveyor coordinates
// with the screen centre at (100, 200), then back to Cartesian.
TEST_F(GsViewTest, SetCoordSystemAsksTheSystemAndTheKnownPointsCoordinates) {
    CCadWindow& w = Window();
    tMacroState& state = cadMacroState();
    using S = SurveyDefaultsLayout;
    ASSERT_TRUE(state.SetTypedAhead("S Y 100 200"));
    state.TextActive = 1;
    uiQueueAnswer(IDOK);  // the reminder that a drawing in mm is now in metres
    w.Engine().SetDataDirty(false);
    EXPECT_EQ(w.gsSetCoordSystem(0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(cadGet<std::int16_t>(Defaults(), S::kCartesian), 0);
    EXPECT_DOUBLE_EQ(cadGet<double>(Defaults(), S::kOriginY), 100);
    EXPECT_DOUBLE_EQ(cadGet<double>(Defaults(), S::kOriginX), 200);
    EXPECT_TRUE(w.GetIsDataDirty());
    double x = 0, y = 0;
    w.Engine().DrawingToWorld(x, y);
    EXPECT_DOUBLE_EQ(x, 100);
    EXPECT_DOUBLE_EQ(y, 200);

    ASSERT_TRUE(state.SetTypedAhead("C"));
    EXPECT_EQ(w.gsSetCoordSystem(1, 1, 5, 5, 5, 5), 0);
    EXPECT_EQ(cadGet<std::int16_t>(Defaults(), S::kCartesian), 1);
    state.SetTypedAhead("");
    state.TextActive = 0;
}

}  // namespace

namespace {

// Magnify, demagnify and pan about a world point another library gives.
TEST_F(GsViewTest, MagnifyDemagnifyAndPanAboutAGivenPoint) {
    CCadWindow& w = Window();
    struct Case {
        const char* name;
        int (CCadWindow::*call)(double, double);
        double widthFactor;
    } cases[] = {
        {"magnify", &CCadWindow::gsMagnify, 1.0 / 3},
        {"demagnify", &CCadWindow::gsDemagnify, 3},
        {"pan", &CCadWindow::gsPan, 1},
    };
    for (const Case& c : cases) {
        double x1, y1, x2, y2;
        w.gsGetZoomRect(&x1, &y1, &x2, &y2);
        const double width = x2 - x1;
        EXPECT_EQ((w.*c.call)(40, -25), 0) << c.name;
        double a1, b1, a2, b2;
        w.gsGetZoomRect(&a1, &b1, &a2, &b2);
        EXPECT_NEAR(a2 - a1, width * c.widthFactor, 1e-6 * width) << c.name;
        EXPECT_NEAR((a1 + a2) / 2, 40, 1e-6 * width) << c.name;
        EXPECT_NEAR((b1 + b2) / 2, -25, 1e-6 * width) << c.name;
        EXPECT_EQ(cadLibrary().pointSource, 0) << c.name;  // the point was for this call only
    }
}

}  // namespace
