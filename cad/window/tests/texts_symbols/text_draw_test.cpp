// Text layout and drawing on the view.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "cad/base/debug_switches.h"
#include "cad/render/draw_modes.h"
#include "cad/render/tdc.h"
#include "cad/render/text_box.h"
#include "cad/render/text_frame.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "platform/gdi/recording_dc.h"
#include "window_fixture.h"

namespace {

// Lays out and draws single texts on a recording device context and checks them by the calls it
// logged, by its pixels and by the text record, which drawing may rewrite. A test typically adds a
// text with AddText, gets a pointer to the stored record, alters fields in place where needed and
// hands it to Draw; where several draws must share one device context, the test sets it itself.
// Drawing modes, the plot pen, standard colours and debug switches outlive a single draw, so a
// test that changes one puts it back at its end.
class TextTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        UnitView();
        // In the unit view one world unit covers one pixel, so the drawing length of a world unit
        // is also that of a pixel. HeightOf is right only while that view stands.
        m_unit = 1.0 / Window().Engine().DrawingToWorldLength(1.0);  // drawing units per pixel
    }
    // Record height (tenths of a millimetre) that is the given number of pixels here.
    float HeightOf(double pixels) const { return static_cast<float>(pixels * m_unit / 10000); }
    // Adds a text; the stored record.
    std::uint8_t* AddText(const char* text, double x, double y, double pixels, short lorg, short angle = 0,
                          const char* face = "Arial", short style = 0) {
        CCadWindow& w = Window();
        w.gsSetPrimHeader(6, 0, 0, 0, 3, 1, 0, 0, 0);
        // The angle is in tenths of a degree, so 900 is a quarter turn. The style holds the line
        // alignment from bit 4 up (2 << 4 aligns right) and the balloon frame in 0x80.
        w.gsSetFont(face, 3, HeightOf(pixels), 0, angle, lorg, 1, style, 0, 0);
        w.gsSetText(x, y, text);
        w.gsAddPrim();
        tVirtualDrawing& vd = w.Engine().GetVirtualDrawing();
        std::uint8_t* e = vd.CurrentObject() + kPatternHeaderLength;
        // Records lie end to end, so the newest is reached by adding lengths until the next step
        // would land on the object's end. This needs at least one record in the object, which
        // gsAddPrim has just added.
        while (e + cadRecordLength(e) < vd.CurrentObjectEnd())
            e += cadRecordLength(e);
        return e;
    }
    // Returns everything logged on dc, not just this draw's calls, so a caller that has painted a
    // background clears the log first. The window's pointer is reset before the local wrapper goes
    // out of scope.
    std::vector<std::string> Draw(std::uint8_t* text, CRecordingDC& dc) {
        tDC wrapper(&dc, &Window().Engine().GetLayerTable());
        Window().SetpDC(&wrapper);
        tTextBox box;
        Window().Renderer().DrawText(text, true, box);
        Window().SetpDC(nullptr);
        return dc.GetCalls();
    }
    static int CountPrefix(const std::vector<std::string>& calls, const std::string& prefix) {
        // A search limited to position 0 matches only at the front, so a call name inside a drawn
        // string is not counted.
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                              [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
    }
    double m_unit = 1;
};

struct PlaceCase {
    short lorg;
    double u;  // in units of the text length t, or of m when mUnits
    double v;  // in units of h (cell unit)
    bool mUnits;
};

TEST_F(TextTest, JustificationPlacesTheReferenceLine) {
    // Nominal metrics (no font measured): the extent line starts 7.5h above
    // the reference point, which lies u along and v across the baseline.
    std::uint8_t* t = AddText("ABCD", 0, 0, 30, 1);
    const double H = cadGet<float>(t, TextLayout::kHeight);
    // For the 30 pixel text h is 30 / 15 = 2 pixels, so 15h is the full height and 7.5h half of
    // it; m is 30 * 0.71 * 0.6 / 9 = 1.42 pixels. The length is simply given, as no font is
    // measured.
    const double h = H * 10000 / 15, m = 10000 * H * 0.71 * 0.6 / 9, len = 5000;
    const double x0 = cadGet<double>(t, TextLayout::kX), y0 = cadGet<double>(t, TextLayout::kY);
    const PlaceCase cases[] = {
        {1, 1, 2, true},     {2, 1, -7.5, true}, {3, 1, -15, true}, {5, -0.5, -7.5, false},
        {9, -1, -15, false}, {10, 0, 0, false},  {0, -1, -4, true}, {11, 0, -4, false},
    };
    for (const PlaceCase& c : cases) {
        // Only the justification byte changes between cases. The one record is reused, with its
        // reference point read before the loop and its extent line written anew by each placement.
        t[TextLayout::kLorg] = static_cast<std::uint8_t>(c.lorg);
        tTextBox box;
        box.cosAngle = 1;
        box.length = len;
        cadPlaceTextMidLine(t, box);
        // Case 5 gives u = -0.5 * 5000 = -2500, so the line runs from x0 - 2500 to x0 + 2500,
        // centred. Case 2 has v = -7.5, which cancels the 7.5h and puts the line level with the
        // reference point.
        const double u = c.mUnits ? c.u * m : c.u * len;
        EXPECT_NEAR(cadGet<double>(t, TextLayout::kP1X), x0 + u, 1e-6) << c.lorg;
        EXPECT_NEAR(cadGet<double>(t, TextLayout::kP1Y), y0 + c.v * h + 7.5 * h, 1e-6) << c.lorg;
        EXPECT_NEAR(cadGet<double>(t, TextLayout::kP2X), x0 + u + len, 1e-6) << c.lorg;
    }
}

