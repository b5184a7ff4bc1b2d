// The pen colour table of both colour modes: every pen's colour, the standard
// pens and the palette rows, against the values the colour modes define.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>

#include "cad/render/pen_colours.h"
#include "cad/render/pen_matching.h"
#include "cad/render/pen_table.h"
#include "cad/store/layer_table.h"
#include "core/colour_functions.h"

namespace {

// Builds the global pen table in each colour mode and compares it with colours written here as
// RRGGBB or worked out from hue, saturation and lightness. UseMode sets the mode and rebuilds the
// table, so cadPenTable reflects the latest call. The order of those calls matters, because the
// AutoCAD-compatible mode leaves pen 0 as the build before it did. The remaining tests cover what
// rests on the table or stands beside it: standard pens, palettes, parsing, contrast, captions and
// matching.
COLORREF Hex(unsigned value) {
    return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

// Pens 10 to 249 of the AutoCAD-compatible mode, ten shades a line, RRGGBB.
const char* const kAcadColumns[24] = {
    "FF0000 FF7D7B CE0000 CE6563 9C0000 9C4D4A 7B0000 7B3C39 4A0000 4A2421",
    "FF3C00 FF9E7B CE3000 CE7D63 9C2400 9C5D4A 7B1C00 7B4D39 4A1000 4A2C21",
    "FF7D00 FFBE7B CE6500 CE9A63 9C4D00 9C714A 7B3C00 7B5D39 4A2400 4A3821",
    "FFBE00 FFDF7B CE9A00 CEBB63 9C7100 9C864A 7B5D00 7B6D39 4A3800 4A4121",
    "FFFF00 FFFF7B CECF00 CECF63 9C9A00 9C9A4A 7B7D00 7B7D39 4A4D00 4A4D21",
    "BDFF00 DEFF7B 9CCF00 B5CF63 739A00 849A4A 5A7D00 6B7D39 394D00 424D21",
    "7BFF00 BDFF7B 63CF00 9CCF63 4A9A00 739A4A 397D00 5A7D39 214D00 394D21",
    "39FF00 9CFF7B 31CF00 7BCF63 219A00 5A9A4A 187D00 4A7D39 104D00 294D21",
    "00FF00 7BFF7B 00CF00 63CF63 009A00 4A9A4A 007D00 397D39 004D00 214D21",
    "00FF39 7BFF9C 00CF31 63CF7B 009A21 4A9A5A 007D18 397D4A 004D10 214D29",
    "00FF7B 7BFFBD 00CF63 63CF9C 009A4A 4A9A73 007D39 397D5A 004D21 214D39",
    "00FFBD 7BFFDE 00CF9C 63CFB5 009A73 4A9A84 007D5A 397D6B 004D39 214D42",
    "00FFFF 7BFFFF 00CFCE 63CFCE 009A9C 4A9A9C 007D7B 397D7B 004D4A 214D4A",
    "00BEFF 7BDFFF 009ACE 63B2CE 00719C 4A869C 005D7B 396D7B 00384A 21414A",
    "007DFF 7BBEFF 0065CE 639ACE 004D9C 4A719C 003C7B 395D7B 00244A 21384A",
    "003CFF 7B9EFF 0030CE 637DCE 00249C 4A5D9C 001C7B 394D7B 00104A 212C4A",
    "0000FF 7B7DFF 0000CE 6365CE 00009C 4A4D9C 00007B 393C7B 00004A 21244A",
    "3900FF 9C7DFF 3100CE 7B65CE 21009C 5A4D9C 18007B 4A3C7B 10004A 29244A",
    "7B00FF BD7DFF 6300CE 9C65CE 4A009C 734D9C 39007B 5A3C7B 21004A 39244A",
    "BD00FF DE7DFF 9C00CE B565CE 73009C 844D9C 5A007B 6B3C7B 39004A 42244A",
    "FF00FF FF7DFF CE00CE CE65CE 9C009C 9C4D9C 7B007B 7B3C7B 4A004A 4A244A",
    "FF00BD FF7DDE CE009C CE65B5 9C0073 9C4D84 7B005A 7B3C6B 4A0039 4A2442",
    "FF007B FF7DBD CE0063 CE659C 9C004A 9C4D73 7B0039 7B3C5A 4A0021 4A2439",
    "FF0039 FF7D9C CE0031 CE657B 9C0021 9C4D5A 7B0018 7B3C4A 4A0010 4A2429",
};

// Saves the globals these tests change: the native pen colours, the mode and the changed flag. The
// pen table itself is not saved, since it can be built again from them.
class PenTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::copy(std::begin(cadNativePenColours), std::end(cadNativePenColours), m_native);
        m_mode = cadAutoCadColours;
        m_changed = cadColourModeChanged;
    }
    void TearDown() override {
        std::copy(std::begin(m_native), std::end(m_native), cadNativePenColours);
        cadAutoCadColours = m_mode;
        cadColourModeChanged = m_changed;
        // Comes after the native colours and the mode are back, so that the palettes are built
        // from the restored values and not from a test's.
        cadBuildPalettes();
    }
    static void UseMode(int mode) {
        // The build takes no argument and reads the mode from this global, so the mode has to be
        // set first.
        cadAutoCadColours = mode;
        cadBuildPenTable();
    }
    static tLayerTable Layers() { return tLayerTable(); }

