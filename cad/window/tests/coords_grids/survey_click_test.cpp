// SURVEYDM, LABCOORD and BALLOON driven by clicks into a real window, their
// texts answered through the user's dialogs.
#include <cmath>
#include <string>
#include <vector>

#include "cad/base/macro_state.h"
#include "cad/draw/balloons.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/macro/yes_no_dlg.h"
#include "cad/render/dimension_defaults.h"
#include "cad/render/tdc.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "click_feeder.h"
#include "found_elements.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/win_app.h"
#include "window_fixture.h"
#include "window_picture.h"

namespace {

// The pixel of a world point in a unit view.
CPoint At(double x, double y) {
    // One pixel per world unit with the world origin at pixel (200, 150), and y reversed since
    // pixel rows count downwards: (40, 30) becomes pixel (240, 120).
    return CPoint(static_cast<int>(std::lround(200 + x)), static_cast<int>(std::lround(150 - y)));
}

class SurveyClickTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        UnitView();
        // Free movement, so a click gives the point under it and is not drawn to an element
        // nearby.
        Window().Cursor().SetSnapLetter('F');
    }
    void TearDown() override {
        // The label commands wrote CAD.INI: stored while its folder is there.
        cadForgetAllPaths();
        WindowTest::TearDown();
    }
    tCadEngine& Engine() { return Window().Engine(); }
    std::vector<FoundElement> Elements(int type) { return FindCurrentElements(Engine(), type); }
    // Works on copies of x and y, as the engine converts its arguments in place.
    std::pair<double, double> Drawn(double x, double y) {
        Engine().WorldToDrawing(x, y);
        return {x, y};
    }
    static std::string TextOf(const std::uint8_t* t) {
        return reinterpret_cast<const char*>(t + TextLayout::kText);
    }
    // xOffset is where the x of a pair begins; y is read 8 bytes on, one double later. This serves
    // both ends of a line or an arrow as well as a text's position.
    void ExpectAt(const std::uint8_t* e, std::int32_t xOffset, double wx, double wy) {
        const auto p = Drawn(wx, wy);
        EXPECT_NEAR(cadGet<double>(e, xOffset), p.first, 1e-6);
        EXPECT_NEAR(cadGet<double>(e, xOffset + 8), p.second, 1e-6);
    }
};

TEST_F(SurveyClickTest, SurveyDimensionFromClicks) {
    // Two legs: (0, 0) to (40, 30), 50 long with its middle at (20, 15), and straight down to (40,
    // −10), 40 long with its middle at (40, 10). Each leg gets two texts, the first of them at the
    // middle.
    ClickFeeder feed(Window(), {At(0, 0), At(40, 30), At(40, -10)});
    EXPECT_EQ(Engine().Commands().InvokeVerb("SURVEYDM", "", false), 2);
    const auto texts = Elements(kRecText);
    ASSERT_EQ(texts.size(), 4u);
    ExpectAt(texts[0].data(), TextLayout::kX, 20, 15);
    ExpectAt(texts[2].data(), TextLayout::kX, 40, 10);
    EXPECT_EQ(texts[1].data()[TextLayout::kLorg], 6);
    // Tenths of a degree: 900 is 90°, reading upwards although the leg runs down.
    EXPECT_EQ(cadGet<std::int16_t>(texts[2].data(), TextLayout::kAngle), 900);  // south, kept upright
    // The last leg is the undo step kept: the object before it held the first leg's texts.
    ASSERT_EQ(Engine().GetUndo().size(), 1u);
    tVirtualDrawing& d = Engine().GetVirtualDrawing();
    // The undo copy must be the object as it was before the last leg, that is, its present size
    // less the two texts of that leg.
    EXPECT_EQ(static_cast<std::ptrdiff_t>(Engine().GetUndo().back().size()),
              d.CurrentObjectEnd() - d.CurrentObject() - static_cast<std::ptrdiff_t>(texts[2].bytes.size()) -
                  static_cast<std::ptrdiff_t>(texts[3].bytes.size()));
}