TEST_F(TextTest, LinesAreCountedAtBackslashN) {
    short longest = 0;
    // Both cases of the letter break a line. The pieces are AB, \NCDE and \nF, with 2, 5 and 3
    // characters.
    EXPECT_EQ(cadCountTextLines("AB\\NCDE\\nF", &longest), 3);
    EXPECT_EQ(longest, 5);  // the break pair counts with the line it opens
    EXPECT_EQ(cadCountTextLines("no breaks \\d here"), 1);
}

TEST_F(TextTest, LeftTextIsWrittenAtItsBoxAndInItsPen) {
    std::uint8_t* t = AddText("MH 12", 0.5, -0.5, 20, 1);
    CRecordingDC dc(400, 300);
    dc.FillSolidRect(0, 0, 400, 300, RGB(255, 255, 255));
    // Drops the background fill from the log, so that the calls examined are those of the text
    // alone.
    dc.ClearCalls();
    const auto calls = Draw(t, dc);
    const auto out = std::find_if(calls.begin(), calls.end(),
                                  [](const std::string& c) { return c.rfind("TextOut(", 0) == 0; });
    ASSERT_NE(out, calls.end());
    int X = 0, Y = 0;
    ASSERT_EQ(std::sscanf(out->c_str(), "TextOut(%d,%d,", &X, &Y), 2);
    // Bottom left: one character unit to the right of the insertion point; the
    // text stands above it.
    EXPECT_GT(X, 200);
    // The unit m is about 0.95 pixels for a 20 pixel text, so the left edge falls just past 200,
    // the pixel of the insertion point. The bounds leave room for real font metrics.
    EXPECT_LT(X, 200 + 8);
    EXPECT_LT(Y, 150 - 10);
    EXPECT_GT(Y, 150 - 30);
    // A negative font height asks GDI for a character height, without the internal leading; the 20
    // pixels must arrive unchanged.
    EXPECT_EQ(CountPrefix(calls, "SelectFont(-20,"), 1);
    // Some pixels of the glyphs carry pen 3's colour.
    const COLORREF pen3 = tDC(&dc, nullptr).PenColour(3);
    int inked = 0;
    for (int y = Y; y < Y + 20; ++y)
        for (int x = X; x < X + 60; ++x)
            inked += dc.GetPixel(x, y) == pen3 ? 1 : 0;
    EXPECT_GT(inked, 20);
}

