// The device-context wrapper's pen cache and the screen patterns of line types.
#include <algorithm>
#include <string>

#include "cad/render/line_types.h"
#include "cad/render/pen_colours.h"
#include "cad/render/tdc.h"
#include "platform/gdi/recording_dc.h"
#include "window_fixture.h"

namespace {

// Matching at position 0 with the open bracket in the prefix counts calls of exactly that name,
// whatever their arguments.
int CountPrefix(const std::vector<std::string>& calls, const std::string& prefix) {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
}

TEST(PenCache, RepeatedRequestsAndThinPensReuseTheirPens) {
    CRecordingDC dc(50, 50);
    CPen* initial = dc.GetCurrentPen();
    {
        // The wrapper lives in its own block so that its destructor has run before the last check
        // looks for the pen the context started with.
        tDC w(&dc, nullptr);
        // Every later count is relative to this one, so the test does not depend on how many pens
        // the constructor makes.
        const int made = w.PensMade();
        dc.ClearCalls();
        w.SelectPen(PS_SOLID, 1, 3);
        w.SelectPen(PS_SOLID, 1, 3);
        EXPECT_EQ(CountPrefix(dc.GetCalls(), "SelectPen("), 1);
        EXPECT_EQ(w.PensMade(), made);  // pens 0-8 are made with the wrapper

        w.SelectPen(PS_SOLID, 3, 12);
        w.SelectPen(PS_SOLID, 4, 12);
        EXPECT_EQ(w.PensMade(), made + 2);  // wide pens per request
        // Widths 0 and 1 are both thin. Pen 3 is ready from the start, so of these three requests
        // only the first for pen 12 makes a pen, taking the count from 2 to 3.
        w.SelectPen(PS_SOLID, 1, 12);
        w.SelectPen(PS_SOLID, 0, 3);
        w.SelectPen(PS_SOLID, 1, 12);
        EXPECT_EQ(w.PensMade(), made + 3);  // one thin pen 12, kept

        w.SelectPen(PS_SOLID, 0, kDirectColour | 0x123456);
        // Pen 3 comes between so that the second direct request is not a mere repeat of the pen in
        // force. Both direct requests then make a pen, and the count goes from 3 to 5.
        w.SelectPen(PS_SOLID, 0, 3);
        w.SelectPen(PS_SOLID, 0, kDirectColour | 0x123456);
        EXPECT_EQ(w.PensMade(), made + 5);  // a direct colour is never cached
    }
    EXPECT_EQ(dc.GetCurrentPen(), initial);
}

TEST(PenCache, DirectColoursInTurnEachSelectTheirOwn) {
    CRecordingDC dc(20, 20);
    tDC w(&dc, nullptr);
    dc.ClearCalls();
    std::vector<std::string> expected;
    // 0x123456 returns after other colours, so a pen matched by an outdated colour would show. The
    // recorded colour is decimal: 0x0000FF is expected as SelectPen(0,0,255).
    for (COLORREF colour : {0x123456u, 0x654321u, 0x0000FFu, 0x123456u, 0x00FF00u}) {
        w.SelectPen(PS_SOLID, 0, kDirectColour | static_cast<std::int32_t>(colour));
        expected.push_back("SelectPen(0,0," + std::to_string(colour) + ")");
        EXPECT_EQ(dc.GetCurrentPen()->Description().lopnColor, colour);
    }
    EXPECT_EQ(dc.GetCalls(), expected);
}

TEST(PenCache, SolidByLayerPenIsNotTheCachedSelectionOutline) {
    CRecordingDC dc(20, 20);
    tDC w(&dc, nullptr);
    dc.ClearCalls();
    w.SelectPen(PS_SOLID, 0, kByLayerPen);
    const std::string solid = "SelectPen(0,0," + std::to_string(w.PenColour(kByLayerPen)) + ")";
    EXPECT_EQ(dc.GetCalls(), std::vector<std::string>{solid});
    // Read after the first by-layer pen. Pen 3 adds nothing, being one of those made with the
    // wrapper, so the one extra pen belongs to the second by-layer request.
    const int made = w.PensMade();
    w.SelectPen(PS_SOLID, 0, 3);
    w.SelectPen(PS_SOLID, 0, kByLayerPen);
    EXPECT_EQ(w.PensMade(), made + 1);  // made per request, as the colour follows the layer
}

TEST(PenCache, ARequestAfterTheObjectsAreGivenBackSelectsItsPenAgain) {
    CRecordingDC dc(20, 20);
    CPen* initial = dc.GetCurrentPen();
    tDC w(&dc, nullptr);
    w.SelectPen(PS_SOLID, 0, 3);
    w.RestoreObjects();
    ASSERT_EQ(dc.GetCurrentPen(), initial);
    // The same request as before the restore. If the wrapper still took pen 3 for the current one,
    // it would skip this as a repeat and leave the initial pen selected.
    w.SelectPen(PS_SOLID, 0, 3);
    EXPECT_NE(dc.GetCurrentPen(), initial);
    EXPECT_EQ(dc.GetCurrentPen()->Description().lopnColor, w.PenColour(3));
}

TEST(PenCache, EachKeyedPenIsMadeOnceAndKeptUnderItsOwnKey) {
    CRecordingDC dc(20, 20);
    tDC w(&dc, nullptr);  // selection pen 12
    struct Case {
        int style;
        std::int32_t colour;
        int expectedStyle;
    };
    // The last drawing pen number and the two special keys just past it.
    const Case cases[] = {{PS_SOLID, 255, PS_SOLID}, {PS_DOT, 12, PS_DOT}, {PS_NULL, 40, PS_NULL}};
    std::vector<CPen*> first;
    for (const Case& c : cases) {
        w.SelectPen(c.style, 0, c.colour);
        first.push_back(dc.GetCurrentPen());
        EXPECT_EQ(dc.GetCurrentPen()->Description().lopnStyle & PS_STYLE_MASK, c.expectedStyle) << c.colour;
    }
    const int made = w.PensMade();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Selecting pen 1 forces a real change back to the keyed pen, and costs no new pen itself.
        // The address check alone could be met by a new pen at a reused address, so the count is
        // checked as well.
        w.SelectPen(PS_SOLID, 0, 1);
        w.SelectPen(cases[i].style, 0, cases[i].colour);
        EXPECT_EQ(dc.GetCurrentPen(), first[i]) << cases[i].colour;
    }
    EXPECT_EQ(w.PensMade(), made);
}

