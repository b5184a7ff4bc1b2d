// Elements added in one step to the current object, in drawing units as
// given, and the symbol index read back.
#include <cmath>
#include <string>

#include "cad/store/drawing_state.h"
#include "cad/store/record_header.h"
#include "drawn_lines.h"
#include "symbol_window_fixture.h"

namespace {

// Adds lines, arcs, texts, data items, dimensions and geometry lines in single calls and inspects
// the bytes of the records they leave. SetUp gives the drawing a scale and an origin and opens the
// object that receives the elements, so any conversion from world units would show in the stored
// coordinates. Last reads the newest record, Defaults gives the settings that the short call forms
// fall back on, and LinesDrawn counts the strokes painted during a call. Tests that count strokes
// call DrawingView first.
class ImmediateAddTest : public SymbolWindowTest {
public:
    void SetUp() override {
        SymbolWindowTest::SetUp();
        // A scale and an origin that the drawing-unit calls must not apply.
        std::uint8_t* d = Window().Engine().GetDrawingState().GetDrawingDefaults();
        cadPut(d, DrawingDefaultsLayout::kScale, 500.0);
        cadPut(d, DrawingDefaultsLayout::kOriginX, 1000.0);
        // The one-step calls add to the current object, so one has to be open before the first of
        // them.
        Window().Engine().GetVirtualDrawing().addpat("ADDS");
    }
    std::vector<tStoredElement> Stored() { return StoredElements(Window().Engine()); }
    // A view 400 drawing units wide about the drawing's (0, 0).
    void DrawingView() {
        View(400, 0, 0);
        // Carries the view just set over to the viewport, so strokes are counted against the new
        // extent.
        Window().GetVPort()->UpdateFromClient();
    }
    // Needs at least one stored element, as back() on an empty vector is undefined. The pointer
    // leads into the drawing's own record; the tests finish reading through it before they add
    // again.
    std::uint8_t* Last() { return Stored().back().record; }
    template <class F>
    int LinesDrawn(F f) {
        // The leading :: is needed: without it the name would find this member and not the shared
        // helper.
        return static_cast<int>(::LinesDrawn(Window(), f).size());
    }
    std::uint8_t* Defaults() { return Window().Engine().GetDrawingState().GetLineArcDefaults(); }
};

TEST_F(ImmediateAddTest, ALineKeepsItsPointsAsGivenAndShowsAtOnceUnlessItsPenIsZero) {
    CCadWindow& w = Window();
    DrawingView();
    EXPECT_EQ(LinesDrawn([&] { EXPECT_EQ(w.gsAddLine(-50, 10, 50, 10, 3, 1, 2.5, 0), 0); }), 1);
    const std::uint8_t* line = Last();
    EXPECT_EQ(cadGet<double>(line, LineLayout::kX1), -50);
    EXPECT_EQ(cadGet<double>(line, LineLayout::kY2), 10);
    EXPECT_EQ(cadGet<std::int32_t>(line, LineLayout::kPen), 3);
    EXPECT_EQ(cadGet<float>(line, LineLayout::kWidth), 2.5f);
    // Pen 0 suppresses the stroke but not the element: nothing is drawn, yet the count of stored
    // records rises to two.
    EXPECT_EQ(LinesDrawn([&] { EXPECT_EQ(w.gsAddLine(-50, 20, 50, 20, 0, 1, 0, 0), 0); }), 0);
    EXPECT_EQ(Stored().size(), 2u);
    EXPECT_EQ(cadGet<double>(Last(), LineLayout::kY1), 20);
}

TEST_F(ImmediateAddTest, SymbolLinesTakeWidthOneOrTheDefaultSymbolScale) {
    CCadWindow& w = Window();
    // The 7.0 passed as width is dropped for a symbol line, which stores 1; the symbol number 4
    // goes into the style field.
    w.gsAddLine(0, 0, 10, 0, 2, kSymbolLineType, 7.0, 4);
    EXPECT_EQ(cadGet<float>(Last(), LineLayout::kWidth), 1.0f);
    EXPECT_EQ(cadGet<std::int16_t>(Last(), LineLayout::kStyle), 4);

    using L = LineArcDefaultsLayout;
    cadPut<std::int32_t>(Defaults(), L::kPen, 6);
    cadPut<std::int16_t>(Defaults(), L::kLineType, kSymbolLineType);
    cadPut(Defaults(), L::kWidth, 3.0);
    cadPut<std::int16_t>(Defaults(), L::kSymbol, 9);
    // Width 3.0 and repeat 12.5 are set apart on purpose. The short form stores the repeat as the
    // width while the default line type is the symbol one, and the real width once that type is
    // changed to 2.
    cadPut(Defaults(), L::kRepeat, 12.5f);
    w.gsAddLine(0, 0, 10, 0);
    EXPECT_EQ(cadGet<float>(Last(), LineLayout::kWidth), 12.5f);
    EXPECT_EQ(cadGet<std::int32_t>(Last(), LineLayout::kPen), 6);
    EXPECT_EQ(cadGet<std::int16_t>(Last(), LineLayout::kStyle), 9);
    cadPut<std::int16_t>(Defaults(), L::kLineType, 2);
    w.gsAddLine(0, 0, 10, 0);
    EXPECT_EQ(cadGet<float>(Last(), LineLayout::kWidth), 3.0f);
    EXPECT_EQ(Last()[LineLayout::kLineType], 2);
}

TEST_F(ImmediateAddTest, ARectangleIsFourLinesRoundFromTheFirstCorner) {
    EXPECT_EQ(Window().gsAddRect(0, 0, 10, 5, 4, 1), 0);
    // Each line starts where the one before ended: along the bottom, up the right side, back along
    // the top and down to the first corner, which closes the shape.
    const double expected[4][4] = {{0, 0, 10, 0}, {10, 0, 10, 5}, {10, 5, 0, 5}, {0, 5, 0, 0}};
    const std::vector<tStoredElement> lines = Stored();
    ASSERT_EQ(lines.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const std::uint8_t* l = lines[static_cast<std::size_t>(i)].record;
        EXPECT_EQ(cadGet<double>(l, LineLayout::kX1), expected[i][0]);
        EXPECT_EQ(cadGet<double>(l, LineLayout::kY1), expected[i][1]);
        EXPECT_EQ(cadGet<double>(l, LineLayout::kX2), expected[i][2]);
        EXPECT_EQ(cadGet<double>(l, LineLayout::kY2), expected[i][3]);
        EXPECT_EQ(cadGet<float>(l, LineLayout::kWidth), 0.0f);
        EXPECT_EQ(cadGet<std::int32_t>(l, LineLayout::kPen), 4);
    }
}

TEST_F(ImmediateAddTest, ArcsOfNoRatioGetRatioOneAndCirclesGoRoundFromTheirRightmostPoint) {
    CCadWindow& w = Window();
    // A ratio of 0.0 is stored as 1, while the 0.5 passed further down is kept as given.
    EXPECT_EQ(w.gsAddArc(10, 0, 0, 0, 0, 10, 1, 1, 5, 2.0, 0, 0.0, 30.0), 0);
    EXPECT_EQ(cadGet<float>(Last(), ArcLayout::kAspect), 1.0f);
    EXPECT_EQ(cadGet<float>(Last(), ArcLayout::kAngle), 30.0f);
    EXPECT_EQ(cadGet<std::int16_t>(Last(), ArcLayout::kCw), 1);
    w.gsAddArc(10, 0, 0, 0, 0, 10, 0, 1, 5, 2.0, 0, 0.5, 0);
    EXPECT_EQ(cadGet<float>(Last(), ArcLayout::kAspect), 0.5f);

    cadPut<std::int32_t>(Defaults(), LineArcDefaultsLayout::kPen, 7);
    // Centre (100, 200) through (103, 204): offsets of 3 and 4 make a radius of 5, so the circle
    // starts and ends at (105, 200).
    EXPECT_EQ(w.gsAddCircle(100, 200, 103, 204), 0);
    const std::uint8_t* circle = Last();
    EXPECT_EQ(cadGet<double>(circle, ArcLayout::kStartX), 105);
    EXPECT_EQ(cadGet<double>(circle, ArcLayout::kEndX), 105);
    EXPECT_EQ(cadGet<double>(circle, ArcLayout::kEndY), 200);
    EXPECT_EQ(cadGet<double>(circle, ArcLayout::kCentreX), 100);
    EXPECT_EQ(cadGet<std::int32_t>(circle, ArcLayout::kPen), 7);
}

TEST_F(ImmediateAddTest, TextsTakeTheTextDefaultAndAtMost3998Characters) {
    CCadWindow& w = Window();
    std::uint8_t* font = w.Engine().GetDrawingState().GetTextDefault();
    cadPut<std::int32_t>(font, TextDefaultLayout::kPen, 11);
    // Planted to show what is not carried over: this value, and the 99 put into the prototype
    // below, must both read as zero in the stored text, while the pen 11 does arrive.
    cadPut(font, 29, 123.0);
    std::uint8_t* proto = w.Engine().GetDrawingState().GetTextPrototype();
    cadPut<std::int32_t>(proto, 6, 99);
    EXPECT_EQ(w.gsAddText(5, 6, std::string(4000, 'x').c_str()), 0);
    const std::uint8_t* t = Last();
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(t + TextLayout::kText)), 3998u);
    // 147 bytes ahead of the text, the 3998 characters that were kept and one terminator make
    // 4146.
    EXPECT_EQ(cadRecordLength(t), 147 + 3998 + 1);
    EXPECT_EQ(cadGet<std::int32_t>(t, 6), 0);
    EXPECT_EQ(cadGet<std::int32_t>(t, TextLayout::kPen), 11);
    EXPECT_EQ(cadGet<double>(t, TextLayout::kDefaults + 29), 0.0);
    EXPECT_EQ(cadGet<double>(t, TextLayout::kX), 5);

    // The prototype as it stands, its length made even.
    std::memcpy(proto + TextLayout::kText, "ABC", 4);
    EXPECT_EQ(w.gsAddText(), 0);
    EXPECT_EQ(cadRecordLength(Last()), 150);
    EXPECT_STREQ(reinterpret_cast<const char*>(Last() + TextLayout::kText), "ABC");
}

