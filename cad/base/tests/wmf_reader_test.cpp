// The metafile reader: records read with every length checked, and the
// counts inside TEXTOUT and POLYLINE records never followed past the record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/base/wmf_reader.h"

namespace {

// Splits each word low byte first, so 0x9AC6 becomes the bytes C6 9A. The tests can then spell a
// file as the 16-bit words the reader should reassemble on any host.
std::vector<std::uint8_t> Words(std::initializer_list<std::uint16_t> words) {
    std::vector<std::uint8_t> out;
    for (std::uint16_t w : words)
        out.push_back(static_cast<std::uint8_t>(w & 0xFF)), out.push_back(static_cast<std::uint8_t>(w >> 8));
    return out;
}
// A standard header followed by the record words given.
std::vector<std::uint8_t> Metafile(std::initializer_list<std::uint16_t> records) {
    // Nine words make up the 18-byte header. Its size fields are not matched to the records that
    // follow, so results here depend on the record lengths alone.
    std::vector<std::uint8_t> out = Words({1, 9, 0x300, 0, 0, 2, 0, 0, 0});
    const std::vector<std::uint8_t> r = Words(records);
    out.insert(out.end(), r.begin(), r.end());
    return out;
}
tWmfReadResult Read(const std::vector<std::uint8_t>& bytes, tWmfPicture& picture) {
    return cadReadWmf(bytes.data(), bytes.size(), picture);
}

TEST(WmfReader, ReadsRecordsUpToTheEndRecord) {
    tWmfPicture p;
    // A record starts with its size in words, low word first, counting the size and function words
    // too: 5 leaves two parameters. The LINETO behind the end record must not appear in the
    // picture.
    ASSERT_EQ(Read(Metafile({5, 0, kWmfLineTo, 20, 10, 3, 0, kWmfEof, 5, 0, kWmfLineTo, 1, 1}), p),
              tWmfReadResult::ok);
    ASSERT_EQ(p.records.size(), 1u);
    EXPECT_EQ(p.records[0].function, kWmfLineTo);
    EXPECT_EQ(p.records[0].params, (std::vector<std::int16_t>{20, 10}));
    EXPECT_FALSE(p.placeable);

    // A placeable header gives the frame and units per inch.
    std::vector<std::uint8_t> placeable = Words({0xCDD7, 0x9AC6, 0, 0xFFF6, 0, 100, 50, 1440, 0, 0, 0});
    const std::vector<std::uint8_t> body = Metafile({3, 0, kWmfEof});
    placeable.insert(placeable.end(), body.begin(), body.end());
    // The last placeable word, the checksum, is 0 although the words before it XOR to 0xAD11, so
    // this read also requires that a mismatch is accepted.
    ASSERT_EQ(Read(placeable, p), tWmfReadResult::ok);
    EXPECT_TRUE(p.placeable);
    // 0xFFF6 must be read as signed 16-bit, giving -10 and not 65526.
    EXPECT_EQ(p.left, -10);
    EXPECT_EQ(p.right, 100);
    EXPECT_EQ(p.bottom, 50);
    EXPECT_EQ(p.unitsPerInch, 1440);
}

TEST(WmfReader, RefusesLengthsThatLeaveTheBytes) {
    // Input without a recognisable header is notMetafile; once a header or the placeable key is
    // recognised, a bad length is damaged. The size words 0, 0x8000 make 0x80000000, which doubled
    // to bytes in 32 bits would wrap to 0 and seem to fit.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        tWmfReadResult result;
    } cases[] = {
        {"empty", {}, tWmfReadResult::notMetafile},
        {"no header", Words({7, 9, 0x300, 0, 0, 0, 0, 0, 0}), tWmfReadResult::notMetafile},
        {"header cut short", Words({1, 9, 0x300}), tWmfReadResult::notMetafile},
        {"placeable key alone", Words({0xCDD7, 0x9AC6, 0}), tWmfReadResult::damaged},
        {"record beyond the end", Metafile({50, 0, kWmfLineTo, 1, 1}), tWmfReadResult::damaged},
        {"record size above 2^31 words", Metafile({0, 0x8000, kWmfLineTo, 1, 1}), tWmfReadResult::damaged},
        {"record shorter than its head", Metafile({2, 0, kWmfLineTo}), tWmfReadResult::damaged},
        {"record head cut short", Metafile({5, 0}), tWmfReadResult::damaged},
    };
    for (const Case& c : cases) {
        tWmfPicture p;
        EXPECT_EQ(Read(c.bytes, p), c.result) << c.what;
    }
}

