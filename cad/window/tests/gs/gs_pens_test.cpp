// The pen, text-default and hatch-name calls of the gs API: pen colours and
// the nearest pen, the current pen of the line defaults, the drawing's text
// default written and read back, and hatch patterns found by name.

#include <cstring>
#include <fstream>

#include "cad/render/pen_colours.h"
#include "cad/store/hatch_table.h"
#include "window_fixture.h"

namespace {

class GsPensTest : public WindowTest {
public:
    void TearDown() override {
        cadFreeHatchTable();
        WindowTest::TearDown();
    }
    COLORREF Table(int pen) { return cadGetPenRGB(Window().Engine().GetLayerTable(), pen, -1); }
};

TEST_F(GsPensTest, APensColourComesFromTheTableOrFromTheValueItself) {
    CCadWindow& w = Window();
    EXPECT_EQ(w.gsGetPenColor(1), Table(1));
    EXPECT_EQ(w.gsGetPenColor(255), Table(255));
    EXPECT_EQ(w.gsGetPenColor(0x10000000 | 0x123456), 0x123456u);
    // By block and by layer have no colour of their own.
    EXPECT_EQ(w.gsGetPenColor(0), 0u);
    EXPECT_EQ(w.gsGetPenColor(256), 256u);
}

TEST_F(GsPensTest, TheMatchingPenIsTheLowestWithTheNearestColour) {
    CCadWindow& w = Window();
    EXPECT_EQ(w.gsGetMatchingPen(RGB(255, 0, 0)), 1);
    for (int pen : {5, 100, 200, 255}) {
        const long found = w.gsGetMatchingPen(Table(pen));
        EXPECT_LE(found, pen);
        EXPECT_EQ(Table(static_cast<int>(found)), Table(pen)) << pen;
    }
    // Red in hue, saturation and lightness is pure red.
    EXPECT_EQ(w.gsGetMatchingPen(0.0, 1.0, 0.5), 1);
}

TEST_F(GsPensTest, TheCurrentPenIsClampedAndTheOldOneReturned) {
    CCadWindow& w = Window();
    const long initial = w.gsGetCurrPen();
    EXPECT_EQ(w.gsSetCurrPen(0), initial);
    EXPECT_EQ(w.gsGetCurrPen(), 1);
    EXPECT_EQ(w.gsSetCurrPen(300), 1);
    EXPECT_EQ(w.gsGetCurrPen(), 254);
    EXPECT_EQ(w.gsSetCurrPen(17), 254);
    EXPECT_EQ(w.gsGetCurrPen(), 17);
    cadPut<std::int16_t>(w.Engine().GetDrawingState().GetLineArcDefaults(), LineArcDefaultsLayout::kLineType,
                         6);
    EXPECT_EQ(w.gsGetCurrLType(), 6);
}

TEST_F(GsPensTest, TextParametersSetTheDrawingsTextDefault) {
    CCadWindow& w = Window();
    tDrawingState& state = w.Engine().GetDrawingState();
    std::uint8_t* text = state.GetTextDefault();
    using T = TextDefaultLayout;
    // The stroke-font bit is not one the call sets.
    cadPut<std::uint16_t>(text, T::kStyle, 0x0100);
    w.gsSetTextParameters(2.5, 5, 1.25, 0.02, 1.5, "A face name longer than thirty-one characters", 9, 450, 1,
                          0, 1, 0, 2, 1, 0x22, 161);
    EXPECT_FLOAT_EQ(cadGet<float>(text, T::kHeight), 2.5f);
    EXPECT_EQ(text[T::kLorg], 5);
    EXPECT_FLOAT_EQ(cadGet<float>(text, T::kWidth), 1.25f);
    EXPECT_DOUBLE_EQ(cadGet<double>(state.GetViewDefaults(), 28), 0.02);
    EXPECT_FLOAT_EQ(cadGet<float>(text, T::kSpacing), 1.5f);
    EXPECT_STREQ(cadTextField(text, T::kFont), "A face name longer than thirty-");
    EXPECT_EQ(cadGet<std::int32_t>(text, T::kPen), 9);
    EXPECT_EQ(cadGet<std::int16_t>(text, T::kAngle), 450);
    // Bold (bit 1), underline (bit 2), right justified (bits 4-5), bit 7, and the stroke-font bit kept.
    EXPECT_EQ(cadGet<std::uint16_t>(text, T::kStyle), 0x0100 | 0x02 | 0x04 | 0x20 | 0x80);
    EXPECT_EQ(text[T::kPitch], 0x22);
    EXPECT_EQ(text[T::kCharset], 161);
    w.gsSetTextParameters(2.5, 5, 1.25, 0.02, 1.5, "Arial", 9, 0, 0, 1, 0, 1, 0, 0, 0, 0);
    EXPECT_EQ(cadGet<std::uint16_t>(text, T::kStyle), 0x0100 | 0x01 | 0x08);

    double height = 0, width = 0;
    long pen = 0;
    char face[32];
    std::memset(face, 'x', sizeof face);
    w.gsGetTextDefaultParams(&height, &width, face, &pen);
    EXPECT_DOUBLE_EQ(height, 2.5);
    EXPECT_DOUBLE_EQ(width, 1.25);
    EXPECT_STREQ(face, "Arial");
    EXPECT_EQ(face[31], '\0');
    EXPECT_EQ(pen, 9);
}

TEST_F(GsPensTest, HatchPatternsAreFoundByNameIgnoringCase) {
    CCadWindow& w = Window();
    cadFreeHatchTable();
    EXPECT_EQ(w.gsGetHatchIndexFromName("LINES"), -1);
    std::ofstream(m_folder / "HATCH.PAT") << "*NONE\n1.0,0\n1,0,0,0,0,0,1\n"
                                             "*LINES\n1.0,0\n7,0,0,0,0.5,0,1\n";
    cadLoadHatchTable(m_folder.string());
    ASSERT_NE(cadHatchTable(), nullptr);
    const int lines = w.gsGetHatchIndexFromName("lines");
    ASSERT_GE(lines, 0);
    EXPECT_STREQ(cadHatchTable()->patterns[static_cast<std::size_t>(lines)].GetName(), "LINES");
    EXPECT_EQ(w.gsGetHatchIndexFromName("BRICK"), -1);
}

}  // namespace
