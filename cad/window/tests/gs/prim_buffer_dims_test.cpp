// Dimensions through the gs protocol: set, add, read back and write back,
// the dimension defaults' font and style, and counting blocks.
#include <cstring>
#include <string>

#include "cad/store/block_expand.h"
#include "cad/store/element_records.h"
#include "window_fixture.h"

namespace {

// Adds nothing to the window fixture but a suite name of its own. The tests fill the prim buffer
// with a dimension, store it with gsAddPrim, and fetch it again through a list handle, looking at
// the raw record bytes where the layout matters.
class PrimDimTest : public WindowTest {};

TEST_F(PrimDimTest, LinearDimensionComesBackAsGivenWithTheHeaderPen) {
    CCadWindow& w = Window();
    ASSERT_EQ(w.gsSetPrimHeader(7, 42, 0, 0, 3, 1, 0, 0, 0), 0);
    ASSERT_EQ(w.gsSetDim(0, 0, 100, 0, 50, 20, 0x102, 2, 900, 7, 0x105, 9, "100.00"), 0);
    const std::uint8_t* b = w.PrimBuffer();
    // The fixed part takes 106 bytes, "100.00" takes 6 and its end 1, which makes 113, so one
    // padding byte brings the length to 114.
    EXPECT_EQ(cadGet<std::int32_t>(b, 0), 106 + 6 + 1 + 1);  // made even
    EXPECT_EQ(cadGet<std::int32_t>(b, 6), 42);
    EXPECT_EQ(cadGet<std::int32_t>(b, LinearDimLayout::kPen), 3);
    ASSERT_EQ(w.gsAddPrim(), 0);

    // Asks for kind 7 on every layer, with zero coordinates for no area.
    const long handle = w.gsGetListHandle(7, -1, 0, 0, 0, 0, 0, 0, 0);
    int type = 0;
    // Object headers, type 2, come back along with the dimensions and are passed over. The end of
    // the walk or an error also leaves the loop, and the ASSERT then catches it.
    while ((type = w.gsGetNextPrim(handle)) == 2) {
    }
    ASSERT_EQ(type, 7);
    double p[6];
    short flag1, flag2, angle, value1, style, value2;
    char text[160];
    EXPECT_EQ(
        w.gsGetDim(p[0], p[1], p[2], p[3], p[4], p[5], flag1, flag2, angle, value1, style, value2, text), 6);
    EXPECT_STREQ(text, "100.00");
    const double expected[6] = {0, 0, 100, 0, 50, 20};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(p[i], expected[i], 1e-9) << i;
    // Given as 0x102, of which the low byte 0x02 is kept. The style given as 0x105 comes back as 5
    // in the same way.
    EXPECT_EQ(flag1, 2);  // low bytes only
    EXPECT_EQ(flag2, 2);
    EXPECT_EQ(angle, 900);
    EXPECT_EQ(value1, 7);
    EXPECT_EQ(style, 5);
    EXPECT_EQ(value2, 9);
    EXPECT_EQ(
        w.gsGetDim(p[0], p[1], p[2], p[3], p[4], p[5], flag1, flag2, angle, value1, style, value2, nullptr),
        -2);
    w.gsFreeListHandle(handle);
}

TEST_F(PrimDimTest, AngularAndRadialDimensionsTakeNoHeaderValues) {
    CCadWindow& w = Window();
    // Identifier 42, mark 1 and pen 3 are set here only to show that none of them reaches the
    // angular record.
    ASSERT_EQ(w.gsSetPrimHeader(8, 42, 1, 0, 3, 1, 0, 0, 0), 0);
    ASSERT_EQ(w.gsSetAdim(0, 0, 10, 0, 0, 10, 5, 5, 1, 0, 4, 0x203, 6, "90"), 0);
    const std::uint8_t* b = w.PrimBuffer();
    EXPECT_EQ(cadGet<std::int32_t>(b, 6), 0);
    EXPECT_EQ(cadGet<std::int32_t>(b, AngularDimLayout::kPen), 0);
    // 120 fixed bytes, 2 for "90" and 1 for its end make 123, padded to 124.
    EXPECT_EQ(cadGet<std::int32_t>(b, 0), 120 + 2 + 1 + 1);
    double p[8];
    short flag1, flag2, value1, kind, value2;
    // Every number is filled even without a text buffer.
    EXPECT_EQ(w.gsGetAdim(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], flag1, flag2, value1, kind, value2,
                          nullptr),
              -1);
    EXPECT_NEAR(p[6], 5, 1e-9);
    EXPECT_NEAR(p[7], 5, 1e-9);
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(value1, 4);
    EXPECT_EQ(value2, 6);

