/*
 * Checks stroke fonts along their whole path: drawn lines and arcs become three-byte entries,
 * entries go into a font table, the table is stored to and loaded from a file, and a glyph is
 * turned back into lines and arcs. An entry is x, y and a code that tells what starts at that
 * point: 0 nothing, 1 a line, 2 an arc, 3 a reversed arc, 0xFF the end. The file tests share the
 * global gFontTable, so the fixture resets it around each of them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cad/base/app_info.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/stroke_font.h"
#include "test_paths.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using E = tStrokeEntry;
// Scales font units to the coordinates kept in element records: x = 4 is written as 400000 and has
// to come back as 4 in the entry.
constexpr double kMm = 100000.0;

// A copy of the whole table, so that a test can compare it byte for byte after the table has been
// reset or a load has been refused.
Bytes Image(const tStrokeFontTable& t) {
    return Bytes(t.Bytes(), t.Bytes() + t.TotalLength());
}

Bytes GlyphBytes(const tStrokeFontTable& t, int code) {
    const tStrokeGlyph g = t.Glyph(code);
    return Bytes(g.data, g.data + g.size);
}

// Puts the elements directly behind a pattern header. The object length is written last because it
// must count every element; with a smaller one a walk would not reach them all.
Bytes Object(const std::vector<Bytes>& elements) {
    Bytes o(kPatternHeaderLength, 0);
    cadPut<std::int32_t>(o.data(), 0, kPatternHeaderLength);
    cadPut<std::int16_t>(o.data(), 4, kRecPatternHeader);
    for (const Bytes& e : elements)
        o.insert(o.end(), e.begin(), e.end());
    tPatternHeader(o.data()).SetObjectLength(static_cast<std::int32_t>(o.size()));
    return o;
}

// Takes font units and writes scaled doubles. Fields that are not set here stay zero.
Bytes Line(double x1, double y1, double x2, double y2) {
    Bytes r(kLineLength, 0);
    cadPut<std::int32_t>(r.data(), 0, kLineLength);
    cadPut<std::int16_t>(r.data(), 4, kRecLine);
    cadPut(r.data(), LineLayout::kX1, x1 * kMm);
    cadPut(r.data(), LineLayout::kY1, y1 * kMm);
    cadPut(r.data(), LineLayout::kX2, x2 * kMm);
    cadPut(r.data(), LineLayout::kY2, y2 * kMm);
    return r;
}

// Points come as start, centre, end. A cw of 0 leads to stroke code 2 and 1 to code 3. The aspect
// has to be written, as the zeroed record would otherwise hold 0 instead of 1.
Bytes Arc(double sx, double sy, double cx, double cy, double ex, double ey, int cw) {
    Bytes r(kArcLength, 0);
    cadPut<std::int32_t>(r.data(), 0, kArcLength);
    cadPut<std::int16_t>(r.data(), 4, kRecArc);
    cadPut(r.data(), ArcLayout::kStartX, sx * kMm);
    cadPut(r.data(), ArcLayout::kStartY, sy * kMm);
    cadPut(r.data(), ArcLayout::kCentreX, cx * kMm);
    cadPut(r.data(), ArcLayout::kCentreY, cy * kMm);
    cadPut(r.data(), ArcLayout::kEndX, ex * kMm);
    cadPut(r.data(), ArcLayout::kEndY, ey * kMm);
    cadPut<std::int16_t>(r.data(), ArcLayout::kCw, static_cast<std::int16_t>(cw));
    cadPut<float>(r.data(), ArcLayout::kAspect, 1.0f);
    return r;
}

// Folds a value from 0 to 255 into the signed byte with the same bits: 128 is 0x80 and becomes
// -128. Centre fractions need this, since they use the full unsigned range.
std::int8_t Byte(int v) {
    return static_cast<std::int8_t>(static_cast<std::uint8_t>(v & 0xFF));
}

TEST(StrokeFontTable, TheEmptyTableHoldsAnEndRecordPerCharacterAndIsSound) {
    tStrokeFontTable t;
    // 256 bytes of header and 256 two-byte offsets make 768; then comes one three-byte end record
    // per character, 1536 in all.
    EXPECT_EQ(t.TotalLength(), 768u + 3 * 256);
    for (int c : {0, 65, 255})
        EXPECT_EQ(GlyphBytes(t, c), (Bytes{0, 0, 0xFF})) << c;
    EXPECT_EQ(cadCheckStrokeFont(t.Bytes(), t.TotalLength()), "");
    // A capacity below the minimum is raised to the minimum instead of being refused.
    t.SetCapacity(100);
    EXPECT_EQ(t.Capacity(), kStrokeFontMinCapacity);
}

TEST(StrokeFontTable, ReplacingACharacterMovesTheLaterOnesAndAdjustsTheLength) {
    tStrokeFontTable t;
    tNotices notices;
    const std::vector<E> a{{0, 0, 1}, {3, 8, 1}, {6, 0, 0xFF}};
    // Character 66 gets its strokes first, so that the later change of 65 has a glyph other than
    // the default to move.
    ASSERT_TRUE(t.ReplaceCharacter(66, {{0, 0, 1}, {0, 8, 0xFF}}, notices));
    const std::size_t before = t.TotalLength();
    ASSERT_TRUE(t.ReplaceCharacter(65, a, notices));
    // Character 65 grows from one record to three, from 3 bytes to 9.
    EXPECT_EQ(t.TotalLength(), before + 6);
    EXPECT_EQ(GlyphBytes(t, 65), (Bytes{0, 0, 1, 3, 8, 1, 6, 0, 0xFF}));
    EXPECT_EQ(GlyphBytes(t, 66), (Bytes{0, 0, 1, 0, 8, 0xFF}));
    EXPECT_EQ(GlyphBytes(t, 64), (Bytes{0, 0, 0xFF}));
    EXPECT_EQ(GlyphBytes(t, 255), (Bytes{0, 0, 0xFF}));
    // Entries after the first end record are not taken.
    ASSERT_TRUE(t.ReplaceCharacter(65, {{1, 1, 0xFF}, {9, 9, 1}}, notices));
    // Only the first entry is stored, so 65 shrinks from 9 bytes back to 3 and 66 moves down
    // again.
    EXPECT_EQ(t.TotalLength(), before);
    EXPECT_EQ(GlyphBytes(t, 65), (Bytes{1, 1, 0xFF}));
    EXPECT_EQ(GlyphBytes(t, 66), (Bytes{0, 0, 1, 0, 8, 0xFF}));
    EXPECT_EQ(cadCheckStrokeFont(t.Bytes(), t.TotalLength()), "");
    EXPECT_TRUE(notices.empty());
}

TEST(StrokeFontTable, AFullTableRefusesTheCharacterAndStaysAsItWas) {
    tStrokeFontTable t(kStrokeFontMinCapacity);
    tNotices notices;
    // Each stored character takes 600 bytes in place of its 3-byte end record, so the table grows
    // by 597 a time until one no longer fits.
    std::vector<E> big(200, E{1, 1, 0});
    big.back().code = 0xFF;
    int code = 0;
    while (t.ReplaceCharacter(code, big, notices))
        ++code;
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, "Font table overflow");
    EXPECT_LE(t.TotalLength(), kStrokeFontMinCapacity);
    // The refused character still has its default end record, so nothing of it was written before
    // the refusal.
    EXPECT_EQ(GlyphBytes(t, code), (Bytes{0, 0, 0xFF}));
    EXPECT_EQ(cadCheckStrokeFont(t.Bytes(), t.TotalLength()), "");
    // Unsound strokes are refused too.
    notices.clear();
    // The first list has no end record. In the second an arc starts, but it needs two centre
    // records and then an end point, and only two records follow it.
    EXPECT_FALSE(t.ReplaceCharacter(1, {{0, 0, 1}}, notices));
    EXPECT_FALSE(t.ReplaceCharacter(1, {{0, 0, 2}, {0, 0, 0}, {0, 0, 0xFF}}, notices));
    EXPECT_EQ(notices.size(), 2u);
}

struct EntriesCase {
    const char* what;
    std::vector<Bytes> elements;
    std::vector<E> expected;
};

// Where an element starts at the previous end, the two share one entry whose code is that of the
// new element: (4, 8) appears once with code 1. Otherwise the old end gets code 0 and the new
// start an entry of its own.
TEST(StrokeEntries, LinesAndArcsBecomeRecordsAsTheCellDrawingHoldsThem) {
    // An arc's centre takes two records, first the whole units and then the 256ths: 2.5 is 2 and
    // 128. For 2.9999 the fraction rounds to 256, which does not fit a byte, so it carries and
    // gives 3 and 0.
    const std::vector<EntriesCase> cases = {
        {"nothing drawn", {}, {{0, 0, 0xFF}}},
        {"two lines end to start",
         {Line(0, 0, 4, 8), Line(4, 8, 8, 0)},
         {{0, 0, 1}, {4, 8, 1}, {8, 0, 0xFF}}},
        {"two separate lines",
         {Line(0, 0, 4, 8), Line(1, 4, 7, 4)},
         {{0, 0, 1}, {4, 8, 0}, {1, 4, 1}, {7, 4, 0xFF}}},
        {"points to the nearest unit", {Line(1.49, -1.6, 2.5, 126.6)}, {{1, -1, 1}, {3, 127, 0xFF}}},
        {"arc with a centre at 2.5",
         {Arc(0, 0, 2.5, 0, 5, 0, 0)},
         {{0, 0, 2}, {2, 0, 0}, {Byte(128), 0, 0}, {5, 0, 0xFF}}},
        {"a fraction that rounds to a whole unit",
         {Arc(0, 0, 2.9999, 3, 0, 6, 1)},
         {{0, 0, 3}, {3, 3, 0}, {0, 0, 0}, {0, 6, 0xFF}}},
        {"a line going on from an arc's end",
         {Arc(0, 0, 2.5, 0, 5, 0, 0), Line(5, 0, 5, 9)},
         {{0, 0, 2}, {2, 0, 0}, {Byte(128), 0, 0}, {5, 0, 1}, {5, 9, 0xFF}}},
    };
    for (const EntriesCase& c : cases) {
        // The object is built anew for each case and is not const, because the conversion writes
        // snapped end points back into its arcs.
        Bytes object = Object(c.elements);
        std::vector<E> entries;
        tNotices notices;
        ASSERT_TRUE(cadStrokeEntriesOfObject(object.data(), entries, notices)) << c.what;
        EXPECT_EQ(entries, c.expected) << c.what;
    }
}

TEST(StrokeEntries, AnArcKeepsItsSnappedEndPoints) {
    Bytes object = Object({Arc(0.2, -0.3, 2.5, 0, 4.8, 0.1, 0)});
    std::vector<E> entries;
    tNotices notices;
    ASSERT_TRUE(cadStrokeEntriesOfObject(object.data(), entries, notices));
    // The arc is the first element, so it begins where the pattern header ends. The start (0.2,
    // -0.3) is now (0, 0) and the end (4.8, 0.1) is (5, 0), in the object itself and not just in
    // the entries.
    const std::uint8_t* arc = object.data() + kPatternHeaderLength;
    EXPECT_EQ(cadGet<double>(arc, ArcLayout::kStartX), 0.0);
    EXPECT_EQ(cadGet<double>(arc, ArcLayout::kStartY), 0.0);
    EXPECT_EQ(cadGet<double>(arc, ArcLayout::kEndX), 5 * kMm);
    EXPECT_EQ(cadGet<double>(arc, ArcLayout::kEndY), 0.0);
}

TEST(StrokeEntries, PointsBeyondARecordsReachAreRefusedNotWrapped) {
    // Coordinates must fit a signed byte, -128 to 127, so 128 is the first value too large. 1e300
    // would not fit an integer type either, and the arc fails through its centre alone.
    for (const Bytes& e :
         {Line(0, 0, 128, 0), Line(-130, 0, 0, 0), Line(0, 0, 0, 1e300), Arc(0, 0, 130, 1, 0, 2, 0)}) {
        // The sound line in front would give entries of its own; the list must still be empty
        // after the refusal, so no half character reaches the caller.
        Bytes object = Object({Line(0, 0, 1, 1), e});
        std::vector<E> entries;
        tNotices notices;
        EXPECT_FALSE(cadStrokeEntriesOfObject(object.data(), entries, notices)) << entries.size();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_TRUE(entries.empty());
    }
}

TEST(StrokeEntries, ACharacterOfManyStrokesKeepsThemAll) {
    // Far more entries than a fixed 4096-byte work buffer holds.
    std::vector<Bytes> lines;
    for (int k = 0; k < 2000; ++k)
        lines.push_back(Line(k % 100, k % 7, k % 100 + 1, 20));
    Bytes object = Object(lines);
    std::vector<E> entries;
    tNotices notices;
    ASSERT_TRUE(cadStrokeEntriesOfObject(object.data(), entries, notices));
    // No line starts where the one before ended, as ends have y = 20 and starts at most 6, so each
    // of the 2000 lines needs two entries.
    ASSERT_EQ(entries.size(), 4000u);
    // The last line has k = 1999, and 1999 % 100 = 99, 1999 % 7 = 4.
    EXPECT_EQ(entries[3998], (E{99, 4, 1}));
    EXPECT_EQ(entries[3999], (E{100, 20, 0xFF}));
    // Too long for the table: refused as an overflow, not written past it.
    tStrokeFontTable t(kStrokeFontMinCapacity);
    EXPECT_FALSE(t.ReplaceCharacter(65, entries, notices));
    EXPECT_EQ(notices.back().text, "Font table overflow");
}

// Gives each test an empty program folder under the temp directory and a fresh font table. The
// process id in the folder name keeps test processes running side by side apart.
class StrokeFontFiles : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = fs::temp_directory_path() / ("tv_stroke_font_" + std::to_string(::getpid()));
        // The tests of one process use the same path, so whatever is left there must go before the
        // folder is made again.
        fs::remove_all(m_root);
        fs::create_directories(m_root / "program");
        UseTestPaths(m_root, (m_root / "program").string());
        cadInitFontTable();
    }
    void TearDown() override {
        // The table outlives the test. A font left in it would also make a later load of the same
        // name succeed without reading its file.
        cadInitFontTable();
        fs::remove_all(m_root);
    }
    std::string Write(const std::string& name, const Bytes& b) {
        const fs::path p = m_root / "program" / (name + ".FNT");
        // Binary mode keeps bytes such as 0x0A unchanged. The temporary stream closes at the end
        // of this statement, so the file is complete before a test loads it.
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
        return p.string();
    }
    // A sound font: 'A' a caret, 'O' a circle of two arcs.
    static Bytes Font() {
        tStrokeFontTable t;
        tNotices n;
        t.ReplaceCharacter('A', {{0, 0, 1}, {20, 60, 1}, {40, 0, 0xFF}}, n);
        // The record (40, 30) is both the end of the first arc and the start of the second, and
        // each arc has two centre records, so the circle takes seven records.
        t.ReplaceCharacter(
            'O', {{0, 30, 2}, {20, 30, 0}, {0, 0, 0}, {40, 30, 2}, {20, 30, 0}, {0, 0, 0}, {0, 30, 0xFF}}, n);
        return Image(t);
    }
    fs::path m_root;
};

TEST_F(StrokeFontFiles, ASoundFileLoadsOnceByItsName) {
    const Bytes font = Font();
    Write("SIMPLEX", font);
    tNotices notices;
    ASSERT_TRUE(cadLoadStrokeFont("SIMPLEX", notices));
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(gFontTable.Name(), "SIMPLEX");
    EXPECT_EQ(Image(gFontTable), font);
    // The loaded font is not read again, even when its file changed.
    Write("SIMPLEX", Bytes{1, 2, 3});
    // Three bytes are too short for a header and would be refused, so success here shows that the
    // name alone decided.
    EXPECT_TRUE(cadLoadStrokeFont("SIMPLEX", notices));
    EXPECT_EQ(Image(gFontTable), font);
    EXPECT_TRUE(notices.empty());
}

TEST_F(StrokeFontFiles, RefusedFilesLeaveTheTableAndItsNameAlone) {
    const Bytes sound = Font();
    Write("GOOD", sound);
    tNotices notices;
    ASSERT_TRUE(cadLoadStrokeFont("GOOD", notices));
    const std::string product = GetAppInfo()->GetProduct();
    // Changes a fresh copy of the sound font each time, so that a case has just the one defect it
    // is named after.
    const auto with = [&](auto change) {
        Bytes b = sound;
        change(b);
        return b;
    };
    const std::size_t total = sound.size();
    struct Case {
        const char* what;
        Bytes file;
        std::string message;  // a leading "~" asks for the damaged-file message with its reason
    };
    // The total length is a 16-bit value at 254 and the offset of character c one at 256 + 2 * c.
    // 40000 would be negative as a signed 16-bit number and must still count as too long. The
    // stroke cases edit 'A', whose three records take 9 bytes: byte 2 is its first code, byte 5
    // its second and byte 8 its end code.
    const std::vector<Case> cases = {
        {"version 201", with([](Bytes& b) { b[4] = '1'; }), "Not a valid " + product + " font file"},
        {"wrong signature", with([](Bytes& b) { b[0] = 0xFF; }), "Not a valid " + product + " font file"},
        {"shorter than a header", Bytes(sound.begin(), sound.begin() + 100),
         "Not a valid " + product + " font file"},
        {"length 20001", with([](Bytes& b) { cadPut<std::uint16_t>(b.data(), 254, 20001); }),
         "not enough memory for font table"},
        {"length 40000", with([](Bytes& b) { cadPut<std::uint16_t>(b.data(), 254, 40000); }),
         "not enough memory for font table"},
        {"file shorter than its length", Bytes(sound.begin(), sound.end() - 1),
         "~shorter than its total length"},
        {"length within the header", with([](Bytes& b) { cadPut<std::uint16_t>(b.data(), 254, 300); }),
         "~shorter than its header"},
        {"offset before the glyphs",
         with([](Bytes& b) { cadPut<std::uint16_t>(b.data(), 256 + 2 * 10, 700); }), "~offset of character"},
        {"offsets out of order", with([&](Bytes& b) {
             // A glyph ends where the next one starts. With 66 placed 3 bytes before 65, it is 65
             // that would end before its start, so 65 is named.
             cadPut<std::uint16_t>(b.data(), 256 + 2 * 66, cadGet<std::uint16_t>(b.data(), 256 + 2 * 65) - 3);
         }),
         "~offset of character 65"},
        {"offset past the end", with([&](Bytes& b) {
             // For the same reason character 254 is named when the offset of 255 lies past the
             // end.
             cadPut<std::uint16_t>(b.data(), 256 + 2 * 255, static_cast<std::uint16_t>(total + 3));
         }),
         "~offset of character 254"},
        {"glyph not whole records", with([&](Bytes& b) {
             // This makes 'A' 10 bytes long, which is not a multiple of 3.
             cadPut<std::uint16_t>(b.data(), 256 + 2 * 66, cadGet<std::uint16_t>(b.data(), 256 + 2 * 66) + 1);
         }),
         "~not whole records"},
        {"unknown code", with([&](Bytes& b) { b[cadGet<std::uint16_t>(b.data(), 256 + 2 * 65) + 2] = 7; }),
         "~unknown stroke code 7"},
        {"arc cut short",
         with([&](Bytes& b) { b[cadGet<std::uint16_t>(b.data(), 256 + 2 * 'A') + 3 + 2] = 2; }),
         "~arc without"},
        {"no end record", with([&](Bytes& b) { b[cadGet<std::uint16_t>(b.data(), 256 + 2 * 65) + 8] = 0; }),
         "~without its end record"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "BAD" + std::to_string(n++);
        const std::string path = Write(name, c.file);
        notices.clear();
        EXPECT_FALSE(cadLoadStrokeFont(name.c_str(), notices)) << c.what;
        ASSERT_EQ(notices.size(), 1u) << c.what;
        EXPECT_EQ(notices[0].kind, tNoticeKind::Error);
        if (c.message[0] == '~') {
            // rfind with position 0 tests for a prefix: the message must begin with this text,
            // path included.
            EXPECT_EQ(notices[0].text.rfind("Damaged font file " + path + ": ", 0), 0u) << notices[0].text;
            EXPECT_NE(notices[0].text.find(c.message.substr(1)), std::string::npos)
                << c.what << ": " << notices[0].text;
        } else {
            EXPECT_EQ(notices[0].text, c.message) << c.what;
        }
        // The name matters as much as the bytes: had it changed to the refused font's, the next
        // request for that font would be answered without reading it.
        EXPECT_EQ(gFontTable.Name(), "GOOD") << c.what;
        EXPECT_EQ(Image(gFontTable), sound) << c.what;
    }
    notices.clear();
    EXPECT_FALSE(cadLoadStrokeFont("MISSING", notices));
    ASSERT_EQ(notices.size(), 1u);
    // Message texts are compared exactly: this one has two spaces before the path, the one for
    // storing has one.
    EXPECT_EQ(notices[0].text, "Can't open font file  " + (m_root / "program" / "MISSING.FNT").string());
}

TEST_F(StrokeFontFiles, AFontOfExactlyTheCapacityLoads) {
    tStrokeFontTable t;
    tNotices notices;
    // The added 1 is the end record character 200 already has: its 3 bytes are replaced, so they
    // are free for the new glyph as well.
    const std::size_t records = (kStrokeFontCapacity - t.TotalLength()) / 3 + 1;
    std::vector<E> long_(records, E{1, 2, 0});
    long_.back().code = 0xFF;
    ASSERT_TRUE(t.ReplaceCharacter(200, long_, notices));
    // Whole records end 2 bytes short; two unused bytes before the glyphs make it up.
    Bytes image = Image(t);
    ASSERT_EQ(image.size(), kStrokeFontCapacity - 2);
    image.insert(image.begin() + 768, 2, 0);
    for (int c = 0; c < 256; ++c)
        cadPut<std::uint16_t>(image.data(), 256 + 2 * c,
                              cadGet<std::uint16_t>(image.data(), 256 + 2 * c) + 2);
    // The offsets went up by 2 together with the glyphs, or each would point into the wrong
    // record. The length must count the two filler bytes too.
    cadPut<std::uint16_t>(image.data(), 254, static_cast<std::uint16_t>(kStrokeFontCapacity));
    Write("FULL", image);
    EXPECT_TRUE(cadLoadStrokeFont("FULL", notices));
    // The limit is inclusive: a font of just this size is taken.
    EXPECT_EQ(gFontTable.TotalLength(), kStrokeFontCapacity);
}

TEST_F(StrokeFontFiles, AStoredFontIsTheTableByteForByte) {
    tNotices notices;
    ASSERT_TRUE(cadReplaceFontCharacter('A', {{0, 0, 1}, {20, 60, 0xFF}}, notices));
    const fs::path path = m_root / "program" / "MINE.FNT";
    ASSERT_TRUE(cadStoreStrokeFont(path.string(), notices));
    EXPECT_EQ(fs::file_size(path), gFontTable.TotalLength());
    const Bytes stored = Image(gFontTable);
    // Without the reset the comparison below would hold even if the load had read nothing.
    cadInitFontTable();
    ASSERT_TRUE(cadLoadStrokeFont("MINE", notices));
    EXPECT_EQ(Image(gFontTable), stored);
    // The folder does not exist, and storing does not create it. One notice in the list also shows
    // that the earlier calls added none.
    EXPECT_FALSE(cadStoreStrokeFont((m_root / "no" / "such" / "X.FNT").string(), notices));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, "Can't open font file " + (m_root / "no" / "such" / "X.FNT").string());
}

}  // namespace

namespace {

// The pen-up record gives no piece, so five points and a centre make just two. A centre fraction
// is added away from zero: whole -3 with 128/256 is -3.5, not -2.5.
TEST(StrokeGlyphPieces, RecordsBecomeLinesAndArcsWithTheirCentresWhole) {
    // 'A' pen-up start, a line, then an arc about (2.5, -3.5) drawn reversed.
    const Bytes glyph = {5,   7,
                         0,  // pen up
                         1,   2,
                         1,  // line to the next point
                         3,   4,
                         3,  // reversed arc from here
                         2,   0xFD,
                         0,  // centre whole 2, -3
                         128, 128,
                         0,  // and 128/256 of a unit each way
                         6,   static_cast<std::uint8_t>(-2),
                         0xFF};
    const std::vector<tStrokePiece> pieces = cadStrokeGlyphPieces({glyph.data(), glyph.size()});
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_FALSE(pieces[0].arc);
    EXPECT_EQ(std::vector<double>({pieces[0].x1, pieces[0].y1, pieces[0].x2, pieces[0].y2}),
              std::vector<double>({1, 2, 3, 4}));
    EXPECT_TRUE(pieces[1].arc);
    EXPECT_TRUE(pieces[1].reversed);
    EXPECT_EQ(std::vector<double>(
                  {pieces[1].x1, pieces[1].y1, pieces[1].x2, pieces[1].y2, pieces[1].cx, pieces[1].cy}),
              std::vector<double>({3, 4, 6, -2, 2.5, -3.5}));
    // An unsound glyph gives nothing to draw.
    EXPECT_TRUE(cadStrokeGlyphPieces({glyph.data(), glyph.size() - 3}).empty());
}

}  // namespace