TEST(WmfReader, TextOutCountsAreCheckedAgainstTheRecord) {
    auto record = [](std::vector<std::int16_t> params) {
        tWmfRecord r;
        r.function = kWmfTextOut;
        r.params = std::move(params);
        return r;
    };
    std::string text;
    int x = 0, y = 0;
    // "abc" padded to two words, then y and x.
    ASSERT_TRUE(cadWmfTextOut(record({3, 'a' | 'b' << 8, 'c', 7, 9}), text, x, y));
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(x, 9);
    EXPECT_EQ(y, 7);
    // Five characters need three words, so with the count and the point the record would need six
    // words; it has five.
    EXPECT_FALSE(cadWmfTextOut(record({5, 'a' | 'b' << 8, 'c', 7, 9}), text, x, y));  // count past the record
    EXPECT_FALSE(cadWmfTextOut(record({3, 'a' | 'b' << 8, 'c', 7}), text, x, y));     // no room for the point
    // A negative count needs its own check: (-2 + 1) / 2 truncates to 0 text words, and the three
    // words present would then seem enough.
    EXPECT_FALSE(cadWmfTextOut(record({-2, 0, 0}), text, x, y));
    EXPECT_FALSE(cadWmfTextOut(record({}), text, x, y));

    tWmfRecord poly;
    poly.params = {2, 1, 2, 3, 4};
    std::vector<std::pair<int, int>> points;
    ASSERT_TRUE(cadWmfPoints(poly, points));
    EXPECT_EQ(points, (std::vector<std::pair<int, int>>{{1, 2}, {3, 4}}));
    // Three points need 1 + 3 * 2 = 7 words, but only five are present.
    poly.params = {3, 1, 2, 3, 4};
    EXPECT_FALSE(cadWmfPoints(poly, points));
}

TEST(WmfReader, PensAndFontsNeedTheirWholeStructure) {
    tWmfRecord r;
    // Style, width as an x and y pair, then the colour with its low word first: 0x0012 << 16 |
    // 0x00FF.
    r.params = {2, 3, 0, 0x00FF, 0x0012};
    tWmfPen pen;
    ASSERT_TRUE(cadWmfPen(r, pen));
    EXPECT_EQ(pen.style, 2);
    EXPECT_EQ(pen.width, 3);
    EXPECT_EQ(pen.colour, 0x001200FFu);
    // Without the last word the colour has only its low half.
    r.params.pop_back();
    EXPECT_FALSE(cadWmfPen(r, pen));

    tWmfFont font;
    // Nine words precede the face name, which is packed two characters to a word; the zero high
    // byte after 'l' ends it.
    r.params = {-12, 0, 900, 0, 700, 1, 0, 0, 0, 'A' | 'r' << 8, 'i' | 'a' << 8, 'l'};
    ASSERT_TRUE(cadWmfFont(r, font));
    EXPECT_EQ(font.height, -12);
    EXPECT_EQ(font.escapement, 900);
    EXPECT_EQ(font.italic, 1);
    EXPECT_EQ(font.face, "Arial");
    // Eight words end inside the fixed part, before the face name starts.
    r.params.resize(8);
    EXPECT_FALSE(cadWmfFont(r, font));
}

}  // namespace
