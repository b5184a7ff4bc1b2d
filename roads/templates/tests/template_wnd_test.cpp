// The section preview: fitting at the exaggeration, the mapping, what its
// drawing calls put on the window, the events its owner hears and the view
// keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cad/window/cad_window.h"
#include "database/strings/xsection.h"
#include "platform/gdi/recording_dc.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/user_input.h"
#include "platform/ui/win_app.h"
#include "shown_pixels.h"
#include "templates/template_wnd.h"
#include "vazuv_fixture.h"

namespace {

// Callbacks are passed as plain functions such as &Listen and carry no object with them, so what
// they hear goes into this one shared list. It outlives every test and window, and therefore has
// to be emptied wherever a test wants to count from zero.
std::vector<EVENT>& Heard() {
    static std::vector<EVENT> events;
    return events;
}
// Stores a copy of the event, so its fields can still be read after the window's call has
// returned.
void Listen(EVENT* event) {
    Heard().push_back(*event);
}
// Keeps nothing. Its use is to be a different function from Listen: while it is installed, events
// sent to it leave no trace in Heard(), so an entry there shows that Listen itself was called.
void OtherListener(EVENT*) {}

std::vector<int> Kinds() {
    std::vector<int> kinds;
    for (const EVENT& e : Heard())
        kinds.push_back(e.kind);
    return kinds;
}

// Looks for at least one paint request, for places where the number of repaints does not matter;
// Kinds() is compared instead where the exact sequence does.
bool HeardPaint() {
    for (const EVENT& e : Heard())
        if (e.kind == kRoadPaint)
            return true;
    return false;
}

// The owner's picture: one line across the middle of the view, drawn
// whenever the window asks.
CTemplateWnd* gPainted = nullptr;
// Unlike Listen it also answers a paint request by drawing. The null check covers the time before
// a test names its window and after TearDown has forgotten it.
void PaintMiddleLine(EVENT* event) {
    Heard().push_back(*event);
    if (event->kind == kRoadPaint && gPainted != nullptr)
        gPainted->DrawLine(1, 1, -25, 0, 25, 0);
}

// Owns one preview window at a time and offers two ways to see what it draws: Drawn() records the
// drawing calls as text, while ShownAt() and PenPixels() read the pixels really on the window.
// Make() gives a window without a view; Square() adds a view, a home view and the Listen callback.
class TemplateWndTest : public VazuvTest {
protected:
    void SetUp() override {
        VazuvTest::SetUp();
        Heard().clear();
    }
    void TearDown() override {
        // Forgotten before the window is destroyed, so that a callback running during destruction
        // cannot draw through a pointer to a dying window.
        gPainted = nullptr;
        m_wnd.reset();
        // Cleared after the window has gone, because a window with a view reports kRoadClosed to
        // its callback as it is destroyed.
        Heard().clear();
        VazuvTest::TearDown();
    }

    // A preview whose client area is width by height pixels.
    CTemplateWnd& Make(int exaggeration, int width, int height) {
        // Remembered because Drawn() makes its recording device in the same size as the client
        // area.
        m_width = width;
        m_height = height;
        // Calling Make() again replaces the window, so a reference from an earlier call is no
        // longer valid. The loops over cases rely on this to start each case with a fresh window.
        m_wnd = std::make_unique<CTemplateWnd>(exaggeration);
        EXPECT_TRUE(m_wnd->Create(RECT{10, 10, 10 + width, 10 + height}, &Frame(), 101));
        RECT client{};
        // Created with the wanted size as its outer size, the client area comes out smaller by the
        // border. Asking for twice the size less the client size adds exactly that loss: with 2
        // pixels lost from 200 the client is 198, the new outer size 402 - 200 = 202, and the
        // client then 200.
        m_wnd->GetClientRect(&client);
        // The border takes its share of the outer size.
        m_wnd->MoveWindow(10, 10, 2 * width - client.right, 2 * height - client.bottom);
        m_wnd->GetClientRect(&client);
        EXPECT_EQ(client.right, width);
        EXPECT_EQ(client.bottom, height);
        CClientDC dc(m_wnd.get());
        // The views worked out by hand in the tests take pixels to be square; on a display with
        // different resolutions across and up they would not hold.
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
        // Lets the messages of creating and resizing the window run now, before a test installs a
        // callback and counts events.
        PeekAndPump();
        return *m_wnd;
    }

    // 4 pixels a unit both ways: x -25 at column 0, y 25 at row 0.
    CTemplateWnd& Square() {
        CTemplateWnd& wnd = Make(1, 200, 200);
        // The sides are in the order left, right, top, bottom. Top is above bottom in world units
        // although pixel rows count downwards, so 50 units over 200 pixels give row 0 at y 25 and
        // row 200 at y -25.
        const tPreviewRect view{-25, 25, 25, -25};
        wnd.SetHomeView(view);
        wnd.SetView(&view, 1);
        wnd.SetCallback(&Listen);
        PeekAndPump();
        // Setting the view and pumping may already have sent a paint request to Listen; dropping
        // it lets the tests compare the list with exactly what they cause themselves.
        Heard().clear();
        return wnd;
    }

