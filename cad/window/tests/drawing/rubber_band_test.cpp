// The figure between picks on a CAD window's bitmap: every rubber-band shape
// and drag figure shows, stays when drawn twice and leaves the bitmap as it
// was when erased; the setters keep one figure on the screen.
#include <cmath>
#include <string>
#include <vector>

#include "cad/base/drag_state.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/input/cursor.h"
#include "cad/input/rubber_band.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/line_type_table.h"
#include "platform/ui/paint_dc.h"
#include "window_fixture.h"
#include "window_picture.h"

namespace {

constexpr int kViewWidth = 400, kViewHeight = 300;

class RubberBand : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        UnitView();
        // Something under the band, so the inversion meets more than the background.
        CCadWindow& w = Window();
        for (int i = -4; i <= 4; ++i) {
            w.gsSetPrimHeader(3, 0, 0, 0, 1 + (i + 4) % 7, 1, 0, 0, 0);
            w.gsSetLine(-190, i * 30.0, 190, i * 30.0 + 17);
            w.gsAddPrim();
        }
        w.SetViewDirty();
        w.Invalidate(FALSE);
        w.UpdateWindow();
        w.ShowCursorCross(false);  // the tests draw their figures from none shown
        cadDragState() = tDragState();
    }
    void TearDown() override {
        cadDragState() = tDragState();
        Window().Cursor().SetRubberOff();
        cadMacroState().CompiledRunning = 0;
        WindowTest::TearDown();
    }
    // World units, one a pixel, (0, 0) at the middle of the view.
    void Drawing(double& x, double& y) { Window().Engine().WorldToDrawing(x, y); }
    void Anchor(double x, double y) {
        Drawing(x, y);
        Window().Cursor().SetAnchor(x, y);
    }
    void Put(std::int32_t offset, double x, double y) {
        Drawing(x, y);
        cadPut(Window().Cursor().Record(), offset, x);
        cadPut(Window().Cursor().Record(), offset + 8, y);
    }
    void Drag(double x, double y, int show) {
        Drawing(x, y);
        cadDrag(Window(), x, y, show);
    }
    // The window as shown.
    COLORREF PixelAt(int x, int y) {
        CClientDC dc(&Window());
        return dc.GetPixel(x, y);
    }
    std::vector<COLORREF> Pixels() { return ClientPixels(Window(), kViewWidth, kViewHeight); }
    bool BandDrawn() { return Window().Cursor().Get32(CursorLayout::kBandDrawn) != 0; }
    // A length, and a point's coordinates, of the cursor record in world units.
    double Length(std::int32_t offset) {
        return Window().Engine().DrawingToWorldLength(cadGet<double>(Window().Cursor().Record(), offset));
    }
    void Point(std::int32_t offset, double& x, double& y) {
        x = cadGet<double>(Window().Cursor().Record(), offset);
        y = cadGet<double>(Window().Cursor().Record(), offset + 8);
        Window().Engine().DrawingToWorld(x, y);
    }
};

struct ShapeCase {
    const char* name;
    std::int16_t shape;
    int dragMode;
};

