// The basic element commands driven by clicks into a real window: the
// elements they add, their prompts, the undo step of each element and the
// next text position proposed one line below.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cad/draw/basic_elements.h"
#include "cad/input/cursor.h"
#include "cad/input/data_items.h"
#include "cad/input/point_input.h"
#include "cad/input/rubber_band.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/tdc.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/pattern_walk.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/window/cad_app.h"
#include "command_click_test.h"
#include "found_elements.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/win_app.h"
#include "window_fixture.h"
#include "window_picture.h"

namespace {

// Runs element commands with clicks or typed command lines, then checks the records they add or
// the pixels they draw. The click feeder ends further waits after its last click, which is how
// commands that keep asking come to return. Answers to dialogs and questions are queued before the
// command runs, since it reads them on the way. Defaults, snap letter and some globals outlast a
// command, so the tests set them first and put back those that would disturb later steps.
class BasicElementsClickTest : public CommandClickTest {
public:
    std::vector<FoundElement> Elements(int type) { return FindElements(Window().Engine(), type); }

    // A point of a record in world units.
    std::pair<double, double> World(const FoundElement& e, std::int32_t offset) {
        // The y is read 8 bytes after the x, so the offset must be that of the x in a pair of
        // doubles.
        double x = cadGet<double>(e.bytes.data(), offset), y = cadGet<double>(e.bytes.data(), offset + 8);
        Window().Engine().DrawingToWorld(x, y);
        return {x, y};
    }
    void ExpectWorld(const FoundElement& e, std::int32_t offset, double x, double y, const char* what) {
        const auto [wx, wy] = World(e, offset);
        EXPECT_NEAR(wx, x, 1e-6) << what;
        EXPECT_NEAR(wy, y, 1e-6) << what;
    }
};

TEST_F(BasicElementsClickTest, CircleClicksGiveCentreAndPointEachCircleItsUndoStep) {
    CCadWindow& w = Window();
    cadPut<std::int32_t>(w.Engine().GetDrawingState().GetLineArcDefaults(), LineArcDefaultsLayout::kPen, 3);
    // The first circle has radius 50, from the 30 and 40 of its second click; the second has
    // radius 20. The result counts the circles.
    EXPECT_EQ(Run("CIR", {At(0, 0), At(30, 40), At(100, 0), At(100, 20)}), 2);
    const auto arcs = Elements(kRecArc);
    ASSERT_EQ(arcs.size(), 2u);
    ExpectWorld(arcs[0], ArcLayout::kCentreX, 0, 0, "centre");
    // Start and end both lie straight right of the centre, at (50, 0), and not at the clicked
    // point (30, 40).
    ExpectWorld(arcs[0], ArcLayout::kStartX, 50, 0, "start");
    ExpectWorld(arcs[0], ArcLayout::kEndX, 50, 0, "end");
    ExpectWorld(arcs[1], ArcLayout::kStartX, 120, 0, "second");
    EXPECT_EQ(cadGet<std::int32_t>(arcs[1].bytes.data(), ArcLayout::kPen), 3);
    EXPECT_EQ(arcs[1].layer, w.Engine().GetLayerTable().GetCurrentLayer());
    // The undo step holds the object before the second circle.
    ASSERT_EQ(w.Engine().GetUndo().size(), 1u);
    const auto& undo = w.Engine().GetUndo().front();
    // Taking the second arc's bytes from the present object length must give the length kept in
    // the undo step. The cast is for the header wrapper; just the length is read.
    EXPECT_EQ(tPatternHeader(const_cast<std::uint8_t*>(undo.data())).GetObjectLength(),
              tPatternHeader(w.Engine().GetVirtualDrawing().CurrentObject()).GetObjectLength() -
                  static_cast<std::int32_t>(arcs[1].bytes.size()));
    EXPECT_TRUE(frame.Shown("Enter center point of circle"));
    EXPECT_TRUE(frame.Shown("Enter point on circle"));
    EXPECT_EQ(w.Cursor().RubberShape(), kRubberOff);
}

TEST_F(BasicElementsClickTest, TangentSnapIsHeldBackForTheFirstClickAndThePromptSaysSo) {
    CCadWindow& w = Window();
    const struct {
        const char* verb;
        const char* prompt;
    } cases[] = {{"CIR", "Enter center point of circle (Tangent Snap suspended for first click)"},
                 {"CIR2P", "Enter first point on circle (Tangent Snap suspended for first click)"},
                 {"CIRDIA", "Circle center point (Tangent Snap suspended)"}};
    // CIRDIA comes last in the table because the check after the loop looks at the snap letter it
    // leaves.
    for (const auto& c : cases) {
        frame.prompts.clear();
        // Set again in each round, since CIR and CIR2P leave the letter at F.
        w.Cursor().SetSnapLetter('T');
        // Cancelled at the first point: the click never came under the tangent snap.
        EXPECT_EQ(Run(c.verb, {}), 0) << c.verb;
        EXPECT_TRUE(frame.Shown(c.prompt)) << c.verb;
    }
    // CIRDIA gives the snap back at its end; the circles leave the free letter of that click.
    EXPECT_EQ(w.Cursor().SnapLetter(), 'T');
    w.Cursor().SetSnapLetter('T');
    Run("CIR", {});
    EXPECT_EQ(w.Cursor().SnapLetter(), 'F');
}

TEST_F(BasicElementsClickTest, CircleOnTwoClicksAndConcentricCirclesAtAClick) {
    EXPECT_EQ(Run("CIR2P", {At(-10, 0), At(10, 0)}), 1);
    // The two numbers are diameters and are drawn largest first: 8 puts the start at 50 + 4 = 54,
    // then 4 puts it at 52. One click thus gives two circles.
    uiQueueAnswer(IDOK, "4 8");
    EXPECT_EQ(Run("CIRDIA", {At(50, 50)}), 2);
    const auto arcs = Elements(kRecArc);
    ASSERT_EQ(arcs.size(), 3u);
    ExpectWorld(arcs[0], ArcLayout::kCentreX, 0, 0, "two points");
    ExpectWorld(arcs[0], ArcLayout::kStartX, 10, 0, "two points");
    ExpectWorld(arcs[1], ArcLayout::kStartX, 54, 50, "diameter 8 first");
    ExpectWorld(arcs[2], ArcLayout::kStartX, 52, 50, "then 4");
}

TEST_F(BasicElementsClickTest, ArcClicksAndArcByRadiusWithATypedRadius) {
    // The three points lie on a circle of radius 20 about (20, 0). Going from the left over the
    // top to the right is clockwise, so the flag is 1.
    EXPECT_EQ(Run("ARC", {At(0, 0), At(20, 20), At(40, 0)}), 1);
    // The ends are 50 apart, so a radius of 25 just spans them and the centre falls midway at (25,
    // -50). The sign is kept in the default radius, checked below.
    uiQueueAnswer(IDOK, "-25");
    EXPECT_EQ(Run("ARCR", {At(0, -50), At(50, -50)}), 1);
    const auto arcs = Elements(kRecArc);
    ASSERT_EQ(arcs.size(), 2u);
    ExpectWorld(arcs[0], ArcLayout::kCentreX, 20, 0, "three points");
    EXPECT_EQ(cadGet<std::int16_t>(arcs[0].bytes.data(), ArcLayout::kCw), 1);
    ExpectWorld(arcs[1], ArcLayout::kCentreX, 25, -50, "half circle");
    EXPECT_EQ(cadGet<std::int16_t>(arcs[1].bytes.data(), ArcLayout::kCw), 1);
    EXPECT_EQ(cadDefaultRadius, -25);
    EXPECT_TRUE(frame.Shown("Enter last point of arc"));
    // The default radius is a global and would carry -25 into whatever runs next.
    cadDefaultRadius = 10;
}

TEST_F(BasicElementsClickTest, RectangleClicksMakeAGroupedObjectAndPointsZeroLengthLines) {
    // The upper right corner is clicked first, yet the sides start at (0, 0): the corners are put
    // in order before the lines are made. The result counts one rectangle, not four lines.
    EXPECT_EQ(Run("RECT", {At(30, 10), At(0, 0)}), 1);
    EXPECT_EQ(Run("POINT", {At(5, 6)}), 1);
    const auto lines = Elements(kRecLine);
    ASSERT_EQ(lines.size(), 5u);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(lines[i].group) << i;
    ExpectWorld(lines[0], LineLayout::kX1, 0, 0, "corner");
    ExpectWorld(lines[1], LineLayout::kX1, 30, 0, "corner");
    ExpectWorld(lines[2], LineLayout::kX1, 30, 10, "corner");
    // The fifth line is the point, which stays outside the rectangle's group. Both its ends are at
    // the clicked place.
    EXPECT_FALSE(lines[4].group);
    ExpectWorld(lines[4], LineLayout::kX1, 5, 6, "point");
    ExpectWorld(lines[4], LineLayout::kX2, 5, 6, "point");
    EXPECT_TRUE(frame.Shown("Enter first rectangle corner"));
}

TEST_F(BasicElementsClickTest, WhileRectanglesAreEnteredTheBoxBandTakesTheLinePen) {
    CCadWindow& w = Window();
    // The view is painted first, so the band is later read on top of a finished picture.
    w.SetViewDirty();
    w.Invalidate(FALSE);
    w.UpdateWindow();
    // The cross would have an arm on the same row as the band's top side and could be read in its
    // place.
    w.ShowCursorCross(false);
    std::uint8_t* defaults = w.Engine().GetDrawingState().GetLineArcDefaults();
    // The top side of a box band from (-50, -50) to the cursor at (50, 50), as shown.
    auto topSide = [&](std::int32_t pen, bool entry) {
        cadPut<std::int32_t>(defaults, LineArcDefaultsLayout::kPen, pen);
        cadRectangleEntry = entry;
        double ax = -50, ay = -50, x = 50, y = 50;
        w.Engine().WorldToDrawing(ax, ay);
        w.Engine().WorldToDrawing(x, y);
        // The band runs from the anchor to the dragged position, both in drawing units, so the
        // world values are converted in place beforehand.
        w.Cursor().SetAnchor(ax, ay);
        w.Cursor().SetRubberBox();
        // The pixel is read between showing the band and taking it away again, so the next call
        // starts from the same picture.
        cadDrag(w, x, y, 1);
        CClientDC dc(&w);
        const COLORREF shown = dc.GetPixel(At(0, 50).x, At(0, 50).y);
        cadDrag(w, x, y, 0);
        w.Cursor().SetRubberOff();
        cadRectangleEntry = false;
        return shown;
    };
    // Two pens must give two colours while the switch is on. With it off the same change of pen
    // must make no difference.
    EXPECT_NE(topSide(1, true), topSide(2, true));
    EXPECT_EQ(topSide(1, false), topSide(2, false));

    // The commands set the switch while they wait for corners, and clear it after.
    for (const char* verb : {"RECT", "RECTPERIM"}) {
        bool during = false;
        // The action runs just before each click, while the command is waiting, so it sees the
        // switch as it stands during entry.
        ClickFeeder feed(w, {At(0, 0), At(10, 10)}, [&](CCadWindow&) { during = cadRectangleEntry; });
        EXPECT_EQ(w.Engine().Commands().InvokeVerb(verb, "", false), 1) << verb;
        EXPECT_TRUE(during) << verb;
        EXPECT_FALSE(cadRectangleEntry) << verb;
    }
}

TEST_F(BasicElementsClickTest, AfterEachTextTheCursorWaitsOneLineBelowAlsoForTurnedText) {
    CCadWindow& w = Window();
    std::uint8_t* td = w.Engine().GetDrawingState().GetTextDefault();
    // Height and spacing for a step of 12 world units.
    const float height = static_cast<float>(w.Engine().WorldToDrawingLength(10.0) / 10000);
    cadPut<float>(td, TextDefaultLayout::kHeight, height);
    // The line step is the height times the spacing: 10 world units times 1.2 gives 12.
    cadPut<float>(td, TextDefaultLayout::kSpacing, 1.2f);
    const struct {
        // Tenths of a degree, so 900 is a quarter turn. Level text moves the cursor down, 30 - 12
        // = 18. Text running upwards has its next line to the right, 20 + 12 = 32.
        std::int16_t angle;
        double x, y;  // where the cursor waits after a text at (20, 30)
    } cases[] = {{0, 20, 18}, {900, 32, 30}};
    for (const auto& c : cases) {
        cadPut<std::int16_t>(td, TextDefaultLayout::kAngle, c.angle);
        uiQueueAnswer(IDOK, "type 104 Kerb");
        EXPECT_EQ(Run("TEXT", {At(20, 30)}), 1) << c.angle;
        // The cursor keeps drawing units, so its position is converted before comparing.
        double x = w.Cursor().X(), y = w.Cursor().Y();
        w.Engine().DrawingToWorld(x, y);
        EXPECT_NEAR(x, c.x, 1e-6) << c.angle;
        EXPECT_NEAR(y, c.y, 1e-6) << c.angle;
    }
    const auto texts = Elements(kRecText);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_STREQ(reinterpret_cast<const char*>(texts[1].bytes.data() + TextLayout::kText), "Kerb");
    EXPECT_EQ(cadGet<std::int16_t>(texts[1].bytes.data(), TextLayout::kAngle), 900);
    ExpectWorld(texts[1], TextLayout::kX, 20, 30, "position");
    EXPECT_EQ(w.Engine().GetUndo().size(), 1u);
}

TEST_F(BasicElementsClickTest, TextAlongALockedDirectionReadsUprightAndLeavesTheDefaultAngle) {
    CCadWindow& w = Window();
    std::uint8_t* td = w.Engine().GetDrawingState().GetTextDefault();
    // 15 degrees matches none of the expected angles, so a command that overwrote the default
    // would be noticed.
    cadPut<std::int16_t>(td, TextDefaultLayout::kAngle, 150);
    // (locked degrees, text angle in tenths): pointing left is turned half a turn.
    const struct {
        // 120 degrees points left and becomes 120 + 180 = 300, stored as 3000; -100 becomes 80,
        // stored as 800. Straight down, 270, is not turned.
        double locked;
        int angle;
    } cases[] = {{45, 450}, {120, 3000}, {-100, 800}, {270, 2700}};
    for (const auto& c : cases) {
        // The user locks the direction while giving the position.
        ClickFeeder feed(w, {At(10, 10)}, [&](CCadWindow& window) {
            tCursor& cursor = window.Cursor();
            // The lock, its angle and the cosine and sine are separate fields, so they are set
            // together to agree.
            cursor.Set16(CursorLayout::kAngleLock, 1);
            cadPut(cursor.Record(), CursorLayout::kLockedAngle, c.locked);
            cadPut(cursor.Record(), CursorLayout::kLockCos, std::cos(c.locked * M_PI / 180));
            cadPut(cursor.Record(), CursorLayout::kLockSin, std::sin(c.locked * M_PI / 180));
        });
        uiQueueAnswer(IDOK, "type 104 Fence");
        EXPECT_EQ(w.Engine().Commands().InvokeVerb("TEXT", "", false), 1) << c.locked;
        const auto texts = Elements(kRecText);
        ASSERT_FALSE(texts.empty());
        // Texts from earlier rounds are still in the drawing, so the newest is taken from the end.
        EXPECT_EQ(cadGet<std::int16_t>(texts.back().bytes.data(), TextLayout::kAngle), c.angle) << c.locked;
        EXPECT_EQ(cadGet<std::int16_t>(td, TextDefaultLayout::kAngle), 150) << c.locked;
        // Without this the next round would begin with the direction still locked.
        w.Cursor().Set16(CursorLayout::kAngleLock, 0);
    }
}

TEST_F(BasicElementsClickTest, DataItemAtAClickTakesTheAnswersAndTheKind) {
    // The answers are used in the order asked: the text, then No, which gives flag 0, then the
    // kind.
    uiQueueAnswer(IDOK, "MH 12");
    uiQueueAnswer(IDNO);
    uiQueueAnswer(IDOK, "4");
    EXPECT_EQ(Run("DATA_EX", {At(-20, 15)}), 1);
    const auto items = Elements(kRecDataItem);
    ASSERT_EQ(items.size(), 1u);
    const std::uint8_t* item = items[0].bytes.data();
    ExpectWorld(items[0], DataItemLayout::kX, -20, 15, "location");
    EXPECT_STREQ(reinterpret_cast<const char*>(item + DataItemLayout::kText), "MH 12");
    EXPECT_EQ(cadDataItemFlag(item), 0);
    EXPECT_EQ(cadDataItemKind(item), 4);
}

// Every kind of element these commands make, typed as command lines into a
// window of 480 by 320 pixels, one world unit a pixel, (0, 0) in the middle.
// The picture is saved as a PNG (also into $TV_SCREENSHOT_DIR when set).
class BasicElementsPictureTest : public WindowTest {};

TEST_F(BasicElementsPictureTest, EveryKindIsDrawnInThePenOfItsCommand) {
    CCadWindow& w = Window(480, 320);
    // 480 units across 480 pixels make one unit a pixel, so the world points below can be compared
    // with whole pixels.
    ShowWorldCentred(w, 480);
    std::uint8_t* td = w.Engine().GetDrawingState().GetTextDefault();
    cadPut<float>(td, TextDefaultLayout::kHeight,
                  static_cast<float>(w.Engine().WorldToDrawingLength(14) / 10000));
    cadPut<std::int32_t>(td, TextDefaultLayout::kPen, 3);
    // PEN applies to the commands after it, so the order decides the colours checked below. Each
    // [#] ends a command that would otherwise ask for another element.
    for (const char* line :
         {"PEN 1", "CIR [-180,100] [-150,100] [#]", "CIR2P [-120,70] [-60,130] [#]", "PEN 4",
          "CIRDIA [10,100] \"20 40 60\" [#]", "PEN 2", "ARC [60,80] [100,125] [140,80] [#]",
          "ARCR [160,80] [220,80] -40 [#]", "PEN 5", "RECT [-220,-60] [-140,20] [#]",
          "RECTPERIM [-120,-60] [-40,20] [#]", "PEN 6", "POINT [0,-20] [10,-20] [20,-20] [#]",
          "TEXT [40,0] \"Kerb line\" [#]", "DATA [40,-60] \"MH 12\" Y [#]"})
        w.Engine().ExecuteCommandLine(line);
    w.Refresh();
    ASSERT_TRUE(SavePicture(w, m_folder, "basic_element_commands.png"));
    WorldPixels pixels(w, 480, 320);
    auto near = [&](int x, int y, std::int32_t pen) { return pixels.Near(x, y, pen); };
    // The centre (-180, 100) and a point 30 away put the top at y = 130.
    EXPECT_GT(near(-180, 130, 1), 0);  // the top of the first circle
    // The centre is (-90, 100) and the radius half of 84.85, about 42.4, so the right edge is near
    // x = -47.6.
    EXPECT_GT(near(-48, 100, 1), 0);   // the right of the circle on two points
    // The largest diameter is 60, so its right edge is at 10 + 30 = 40.
    EXPECT_GT(near(40, 100, 4), 0);    // the largest of the concentric circles
    EXPECT_GT(near(100, 125, 2), 0);   // the top of the arc through three points
    EXPECT_GT(near(-180, 20, 5), 0);   // the top side of the rectangle
    // Halfway along the side at x = -40, which runs from y = -60 to 20.
    EXPECT_GT(near(-40, -20, 5), 0);   // the right side of the other
}

}  // namespace