TEST_F(ImmediateAddTest, DataItemsAreStoredUndrawnAndTheirPointIsMarked) {
    CCadWindow& w = Window();
    DrawingView();
    const int lines = LinesDrawn([&] { EXPECT_EQ(w.gsAddData(10, 20, 5, 77, 1, "MH1"), 0); });
    EXPECT_EQ(lines, 4);  // the cursor mark's four strokes, no text
    const std::uint8_t* item = Last();
    EXPECT_EQ(cadRecordType(item), kRecDataItem);
    // The mask keeps the low six bits. The 5 passed in is stored there with bit 32 added, giving
    // 37; the short form with false below leaves all six at zero.
    EXPECT_EQ(cadGet<std::uint16_t>(item, DataItemLayout::kItemFlags) & 63, 5 | 32);
    EXPECT_EQ(cadGet<std::int32_t>(item, DataItemLayout::kValue), 77);
    EXPECT_EQ(cadRecordLength(item), 38);
    w.gsAddData(1, 2, "NOTE", false);
    EXPECT_EQ(cadGet<std::uint16_t>(Last(), DataItemLayout::kItemFlags) & 63, 0);
    EXPECT_EQ(cadGet<std::int32_t>(Last(), DataItemLayout::kValue), 0);
    // Nothing is marked while drawing is suspended.
    w.Renderer().CanRedraw = false;
    EXPECT_EQ(LinesDrawn([&] { w.gsAddData(10, 20, "Q", true); }), 0);
    w.Renderer().CanRedraw = true;
}