// Each figure, drawn at (60, 45) with the anchor at (-50, -20).
TEST_F(RubberBand, EveryFigureShowsStaysWhenDrawnTwiceAndErasesExactly) {
    const ShapeCase cases[] = {
        {"line", kRubberLine, kDragNone},
        {"box", kRubberBox, kDragNone},
        {"circle", kRubberCircle, kDragNone},
        {"window", kRubberWindow, kDragNone},
        {"arc3", kRubberArc3, kDragNone},
        {"tangent arc", kRubberTangent, kDragNone},
        {"diameter", kRubberDiameter, kDragNone},
        {"window line", kRubberWindowLine, kDragNone},
        {"box follows", kRubberOff, kDragBoxFollows},
        {"box turns", kRubberOff, kDragBoxTurns},
    };
    tCursor& cursor = Window().Cursor();
    Put(CursorLayout::kArcFirstX, -80, 0);
    Put(CursorLayout::kArcSecondX, 0, 80);
    Put(CursorLayout::kTangentStartX, -50, -20);
    Put(CursorLayout::kTangentRefX, -50, -120);  // the centre line runs up the y axis through the start
    double a = 1, b = 0, c = 0;                  // x = start x, in drawing units
    double sx = -50, sy = 0;
    Drawing(sx, sy);
    c = sx;
    cadPut(cursor.Record(), CursorLayout::kCentreLineA, a);
    cadPut(cursor.Record(), CursorLayout::kCentreLineB, b);
    cadPut(cursor.Record(), CursorLayout::kCentreLineC, c);
    cursor.Set16(CursorLayout::kTangentArc, 1);
    const std::vector<COLORREF> before = Pixels();
    for (const ShapeCase& k : cases) {
        SCOPED_TRACE(k.name);
        Anchor(-50, -20);
        cursor.Set16(CursorLayout::kRubberShape, k.shape);
        tDragState& drag = cadDragState();
        drag.SetMode(k.dragMode, &Window());
        Drawing(drag.anchorX = -50, drag.anchorY = -20);
        double x1 = -70, y1 = -40, x2 = -30, y2 = 0;
        Drawing(x1, y1);
        Drawing(x2, y2);
        drag.boxMinX = x1, drag.boxMinY = y1, drag.boxMaxX = x2, drag.boxMaxY = y2;
        Drag(60, 45, 1);
        ASSERT_TRUE(BandDrawn());
        const std::vector<COLORREF> shown = Pixels();
        EXPECT_GT(ChangedPixels(before, shown), 20);
        Drag(60, 45, 1);  // drawn already: nothing more
        EXPECT_EQ(ChangedPixels(shown, Pixels()), 0);
        Drag(60, 45, 0);
        EXPECT_FALSE(BandDrawn());
        EXPECT_EQ(ChangedPixels(before, Pixels()), 0);
        Drag(60, 45, 0);  // erased already: nothing more
        EXPECT_EQ(ChangedPixels(before, Pixels()), 0);
    }
}

TEST_F(RubberBand, TheArcThroughThreePointsRunsThroughTheSecond) {
    Window().Cursor().SetRubberShape7();
    Put(CursorLayout::kArcFirstX, -80, 0);
    Put(CursorLayout::kArcSecondX, 0, 80);
    const std::vector<COLORREF> before = Pixels();
    auto changedAt = [&](int px, int py) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (PixelAt(px + dx, py + dy) != before[(py + dy) * kViewWidth + px + dx])
                    return true;
        return false;
    };
    Drag(60, 45, 1);                    // the circle's centre is (-4.08, 4.08), radius 76.03
    EXPECT_TRUE(changedAt(200, 70));    // the second point
    EXPECT_FALSE(changedAt(196, 222));  // the circle's lowest point is not on the arc
    Drag(60, 45, 0);
}

TEST_F(RubberBand, TheConstrainedPointFollowsTheHoldAndTheLockedCircle) {
    tCursor& cursor = Window().Cursor();
    cursor.SetRubberLine();
    Anchor(0, 0);
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);  // locked at 30 degrees
    cadPut(cursor.Record(), CursorLayout::kLockCos, c);
    cadPut(cursor.Record(), CursorLayout::kLockSin, s);
    cursor.Set16(CursorLayout::kHold, 1);
    struct Case {
        double nearX, nearY;  // where the hold is decided
        double x, y;          // the cursor
        double cx, cy;        // the constrained point
    } cases[] = {
        {4 * c, 4 * s, 100, 0, 100 * c * c, 100 * c * s},    // along: the foot on the 30 degree line
        {-4 * s, 4 * c, 0, 100, -100 * s * c, 100 * c * c},  // across: the foot on the 120 degree line
    };
    for (const Case& k : cases) {
        Drag(k.nearX, k.nearY, 1);
        Drag(k.nearX, k.nearY, 0);
        Drag(k.x, k.y, 1);
        double cx, cy;
        Point(CursorLayout::kConstrainedX, cx, cy);
        EXPECT_NEAR(cx, k.cx, 1e-6);
        EXPECT_NEAR(cy, k.cy, 1e-6);
        Drag(k.x, k.y, 0);
    }
    cursor.Set16(CursorLayout::kHold, 0);
    cursor.Set16(CursorLayout::kArcLock, 1);
    Put(CursorLayout::kArcCentreX, 10, 10);
    cadPut(cursor.Record(), CursorLayout::kArcRadius, 50 / Window().Engine().DrawingToWorldLength(1.0));
    Drag(10, 100, 1);
    double cx, cy;
    Point(CursorLayout::kConstrainedX, cx, cy);
    EXPECT_NEAR(cx, 10, 1e-6);
    EXPECT_NEAR(cy, 60, 1e-6);
    Drag(10, 100, 0);
}