    COLORREF m_native[kNativePenCount] = {};
    std::int32_t m_mode = 0;
    std::int32_t m_changed = 0;
};

TEST_F(PenTableTest, EveryPenHasItsColourInTheAutoCadCompatibleMode) {
    UseMode(0);
    // Read while the native mode is in force; the switch on the next line must not alter it.
    const COLORREF nativePen0 = cadPenTable[0];
    UseMode(1);
    COLORREF expected[kPenCount];
    expected[0] = nativePen0;  // pen 0 keeps the colour it had
    const unsigned firstNine[] = {0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF,
                                  0xFF00FF, 0xFFFFFF, 0x808080, 0xC0C0C0};
    for (int pen = 1; pen <= 9; ++pen)
        expected[pen] = Hex(firstNine[pen - 1]);
    for (int column = 0; column < 24; ++column) {
        std::istringstream line(kAcadColumns[column]);
        for (int shade = 0; shade < 10; ++shade) {
            std::string word;
            line >> word;
            // Column c, shade s is pen 10 + 10c + s: "FF3C00", first in column 1, is pen 20, and
            // the last word of column 23 is pen 249.
            expected[10 + 10 * column + shade] = Hex(static_cast<unsigned>(std::stoul(word, nullptr, 16)));
        }
    }
    const unsigned greys[] = {0x535353, 0x737373, 0x9C9C9C, 0xBDBDBD, 0xCECECE, 0x000000};
    // Pens 250 to 255 carry on where the columns stop: five greys from dark to light, then black.
    for (int i = 0; i < 6; ++i)
        expected[250 + i] = Hex(greys[i]);
    for (int pen = 0; pen < kPenCount; ++pen)
        EXPECT_EQ(cadPenTable[pen], expected[pen]) << "pen " << pen;
}

TEST_F(PenTableTest, EveryPenHasItsColourInTheNativeMode) {
    const unsigned factory[] = {0x800000, 0xFF0000, 0x808000, 0xFFFF00, 0x00FF00, 0x008000,
                                0x008080, 0x00FFFF, 0x0000FF, 0x000080, 0x800080, 0xFF00FF,
                                0xFFFFFF, 0x808080, 0x000000, 0xC0C0C0};
    // The first pens are copied from cadNativePenColours, so the factory set has to be in place
    // before the table is built.
    std::transform(std::begin(factory), std::end(factory), cadNativePenColours, Hex);
    UseMode(0);
    for (int pen = 0; pen < kNativePenCount; ++pen)
        EXPECT_EQ(cadPenTable[pen], Hex(factory[pen])) << "pen " << pen;
    // Pens 16 + i: hue 1.5 i degrees, saturation and lightness (of 240) by i mod 10.
    const int saturation[] = {240, 120, 240, 80, 120, 180, 240, 150, 240, 240};
    const int lightness[] = {40, 80, 80, 120, 120, 120, 120, 180, 180, 200};
    for (int i = 0; i < 240; ++i) {
        EXPECT_EQ(cadPenTable[16 + i],
                  coreHSLtoRGB(1.5 * i, saturation[i % 10] / 240.0, lightness[i % 10] / 240.0))
            << "pen " << 16 + i;
    }
    // Two worked by hand: full saturation at lightness 120 is the pure hue.
    EXPECT_EQ(cadPenTable[22], RGB(255, 38, 0));    // hue 9
    // Here i is 126, whose last digit 6 selects full saturation and lightness 0.5. Between hues
    // 180 and 240 green falls from full to none, so 189 leaves 51/60 of 255, which is 216.75, cut
    // to 216.
    EXPECT_EQ(cadPenTable[142], RGB(0, 216, 255));  // hue 189
}