TEST_F(SurveyClickTest, BalloonWithALeaderFromClicks) {
    // The label is shared state that outlives a command, so it is set to a known start.
    cadBalloonLabel() = "1";
    std::uint8_t* balloon = Engine().GetDrawingState().GetRecord(kRecTextBalloon);
    cadPut(balloon, TextBalloonLayout::kArrows, std::int16_t(1));
    cadPut(balloon, TextBalloonLayout::kFixedSize, std::int16_t(1));
    // A radius of 8 world units: 0.8 text heights.
    const float height = static_cast<float>(Engine().WorldToDrawingLength(10) / 10000.0);
    cadPut(Engine().GetDrawingState().GetTextDefault(), TextDefaultLayout::kHeight, height);
    uiQueueAnswer(IDOK, "B7");
    // The balloon's centre, the bend of the leader and its tip, in that order.
    ClickFeeder feed(Window(), {At(0, 0), At(60, 0), At(60, 40)});
    EXPECT_EQ(Engine().Commands().InvokeVerb("BALLOON", "", false), 1);
    const auto texts = Elements(kRecText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(TextOf(texts[0].data()), "B7");
    const auto lines = Elements(kRecLine);
    ASSERT_EQ(lines.size(), 1u);
    // The leader begins on the circle, 8 units from the centre, and not at the clicked point. Its
    // last leg is stored as an arrow, so there is one line and one arrow rather than two lines.
    ExpectAt(lines[0].data(), LineLayout::kX1, 8, 0);
    ExpectAt(lines[0].data(), LineLayout::kX2, 60, 0);
    const auto arrows = Elements(kRecArrow);
    ASSERT_EQ(arrows.size(), 1u);
    ExpectAt(arrows[0].data(), ArrowLayout::kX1, 60, 0);
    ExpectAt(arrows[0].data(), ArrowLayout::kX2, 60, 40);
    // After the command the cursor must have no rubber band left and no pending delivery, or the
    // next command would start in a foreign state.
    EXPECT_EQ(Window().Cursor().RubberShape(), kRubberOff);
    EXPECT_EQ(Window().Cursor().Get16(CursorLayout::kDeliverOnExit), 0);
    // The label last used is counted on for the next balloon, keeping its letter.
    EXPECT_EQ(cadBalloonLabel(), "B8");
}

TEST_F(SurveyClickTest, LabelColumnStartedNearATextContinuesBelowIt) {
    const auto anchor = Drawn(20, 20);
    cadFillTextPrototype(Engine(), anchor.first, anchor.second, "E N");
    cadAddTextPrototype(Engine());
    std::uint8_t* defaults = Engine().GetDrawingState().GetTextDefault();
    cadPut(defaults, TextDefaultLayout::kSpacing, 1.0f);
    // The distance between rows is the text height times the spacing, here 1.0, in drawing units.
    // The absolute value is taken so that the sign of the stored height plays no part.
    const double step = std::fabs(cadGet<float>(defaults, TextDefaultLayout::kHeight)) * 10000.0;
    uiQueueAnswer(CYesNoDlg::kOtherAnswer);  // yes: a table
    // Answers in the order of the questions: the format of the label, then the text, here left as
    // the format makes it from the point (5, −6).
    uiQueueAnswer(IDOK, "%.0f %.0f");
    uiQueueAnswer(IDOK, "5 -6");
    // The first click lies 2 right of and 1 below the existing text, close enough for the column
    // to adopt that text's position; the second is the point to label.
    ClickFeeder feed(Window(), {At(22, 19), At(5, -6)});
    EXPECT_EQ(Engine().Commands().InvokeVerb("LABCOORD", "", false), 0);
    const auto texts = Elements(kRecText);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(TextOf(texts[1].data()), "5 -6");
    // x equals the old text's own and not the click's 22, and y is one row lower: the column
    // continues exactly under the text.
    EXPECT_NEAR(cadGet<double>(texts[1].data(), TextLayout::kX), anchor.first, 1e-6);
    EXPECT_NEAR(cadGet<double>(texts[1].data(), TextLayout::kY), anchor.second - step, 1e-6);
}

// A window of its own size.
class SurveyPictureTest : public SurveyClickTest {
public:
    void SetUp() override {
        // Calls the base of SurveyClickTest directly, so neither the unit view nor the snap letter
        // is set; the picture has its own window size and zoom.
        WindowTest::SetUp();
        Window(900, 600);
    }
};

TEST_F(SurveyPictureTest, LotWithSurveyTextsLabelsAndBalloons) {
    CCadWindow& w = Window();
    w.Renderer().SetShowPaperBorder(false);
    cadPut(Engine().GetDrawingState().GetViewDefaults(), 28, 0.005);
    // Texts about 5 world units high, in the drawing and in the dimension defaults.
    const float height = static_cast<float>(Engine().WorldToDrawingLength(5) / 10000.0);
    cadPut(Engine().GetDrawingState().GetTextDefault(), TextDefaultLayout::kHeight, height);
    std::uint8_t* dim = Engine().GetDrawingState().GetRecord(kRecDimDefault);
    // The dimension defaults contain a complete set of text defaults starting at kText, so a text
    // field's offset is added to that start.
    cadPut(dim, DimDefaultLayout::kText + TextDefaultLayout::kHeight, height);
    cadPut(dim, DimDefaultLayout::kText + TextDefaultLayout::kPen, std::int32_t(4));
    cadPut(Engine().GetDrawingState().GetRecord(kRecArrowDefaults), 10, std::int32_t(2));
    cadBalloonLabel() = "1";
    std::uint8_t* balloon = Engine().GetDrawingState().GetRecord(kRecTextBalloon);
    cadPut(balloon, TextBalloonLayout::kArrows, std::int16_t(1));
    tVerbDispatcher& commands = Engine().Commands();
    commands.InvokeVerb("LINE", "[20,20] [180,30] [170,140] [30,120] [20,20] [#]", false);
    // Five points, the last repeating the first, make the four legs returned; the [#] ends the
    // entry.
    EXPECT_EQ(commands.InvokeVerb("SURVEYDM", "[20,20] [180,30] [170,140] [30,120] [20,20] [#]", false), 4);
    commands.InvokeVerb("LABCOORD", "N \"%.2f, %.2f\" [180,30] ! [170,140] ! [#]", false);
    EXPECT_EQ(commands.InvokeVerb(
                  "LABCOORD", "Y \"P001      %s        %s\" [195,110] 1 [20,20] ! [180,30] ! [170,140] ! [#]",
                  false),
              3);
    // In each balloon the first point is the centre and the following ones the leader, closed by
    // [#]. The final [#] stands where a third centre would be and ends the command, giving 2.
    EXPECT_EQ(commands.InvokeVerb("BALLOON",
                                  "[100,175] ! [100,130] [95,90] [#] [135,175] ! [145,120] [#] [#]", false),
              2);
    // Changed between two runs of the verb, so the third balloon alone has two rows and no arrow.
    cadPut(balloon, TextBalloonLayout::kTwoRows, std::int16_t(1));
    cadPut(balloon, TextBalloonLayout::kArrows, std::int16_t(0));
    EXPECT_EQ(commands.InvokeVerb("BALLOON", "[55,170] ! \"2 off\" [#]", false), 1);
    // Frames the world area from (0, 0) to (300, 200): the corners are converted first, then
    // ZoomTo takes the width and the middle in drawing units.
    double x1 = 0, y1 = 0, x2 = 300, y2 = 200;
    Engine().WorldToDrawing(x1, y1);
    Engine().WorldToDrawing(x2, y2);
    w.ZoomTo(x2 - x1, (x1 + x2) / 2, (y1 + y2) / 2);
    ASSERT_TRUE(SavePicture(w, m_folder, "survey_labels_balloons.png"));
    // The first balloon's circle crosses the row of its centre in the arrow pen.
    const auto arcs = Elements(kRecArc);
    ASSERT_EQ(arcs.size(), 3u);
    // The start point of an arc lies on its circle, so a pixel in the pen's colour is to be
    // expected there.
    double ex = cadGet<double>(arcs[0].data(), ArcLayout::kStartX),
           ey = cadGet<double>(arcs[0].data(), ArcLayout::kStartY);
    int X = 0, Y = 0;
    w.GetVPort()->WorldToScreen(ex, ey, X, Y);
    CClientDC dc(&w);
    const tDC pens(&dc, nullptr);
    int circle = 0;
    // One pixel to either side is searched as well, because rounding to whole pixels can put the
    // line next to the computed column.
    for (int dx = -1; dx <= 1; ++dx)
        circle += dc.GetPixel(X + dx, Y) == pens.PenColour(2) ? 1 : 0;
    EXPECT_GE(circle, 1);
}

}  // namespace