TEST(PenCache, ZeroLengthSegmentSetsOnePixel) {
    CRecordingDC dc(20, 20);
    // A white ground makes the black pixel countable.
    dc.FillSolidRect(0, 0, 20, 20, RGB(255, 255, 255));
    tDC w(&dc, nullptr);
    w.SelectPen(PS_SOLID, 0, kDirectColour);  // black
    // GDI's LineTo leaves out its end point, so a plain line from (5, 5) to itself would set
    // nothing.
    w.DrawSegment(5, 5, 5, 5);
    int set = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            set += dc.GetPixel(x, y) == RGB(0, 0, 0) ? 1 : 0;
    EXPECT_EQ(set, 1);
    EXPECT_EQ(dc.GetPixel(5, 5), RGB(0, 0, 0));
}

// The pattern is read in 32-bit words, lowest bit first: bit 35 is bit 3 of word 1. Valid bits are
// 0 to 127.
bool Bit(const tLineType& t, int bit) {
    return (t.pattern[bit / 32] >> (bit % 32)) & 1u;
}

TEST(LineTypePattern, BorderRepeatsItsThreeRunsEveryThirtyTwoPixels) {
    const tLineType& border = *cadLineTypes().Get(8);
    for (int rep = 0; rep < 4; ++rep) {
        for (int bit = 0; bit < 32; ++bit) {
            // The gaps are bits 1-2 and 17-18. Bits 19-31 run on into bit 0 of the next word,
            // giving 14 pixels on, as many as bits 3-16.
            const bool on = bit == 0 || (bit >= 3 && bit <= 16) || bit >= 19;
            EXPECT_EQ(Bit(border, rep * 32 + bit), on) << rep << " " << bit;
        }
    }
    // A copy, not a reference, so that a change made in the table would show in the comparison.
    const tLineType before = *cadLineTypes().Get(1);
    cadPrepareLineTypePattern(kSymbolLineStyle);  // no pattern: nothing changes
    EXPECT_TRUE(std::equal(before.pattern, before.pattern + 4, cadLineTypes().Get(1)->pattern));
}

class PrinterPenTest : public WindowTest {};

TEST_F(PrinterPenTest, HighlightIsIgnoredOnAPrinter) {
    CCadWindow& w = Window();
    CDC printer;
    ASSERT_TRUE(printer.CreateDC("PDF", nullptr, (m_folder / "out.pdf").string().c_str(), nullptr));
    tDC wrapper(&printer, &w.Engine().GetLayerTable());
    ASSERT_TRUE(wrapper.IsPrinter());
    // From here the window holds a pointer to a local wrapper, which has to be taken back before
    // the test ends.
    w.SetpDC(&wrapper);
    cadSetXorMode();
    std::int32_t pen = 3;
    int lineType = 0, width = 0;
    EXPECT_EQ(w.Renderer().ResolveDrawPen(pen, lineType, width), 0);
    EXPECT_EQ(pen, 3);
    // The draw mode is shared state and would carry over into later tests.
    cadSetNormalMode();
    w.SetpDC(nullptr);
}

}  // namespace

namespace {

TEST(TextWrapper, DrawsInTheDescribedFontAndColourAndMeasures) {
    CRecordingDC dc(200, 50);
    CPen* initialPen = dc.GetCurrentPen();
    {
        tUseOtherhDC w(&dc, nullptr);
        dc.ClearCalls();
        // The height of 20 reaches the font as -20, which GDI takes as character height, and the 1
        // after the face name becomes weight 700. Red is the low byte of a COLORREF, so the text
        // colour is recorded as 255.
        w.DrawText(20, "Arial", 1, 0, TA_LEFT | TA_TOP, nullptr, RGB(255, 0, 0), 5, 6, "Lot 7");
        const auto calls = dc.GetCalls();
        EXPECT_NE(std::find(calls.begin(), calls.end(), "SelectFont(-20,700,0,Arial)"), calls.end());
        EXPECT_NE(std::find(calls.begin(), calls.end(), "SetTextColor(255)"), calls.end());
        EXPECT_NE(std::find(calls.begin(), calls.end(), "TextOut(5,6,\"Lot 7\")"), calls.end());
        // Only relations are checked, since exact sizes depend on the installed font.
        const CSize one = w.MeasureText(20, "Arial", 1, nullptr, "Lot 7");
        const CSize two = w.MeasureText(20, "Arial", 1, nullptr, "Lot 7Lot 7");
        EXPECT_GT(one.cx, 0);
        EXPECT_GT(one.cy, 0);
        EXPECT_GT(two.cx, one.cx);
        // Leaves a wide pen selected, so the destructor has something to undo.
        w.SelectPen(PS_SOLID, 3, 5);
    }
    // The wrapper gives the context back with the pen it found.
    EXPECT_EQ(dc.GetCurrentPen(), initialPen);
}

}  // namespace