TEST_F(PenTableTest, StandardPensCountAndPaletteRowsFollowTheMode) {
    // All 16 standard pens are checked although the count is 15 or 9, so the lookup must also
    // answer for indexes at or past the count. In the AutoCAD-compatible mode the rows take the
    // even shades from darkest to full colour (8, 6, 4, 2, 0), then the odd, paler ones from
    // lightest to darkest (1, 3, 5, 7, 9).
    struct Case {
        int mode;
        std::int32_t pens[16];
        int count;
        int rows[10];
    } cases[] = {
        {0,
         {18, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
         15,
         {6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {1, {12, 1, 52, 2, 3, 92, 132, 4, 5, 172, 212, 6, 7, 8, 255, 9}, 9, {8, 6, 4, 2, 0, 1, 3, 5, 7, 9}},
        // Any non-zero mode is the AutoCAD-compatible one, kept as given.
        {7, {12, 1, 52, 2, 3, 92, 132, 4, 5, 172, 212, 6, 7, 8, 255, 9}, 9, {8, 6, 4, 2, 0, 1, 3, 5, 7, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        UseMode(c.mode);
        EXPECT_EQ(cadAutoCadColours, c.mode);
        for (int k = 0; k < 16; ++k)
            EXPECT_EQ(cadStandardPen(k), c.pens[k]) << k;
        EXPECT_EQ(cadStandardPenCount(), c.count);
        for (int row = 0; row < 10; ++row)
            EXPECT_EQ(cadPaletteRowShade(row), c.rows[row]) << row;
    }
    // The standard colour each standard pen names.
    UseMode(1);
    // Indexes 14 and 7 mean black and cyan in both modes: pens 255 and 4 here, pens 14 and 7
    // themselves in the native mode below.
    EXPECT_EQ(cadPenTable[cadStandardPen(14)], RGB(0, 0, 0));
    EXPECT_EQ(cadPenTable[cadStandardPen(7)], RGB(0, 255, 255));
    UseMode(0);
    EXPECT_EQ(cadPenTable[7], RGB(0, 255, 255));
    EXPECT_EQ(cadPenTable[14], RGB(0, 0, 0));
}

TEST_F(PenTableTest, BuildingThePalettesKeepsACopyOfEachModeAndTheModeInUse) {
    // A colour no factory pen has, so that pen 0 can be recognised wherever it is carried. Entry 7
    // is left alone and must still hold the factory cyan for the checks below.
    cadNativePenColours[0] = RGB(1, 2, 3);
    UseMode(1);
    cadBuildPalettes();
    EXPECT_EQ(cadAutoCadColours, 1);
    // Starts at pen 1 because the AutoCAD-compatible mode defines no colour of its own for pen 0.
    EXPECT_TRUE(std::equal(cadPenTable + 1, cadPenTable + kPenCount, cadAcadPalette + 1));
    // The native palette is filled although the other mode is in use. Pen 7 tells the two apart:
    // cyan in the native mode, white in the AutoCAD-compatible one.
    EXPECT_EQ(cadNativePalette[7], RGB(0, 255, 255));
    EXPECT_EQ(cadNativePalette[0], RGB(1, 2, 3));
    EXPECT_EQ(cadAcadPalette[7], RGB(255, 255, 255));
    // Switching to the AutoCAD-compatible mode keeps pen 0's native colour.
    UseMode(0);
    UseMode(1);
    EXPECT_EQ(cadPenTable[0], RGB(1, 2, 3));
    cadUseNativeColours();
    EXPECT_EQ(cadAutoCadColours, 0);
    EXPECT_EQ(cadPenTable[7], RGB(0, 255, 255));
}

TEST_F(PenTableTest, ColourValuesParseAsThreeNumbersEachTakenAsItsLowByte) {
    // 300 is 256 + 44, so it gives 44; -1 gives 255 and 256 gives 0. The twenty nines still parse,
    // and their low byte is 255 whether the number wraps or is clamped to the largest integer.
    // Fewer than three numbers is a failure.
    struct Case {
        const char* text;
        bool parsed;
        COLORREF colour;
    } cases[] = {
        {"10 20 30", true, RGB(10, 20, 30)},
        {"300 20 20", true, RGB(44, 20, 20)},
        {"-1 0 256", true, RGB(255, 0, 0)},
        {"1 2", false, RGB(9, 9, 9)},
        {"red", false, RGB(9, 9, 9)},
        {"", false, RGB(9, 9, 9)},
        {"99999999999999999999 1 2", true, RGB(255, 1, 2)},
    };
    for (const Case& c : cases) {
        // A starting value that no successful case yields, so a failed parse is seen to leave the
        // caller's colour untouched.
        COLORREF colour = RGB(9, 9, 9);
        EXPECT_EQ(cadParseColourValue(c.text, colour), c.parsed) << c.text;
        EXPECT_EQ(colour, c.colour) << c.text;
    }
    // Null text is refused like unreadable text; the fixture's element only serves as a colour to
    // bind to.
    EXPECT_FALSE(cadParseColourValue(nullptr, *std::begin(m_native)));
}

TEST_F(PenTableTest, TheContrastColourLooksAtRedAndGreenOnly) {
    EXPECT_EQ(cadContrastColour(RGB(255, 255, 0)), RGB(0, 0, 0));
    EXPECT_EQ(cadContrastColour(RGB(0, 0, 128)), RGB(255, 255, 255));
    EXPECT_EQ(cadContrastColour(RGB(0, 0, 255)), RGB(255, 255, 255));
    EXPECT_EQ(cadContrastColour(RGB(127, 127, 255)), RGB(255, 255, 255));
    // With red at 127, one step of green from 127 to 128 turns the answer from white to black,
    // while full blue in the case above changes nothing.
    EXPECT_EQ(cadContrastColour(RGB(127, 128, 0)), RGB(0, 0, 0));
}

TEST(PenCaptionTest, OnlyTheByLayerAndByBlockPensHaveCaptionsOfTheirOwn) {
    // Numbers outside the table, such as 257 and -1, get the plain caption as well.
    const std::pair<int, std::string> cases[] = {{256, "ByLay"}, {0, "ByBlk"}, {1, "Pen"},
                                                 {255, "Pen"},   {257, "Pen"}, {-1, "Pen"}};
    for (const auto& [pen, caption] : cases)
        EXPECT_EQ(cadPenCaption(pen), caption) << pen;
}

TEST_F(PenTableTest, NearestPenAndHueMatchPreferTheLowestPen) {
    const tLayerTable layers;
    // The pen numbers expected below assume the factory native colours, where pen 1 is FF0000 and
    // pen 8 is 0000FF.
    UseMode(0);
    EXPECT_EQ(cadNearestPen(layers, RGB(255, 0, 0)), 1);
    // Pen 0, the dark red 800000, has hue 0 as well, yet the pen expected is 1.
    EXPECT_EQ(cadMatchPenHue(layers, 0), 1);
    EXPECT_EQ(cadMatchPenHue(layers, 240), 8);  // pure blue
    UseMode(1);
    // Pen 10 has the same red; pen 1 comes first.
    EXPECT_EQ(cadNearestPen(layers, RGB(255, 0, 0)), 1);
    // No pen has this colour exactly; pen 250, 535353, is one step of blue away.
    EXPECT_EQ(cadNearestPen(layers, RGB(0x53, 0x53, 0x54)), 250);
    // Pen 90 is the same 00FF00 as pen 3, and the lower number wins.
    EXPECT_EQ(cadMatchPenHue(layers, 120), 3);
}

}  // namespace
