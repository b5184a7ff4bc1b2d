// The 3D view's pixel format rules without a GL system: the software
// chooser's score, the acceleration text, the palette of an indexed format
// and the layout of "PixelFormats.txt".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gl_palette.h"
#include "pixel_format_report.h"
#include "view_wnd.h"

namespace {

// The casts keep only the low eight bits, so a count above 255 would wrap; the cases stay at 32
// and below. The pixel type starts as RGBA, and an indexed case overrides it afterwards.
PIXELFORMATDESCRIPTOR PixelFormatOf(DWORD flags, int colourBits, int depthBits) {
    PIXELFORMATDESCRIPTOR format;
    format.dwFlags = flags;
    format.iPixelType = PFD_TYPE_RGBA;
    format.cColorBits = static_cast<BYTE>(colourBits);
    format.cDepthBits = static_cast<BYTE>(depthBits);
    return format;
}

// The generic flag without PFD_GENERIC_ACCELERATED is what marks the software implementation. The
// two masks differ only in their drawing target, so a case can pair either one with the wrong
// target and expect 0.
constexpr DWORD kSoftwareWindow = PFD_GENERIC_FORMAT | PFD_SUPPORT_OPENGL | PFD_DRAW_TO_WINDOW;
constexpr DWORD kSoftwareBitmap = PFD_GENERIC_FORMAT | PFD_SUPPORT_OPENGL | PFD_DRAW_TO_BITMAP;

}  // namespace

// The expected scores are written as a base plus a depth bonus. The base is 1, or 2 for a
// double-buffered window, and the bonus matches 128 less the depth bits: 16 gives 112, 24 gives
// 104, 32 gives 96. A shallower usable depth therefore outranks the choice of buffering, and 0
// stands for a format that must not be chosen.
TEST(View3DPixelFormats, SoftwareScorePrefersShallowDepthAndDoubleBuffering) {
    struct Case {
        DWORD flags;
        int colourBits, depthBits;
        bool toBitmap;
        int score;
    } cases[] = {
        {kSoftwareWindow | PFD_DOUBLEBUFFER, 24, 16, false, 2 + 112},
        {kSoftwareWindow | PFD_DOUBLEBUFFER, 24, 24, false, 2 + 104},
        {kSoftwareWindow | PFD_DOUBLEBUFFER, 24, 32, false, 2 + 96},
        {kSoftwareWindow, 24, 16, false, 1 + 112},               // single-buffered scores one less
        {kSoftwareWindow | PFD_DOUBLEBUFFER, 24, 12, false, 2},  // below 16 depth bits: no bonus
        {kSoftwareWindow | PFD_DOUBLEBUFFER, 24, 8, false, 0},   // 8 depth bits are unusable
        {PFD_SUPPORT_OPENGL | PFD_DRAW_TO_WINDOW | PFD_DOUBLEBUFFER, 24, 16, false, 0},  // not software
        {kSoftwareWindow, 24, 16, true, 0},                           // a window format for a bitmap
        {kSoftwareBitmap | PFD_DOUBLEBUFFER, 24, 16, true, 1 + 112},  // no double bonus for bitmaps
        {kSoftwareBitmap, 16, 16, true, 0},                           // too few colours for a bitmap
        {kSoftwareBitmap, 16, 16, false, 0},                          // a bitmap format for a window
    };
    // The message prints the flags in hexadecimal; std::dec puts the stream back, otherwise a
    // depth of 16 would read as 10.
    for (const Case& c : cases)
        EXPECT_EQ(ScorePixelFormat(PixelFormatOf(c.flags, c.colourBits, c.depthBits), c.toBitmap), c.score)
            << std::hex << c.flags << std::dec << " depth " << c.depthBits;
    // Flags and depth match the single-buffered window case that scores 113. The pixel type and
    // the 8 colour bits are what differ, and they bring the score to 0.
    PIXELFORMATDESCRIPTOR indexed = PixelFormatOf(kSoftwareWindow, 8, 16);
    indexed.iPixelType = PFD_TYPE_COLORINDEX;
    EXPECT_EQ(ScorePixelFormat(indexed, false), 0);
}