TEST_F(TextTest, RightAlignedLinesEndTogether) {
    std::uint8_t* t = AddText("A\\NLONGER LINE", 0.5, -0.5, 20, 1, 0, "Arial", 2 << 4);
    CRecordingDC dc(400, 300);
    dc.ClearCalls();
    const auto calls = Draw(t, dc);
    std::vector<int> xs;
    for (const std::string& c : calls) {
        int X, Y;
        if (std::sscanf(c.c_str(), "TextOut(%d,%d,", &X, &Y) == 2)
            xs.push_back(X);
    }
    ASSERT_EQ(xs.size(), 2u);
    // The same face and height as the drawn text, so the widths measured below are those of the
    // drawn lines.
    CFont font;
    font.CreateFont(-20, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    dc.SelectObject(&font);
    const int wideA = dc.GetTextExtent("A").cx, wideLine = dc.GetTextExtent("LONGER LINE").cx;
    // Start plus width is a line's right edge. The lines start at different places, and two pixels
    // allow for rounding of both position and width.
    EXPECT_NEAR(xs[0] + wideA, xs[1] + wideLine, 2);
}

TEST_F(TextTest, SmallTextShowsAsFrameAndTinyTextAsAPixel) {
    // The limits compare the text height with the view height: 3 / 300 = 0.01 here and 0.5 / 300 =
    // 0.0017 for the tiny text below.
    std::uint8_t* small = AddText("SMALL", 0.5, -0.5, 3, 1);  // 3 of 300 pixels: under 0.015
    CRecordingDC dc(400, 300);
    dc.ClearCalls();
    auto calls = Draw(small, dc);
    EXPECT_EQ(CountPrefix(calls, "TextOut("), 0);
    EXPECT_EQ(CountPrefix(calls, "LineTo("), 4);
    std::uint8_t* tiny = AddText("TINY", 20.5, -0.5, 0.5, 1);  // under 0.003
    dc.ClearCalls();
    calls = Draw(tiny, dc);
    EXPECT_EQ(CountPrefix(calls, "TextOut("), 0);
    // World x 20.5 falls in pixel 220, and LineTo leaves out its end point, so a line ending at
    // 221 marks that one pixel.
    EXPECT_EQ(calls.back(), "LineTo(221,150)");
}

TEST_F(TextTest, NegativeHeightIsAFixedScreenSizeAndIsKept) {
    std::uint8_t* t = AddText("FIXED", 0.5, -0.5, 20, 1);
    cadPut(t, TextLayout::kHeight, -35.277777778f);
    CRecordingDC dc(400, 300);
    const auto calls = Draw(t, dc);
    EXPECT_EQ(CountPrefix(calls, "SelectFont(-10,"), 1);
    // The record must keep its negative height after drawing; if the converted size stayed in it,
    // the next draw would treat the text as one that scales with the view.
    EXPECT_FLOAT_EQ(cadGet<float>(t, TextLayout::kHeight), -35.277777778f);
}

TEST_F(TextTest, EachTextDrawsItsOwnLinesWhateverWasDrawnBefore) {
    // Longer and shorter texts in turn: none takes lines the one before it had.
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {{"ONE\\NTWO\\NTHREE", {"ONE", "TWO", "THREE"}},
                 {"SOLE", {"SOLE"}},
                 {"A\\nB", {"A", "B"}},
                 {"", {""}},
                 {"\xB0\\NX", {"\xC2\xB0", "X"}}};
    for (const auto& c : cases) {
        std::uint8_t* t = AddText(c.text, 0.5, -0.5, 20, 1);
        CRecordingDC dc(400, 300);
        dc.ClearCalls();
        std::vector<std::string> drawn;
        for (const std::string& call : Draw(t, dc))
            if (call.rfind("TextOut(", 0) == 0)
                drawn.push_back(call.substr(call.find(",\"") + 2, call.size() - call.find(",\"") - 4));
        EXPECT_EQ(drawn, c.lines) << c.text;
        std::vector<std::string> placed;
        for (const tTextLinePlace& place : Window().Renderer().PlaceTextLines(t))
            placed.push_back(place.text);
        // Just the number of lines is compared, since the logged strings are in UTF-8 (the byte B0
        // is logged as C2 B0). An empty text still counts as one line.
        EXPECT_EQ(placed.size(), c.lines.size()) << c.text;
    }
}

TEST_F(TextTest, DegreeEscapeIsReplacedAndLowerCaseIsNot) {
    std::uint8_t* t = AddText("45\\D and \\d", 0.5, -0.5, 20, 1);
    CRecordingDC dc(400, 300);
    Draw(t, dc);
    // The record itself holds the replacement: two characters have become the single byte B0, and
    // the rest has moved up by one.
    EXPECT_STREQ(reinterpret_cast<const char*>(t + TextLayout::kText), "45\xB0 and \\d");
}

TEST_F(TextTest, StrokeFontTextDrawsWithTheTrueTypeFallback) {
    AddText("ROMAN", 0.5, -0.5, 20, 1, 0, "+ROMANS");
    CRecordingDC dc(400, 300);
    dc.ClearCalls();
    // Painting the whole window draws the stroke font text in Arial, whereas cadDrawTextRecord
    // writes nothing for such a face, as the next test shows.
    Window().DrawOn(dc);
    const auto calls = dc.GetCalls();
    EXPECT_EQ(CountPrefix(calls, "TextOut("), 1);
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const std::string& c) {
        return c.rfind("SelectFont(", 0) == 0 && c.find(",Arial)") != std::string::npos;
    }));
}