TEST_F(ImmediateAddTest, DimensionsGoThroughWithTheirAngleInTenths) {
    CCadWindow& w = Window();
    EXPECT_EQ(w.gsAddDim(0, 0, 100, 0, 50, 20, "100", 30.0, 1), 0);
    EXPECT_EQ(cadRecordType(Last()), kRecLinearDim);
    // The angle is held as a whole number of tenths of a degree, so 30.0 becomes 300.
    EXPECT_EQ(cadGet<std::int16_t>(Last(), LinearDimLayout::kAngle), 300);
    EXPECT_EQ(Last()[LinearDimLayout::kDimType], 1);
    EXPECT_EQ(w.gsAddArcDim(0, 0, 10, 0, 0, 10, 7, 7, 1, "90"), 0);
    EXPECT_EQ(cadRecordType(Last()), kRecAngularDim);
    EXPECT_EQ(w.gsAddRadialDim(0, 0, 10, 0, 15, 0, 0, 1, "R10"), 0);
    EXPECT_EQ(cadRecordType(Last()), kRecRadialDim);
}

TEST_F(ImmediateAddTest, AGeometryLineThroughAPointAtASlopeIsStoredOnceWithANonNegativeB) {
    CCadWindow& w = Window();
    DrawingView();
    // The pen for geometry lines is taken from this settings record and must turn up as 221 in the
    // stored line.
    cadPut<std::int32_t>(w.Engine().GetDrawingState().GetRecord(kRecGeometryLinePen), 10, 221);
    const double pi = std::acos(-1.0);
    EXPECT_GT(LinesDrawn([&] { EXPECT_EQ(w.gsAddGeomLineSlp(10, 20, pi / 6), 0); }), 0);
    // An equal line is recognised and neither stored nor drawn a second time.
    EXPECT_EQ(LinesDrawn([&] { w.gsAddGeomLineSlp(10, 20, pi / 6); }), 0);  // the same line again
    // At 150 degrees B would be negative: the coefficients are turned.
    w.gsAddGeomLineSlp(0, 5, 5 * pi / 6);
    const tVirtualDrawing& vd = w.Engine().GetVirtualDrawing();
    // Two records of 40 bytes from three calls, because the repeated line added nothing.
    ASSERT_EQ(vd.GeometryStoreLength() - vd.GeometryBase(), 80);
    const std::uint8_t* first = vd.GeometryStore() + vd.GeometryBase();
    EXPECT_NEAR(cadGet<double>(first, 12), -0.5, 1e-12);
    EXPECT_NEAR(cadGet<double>(first, 20), std::sqrt(3.0) / 2, 1e-12);
    // C is A * x + B * y at the given point: -0.5 * 10 + 0.866 * 20, about 12.32.
    EXPECT_NEAR(cadGet<double>(first, 28), -0.5 * 10 + std::sqrt(3.0) / 2 * 20, 1e-12);
    EXPECT_EQ(cadGet<std::int32_t>(first, 36), 221);
    const std::uint8_t* second = first + 40;
    EXPECT_NEAR(cadGet<double>(second, 12), 0.5, 1e-12);
    EXPECT_NEAR(cadGet<double>(second, 20), std::sqrt(3.0) / 2, 1e-12);
    EXPECT_NEAR(cadGet<double>(second, 28), std::sqrt(3.0) / 2 * 5, 1e-12);
}