// The text depends on two bits alone: generic without accelerated is software, both together are
// MCD, and neither is ICD.
TEST(View3DPixelFormats, AccelerationFollowsTheGenericFlags) {
    EXPECT_STREQ(PixelFormatAcceleration(PFD_GENERIC_FORMAT), "Not Accelerated (Software)");
    EXPECT_STREQ(PixelFormatAcceleration(PFD_GENERIC_FORMAT | PFD_GENERIC_ACCELERATED),
                 "Partially Accelerated (MCD)");
    EXPECT_STREQ(PixelFormatAcceleration(PFD_SUPPORT_OPENGL), "Fully Accelerated (ICD)");
    // Accelerated without generic fits none of the three kinds, so it must not be reported as one
    // of them.
    EXPECT_STREQ(PixelFormatAcceleration(PFD_GENERIC_ACCELERATED), "Unknown");
}

// A palette index is a packed pixel: each channel is cut out by its shift and bit count, then
// scaled so that its largest value gives 255.
TEST(View3DPixelFormats, IndexedFormatPaletteSpreadsEachChannelOverItsBits) {
    PIXELFORMATDESCRIPTOR format = PixelFormatOf(PFD_NEED_PALETTE, 8, 16);
    // The three fields fill the byte without overlap: red in bits 0 to 2, green in bits 3 to 5,
    // blue in bits 6 and 7. Their masks are 0x07, 0x38 and 0xC0, the indices used below for the
    // pure colours.
    format.cRedBits = 3, format.cRedShift = 0;
    format.cGreenBits = 3, format.cGreenShift = 3;
    format.cBlueBits = 2, format.cBlueShift = 6;
    const std::vector<COLORREF> colours = GLPaletteColours(format);
    // Fatal on a mismatch, because the lines below index up to 255.
    ASSERT_EQ(colours.size(), 256u);
    EXPECT_EQ(colours[0], RGB(0, 0, 0));
    EXPECT_EQ(colours[255], RGB(255, 255, 255));
    EXPECT_EQ(colours[0x07], RGB(255, 0, 0));
    EXPECT_EQ(colours[0x38], RGB(0, 255, 0));
    EXPECT_EQ(colours[0xC0], RGB(0, 0, 255));
    // The index is 0x51: red is 1, green is 0x10 >> 3 = 2 and blue is 0x40 >> 6 = 1.
    EXPECT_EQ(colours[0x01 | 0x10 | 0x40], RGB(36, 72, 85));  // 1*255/7, 2*255/7, 1*255/3, truncated
    // The channel bits stay set here, so it is the missing PFD_NEED_PALETTE alone that leaves the
    // palette empty.
    format.dwFlags = 0;
    EXPECT_TRUE(GLPaletteColours(format).empty());
    // A format whose channels have no bits gives black, not a division by zero.
    format = PixelFormatOf(PFD_NEED_PALETTE, 4, 16);
    // The size follows the colour bits even when the channels are empty: 4 bits give 16 entries.
    const std::vector<COLORREF> none = GLPaletteColours(format);
    ASSERT_EQ(none.size(), 16u);
    EXPECT_EQ(none[15], RGB(0, 0, 0));
}