TEST_F(RubberBand, TheFigureIsNoPartOfTheDrawingAndARepaintShowsItOnceAgain) {
    CCadWindow& w = Window();
    w.Cursor().SetRubberLine();
    Anchor(-50, -20);
    double x = 60, y = 45;
    Drawing(x, y);
    w.Cursor().SetPosition(x, y);
    const std::vector<COLORREF> before = Pixels();
    w.ShowCursorCross(true);
    const std::vector<COLORREF> shown = Pixels();
    ASSERT_GT(ChangedPixels(before, shown), 20);
    w.SetViewDirty();  // the drawing is drawn again behind the figure
    w.Invalidate(FALSE);
    w.UpdateWindow();
    EXPECT_EQ(ChangedPixels(shown, Pixels()), 0);
    w.ShowCursorCross(false);
    EXPECT_EQ(ChangedPixels(before, Pixels()), 0);
}

TEST_F(RubberBand, ACursorOffTheViewDrawsNothingAndCountsAsErased) {
    Window().Cursor().SetRubberLine();
    Anchor(0, 0);
    const std::vector<COLORREF> before = Pixels();
    Drag(50, 50, 1);
    ASSERT_TRUE(BandDrawn());
    Drag(5000, 50, 0);  // off the window: nothing is erased there
    EXPECT_FALSE(BandDrawn());
    Drag(5000, 50, 1);
    EXPECT_FALSE(BandDrawn());
    EXPECT_NE(ChangedPixels(before, Pixels()), 0);  // the figure drawn at (50, 50) stays for the repaint
}

TEST_F(RubberBand, SettersEraseChangeAndDrawAgainButNotWhileAMacroGivesThePoints) {
    CCadWindow& w = Window();
    tCursor& cursor = w.Cursor();
    double x = 60, y = 30;
    Drawing(x, y);
    cursor.SetPosition(x, y);
    cursor.SetRubberLine();
    Anchor(0, 0);
    const std::vector<COLORREF> before = Pixels();
    cadDrag(w, x, y, 1);
    cadResetRubberBand(w);  // the line goes and nothing takes its place
    EXPECT_EQ(cursor.RubberShape(), kRubberOff);
    EXPECT_EQ(ChangedPixels(before, Pixels()), 0);
    EXPECT_TRUE(BandDrawn());

    cadSetCrossHair(w, true);  // the cross-hair comes with the next drawing
    const std::vector<COLORREF> cross = Pixels();
    EXPECT_NE(PixelAt(5, 150 - 30), before[(150 - 30) * kViewWidth + 5]);
    cadSetCrossHair(w, false);
    EXPECT_EQ(ChangedPixels(before, Pixels()), 0);
    EXPECT_GT(ChangedPixels(before, cross), kViewWidth);

    cadMacroState().CompiledRunning = 1;  // points from a macro: state only
    cadSetCrossHair(w, true);
    EXPECT_EQ(cursor.Get16(CursorLayout::kCrossHair), 1);
    EXPECT_EQ(ChangedPixels(before, Pixels()), 0);
    cadBeginDragMode(w);
    EXPECT_EQ(cadDragState().GetMode(), kDragBoxFollows);
    EXPECT_EQ(cadDragState().window, &w);
    cadEndDragMode(w);
    EXPECT_EQ(cadDragState().GetMode(), kDragNone);
    EXPECT_EQ(cadDragState().window, nullptr);
    EXPECT_EQ(ChangedPixels(before, Pixels()), 0);
}