TEST_F(TextTest, TextRecordsRepairAnEmptyFaceAndLeaveStrokeFontsAndOtherPlotPens) {
    CRecordingDC dc(400, 300);
    tDC wrapper(&dc, &Window().Engine().GetLayerTable());
    Window().SetpDC(&wrapper);
    auto drawn = [&](std::uint8_t* t) {
        dc.ClearCalls();
        cadDrawTextRecord(Window().Renderer(), t);
        return CountPrefix(dc.GetCalls(), "TextOut(");
    };
    std::uint8_t* faceless = AddText("NO FACE", 0.5, -0.5, 20, 1);
    // Blanks the whole face field in the stored record; the drawing call must then write Arial
    // back into that record.
    std::memset(faceless + TextLayout::kFont, 0, 32);
    EXPECT_EQ(drawn(faceless), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(faceless + TextLayout::kFont), "Arial");
    EXPECT_EQ(drawn(AddText("STROKE", 0.5, -0.5, 20, 1, 0, "+ROMANS")), 0);
    std::uint8_t* pen3 = AddText("PEN 3", 0.5, -0.5, 20, 1);
    // A nonzero plot pen lets through only texts of that pen. The same record is skipped at 5 and
    // drawn at 3, and 0 lifts the filter again.
    CurrentPlotPen = 5;
    EXPECT_EQ(drawn(pen3), 0);
    CurrentPlotPen = 3;
    EXPECT_EQ(drawn(pen3), 1);
    CurrentPlotPen = 0;
    Window().SetpDC(nullptr);
}

TEST_F(TextTest, BalloonTextsGetARoundedFrame) {
    CRecordingDC dc(400, 300);
    auto curves = [&](std::uint8_t* t) {
        dc.ClearCalls();
        const auto calls = Draw(t, dc);
        // Both calls are counted, so the test does not depend on which of them rounds the corners.
        return CountPrefix(calls, "Arc(") + CountPrefix(calls, "Ellipse(");
    };
    EXPECT_EQ(curves(AddText("PLAIN", 0.5, -0.5, 20, 1)), 0);
    EXPECT_GT(curves(AddText("BALLOON", 0.5, -0.5, 20, 1, 0, "Arial", 0x80)), 0);
}

TEST_F(TextTest, XorHighlightAlternatesBetweenHighlightAndViewColours) {
    std::uint8_t* t = AddText("MH 12", 0.5, -0.5, 20, 1);
    CRecordingDC dc(400, 300);
    tDC wrapper(&dc, &Window().Engine().GetLayerTable());
    Window().SetpDC(&wrapper);
    cadSetXorMode();
    std::vector<COLORREF> backgrounds;
    // The wrapper stays set across the passes, because the alternation shows only from one draw to
    // the next on the same device context.
    for (int pass = 0; pass < 3; ++pass) {
        tTextBox box;
        Window().Renderer().DrawText(t, true, box);
        backgrounds.push_back(dc.GetBkColor());
    }
    cadSetNormalMode();
    Window().SetpDC(nullptr);
    const COLORREF highlight = wrapper.PenColour(cadStandardColours.highlightBackground);
    const COLORREF view = Window().Renderer().Background();
    // With equal colours the expected sequence would hold even without any alternation.
    ASSERT_NE(highlight, view);
    EXPECT_EQ(backgrounds, (std::vector<COLORREF>{highlight, view, highlight}));
}

TEST_F(TextTest, TextColoursHandBackTheBackgroundModeAndColourTheyReplace) {
    CRecordingDC dc(400, 300);
    tDC wrapper(&dc, &Window().Engine().GetLayerTable());
    Window().SetpDC(&wrapper);
    dc.SetBkMode(OPAQUE);
    dc.SetTextColor(RGB(1, 2, 3));
    const COLORREF pen3 = wrapper.PenColour(3) & 0xFFFFFF;
    struct Step {
        int oldMode;
        COLORREF oldColour;
    };
    // The second call finds what the first one set.
    for (const Step& s : {Step{OPAQUE, RGB(1, 2, 3)}, Step{TRANSPARENT, pen3}}) {
        // Neither value is a possible answer, so an output left unwritten fails the comparison.
        std::int16_t mode = -1;
        std::int32_t colour = -1;
        Window().Renderer().SetTextColours(3, &mode, &colour);
        EXPECT_EQ(mode, s.oldMode);
        EXPECT_EQ(static_cast<COLORREF>(colour), s.oldColour);
        EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
        EXPECT_EQ(dc.GetTextColor() & 0xFFFFFF, pen3);
    }
    Window().SetpDC(nullptr);
}