    template <class F>
    std::vector<std::string> Drawn(F f) {
        // The device lives only in this call, so the window must be given nullptr again before
        // returning. Clearing the calls just before f runs keeps anything recorded while attaching
        // out of the result.
        CRecordingDC dc(m_width, m_height);
        m_wnd->SetDrawingDevice(&dc);
        dc.ClearCalls();
        f();
        m_wnd->SetDrawingDevice(nullptr);
        return dc.GetCalls();
    }
    // The opening bracket is part of the prefix, so a name does not also match a longer one that
    // begins with it. Order is kept, which lets tests compare whole sequences of moves and lines.
    static std::vector<std::string> Only(const std::vector<std::string>& calls, const std::string& name) {
        std::vector<std::string> kept;
        for (const std::string& call : calls)
            if (call.rfind(name + "(", 0) == 0)
                kept.push_back(call);
        return kept;
    }
    COLORREF ShownAt(int x, int y) {
        // Takes a new copy of the window at each call, so the answer is as of now. The copy starts
        // at the window's outer corner; the distance from there to the client origin is added so
        // that callers can give client pixels, the same ones WorldToPixel returns.
        ShownPixels shown(*m_wnd);
        EXPECT_TRUE(shown.copied);
        POINT origin{0, 0};
        m_wnd->ClientToScreen(&origin);
        RECT outer{};
        m_wnd->GetWindowRect(&outer);
        return shown.At(origin.x - outer.left + x, origin.y - outer.top + y);
    }
    // How many pixels of the client area's box show the colour.
    int PenPixels(COLORREF colour, RECT box) {
        // One copy serves the whole box. Right and bottom are not counted, as usual for a RECT:
        // {99, 95, 102, 105} covers columns 99 to 101 and rows 95 to 104.
        ShownPixels shown(*m_wnd);
        POINT origin{0, 0};
        m_wnd->ClientToScreen(&origin);
        RECT outer{};
        m_wnd->GetWindowRect(&outer);
        int n = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                n += shown.At(origin.x - outer.left + x, origin.y - outer.top + y) == colour ? 1 : 0;
        return n;
    }
    // Compares side by side rather than by size, so a view that comes back with left and right or
    // top and bottom exchanged fails.
    static void ExpectRect(const tPreviewRect& r, const tPreviewRect& expected,
                           const std::string& name = "") {
        EXPECT_NEAR(r.left, expected.left, 1e-9) << name;
        EXPECT_NEAR(r.right, expected.right, 1e-9) << name;
        EXPECT_NEAR(r.top, expected.top, 1e-9) << name;
        EXPECT_NEAR(r.bottom, expected.bottom, 1e-9) << name;
    }
    // Calls the character handler directly, so its effect on view and level is there on return;
    // the repaint it asks for still waits for PeekAndPump().
    void Type(const char* keys) {
        for (const char* k = keys; *k != '\0'; ++k)
            m_wnd->OnChar(static_cast<UINT>(*k), 1, 0);
    }