TEST_F(ImmediateAddTest, TheSymbolIndexGivesItsPathCountAndNamesUntilAWindowIsSetUp) {
    CCadWindow& w = Window();
    // Loaded out of alphabetical order on purpose: the index is sorted by name, so ANCHOR comes
    // first.
    LoadSymbols({"VALVE", "ANCHOR"});
    char path[MAX_PATH] = {};
    long count = -1;
    EXPECT_EQ(w.gsGetSymbolFileInfo(path, &count), 2);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(std::string(path), cadSymbolTable().path);
    char name[32] = {};
    EXPECT_EQ(w.gsGetSymbolNameFromIndex(name, 0), 0);
    EXPECT_STREQ(name, "ANCHOR");
    EXPECT_EQ(w.gsGetSymbolNameFromIndex(name, 1), 0);
    EXPECT_STREQ(name, "VALVE");
    // Valid indices run from 0 to count - 1; with two symbols, 2 and -1 both fail.
    EXPECT_EQ(w.gsGetSymbolNameFromIndex(name, 2), -1);
    EXPECT_EQ(w.gsGetSymbolNameFromIndex(name, -1), -1);
    w.SetupPlot();
    // The path may be null when just the count is wanted. Setting up the window has emptied the
    // index, so both the result and the count are 0.
    EXPECT_EQ(w.gsGetSymbolFileInfo(nullptr, &count), 0);
    EXPECT_EQ(count, 0);
}

}  // namespace