    ASSERT_EQ(w.gsSetRdim(0, 0, 10, 0, 20, 0, 1, 1, 8, 0x1FE, 1, 0, 3, "R10"), 0);
    short radius, flagB, flagC, style;
    char text[160] = {};
    EXPECT_EQ(w.gsGetRdim(p[0], p[1], p[2], p[3], p[4], p[5], flag1, flag2, value1, style, radius, flagB,
                          flagC, text),
              0);
    // The low byte of 0x1FE comes back as 254, not as -2, so it is widened without a sign.
    EXPECT_EQ(style, 0xFE);
    EXPECT_EQ(radius, 1);
    EXPECT_EQ(flagB, 0);
    // The last flag was given as 3 and comes back as 1.
    EXPECT_EQ(flagC, 1);
    EXPECT_EQ(value1, 8);
    EXPECT_STREQ(text, "R10");
    // Another kind in the buffer.
    short a, b2, c, d, e, f;
    // The buffer still holds the radial dimension, so the getters for the other two kinds refuse
    // it with -3.
    EXPECT_EQ(w.gsGetDim(p[0], p[1], p[2], p[3], p[4], p[5], a, b2, c, d, e, f, text), -3);
    EXPECT_EQ(w.gsGetAdim(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], a, b2, c, d, e, text), -3);
}

TEST_F(PrimDimTest, DimensionTextsTakeAndGiveTheDimensionDefaultsFont) {
    CCadWindow& w = Window();
    // Points into the live dimension defaults, where the font's face name starts 49 bytes in and
    // its pen is at 12. The test plants values through it and later reads what the write-back
    // stored there.
    std::uint8_t* dimFont = w.Engine().GetDrawingState().GetRecord(kRecDimDefault) + 66;
    std::strcpy(reinterpret_cast<char*>(dimFont + 49), "Courier New");
    cadPut<std::int32_t>(dimFont, 12, 6);
    w.gsSetDim(0, 0, 10, 0, 5, 5, 0, 0, 0, 0, 0, 0, "10");
    ASSERT_EQ(w.gsAddPrim(), 0);
    const long handle = w.gsGetListHandle(7, -1, 0, 0, 0, 0, 0, 0, 0);
    while (w.gsGetNextPrim(handle) == 2) {
    }
    char face[32];
    long pen;
    float height, width, spacing;
    short angle, justification, style, charset;
    // No font was set for this dimension, so the face found here can only come from the defaults
    // filled in above.
    w.gsGetFont(face, pen, height, width, angle, justification, spacing, style, charset);
    EXPECT_STREQ(face, "Courier New");
    short type, mark, layer, lineType, symbol;
    long identifier, fill;
    w.gsGetPrimHeader(type, identifier, mark, layer, pen, lineType, width, fill, symbol);
    EXPECT_EQ(pen, 6);  // dimensions report the dimension defaults' pen

    // Writing the dimension back gives the current font to the dimension defaults.
    w.gsSetFont("Arial", 2, 25, 0, 0, 1, 1, 0, 0, 0);
    // "20" is as long as the stored "10": 106 + 2 + 1, made even, is 110 bytes for both, so the
    // record fits its old place.
    w.gsSetDim(0, 0, 10, 0, 5, 5, 0, 0, 0, 0, 0, 0, "20");
    EXPECT_EQ(w.gsUpdateCurrentPrim(handle), 0);
    // Writing back a single dimension changes the drawing's shared defaults, not just that
    // dimension.
    EXPECT_STREQ(reinterpret_cast<const char*>(dimFont + 49), "Arial");
    // Four characters need 106 + 4 + 1 = 111 bytes, made even 112, against the 110 stored, so the
    // write-back is refused.
    w.gsSetDim(0, 0, 10, 0, 5, 5, 0, 0, 0, 0, 0, 0, "1000");
    EXPECT_EQ(w.gsUpdateCurrentPrim(handle), -8);  // a longer text changes the length
    w.gsFreeListHandle(handle);
}

TEST_F(PrimDimTest, DefaultDimensionStyleIsStoredAsZeroOrOne) {
    CCadWindow& w = Window();
    // Starts at a value the getter cannot give, so a getter that wrote nothing would show.
    short style = -1;
    w.gsSetDimDefStyle(5);
    w.gsGetDimDefStyle(style);
    EXPECT_EQ(style, 1);
    w.gsSetDimDefStyle(0);
    w.gsGetDimDefStyle(style);
    EXPECT_EQ(style, 0);
}

TEST_F(PrimDimTest, CountOfBlockHeadersIsTheNumberOfBlocks) {
    CCadWindow& w = Window();
    EXPECT_EQ(w.gsCountPrim(39), 0);
    for (const char* block : {"TREE", "LAMP"}) {
        std::string name = block;
        std::int32_t key = -1;
        cadAddBlockHeader(w.Engine(), 0, 0, name, nullptr, 0, 0, key, true);
    }
    EXPECT_EQ(w.gsCountPrim(39), 2);
    // Kind 2 gives the code -999 instead of a count, so a caller must test for it before using the
    // result as a number.
    EXPECT_EQ(w.gsCountPrim(2), -999);
}

}  // namespace

namespace {

TEST_F(PrimDimTest, SelectionByIdentifierWithoutAFindLeavesTheBuffer) {
    CCadWindow& w = Window();
    w.gsSetLine(1, 2, 3, 4);
    EXPECT_EQ(w.gsSelectById(5), -1);  // no element carries the key
    double x1, y1, x2, y2;
    // The line set before the failed search can still be read, so a caller keeps its buffer when
    // nothing is found.
    EXPECT_EQ(w.gsGetLine(x1, y1, x2, y2), 0);
    EXPECT_NEAR(x2, 3, 1e-9);
    uiClearAnswers();
}

}  // namespace
