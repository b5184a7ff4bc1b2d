// What the window shows: elements added between repaints appear at once, and
// repaints keep the picture and leave alone what they must not touch.
#include <chrono>
#include <string>

#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/render/tdc.h"
#include "platform/gdi/recording_dc.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/win_app.h"
#include "window_fixture.h"
#include "window_picture.h"

namespace {

constexpr int kShownWidth = 400, kShownHeight = 300;
constexpr std::int32_t kShownPen = 3;

class ShownAtOnceTest : public WindowTest {
public:
    CCadWindow& Shown() {
        CCadWindow& w = Window(kShownWidth, kShownHeight);
        ShowWorldCentred(w, kShownWidth);
        Expose();
        return w;
    }
    // The window uncovered: everything painted again from what it keeps.
    void Expose() {
        Window().Invalidate(FALSE);
        Window().UpdateWindow();
    }
    // A world point in drawing units, as the immediate adds take them.
    void ToDrawing(double& x, double& y) { Window().Engine().WorldToDrawing(x, y); }
    // The last point at a world point, its mark shown by the repaint.
    void MarkLastPoint(double x, double y) {
        ToDrawing(x, y);
        cadPointInput().lastPoint[0] = x;
        cadPointInput().lastPoint[1] = y;
        Expose();
    }
    void AddLine(double x1, double y1, double x2, double y2) {
        ToDrawing(x1, y1);
        ToDrawing(x2, y2);
        ASSERT_EQ(Window().gsAddLine(x1, y1, x2, y2, kShownPen, 1, 0, 0), 0);
    }
    int PenPixelsNear(int x, int y) { return WorldPixels(Window(), kShownWidth, kShownHeight).Near(x, y, kShownPen); }
    COLORREF PixelAt(int x, int y) {
        int X, Y;
        double dx = x, dy = y;
        ToDrawing(dx, dy);
        Window().GetVPort()->WorldToScreen(dx, dy, X, Y);
        return CClientDC(&Window()).GetPixel(X, Y);
    }
};

TEST_F(ShownAtOnceTest, AnAddedElementShowsAtTheNextPaintWithoutARedraw) {
    struct Case {
        const char* kind;
        int x, y;  // a world point on the element
    };
    for (const Case& c : {Case{"line", 40, 30}, Case{"circle", -60, -20}}) {
        CCadWindow& w = Shown();
        ASSERT_EQ(PenPixelsNear(c.x, c.y), 0) << c.kind;
        if (std::string(c.kind) == "line") {
            AddLine(-100, 30, 100, 30);
        } else {
            double cx = -100, cy = -20, px = -60, py = -20;
            ToDrawing(cx, cy);
            ToDrawing(px, py);
            w.gsSetCurrPen(kShownPen);
            ASSERT_EQ(w.gsAddCircle(cx, cy, px, py), 0);
        }
        PeekAndPump();
        EXPECT_GT(PenPixelsNear(c.x, c.y), 0) << c.kind;
        m_window.reset();
    }
}

// A macro adds thousands of elements: the picture is not copied whole to the
// screen for each, but they all show within moments.
TEST_F(ShownAtOnceTest, ElementsAddedInQuickSuccessionShowTogether) {
    Shown();
    AddLine(-100, 30, 100, 30);
    PeekAndPump();
    ASSERT_GT(PenPixelsNear(0, 30), 0);
    const COLORREF elsewhere = RGB(1, 2, 3);
    int X, Y;
    double fx = -150, fy = -100;
    ToDrawing(fx, fy);
    Window().GetVPort()->WorldToScreen(fx, fy, X, Y);
    // Stands for what the screen shows apart from the kept picture.
    CClientDC(&Window()).SetPixel(X, Y, elsewhere);
    AddLine(-100, -40, 100, -40);
    PeekAndPump();
    EXPECT_EQ(PixelAt(-150, -100), elsewhere);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (PenPixelsNear(0, -40) == 0 && std::chrono::steady_clock::now() < until)
        PeekAndPump();
    EXPECT_GT(PenPixelsNear(0, -40), 0);
    EXPECT_NE(PixelAt(-150, -100), elsewhere);
}

// The mark of the last point, inverted over the picture, stays one mark when
// an element is added across it.
TEST_F(ShownAtOnceTest, AnElementAddedAcrossTheLastPointsMarkLeavesOneMark) {
    CCadWindow& w = Shown();
    MarkLastPoint(0, 40);
    const COLORREF background = PixelAt(-50, -50);
    AddLine(-100, 30, 100, 30);
    PeekAndPump();
    const COLORREF line = PixelAt(60, 30);
    EXPECT_NE(line, background);
    EXPECT_EQ(PixelAt(10, 40), background ^ 0xFFFFFF);  // an arm of the mark
    double nx = -80, ny = -60;
    ToDrawing(nx, ny);
    w.Input().SetLastPoint(nx, ny);
    EXPECT_EQ(PixelAt(10, 40), background);
    EXPECT_EQ(PixelAt(0, 30), line);  // where the mark crossed the line
}

TEST_F(ShownAtOnceTest, ARepaintWhileRedrawsAreOffKeepsThePictureForLater) {
    CCadWindow& w = Shown();
    AddLine(-100, 30, 100, 30);
    w.Renderer().CanRedraw = false;
    w.SetViewDirty();
    w.Invalidate(TRUE);
    w.UpdateWindow();
    w.Renderer().CanRedraw = true;
    Expose();
    EXPECT_GT(PenPixelsNear(0, 30), 0);
}

TEST_F(ShownAtOnceTest, ARepaintWhileTheViewGoesToAPrinterDrawsNothingThere) {
    static int hookCalls;
    hookCalls = 0;
    CCadWindow& w = Shown();
    AddLine(-100, 30, 100, 30);
    w.OtherPaintHook([](_bsRECT*) { ++hookCalls; }, nullptr);
    CRecordingDC printer(kShownWidth, kShownHeight);
    tUseOtherhDC wrapper(&printer, &w.Engine().GetLayerTable());
    tDC* screen = w.SetpDC(&wrapper);
    OutputKind = 5;
    w.SetViewDirty();
    printer.ClearCalls();
    Expose();
    OutputKind = 0;
    w.SetpDC(screen);
    EXPECT_TRUE(printer.GetCalls().empty());
    EXPECT_EQ(hookCalls, 0);
}

// A print started before the window showed what was drawn: what is drawn
// after the print still shows at once.
TEST_F(ShownAtOnceTest, AnElementAddedAfterAPrintShowsAtOnce) {
    CCadWindow& w = Shown();
    AddLine(-100, 30, 100, 30);
    CRecordingDC printer(kShownWidth, kShownHeight);
    tUseOtherhDC wrapper(&printer, &w.Engine().GetLayerTable());
    tDC* screen = w.SetpDC(&wrapper);
    OutputKind = 5;
    PeekAndPump();
    OutputKind = 0;
    w.SetpDC(screen);
    AddLine(-100, -40, 100, -40);
    PeekAndPump();
    EXPECT_GT(PenPixelsNear(0, -40), 0);
}

TEST_F(ShownAtOnceTest, MovingTheLastPointMovesItsOneMarker) {
    CCadWindow& w = Shown();
    cadPointInput().owner = nullptr;  // no point input waits in this window
    MarkLastPoint(50, 50);
    const COLORREF background = PixelAt(-50, -50);
    const COLORREF marker = background ^ 0xFFFFFF;
    EXPECT_EQ(PixelAt(50, 50), marker);
    double nx = -80, ny = 20;
    ToDrawing(nx, ny);
    w.Input().SetLastPoint(nx, ny);
    EXPECT_EQ(PixelAt(50, 50), background);
    EXPECT_EQ(PixelAt(-80, 20), marker);
}

// A menu closing over the window uncovers only part of it: the mark
// elsewhere stays single through the repaint and the next move.
TEST_F(ShownAtOnceTest, APartialRepaintKeepsOneMarkOfTheLastPoint) {
    CCadWindow& w = Shown();
    MarkLastPoint(50, 50);
    const COLORREF background = PixelAt(-50, -50);
    const RECT leftEdge{0, 0, 40, kShownHeight};
    w.InvalidateRect(&leftEdge, FALSE);
    w.UpdateWindow();
    EXPECT_EQ(PixelAt(50, 50), background ^ 0xFFFFFF);
    double nx = -80, ny = 20;
    ToDrawing(nx, ny);
    w.Input().SetLastPoint(nx, ny);
    EXPECT_EQ(PixelAt(50, 50), background);
}

}  // namespace