TEST_F(RubberBand, TheCrossHairStopsAtTheBox) {
    tCursor& cursor = Window().Cursor();
    cursor.Set16(CursorLayout::kCrossHair, 1);
    cursor.SetRubberBox();
    Anchor(-100, -50);
    const std::vector<COLORREF> before = Pixels();
    Drag(0, 0, 1);  // pixel (200, 150); the box spans x 100..200 and y 150..200
    auto changedAt = [&](int px, int py) { return PixelAt(px, py) != before[py * kViewWidth + px]; };
    EXPECT_TRUE(changedAt(50, 150));   // the horizontal line left of the box
    EXPECT_TRUE(changedAt(300, 150));  // and right of it
    EXPECT_TRUE(changedAt(200, 60));   // the vertical line above the box
    // Along the box the lines leave off, so they do not invert its edges back.
    EXPECT_TRUE(changedAt(200, 175));
    EXPECT_TRUE(changedAt(150, 150));
    Drag(0, 0, 0);
    EXPECT_EQ(ChangedPixels(before, Pixels()), 0);
}

TEST_F(RubberBand, AWindowDraggedLeftwardsIsDashed) {
    ASSERT_TRUE(cadLineTypes().Define("13 DASHED2 8 16 0 50 100 0 0 0 0 0 0 0 0"));
    Window().Cursor().SetRubberShape5();
    Anchor(0, 0);
    const std::vector<COLORREF> before = Pixels();
    auto bottomRun = [&](int from, int to, int py) {
        int changed = 0;
        for (int px = from; px < to; ++px)
            changed += PixelAt(px, py) != before[py * kViewWidth + px];
        return changed;
    };
    Drag(150, 100, 1);  // rightwards: solid, the box's edge at y 0 is pixel row 150
    EXPECT_EQ(bottomRun(210, 340, 150), 130);
    Drag(150, 100, 0);
    Anchor(0, 0);
    Drag(-150, 100, 1);  // leftwards: dashed
    const int run = bottomRun(60, 190, 150);
    EXPECT_GT(run, 30);
    EXPECT_LT(run, 110);
    Drag(-150, 100, 0);
    EXPECT_EQ(ChangedPixels(before, Pixels()), 0);
    cadLineTypes().Clear();
    for (const char* style : kBuiltInLineStyles)
        cadLineTypes().Define(style);
}

TEST_F(RubberBand, ATangentLineFromInsideItsCircleBeepsAndPutsTheCursorOnTheCircle) {
    tCursor& cursor = Window().Cursor();
    cursor.SetRubberShape8();
    cursor.Set16(CursorLayout::kTangentArc, 0);
    Put(CursorLayout::kTangentStartX, -100, 0);
    Put(CursorLayout::kTangentRefX, 0, 0);
    cadPut(cursor.Record(), CursorLayout::kTangentRadius, 40 / Window().Engine().DrawingToWorldLength(1.0));
    int beeps = 0;
    static int* counter = nullptr;
    counter = &beeps;
    auto* old = cadBeepSound;
    cadBeepSound = [](UINT) -> BOOL {
        ++*counter;
        return TRUE;
    };
    double x = 10, y = 0;
    Drawing(x, y);
    cursor.SetPosition(x, y);
    const std::vector<COLORREF> before = Pixels();
    Drag(10, 0, 1);
    cadBeepSound = old;
    EXPECT_EQ(beeps, 1);
    double cx = cursor.X(), cy = cursor.Y();
    Window().Engine().DrawingToWorld(cx, cy);
    EXPECT_NEAR(cx, 40, 1e-6);
    EXPECT_NEAR(cy, 0, 1e-6);
    Drag(10, 0, 0);
    EXPECT_EQ(ChangedPixels(before, Pixels()), 0);

    // Outside the circle the tangent point nearer the start is taken.
    Drag(0, 80, 1);
    EXPECT_NEAR(Length(CursorLayout::kCentreDistance), 80, 1e-6);
    double tx, ty, ox, oy;
    Point(CursorLayout::kTangentX, tx, ty);
    Point(CursorLayout::kOtherTangentX, ox, oy);
    EXPECT_NEAR(tx, -40 * std::sqrt(3.0) / 2, 1e-6);  // the one nearer the start
    EXPECT_NEAR(ty, 20, 1e-6);
    EXPECT_NEAR(ox, 40 * std::sqrt(3.0) / 2, 1e-6);
    Drag(0, 80, 0);
    EXPECT_EQ(ChangedPixels(before, Pixels()), 0);
}

}  // namespace