TEST_F(TextTest, SelectedUnrotatedTextGetsAGreyedCopy) {
    const std::int32_t keep = cadStandardColours.greyedText;
    // Pen 5 differs from the text's own pen 3, so pixels in its colour can come only from the
    // greyed copy. The whole view is searched, which makes no assumption about the copy's offset.
    cadStandardColours.greyedText = 5;
    for (const short angle : {0, 900}) {
        std::uint8_t* t = AddText("MH 12", 0.5, -0.5, 20, 1, angle);
        CRecordingDC dc(400, 300);
        dc.FillSolidRect(0, 0, 400, 300, RGB(255, 255, 255));
        cadSetHighlightMode();
        Draw(t, dc);
        cadSetNormalMode();
        const COLORREF grey = tDC(&dc, nullptr).PenColour(5);
        int greyed = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                greyed += dc.GetPixel(x, y) == grey ? 1 : 0;
        if (angle == 0)
            EXPECT_GT(greyed, 10);
        else
            EXPECT_EQ(greyed, 0);
    }
    cadStandardColours.greyedText = keep;
}

TEST_F(TextTest, DebugPrintingShowsTheLayoutGuidesOnlyWhileSwitchedOn) {
    // Pens of the block outline (8), the ascent (10) and internal-leading (12)
    // guides and the stored extent line (2); the text itself is in pen 3.
    const std::int32_t pens[] = {2, 8, 10, 12};
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        cadDebugSwitches().debugPrinting = on ? 1 : 0;
        std::uint8_t* t = AddText("MH 12", 0.5, -0.5, 20, 1);
        CRecordingDC dc(400, 300);
        // A background no guide pen has (pen 12 is white).
        dc.FillSolidRect(0, 0, 400, 300, RGB(1, 2, 3));
        dc.ClearCalls();
        const auto calls = Draw(t, dc);
        int X = 0, Y = 0;
        for (const std::string& c : calls)
            std::sscanf(c.c_str(), "TextOut(%d,%d,", &X, &Y);
        const tDC colours(&dc, nullptr);
        for (const std::int32_t pen : pens) {
            int count = 0, above = 0, below = 0;
            for (int y = 0; y < 300; ++y)
                for (int x = 0; x < 400; ++x)
                    if (dc.GetPixel(x, y) == colours.PenColour(pen)) {
                        ++count;
                        // The text line spans Y to Y + 20, and two pixels of slack on each side
                        // allow for rounding. With the log from a single-line text, Y is that
                        // line's top.
                        above += y < Y - 2 ? 1 : 0;
                        below += y > Y + 22 ? 1 : 0;
                    }
            if (!on) {
                EXPECT_EQ(count, 0) << pen;
            } else {
                EXPECT_GT(count, 0) << pen;
                if (pen == 10 || pen == 12) {
                    EXPECT_EQ(above + below, 0) << "guide " << pen << " lies in the text's line";
                }
            }
        }
    }
    cadDebugSwitches().debugPrinting = 0;
}

// The block outline (pen 8) and a guide (pen 10) turn with the text: along
// the line for an unturned text, upright for one turned a quarter.
TEST_F(TextTest, DebugGuidesTurnWithTheText) {
    cadDebugSwitches().debugPrinting = 1;
    for (const short angle : {short{0}, short{900}}) {
        SCOPED_TRACE(angle);
        // A long single line makes the block clearly wider than high, so its direction can be read
        // from the bounding box.
        std::uint8_t* t = AddText("MHMHMH 12", 0, 0, 20, 1, angle);
        CRecordingDC dc(400, 300);
        dc.FillSolidRect(0, 0, 400, 300, RGB(1, 2, 3));
        Draw(t, dc);
        const tDC colours(&dc, nullptr);
        for (const std::int32_t pen : {8, 10}) {
            // The box starts inside out, so the first matching pixel sets all four sides, and
            // right still at -1 means that none was found.
            int left = 400, right = -1, top = 300, bottom = -1;
            for (int y = 0; y < 300; ++y)
                for (int x = 0; x < 400; ++x)
                    if (dc.GetPixel(x, y) == colours.PenColour(pen)) {
                        left = std::min(left, x), right = std::max(right, x);
                        top = std::min(top, y), bottom = std::max(bottom, y);
                    }
            ASSERT_GE(right, 0) << pen;
            const int wide = right - left, high = bottom - top;
            if (angle == 0)
                EXPECT_GT(wide, high) << pen;
            else
                EXPECT_GT(high, wide) << pen;
        }
    }
    cadDebugSwitches().debugPrinting = 0;
}

}  // namespace