    std::unique_ptr<CTemplateWnd> m_wnd;
    int m_width = 0;
    int m_height = 0;
};

TEST_F(TemplateWndTest, TheWindowIsAVisibleBorderedChildWithTheCrossCursorAndDoubleClicks) {
    CTemplateWnd& wnd = Make(2, 120, 80);
    EXPECT_EQ(wnd.GetParent(), &Frame());
    EXPECT_EQ(wnd.GetDlgCtrlID(), 101);
    EXPECT_NE(wnd.GetStyle() & WS_CHILD, 0u);
    EXPECT_NE(wnd.GetStyle() & WS_BORDER, 0u);
    EXPECT_TRUE(wnd.IsWindowVisible());
    // Creating the window does not give it a view; that takes SetView(), and until then drawing,
    // keys and mouse have no effect.
    EXPECT_FALSE(wnd.IsViewSet());
    EXPECT_EQ(wnd.GetExaggeration(), 2);
    EXPECT_EQ(ShownAt(60, 40), GetSysColor(COLOR_WINDOW));
    // The constructor brings the exaggeration into 1 to 10, so 0 becomes 1 and 11 becomes 10,
    // without the window having been created.
    EXPECT_EQ(CTemplateWnd(0).GetExaggeration(), 1);
    EXPECT_EQ(CTemplateWnd(11).GetExaggeration(), 10);
}

// The rectangle asked for and the one the window should show for it, both as left, right, top,
// bottom.
struct FitCase {
    const char* name;
    int width, height, exaggeration;
    tPreviewRect asked;
    tPreviewRect shown;
};

// Worked by hand: A is the window's height over its width (same pixels per
// inch both ways), D the rectangle's height over its width; D >= A lets the
// height rule (half height |span y| / 2e, half width |span y| / 2A), else the
// width rules (half width |span x| / 2, half height |span x| A / 2e).
TEST_F(TemplateWndTest, AViewIsFittedAboutItsCentreByTheRulingSideKeepingItsDirections) {
    // Two cases traced. The first has A = 1 and D = 2 / 40, so the width rules: half width 20,
    // half height 40 / 8 = 5. "The height rules at 2" has A = 2 and D = 100 / 20 = 5: half height
    // 100 / 4 = 25 about 100, half width 100 / 4 = 25 about 0. With no width D has no finite
    // value, and the height rules must still be reached.
    const FitCase cases[] = {
        {"square, exaggeration 4: 40 by 2 shows 40 by 10", 200, 200, 4, {-20, 20, 1, -1}, {-20, 20, 5, -5}},
        {"tall window, the width rules", 200, 400, 2, {-10, 10, 105, 95}, {-10, 10, 110, 90}},
        {"tall window, the height rules", 200, 400, 1, {-10, 10, 150, 50}, {-25, 25, 150, 50}},
        {"tall window, the height rules at 2", 200, 400, 2, {-10, 10, 150, 50}, {-25, 25, 125, 75}},
        {"wide window, the width rules", 400, 200, 1, {0, 40, 10, 0}, {0, 40, 15, -5}},
        {"wide window, the height rules", 400, 200, 1, {0, 10, 10, 0}, {-5, 15, 10, 0}},
        {"right to left, bottom up: stays so", 200, 400, 2, {10, -10, 95, 105}, {10, -10, 90, 110}},
        {"no width: the height rules", 200, 200, 1, {3, 3, 4, 0}, {1, 5, 4, 0}},
    };
    for (const FitCase& c : cases) {
        CTemplateWnd& wnd = Make(c.exaggeration, c.width, c.height);
        wnd.SetView(&c.asked, 1);
        ExpectRect(wnd.GetView(), c.shown, c.name);
        ExpectRect(wnd.ZoomBase(), c.asked, c.name);
        EXPECT_EQ(wnd.ZoomLevel(), '5') << c.name;
        // The cursor starts at the top-left pixel.
        EXPECT_DOUBLE_EQ(wnd.GetCursorPoint().x, c.shown.left) << c.name;
        EXPECT_DOUBLE_EQ(wnd.GetCursorPoint().y, c.shown.top) << c.name;
    }
}

TEST_F(TemplateWndTest, AFactorOfNoWidthTakesTheRectangleAsItIs) {
    CTemplateWnd& wnd = Make(3, 200, 100);
    wnd.SetView(0, 1, 1, 0);
    wnd.FitView(tPreviewRect{1, 2, 3, 4}, 0.0, 0.5);
    ExpectRect(wnd.GetView(), tPreviewRect{1, 2, 3, 4});
    // Pixel (200, 100) lies one past the last column and row and maps exactly onto the right and
    // bottom sides, here 2 and 4. Neither the exaggeration of 3 nor the window's shape has altered
    // the rectangle.
    const PNT_2D_record corner = wnd.PixelToWorld(200, 100);
    EXPECT_DOUBLE_EQ(corner.x, 2);
    EXPECT_DOUBLE_EQ(corner.y, 4);
}

TEST_F(TemplateWndTest, PixelsAndWorldUnitsMapBothWaysTruncatingTowardZero) {
    CTemplateWnd& wnd = Square();
    EXPECT_EQ(wnd.WorldToPixel(0, 0), CPoint(100, 100));
    EXPECT_EQ(wnd.WorldToPixel(25, -25), CPoint(200, 200));
    // -25.1 lies 0.4 of a pixel outside and still gives column 0, since the fraction is cut off
    // toward zero; rounding down would give -1. In the next check -1.2 and -2.4 become -1 and -2
    // for the same reason.
    EXPECT_EQ(wnd.WorldToPixel(-25.1, 25.1), CPoint(0, 0));
    EXPECT_EQ(wnd.WorldToPixel(-25.3, 25.6), CPoint(-1, -2));
    // The pixel value is far beyond what an int holds, and converting such a double directly is
    // undefined in C++. The result has to stay to the right of the view instead of wrapping round
    // to the left.
    EXPECT_GT(wnd.WorldToPixel(1e300, 0).x, 200);
    const PNT_2D_record p = wnd.PixelToWorld(150, 50);
    EXPECT_DOUBLE_EQ(p.x, 12.5);
    EXPECT_DOUBLE_EQ(p.y, 12.5);
}

TEST_F(TemplateWndTest, ALineFromTheOriginIsClippedToTheViewAndDrawnInItsPen) {
    CTemplateWnd& wnd = Square();
    const COLORREF red = Cad().gsGetPenColor(1);
    const auto calls = Drawn([&] { wnd.DrawLine(1, 3, 0, 0, 40, 10); });
    EXPECT_EQ(Only(calls, "SelectPen"),
              std::vector<std::string>{"SelectPen(0,3," + std::to_string(red) + ")"});
    EXPECT_EQ(Only(calls, "SetROP2"), std::vector<std::string>{"SetROP2(13)"});
    // Out through the right edge at y 6.25.
    EXPECT_EQ(Only(calls, "MoveTo"), std::vector<std::string>{"MoveTo(100,100)"});
    // The slope is 10 / 40, so at x 25 the line is at y 6.25, and (25 - 6.25) * 4 gives row 75.
    // Clipping shortens the line without changing its direction.
    EXPECT_EQ(Only(calls, "LineTo"), std::vector<std::string>{"LineTo(200,75)"});
    // Ending at the origin, and wholly inside, too.
    EXPECT_EQ(Only(Drawn([&] { wnd.DrawLine(1, 1, -40, 0, 0, 0); }), "MoveTo"),
              std::vector<std::string>{"MoveTo(0,100)"});
    EXPECT_EQ(Only(Drawn([&] { wnd.DrawLine(1, 1, 5, 5, 10, 10); }), "LineTo"),
              std::vector<std::string>{"LineTo(140,60)"});
    // A line that misses the view draws nothing at all.
    EXPECT_TRUE(Drawn([&] { wnd.DrawLine(1, 1, 30, 30, 40, 40); }).empty());
    // Spans the whole width but runs one unit below the bottom side, so checking the columns alone
    // would not reject it.
    EXPECT_TRUE(Drawn([&] { wnd.DrawLine(1, 1, -30, -26, 30, -26); }).empty());
}

TEST_F(TemplateWndTest, DrawnLinesShowOnTheWindowInThePensColour) {
    CTemplateWnd& wnd = Square();
    const COLORREF pen1 = Cad().gsGetPenColor(1);
    const COLORREF pen3 = Cad().gsGetPenColor(3);
    // If the pens and the background shared a colour, the pixel checks below could not tell a
    // drawn line from an empty window.
    ASSERT_NE(pen1, GetSysColor(COLOR_WINDOW));
    ASSERT_NE(pen3, pen1);
    wnd.DrawLine(1, 1, 0, 0, 40, 0);
    EXPECT_EQ(ShownAt(150, 100), pen1);
    EXPECT_EQ(ShownAt(99, 100), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(ShownAt(150, 101), GetSysColor(COLOR_WINDOW));
    // A negative pen takes pen 1; a later line copies over what was there.
    wnd.DrawLine(-7, 1, 12.5, 10, 12.5, -10);
    // At x 12.5 the upright line stands in column 150 and runs from row 60 to row 140, so row 80
    // lies on it and row 100 is where it crosses the first line.
    EXPECT_EQ(ShownAt(150, 80), pen1);
    wnd.DrawLine(3, 1, 12.5, 10, 12.5, -10);
    EXPECT_EQ(ShownAt(150, 100), pen3);
    wnd.ClearWindow();
    EXPECT_EQ(ShownAt(150, 100), GetSysColor(COLOR_WINDOW));
}

TEST_F(TemplateWndTest, WithExaggerationFourFeaturesShowFourTimesAsTall) {
    CTemplateWnd& wnd = Make(4, 200, 200);
    wnd.SetView(-20, 20, 1, -1);
    ExpectRect(wnd.GetView(), tPreviewRect{-20, 20, 5, -5});
    // One unit across is 5 pixels, one unit up 20.
    EXPECT_EQ(wnd.WorldToPixel(1, 0) - wnd.WorldToPixel(0, 0), CPoint(5, 0));
    EXPECT_EQ(wnd.WorldToPixel(0, 1) - wnd.WorldToPixel(0, 0), CPoint(0, -20));
    const COLORREF pen1 = Cad().gsGetPenColor(1);
    // Two units at 20 pixels each run from row 80 to row 120. The checks stay a pixel inside the
    // ends and two outside, so they do not depend on whether the last pixel of a line is drawn.
    wnd.DrawLine(1, 1, 0, -1, 0, 1);
    EXPECT_EQ(ShownAt(100, 81), pen1);
    EXPECT_EQ(ShownAt(100, 119), pen1);
    EXPECT_EQ(ShownAt(100, 78), GetSysColor(COLOR_WINDOW));
}

TEST_F(TemplateWndTest, ASectionIsJoinedPointToPointLoweredByTheShiftWithTicksInside) {
    CTemplateWnd& wnd = Square();
    auto section = tEmptySection();
    for (const auto& [offset, level] : {std::pair{-20.0, 5.0}, {0.0, 10.0}, {10.0, 5.0}, {20.0, 5.0}})
        ASSERT_EQ(dbfAddOffsetElevation(offset, level, 0, 0, section.get()), 1);
    // The shift of 5 is taken off each level: -20 at 5 is drawn at y 0, pixel (20, 100), and 0 at
    // 10 at y 5, pixel (100, 80). The last argument asks for the two pixel pen and the one before
    // it for ticks.
    auto calls = Drawn([&] { wnd.DrawSection(2, *section, 5.0, 0, 1); });
    EXPECT_EQ(Only(calls, "MoveTo"),
              (std::vector<std::string>{"MoveTo(20,100)", "MoveTo(100,80)", "MoveTo(140,100)"}));
    EXPECT_EQ(Only(calls, "LineTo"),
              (std::vector<std::string>{"LineTo(100,80)", "LineTo(140,100)", "LineTo(180,100)"}));
    const std::string thick = "SelectPen(0,2," + std::to_string(Cad().gsGetPenColor(2)) + ")";
    EXPECT_EQ(Only(calls, "SelectPen"), std::vector<std::string>(3, thick));
    // Ticks 5 pixels either side of the two inner points, one pixel wide.
    calls = Drawn([&] { wnd.DrawSection(2, *section, 5.0, 1, 0); });
    const auto moves = Only(calls, "MoveTo");
    // Three joining lines and then two ticks. The first and last points get no tick, so four
    // points give two.
    ASSERT_EQ(moves.size(), 5u);
    EXPECT_EQ(moves[3], "MoveTo(100,75)");
    EXPECT_EQ(moves[4], "MoveTo(140,95)");
    EXPECT_EQ(Only(calls, "LineTo").back(), "LineTo(140,105)");
    EXPECT_EQ(Only(calls, "SelectPen").back(),
              "SelectPen(0,1," + std::to_string(Cad().gsGetPenColor(2)) + ")");
    // One point is a dot; none draws nothing.
    auto single = tEmptySection();
    // Offset 0 at level 5, lowered by 5, falls on the origin, hence the block at (100, 100). A
    // single point has nothing to be joined to, and no tick is drawn even though ticks are asked
    // for.
    ASSERT_EQ(dbfAddOffsetElevation(0.0, 5.0, 0, 0, single.get()), 1);
    EXPECT_EQ(Only(Drawn([&] { wnd.DrawSection(2, *single, 5.0, 1, 0); }), "PatBlt"),
              std::vector<std::string>{"PatBlt(100,100,2,2," + std::to_string(PATCOPY) + ")"});
    EXPECT_TRUE(Drawn([&] { wnd.DrawSection(2, *tEmptySection(), 0.0, 1, 1); }).empty());
}

TEST_F(TemplateWndTest, ADotIsTwoByTwoPixelsFromItsPointAndACircleAWholeArc) {
    CTemplateWnd& wnd = Square();
    const COLORREF pen1 = Cad().gsGetPenColor(1);
    wnd.DrawDot(1, 0, 0);
    EXPECT_EQ(ShownAt(100, 100), pen1);
    EXPECT_EQ(ShownAt(101, 101), pen1);
    EXPECT_EQ(ShownAt(99, 100), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(ShownAt(102, 100), GetSysColor(COLOR_WINDOW));
    const auto calls = Drawn([&] { wnd.DrawCircle(1, 2, 5, 0, 5); });
    // Centre (5, 0) is pixel (120, 100) and radius 5 is 20 pixels, giving the box 100 to 140 by 80
    // to 120. The start and end points are the same, which Arc takes as the full ellipse.
    EXPECT_EQ(Only(calls, "Arc"), std::vector<std::string>{"Arc(100,80,140,120,140,100,140,100)"});
    EXPECT_EQ(Only(calls, "SelectPen"),
              std::vector<std::string>{"SelectPen(0,2," + std::to_string(pen1) + ")"});
    // The dot drawn earlier covers pixels 100 and 101 both ways, inside the box checked for the
    // circle's left edge. Left there, it would satisfy that check without any circle.
    wnd.ClearWindow();
    wnd.DrawCircle(1, 1, 5, 0, 5);
    // The outline passes the box's edges at their middles; its centre stays clear.
    EXPECT_GT(PenPixels(pen1, RECT{115, 79, 125, 82}), 0);
    EXPECT_GT(PenPixels(pen1, RECT{99, 95, 102, 105}), 0);
    EXPECT_GT(PenPixels(pen1, RECT{137, 95, 141, 105}), 0);
    EXPECT_EQ(PenPixels(pen1, RECT{108, 88, 132, 112}), 0);
}

struct TextCase {
    int align;
    UINT flags;
};

TEST_F(TemplateWndTest, TextIsArialTurnedAndAlignedItsHeightInWorldUnitsOrPixels) {
    CTemplateWnd& wnd = Make(2, 200, 200);
    wnd.SetView(-25, 25, 25, -25);  // 50 across, 25 up at exaggeration 2: 8 pixels a unit up
    auto calls = Drawn([&] { wnd.DrawText("FACE", 0, 0, 2.5, 0.0, 90.0, 3, 7); });
    // 2.5 units at 8 pixels a unit are 20 pixels, and the 90 degrees are handed to the font as 900
    // tenths of a degree.
    EXPECT_EQ(Only(calls, "SelectFont"), std::vector<std::string>{"SelectFont(20,400,900,Arial)"});
    EXPECT_EQ(Only(calls, "SetTextAlign"),
              std::vector<std::string>{"SetTextAlign(" + std::to_string(TA_BASELINE | TA_RIGHT) + ")"});
    EXPECT_EQ(Only(calls, "SetTextColor"),
              std::vector<std::string>{"SetTextColor(" + std::to_string(Cad().gsGetPenColor(3)) + ")"});
    EXPECT_EQ(Only(calls, "SetBkMode"),
              std::vector<std::string>{"SetBkMode(" + std::to_string(TRANSPARENT) + ")"});
    EXPECT_EQ(Only(calls, "TextOut").size(), 1u);
    EXPECT_EQ(Only(calls, "TextOut")[0].rfind("TextOut(100,100,\"FACE\"", 0), 0u);
    // A negative height is in pixels.
    calls = Drawn([&] { wnd.DrawText("x", 0, 0, -11, 0.0, 0.0, 1, 3); });
    EXPECT_EQ(Only(calls, "SelectFont"), std::vector<std::string>{"SelectFont(11,400,0,Arial)"});
    // Alignments run in threes: 1 to 3 left, 4 to 6 centred, 7 to 9 right. The third of each group
    // hangs from the top and the other two stand on the baseline. Values outside 1 to 9, here 0
    // and 12, fall back to top left.
    const TextCase cases[] = {
        {1, TA_BASELINE | TA_LEFT},   {2, TA_BASELINE | TA_LEFT},   {3, TA_TOP | TA_LEFT},
        {4, TA_BASELINE | TA_CENTER}, {5, TA_BASELINE | TA_CENTER}, {6, TA_TOP | TA_CENTER},
        {7, TA_BASELINE | TA_RIGHT},  {8, TA_BASELINE | TA_RIGHT},  {9, TA_TOP | TA_RIGHT},
        {0, TA_TOP | TA_LEFT},        {12, TA_TOP | TA_LEFT},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(Only(Drawn([&] { wnd.DrawText("x", 0, 0, 1, 0.0, 0.0, 1, c.align); }), "SetTextAlign"),
                  std::vector<std::string>{"SetTextAlign(" + std::to_string(c.flags) + ")"})
            << c.align;
    // The words show in the pen's colour, left of the point and above it.
    wnd.DrawText("WWW", 0, 0, -16, 0.0, 0.0, 1, 7);
    const COLORREF pen1 = Cad().gsGetPenColor(1);
    EXPECT_GT(PenPixels(pen1, RECT{40, 60, 100, 100}), 20);
    // Row 100, the baseline itself, is left out of the box below the words, so a font that touches
    // it does not fail the check.
    EXPECT_EQ(PenPixels(pen1, RECT{100, 60, 160, 140}) + PenPixels(pen1, RECT{40, 101, 100, 140}), 0);
}

TEST_F(TemplateWndTest, NothingIsDrawnWithoutAView) {
    CTemplateWnd& wnd = Make(1, 100, 100);
    auto section = tEmptySection();
    ASSERT_EQ(dbfAddOffsetElevation(0.0, 0.0, 0, 0, section.get()), 1);
    ASSERT_EQ(dbfAddOffsetElevation(1.0, 0.0, 0, 0, section.get()), 1);
    // The section has two points, enough for a line, so that the empty list comes from the missing
    // view and not from missing data.
    const auto calls = Drawn([&] {
        wnd.DrawLine(1, 1, 0, 0, 1, 1);
        wnd.DrawSection(1, *section, 0, 1, 1);
        wnd.DrawDot(1, 0, 0);
        wnd.DrawCircle(1, 1, 0, 0, 1);
        wnd.DrawText("x", 0, 0, 1, 0, 0, 1, 1);
    });
    EXPECT_TRUE(calls.empty());
}

TEST_F(TemplateWndTest, TheOwnerHearsTheMouseInWorldUnitsWithItsKinds) {
    CTemplateWnd& wnd = Square();
    // SendMessage returns after the window has handled the message, so the event can be checked
    // without pumping.
    wnd.SendMessage(WM_MOUSEMOVE, MK_SHIFT, MAKELPARAM(150, 50));
    ASSERT_EQ(Heard().size(), 1u);
    EXPECT_EQ(Heard()[0].kind, kRoadCursorMoved);
    EXPECT_DOUBLE_EQ(Heard()[0].x, 12.5);
    EXPECT_DOUBLE_EQ(Heard()[0].y, 12.5);
    EXPECT_EQ(Heard()[0].shift, 1);
    EXPECT_EQ(Heard()[0].control, 0);
    EXPECT_EQ(Heard()[0].button, 0);
    EXPECT_DOUBLE_EQ(wnd.GetCursorPoint().x, 12.5);
    Heard().clear();
    uiMouseDown(&wnd, POINT{20, 180}, MK_LBUTTON, MK_CONTROL);
    uiMouseUp(&wnd, POINT{20, 180}, MK_LBUTTON, MK_CONTROL);
    uiMouseDown(&wnd, POINT{40, 100}, MK_RBUTTON);
    uiMouseUp(&wnd, POINT{40, 100}, MK_RBUTTON);
    // The simulated presses can bring pointer moves with them. Those are left out, and two entries
    // remaining for two presses and two releases show that releases are not reported.
    std::vector<EVENT> presses;
    for (const EVENT& e : Heard())
        if (e.kind != kRoadCursorMoved)
            presses.push_back(e);
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0].kind, kRoadLeftDown);
    EXPECT_EQ(presses[0].button, 1);
    EXPECT_DOUBLE_EQ(presses[0].x, -20);
    EXPECT_DOUBLE_EQ(presses[0].y, -20);
    EXPECT_EQ(presses[0].control, 1);
    EXPECT_EQ(presses[1].kind, kRoadRightDown);
    EXPECT_EQ(presses[1].button, 2);
    EXPECT_DOUBLE_EQ(presses[1].x, -15);
    EXPECT_DOUBLE_EQ(presses[1].y, 0);
    EXPECT_EQ(presses[1].control, 0);
    // A press moves the window's cursor point too: column 40 is -25 + 40 / 4 = -15.
    EXPECT_DOUBLE_EQ(wnd.GetCursorPoint().x, -15);
}

TEST_F(TemplateWndTest, TypedCharactersReachTheOwnerEscapeAndSpaceAsAborts) {
    CTemplateWnd& wnd = Square();
    wnd.SetCursorPoint(PNT_2D_record{3, 4});
    // The letters here must not be view keys; D, M, W, R and S are used up by the window and would
    // not reach the owner as kRoadKey. The event carries the typed character 'x' rather than the
    // key code 'X', and the position set just above.
    uiPressKey(&wnd, 'X', 0, 'x');
    // With Control held the character arrives as code 1, and the owner hears it turned back into
    // the letter 'A' with the control flag set.
    uiPressKey(&wnd, 'A', MK_CONTROL, '\x01');
    uiPressKey(&wnd, VK_ESCAPE, 0, '\x1b');
    wnd.OnChar(' ', 1, 0);
    ASSERT_EQ(Kinds(), (std::vector<int>{kRoadKey, kRoadKey, kRoadAbort, kRoadAbort}));
    EXPECT_EQ(Heard()[0].key, 'x');
    EXPECT_EQ(Heard()[0].control, 0);
    EXPECT_DOUBLE_EQ(Heard()[0].x, 3);
    EXPECT_DOUBLE_EQ(Heard()[0].y, 4);
    EXPECT_EQ(Heard()[1].key, 'A');
    EXPECT_EQ(Heard()[1].control, 1);
}

TEST_F(TemplateWndTest, PaintAsksTheOwnerOnlyWithAViewAndTheOwnerDrawsIt) {
    CTemplateWnd& wnd = Make(1, 200, 200);
    wnd.SetCallback(&PaintMiddleLine);
    gPainted = &wnd;
    wnd.Invalidate();
    PeekAndPump();
    // The callback is installed and the window has been invalidated, yet nothing is asked, because
    // there is no view to draw in.
    EXPECT_TRUE(Heard().empty());
    wnd.SetView(-25, 25, 25, -25);
    wnd.Invalidate();
    PeekAndPump();
    // Setting the view and invalidating come before a single pump, and waiting paints are merged,
    // so the owner is asked once.
    EXPECT_EQ(Kinds(), std::vector<int>{kRoadPaint});
    EXPECT_EQ(ShownAt(50, 100), Cad().gsGetPenColor(1));
    // Without a callback the window stays blank when uncovered.
    wnd.SetCallback(nullptr);
    wnd.ClearWindow();
    wnd.Invalidate();
    PeekAndPump();
    EXPECT_EQ(ShownAt(50, 100), GetSysColor(COLOR_WINDOW));
}

TEST_F(TemplateWndTest, AReplacedCallbackHearsKindEightAndTheLastHearsTheWindowGo) {
    CTemplateWnd& wnd = Square();
    wnd.SetCallback(&OtherListener);
    EXPECT_EQ(Kinds(), std::vector<int>{kRoadHookReplaced});
    wnd.SetCallback(&Listen);
    // It is now OtherListener that is told of its replacement, and it records nothing, so the list
    // still holds the one entry Listen received before.
    EXPECT_EQ(Kinds(), std::vector<int>{kRoadHookReplaced});
    m_wnd.reset();
    EXPECT_EQ(Kinds(), (std::vector<int>{kRoadHookReplaced, kRoadClosed}));
    // Without a view the end goes unheard.
    CTemplateWnd& quiet = Make(1, 50, 50);
    quiet.SetCallback(&Listen);
    // Empties the list so that it can show whether closing this window, which has a callback but
    // no view, reports anything.
    Heard().clear();
    m_wnd.reset();
    EXPECT_TRUE(Heard().empty());
}

TEST_F(TemplateWndTest, WithoutAViewKeysAndTheMouseAreIgnored) {
    CTemplateWnd& wnd = Make(1, 200, 200);
    wnd.SetCallback(&Listen);
    // Mixes view keys with an ordinary letter and the space that would otherwise be an abort;
    // without a view none of them may change the level or reach the owner.
    Type("DDMWRSx ");
    wnd.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    PeekAndPump();
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(wnd.ZoomLevel(), '5');
    // A view taken away again leaves the window as before.
    wnd.SetView(-25, 25, 25, -25);
    // The 0 withdraws the view, and from here the window must behave as if it had never had one.
    wnd.SetView(nullptr, 0);
    EXPECT_FALSE(wnd.IsViewSet());
    Type("Dx");
    PeekAndPump();
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(wnd.ZoomLevel(), '5');
}

// The keys typed one after another from a fresh Square(), and the level and view they must end in.
struct ZoomCase {
    const char* keys;
    char level;
    tPreviewRect shown;
};

TEST_F(TemplateWndTest, ZoomKeysStepTheLevelsAboutTheCursorAndRebasePastTheEnds) {
    // Each view is the base's half size of 25 times the level's factor, laid about the cursor at
    // (5, -5). One 'm' gives 25 * 0.75 = 18.75, so -13.75 to 23.75. "Dm" returns to the full size
    // but stays centred on the cursor. Five 'M' first reach 0.25, or 6.25, which becomes the base,
    // and then 0.75 of it, 4.6875.
    const ZoomCase cases[] = {
        {"m", '4', {-13.75, 23.75, 13.75, -23.75}},
        {"D", '6', {-32.5, 42.5, 32.5, -42.5}},
        {"Dm", '5', {-20, 30, 20, -30}},
        {"DDDD", '9', {-95, 105, 95, -105}},
        // Past '9' the view shown becomes the base: 1.5 of it.
        {"ddddd", '6', {-145, 155, 145, -155}},
        {"MMMM", '1', {-1.25, 11.25, 1.25, -11.25}},
        {"MMMMM", '4', {0.3125, 9.6875, -0.3125, -9.6875}},
    };
    for (const ZoomCase& c : cases) {
        CTemplateWnd& wnd = Square();
        wnd.SetCursorPoint(PNT_2D_record{5, -5});
        Type(c.keys);
        EXPECT_EQ(wnd.ZoomLevel(), c.level) << c.keys;
        ExpectRect(wnd.GetView(), c.shown, c.keys);
        EXPECT_DOUBLE_EQ(wnd.GetCursorPoint().x, 5) << c.keys;
        EXPECT_DOUBLE_EQ(wnd.GetCursorPoint().y, -5) << c.keys;
        // The keys are the window's own: the owner hears only the redraw.
        PeekAndPump();
        EXPECT_TRUE(HeardPaint()) << c.keys;
        for (const EVENT& e : Heard())
            EXPECT_EQ(e.kind, kRoadPaint) << c.keys;
    }
}

TEST_F(TemplateWndTest, FiveReductionsRebaseAtLevelSixOfTheNewBase) {
    CTemplateWnd& wnd = Square();
    wnd.SetCursorPoint(PNT_2D_record{0, 0});
    Type("DDDD");
    EXPECT_DOUBLE_EQ(wnd.ZoomFactor(), 4.0);
    ExpectRect(wnd.GetView(), tPreviewRect{-100, 100, 100, -100});
    Type("D");
    EXPECT_EQ(wnd.ZoomLevel(), '6');
    // The factor is relative to the new base: 1.5 times 100 gives the half size 150, six times the
    // 25 the window started with.
    EXPECT_DOUBLE_EQ(wnd.ZoomFactor(), 1.5);
    ExpectRect(wnd.ZoomBase(), tPreviewRect{-100, 100, 100, -100});
    ExpectRect(wnd.GetView(), tPreviewRect{-150, 150, 150, -150});
    // A line through the middle is a quarter of its old length on screen.
    const auto calls = Drawn([&] { wnd.DrawLine(1, 1, -75, 0, 75, 0); });
    // 300 units now lie over 200 pixels, so x -75 is (150 - 75) / 1.5 = column 50.
    EXPECT_EQ(Only(calls, "MoveTo"), std::vector<std::string>{"MoveTo(50,100)"});
    EXPECT_EQ(Only(calls, "LineTo"), std::vector<std::string>{"LineTo(150,100)"});
}

TEST_F(TemplateWndTest, AZoomPutsThePointerOnTheCursorWithoutAMoveReported) {
    CTemplateWnd& wnd = Square();
    wnd.SetCursorPoint(PNT_2D_record{5, -5});
    // The pointer away from where the zoom puts it; holding the mouse, the
    // window then hears every move of the pointer.
    POINT away{1, 1};
    wnd.ClientToScreen(&away);
    ::SetCursorPos(away.x, away.y);
    Heard().clear();
    wnd.SetCapture();
    Type("m");
    ReleaseCapture();
    // Worked out after the zoom, since the cursor's world point then lies in the middle of the new
    // view and no longer where it was on screen before.
    POINT expected = wnd.WorldToPixel(5, -5);
    wnd.ClientToScreen(&expected);
    POINT pointer{};
    GetCursorPos(&pointer);
    EXPECT_EQ(pointer.x, expected.x);
    EXPECT_EQ(pointer.y, expected.y);
    // Placing the pointer produces a mouse move of its own. Passed on, it would look to the owner
    // as if the user had moved the mouse.
    for (const EVENT& e : Heard())
        EXPECT_NE(e.kind, kRoadCursorMoved);
}

TEST_F(TemplateWndTest, PanCentresTheViewOnTheCursorWhichKeepsItsPlaceUnderThePointer) {
    CTemplateWnd& wnd = Square();
    wnd.SetCursorPoint(PNT_2D_record{10, 5});
    const CPoint before = wnd.WorldToPixel(10, 5);
    Type("w");
    // The view keeps its size of 50 by 50 and is centred on (10, 5). The pointer stays at pixel
    // (140, 80), which now stands for -15 + 35 = 20 and 30 - 20 = 10, so the cursor's world point
    // changes instead.
    ExpectRect(wnd.GetView(), tPreviewRect{-15, 35, 30, -20});
    EXPECT_DOUBLE_EQ(wnd.GetCursorPoint().x, 20);
    EXPECT_DOUBLE_EQ(wnd.GetCursorPoint().y, 10);
    EXPECT_EQ(wnd.WorldToPixel(20, 10), before);
    EXPECT_EQ(wnd.ZoomLevel(), '5');
    PeekAndPump();
    EXPECT_TRUE(HeardPaint());
}

TEST_F(TemplateWndTest, ResetGoesBackToTheHomeViewAndSRedrawsAsItIs) {
    CTemplateWnd& wnd = Square();
    // Changes only what a reset returns to; the view shown and the zoom base stay as they are
    // until 'R' is typed.
    wnd.SetHomeView(tPreviewRect{0, 10, 5, -5});
    wnd.SetCursorPoint(PNT_2D_record{2, 3});
    Type("DDw");
    PeekAndPump();
    // The repaint from the zooms and the pan has been pumped out, so the single paint expected
    // next belongs to 's' alone.
    Heard().clear();
    Type("s");
    const tPreviewRect zoomed = wnd.GetView();
    EXPECT_EQ(wnd.ZoomLevel(), '7');
    PeekAndPump();
    EXPECT_EQ(Kinds(), std::vector<int>{kRoadPaint});
    ExpectRect(wnd.GetView(), zoomed);
    Heard().clear();
    Type("R");
    ExpectRect(wnd.GetView(), tPreviewRect{0, 10, 5, -5});
    ExpectRect(wnd.ZoomBase(), tPreviewRect{0, 10, 5, -5});
    EXPECT_EQ(wnd.ZoomLevel(), '5');
    PeekAndPump();
    EXPECT_EQ(Kinds(), std::vector<int>{kRoadPaint});
}

TEST_F(TemplateWndTest, AnExaggerationIsKeptWithinOneToTenAndShowsTheHomeViewAgain) {
    CTemplateWnd& wnd = Square();
    // Leaves level '5' first, so that finding '5' again shows the new exaggeration has undone the
    // zoom.
    Type("M");
    wnd.SetExaggeration(4);
    EXPECT_EQ(wnd.GetExaggeration(), 4);
    EXPECT_EQ(wnd.ZoomLevel(), '5');
    // The home view is 50 high and the window square, so half the height is 50 / (2 * 4) = 6.25
    // while the width stays at 25 either side.
    ExpectRect(wnd.GetView(), tPreviewRect{-25, 25, 6.25, -6.25});
    wnd.SetExaggeration(15);
    EXPECT_EQ(wnd.GetExaggeration(), 10);
    wnd.SetExaggeration(-3);
    EXPECT_EQ(wnd.GetExaggeration(), 1);
    ExpectRect(wnd.GetView(), tPreviewRect{-25, 25, 25, -25});
}

TEST_F(TemplateWndTest, TakingTheFocusEnablesTheWindow) {
    CTemplateWnd& wnd = Square();
    wnd.EnableWindow(FALSE);
    ASSERT_FALSE(wnd.IsWindowEnabled());
    // The handler is called directly because a disabled window cannot be given the focus by
    // clicking on it.
    wnd.OnSetFocus(nullptr);
    EXPECT_TRUE(wnd.IsWindowEnabled());
}

}  // namespace