// Both formats carry PFD_SUPPORT_OPENGL, yet no row names it; the expected flag rows cover just
// the other flags that are set.
TEST(View3DPixelFormats, ReportListsTheSelectionThenOneBoxPerFormat) {
    NumberedPixelFormat first{
        3, PixelFormatOf(PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER | PFD_GENERIC_FORMAT, 32,
                         24)};
    first.format.cRedBits = 8, first.format.cRedShift = 16;
    first.format.cGreenBits = 8, first.format.cGreenShift = 8;
    first.format.cBlueBits = 8, first.format.cBlueShift = 0;
    first.format.cAlphaBits = 8, first.format.cAlphaShift = 24;
    // The accumulation total is a field of its own, set here to the sum of the four 16-bit
    // channels below.
    first.format.cAccumBits = 64;
    first.format.cAccumRedBits = first.format.cAccumGreenBits = 16;
    first.format.cAccumBlueBits = first.format.cAccumAlphaBits = 16;
    first.format.cStencilBits = 8;
    NumberedPixelFormat second{
        12, PixelFormatOf(PFD_DRAW_TO_BITMAP | PFD_SUPPORT_OPENGL | PFD_SUPPORT_GDI, 24, 16)};
    second.format.iPixelType = PFD_TYPE_COLORINDEX;
    // Requested and actual sizes differ for colour and depth and are crossed over (24 and 32
    // against 32 and 24), so swapped arguments would show.
    const std::vector<std::string> lines =
        PixelFormatReportLines(3, {24, 32, 8}, {32, 24, 8}, {first, second});
    const std::string rule = "+" + std::string(112, '-') + "+";
    const std::string separator =
        "+-------------------+----------+-----+----+-----+----+-----+----+-----+----+-----+-----+--+--+--+--+"
        "-----+"
        "-------+";
    // A flag row carries text in the first column alone; this is the blank rest of such a row.
    const std::string empty =
        "|          |     |    |     |    |     |    |     |    |     |     |  |  |  |  |     |       |";
    // The list runs to the title of the second box. A title has 15 characters up to its number, 98
    // blanks and the closing bar, 114 in all, the width of the rule.
    const std::vector<std::string> expected = {
        "Selected PixelFormat = 3",
        "Requested colour bits  = 24  Actual colour bits   = 32",
        "Requested depth bits   = 32  Actual depth bits    = 24",
        "Requested stencil bits =  8  Actual stencil bits  =  8",
        "",
        rule,
        "|PixelFormat  3" + std::string(113 - 15, ' ') + "|",
        "+-------------------+----------+-----+----------+----------+----------+----------+-----+-----------+"
        "-----+"
        "-------+",
        "|                   |          |Color|   Red    |  Green   |   Blue   |  Alpha   |Accum|   Accum   "
        "|     |"
        "       |",
        "|       Flags       |PixelType | Bits|Bits|Shift|Bits|Shift|Bits|Shift|Bits|Shift| Bits| R| G| B| "
        "A|Depth|"
        "Stencil|",
        separator,
        "|                   |RGBA      | 32  |  8 |  16 |  8 |   8 |  8 |   0 |  8 |  24 |  64 "
        "|16|16|16|16|  24 |    8  |",
        "|DRAW_TO_WINDOW     " + empty,
        "|DOUBLE_BUFFER      " + empty,
        "|GENERIC_FORMAT     " + empty,
        separator,
        rule,
        "|PixelFormat 12" + std::string(113 - 15, ' ') + "|",
    };
    ASSERT_GE(lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
    // The second box has its rule and title at the end of the expected list. A separator, two
    // heading rows and another separator follow, so its values stand 4 places past the list's
    // size, its two flags at 5 and 6, and the closing separator at 7.
    EXPECT_EQ(lines[expected.size() + 4],
              "|                   |COLORINDEX| 24  |  0 |   0 |  0 |   0 |  0 |   0 |  0 |   0 |   0 | 0| "
              "0| 0| 0|  16 |    0  |");
    EXPECT_EQ(lines[expected.size() + 5], "|DRAW_TO_BITMAP     " + empty);
    EXPECT_EQ(lines[expected.size() + 6], "|SUPPORT_GDI        " + empty);
    EXPECT_EQ(lines.back(), separator);
    EXPECT_EQ(lines.size(), expected.size() + 8);
    // The first five lines, four of summary and a blank one, are free text; the table starts at
    // index 5.
    for (std::size_t i = 5; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].size(), 114u) << "line " << i + 1;
}
