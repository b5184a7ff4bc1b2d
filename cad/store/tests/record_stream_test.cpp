/*
 * Checks accessors that read and write drawing records directly in byte buffers, from single
 * fields up to whole objects. Tests change a zeroed record through a typed view and compare raw
 * bytes, so an accessor that agrees only with itself still fails. An object is a pattern header
 * followed by elements, and the header's object length must cover them before the walk functions
 * run.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"

namespace {

// The length is both the buffer size and the field at offset 0, so it must be at least 6 for the
// type at offset 4 to fit.
std::vector<std::uint8_t> Record(std::int32_t length, std::int16_t type) {
    std::vector<std::uint8_t> r(static_cast<std::size_t>(length), 0);
    cadPut(r.data(), 0, length);
    cadPut(r.data(), 4, type);
    return r;
}

TEST(RecordHeader, FieldsAreLittleEndianAtTheirOffsets) {
    std::uint8_t r[12] = {};
    tRecordHeader h(r);
    h.SetLength(0x01020304);
    h.SetType(0x0506);
    h.SetKey(-2);
    h.SetFlags(0x0A0B);
    // The key starts at offset 6 and the flags at 10. Key -2 is 0xFFFFFFFE, which shows that the
    // sign survives.
    const std::uint8_t expected[12] = {4, 3, 2, 1, 6, 5, 0xFE, 0xFF, 0xFF, 0xFF, 0x0B, 0x0A};
    EXPECT_EQ(0, std::memcmp(r, expected, 12));
}

TEST(RecordFlags, EachSetterKeepsTheOtherBits) {
    std::uint8_t r[12] = {};
    tRecordFlags f(r);
    f.SetFileblock(true);
    f.SetSelection(5);
    f.SetGroup(true);
    EXPECT_EQ(5, f.GetSelection());
    f.SetSelection(9);  // only bits 0-2 are taken
    EXPECT_EQ(1, f.GetSelection());
    EXPECT_TRUE(f.IsGroup());
    EXPECT_TRUE(f.IsFileblock());
    // Selection 1, group 0x0008 and fileblock 0x0400 make 0x0409; without the group 0x0401 is
    // left.
    EXPECT_EQ(0x0409, cadGet<std::uint16_t>(r, 10));
    f.SetGroup(false);
    EXPECT_EQ(0x0401, cadGet<std::uint16_t>(r, 10));
    // The numbered bits 5-9, each alone; a value beyond the bit is masked.
    for (int bit = 5; bit <= 9; ++bit) {
        cadPut<std::uint16_t>(r, 10, 0x0401);
        void (tRecordFlags::*set[])(int) = {&tRecordFlags::SetBit5, &tRecordFlags::SetBit6,
                                            &tRecordFlags::SetBit7, &tRecordFlags::SetBit8,
                                            &tRecordFlags::SetBit9};
        int (tRecordFlags::*get[])()
            const = {&tRecordFlags::GetBit5, &tRecordFlags::GetBit6, &tRecordFlags::GetBit7,
                     &tRecordFlags::GetBit8, &tRecordFlags::GetBit9};
        (f.*set[bit - 5])(3);
        // For bit 5 the value 3 is cut to 1 and gives 0x0421, so bit 6 stays clear.
        EXPECT_EQ(cadGet<std::uint16_t>(r, 10), 0x0401 | (1 << bit)) << bit;
        EXPECT_EQ((f.*get[bit - 5])(), 1) << bit;
        (f.*set[bit - 5])(0);
        EXPECT_EQ(cadGet<std::uint16_t>(r, 10), 0x0401) << bit;
    }
    f.Clear();
    EXPECT_EQ(0, cadGet<std::uint16_t>(r, 10));
}

TEST(BitmapFlags, PictureBitAndResampleModeShareTheWordWithoutTouchingEachOther) {
    std::uint8_t r[12] = {};
    cadPut<std::uint16_t>(r, 10, 0x0008);
    tBitmapFlags b(r);
    b.SetMode(kBitmapThinPixels);
    // The mode sits in bits 4 and 5: 2 << 4 is 0x20, beside the 0x08 already there.
    EXPECT_EQ(0x0028, cadGet<std::uint16_t>(r, 10));
    EXPECT_EQ(kBitmapThinPixels, b.GetMode());
    EXPECT_EQ(1, b.GetBit3());
    b.SetBit3(0);
    b.SetMode(5);  // masked to two bits
    EXPECT_EQ(0x0010, cadGet<std::uint16_t>(r, 10));
    EXPECT_EQ(kBitmapPreserveWhite, b.GetMode());
}

TEST(RecordTypes, DisplayNames) {
    EXPECT_STREQ("pattern header", cadRecordTypeName(2));
    EXPECT_STREQ("horizontal or vertical dimension", cadRecordTypeName(7));
    EXPECT_STREQ("newbitmap", cadRecordTypeName(48));
    for (int id : {0, 1, 25, 29, 49, -3, 1000})
        EXPECT_STREQ("unknown entity", cadRecordTypeName(id)) << id;
}

TEST(TextRecords, LengthRule) {
    // The expected lengths follow one rule: a fixed part per type, plus the text, plus one byte,
    // rounded up to even. Type 6 with 2 characters gives 146 + 2 + 1 = 149, so 150. A type without
    // text gives 0.
    struct Case {
        int type;
        int textLength;
        int expected;
    } cases[] = {
        {6, 0, 148}, {6, 1, 148},   {6, 2, 150}, {6, 3999, 4146}, {7, 0, 108}, {7, 149, 256},
        {8, 0, 122}, {8, 149, 270}, {9, 0, 106}, {9, 149, 254},   {3, 10, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, cadTextRecordLength(c.type, c.textLength)) << c.type << " " << c.textLength;
    }
}

TEST(Summary, GrowsByObjectsAndIgnoresHighLayersAndMarks) {
    tDrawingSummary s;
    cadInitDrawingEntry(s);
    EXPECT_EQ(kEmptyMin, s.MinX());
    EXPECT_EQ(kEmptyMax, s.MaxY());
    auto object = Record(kPatternHeaderLength, kRecPatternHeader);
    tPatternHeader h(object.data());
    h.SetObjectLength(kPatternHeaderLength);
    h.Set(PatternLayout::kMinX, 1);
    h.Set(PatternLayout::kMinY, 2);
    h.Set(PatternLayout::kMaxX, 3);
    h.Set(PatternLayout::kMaxY, 4);
    h.SetLayer(9);
    h.SetMark(3);
    cadGrowExtents(s, object.data());
    // The 128 layer bytes hold layers 0 to 1023, so 1500 has no bit, and mark 8 leaves the mark
    // bits alone too. The extents still grow to 30.
    h.SetLayer(1500);
    h.SetMark(8);
    h.Set(PatternLayout::kMaxX, 30);
    cadGrowExtents(s, object.data());
    EXPECT_EQ(1, s.MinX());
    EXPECT_EQ(30, s.MaxX());
    EXPECT_TRUE(s.HasLayer(9));
    // Layer 9 is byte 9 / 8 = 1, bit 9 % 8 = 1, hence 0x02.
    EXPECT_EQ(0x02, s.LayerBits()[1]);
    for (int i = 0; i < 128; ++i)
        EXPECT_EQ(i == 1 ? 0x02 : 0, s.LayerBits()[i]);
    EXPECT_EQ(0x08, s.MarkBits());
    const double clip[4] = {2, 0, 10, 100};
    // Clipping only narrows: 1 rises to 2 and 30 falls to 10, but 4 is already below 100.
    cadClipSummary(s, clip);
    EXPECT_EQ(2, s.MinX());
    EXPECT_EQ(10, s.MaxX());
    EXPECT_EQ(4, s.MaxY());
}

TEST(Walk, ElementsInOrderAndEmptyObjectHasNone) {
    std::vector<std::uint8_t> object = Record(kPatternHeaderLength, kRecPatternHeader);
    tPatternHeader(object.data()).SetObjectLength(kPatternHeaderLength);
    int visits = 0;
    EXPECT_TRUE(cadForEachElement(object.data(), [&](std::uint8_t*) { return ++visits, true; }));
    EXPECT_EQ(0, visits);

    for (std::int16_t type : {kRecLine, kRecArc}) {
        auto e = Record(type == kRecLine ? kLineLength : kArcLength, type);
        object.insert(object.end(), e.begin(), e.end());
    }
    // The inserts may have moved the buffer, so a new view is made from data() instead of keeping
    // an earlier one.
    tPatternHeader(object.data()).SetObjectLength(static_cast<std::int32_t>(object.size()));
    std::vector<int> types;
    EXPECT_TRUE(cadForEachElement(object.data(),
                                  [&](std::uint8_t* e) { return types.push_back(cadRecordType(e)), true; }));
    EXPECT_EQ((std::vector<int>{3, 4}), types);
    EXPECT_EQ(object.data() + kPatternHeaderLength + kLineLength, cadLastElement(object.data()));
}

TEST(Walk, StopsAtALengthThatLeavesTheObject) {
    std::vector<std::uint8_t> object = Record(kPatternHeaderLength, kRecPatternHeader);
    for (std::int32_t length : {std::int32_t(kLineLength), std::int32_t(5000), std::int32_t(0)}) {
        auto e = Record(kLineLength, kRecLine);
        cadPut(e.data(), 0, length);
        object.insert(object.end(), e.begin(), e.end());
    }
    tPatternHeader(object.data()).SetObjectLength(static_cast<std::int32_t>(object.size()));
    int visits = 0;
    EXPECT_FALSE(cadForEachElement(object.data(), [&](std::uint8_t*) { return ++visits, true; }));
    // The first line is visited; the next record claims 5000 bytes, more than the object has left,
    // and ends the walk.
    EXPECT_EQ(1, visits);
    EXPECT_EQ(nullptr, cadLastElement(object.data()));
    // The second pointer is the exclusive end of the readable bytes: an object reaching past it
    // answers 0, one ending exactly there answers its length.
    EXPECT_EQ(0, cadCheckedObjectLength(object.data(), object.data() + 200));
    EXPECT_EQ(static_cast<std::int32_t>(object.size()),
              cadCheckedObjectLength(object.data(), object.data() + object.size()));
}

}  // namespace
