// Files of older versions, built by hand from a current file, load upgraded.
#include "drg_fixture.h"

namespace {

// Old files are made by storing with the current code and then overwriting the version numbers.
// The other records keep their current layout unless a test changes them too, so a test exercises
// just the upgrade steps it prepares.
class DrgUpgradeTest : public DrgTest {
public:
    // Stores the engine's drawing, then stamps the version into the header
    // text and the version-information record.
    std::string StoreAsVersion(const char* headerVersion, std::int32_t recordVersion) {
        // The name is fixed, so a second call replaces the first file. A test that needs two
        // versions has to load the first before asking for the second.
        const std::string path = PathOf("old.drg");
        EXPECT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 0), 0);
        std::vector<std::uint8_t> bytes = ReadBytes(path);
        // All four bytes are cleared first, so that a three-character version such as "210" is
        // followed by a zero and nothing of the stored version remains.
        std::memset(bytes.data() + DrgLayout::kFormat, 0, 4);
        std::memcpy(bytes.data() + DrgLayout::kFormat, headerVersion, std::strlen(headerVersion));
        // Walks from the first record after the header by the length at the start of each record;
        // the type stands four bytes in. The version record is the one way out of the loop, so the
        // walk relies on the store having written it.
        for (std::size_t p = kDrgHeaderLength;;) {
            std::int32_t length = cadGet<std::int32_t>(bytes.data(), static_cast<std::int32_t>(p));
            if (cadGet<std::int16_t>(bytes.data(), static_cast<std::int32_t>(p + 4)) == kRecVersionInfo) {
                cadPut(bytes.data(), static_cast<std::int32_t>(p + kVersionNumberOffset), recordVersion);
                break;
            }
            p += static_cast<std::size_t>(length);
        }
        WriteBytes(path, bytes);
        return path;
    }

    // The pointers lead into the engine's own records, so they serve as long as that engine lives
    // and its drawing isn't changed.
    std::vector<std::uint8_t*> Elements(tCadEngine& engine, int type) {
        std::pair<int, std::vector<std::uint8_t*>> found{type, {}};
        tPatternWalk walk;
        walk.data = &found;
        engine.ForEachPattern(
            [](tPatternWalk* w) {
                // The walk's callback captures nothing, so the wanted type and the list of results
                // travel together through walk.data.
                auto& f = *static_cast<std::pair<int, std::vector<std::uint8_t*>>*>(w->data);
                cadForEachElement(w->object, [&](std::uint8_t* e) {
                    if (cadRecordType(e) == f.first)
                        f.second.push_back(e);
                    // Returning true lets the element walk go on; the search needs every element,
                    // not the first match.
                    return true;
                });
            },
            &walk);
        return found.second;
    }
};

// In these cases 255 becomes 256 when the header text and the version record are both below 300:
// "210" with 299 is converted, "210" with 300 is not. A header of "310" is enough to keep 255 even
// with a record of 0.
TEST_F(DrgUpgradeTest, PensOfTheOldByLayerValueFollowTheVersion) {
    struct Case {
        const char* header;
        std::int32_t record;
        std::int32_t pen;
    } cases[] = {{"210", 0, 256}, {"210", 299, 256}, {"210", 300, 255}, {"210", 650, 255}, {"310", 0, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.header) + " / " + std::to_string(c.record));
        m_engine.reset();
        Engine().GetVirtualDrawing().addpat("PENS");
        // AddLine returns the record inside the drawing, so the pen can be set after the line has
        // been added.
        cadPut<std::int32_t>(AddLine(0, 0, 1, 1), LineLayout::kPen, 255);
        Engine().GetVirtualDrawing().addpat("_");
        const std::string path = StoreAsVersion(c.header, c.record);
        auto loaded = FreshEngine();
        ASSERT_EQ(cadLoadDrawing(*loaded, {path, 1}), 1);
        auto lines = Elements(*loaded, kRecLine);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(cadGet<std::int32_t>(lines[0], LineLayout::kPen), c.pen);
    }
}

// The blocks are stored with keys 5, 9 and 2. Read as version 299 they get 0, 1 and 2 by position;
// read as version 300 they keep their own, so key 9 still leads to B.
TEST_F(DrgUpgradeTest, BlockKeysBeforeVersion300AreTheirFileOrder) {
    AddBlock(Engine(), "A", 5, -1);
    AddBlock(Engine(), "B", 9, -1);
    AddBlock(Engine(), "C", 2, -1);
    Engine().GetVirtualDrawing().addpat("_");
    const std::string old = StoreAsVersion("210", 299);
    auto loaded = FreshEngine();
    ASSERT_EQ(cadLoadDrawing(*loaded, {old, 1}), 1);
    StyleListbyHandle& blocks = loaded->GetVirtualDrawing().GetBlocks();
    ASSERT_EQ(blocks.GetCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(cadGet<std::int32_t>(blocks.GetStyle(i), RecordHeaderLayout::kKey), i);

    // The drawing in Engine() still has its original keys, because the old file was loaded into a
    // separate engine. It can be stored again as it is.
    const std::string current = StoreAsVersion("210", 300);
    auto kept = FreshEngine();
    ASSERT_EQ(cadLoadDrawing(*kept, {current, 1}), 1);
    EXPECT_STREQ(kept->GetVirtualDrawing().GetBlocks().GetNameByHandle(9), "B");
}

TEST_F(DrgUpgradeTest, OldBitmapRecordsGrowToTheNewLayout) {
    Engine().GetVirtualDrawing().addpat("IMAGES");
    // 312 and 132 are the two old lengths the upgrade knows. A record of 200 bytes fits neither
    // and must disappear from the drawing.
    for (std::int32_t length : {312, 132, 200}) {
        // The filler makes bytes carried over from the old record easy to tell from the zeros
        // added behind them.
        std::vector<std::uint8_t> old(static_cast<std::size_t>(length), 0xAB);
        cadPut<std::int32_t>(old.data(), 0, length);
        cadPut<std::int16_t>(old.data(), 4, kRecOldBitmap);
        // With the filler left in the flags the record would carry 0xABAB there, and the load
        // could act on flags that the test never meant to set.
        cadPut<std::uint16_t>(old.data(), RecordHeaderLayout::kFlags, 0);
        Engine().AddRecord(old.data());
    }
    Engine().GetVirtualDrawing().addpat("_");
    const std::string path = StoreAsVersion("210", 0);
    auto loaded = FreshEngine();
    // Their image files are missing: each is left without its image.
    uiQueueAnswer(101);
    // One answer each for the records of 312 and 132 bytes. The one of 200 bytes becomes no
    // bitmap, so no third answer is queued.
    uiQueueAnswer(101);
    ASSERT_EQ(cadLoadDrawing(*loaded, {path, 1}), 1);
    auto bitmaps = Elements(*loaded, kRecNewBitmap);
    ASSERT_EQ(bitmaps.size(), 2u);
    const std::int32_t oldLengths[] = {312, 132};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(cadRecordLength(bitmaps[i]), kNewBitmapBaseLength);
        // The last byte of the old length must still be filler and everything from there to the
        // new length must be zero. For the 132-byte record that is filler at index 131 and zeros
        // from index 132.
        EXPECT_EQ(bitmaps[i][oldLengths[i] - 1], 0xAB);
        for (std::int32_t k = oldLengths[i]; k < kNewBitmapBaseLength; ++k)
            ASSERT_EQ(bitmaps[i][k], 0) << k;
    }
    // The record of unknown length was deleted in place like any element, and
    // the purge of the walks since removed it.
    EXPECT_TRUE(Elements(*loaded, kRecDeleted).empty());
    EXPECT_TRUE(Elements(*loaded, kRecOldBitmap).empty());
}

// Each fileblock holds items of kind 4, 3 and 2, all with the value 77. After loading, kind 4 has
// become 3, both items of kind 3 have the value 0, and kind 2 keeps its 77.
TEST_F(DrgUpgradeTest, FileblockSeedsAreUnloadedAndNoticedOnce) {
    for (const char* name : {"FB1", "FB2"}) {
        Engine().GetVirtualDrawing().addpat(name);
        tPatternHeader(Engine().GetVirtualDrawing().CurrentObject()).SetObjectType(kObjFileblock);
        for (int kind : {4, 3, 2}) {
            std::vector<std::uint8_t> item = FromPrototype(kRecDataItem);
            cadPut<std::uint16_t>(item.data(), DataItemLayout::kItemFlags, static_cast<std::uint16_t>(kind));
            cadPut<std::int32_t>(item.data(), DataItemLayout::kValue, 77);
            Engine().AddRecord(item.data());
        }
    }
    Engine().GetVirtualDrawing().addpat("_");
    const std::string path = StoreAsVersion("210", 650);
    auto loaded = FreshEngine();
    uiClearAnswers();
    ASSERT_EQ(cadLoadDrawing(*loaded, {path, 1}), 1);
    std::vector<std::pair<int, int>> kindsAndValues;
    // The kind is in the low five bits of the item flags; the mask keeps other flag bits out of
    // the comparison.
    for (std::uint8_t* e : Elements(*loaded, kRecDataItem))
        kindsAndValues.emplace_back(cadGet<std::uint16_t>(e, DataItemLayout::kItemFlags) & 0x1F,
                                    cadGet<std::int32_t>(e, DataItemLayout::kValue));
    const std::vector<std::pair<int, int>> expected{{3, 0}, {3, 0}, {2, 77}, {3, 0}, {3, 0}, {2, 77}};
    EXPECT_EQ(kindsAndValues, expected);
    const std::string messages = Messages();
    const std::size_t first = messages.find("This drawing contains fileblocks.");
    ASSERT_NE(first, std::string::npos);
    // Two fileblocks were loaded, so a second hit after the first would mean that the notice was
    // given per object and not per drawing.
    EXPECT_EQ(messages.find("This drawing contains fileblocks.", first + 1), std::string::npos);
}

// The number in P0042 lifts the counter above 42, so that object gets sequence 43 and the next one
// 44. PART has the same first letter but no number, so it just takes its turn.
TEST_F(DrgUpgradeTest, NumberedNamesKeepTheSequenceCounterAbove) {
    Engine().GetVirtualDrawing().addpat("P0042");
    AddLine(0, 0, 1, 1);
    Engine().GetVirtualDrawing().addpat("PART");
    AddLine(0, 0, 1, 1);
    Engine().GetVirtualDrawing().addpat("_");
    const std::string path = StoreAsVersion("210", 650);
    auto loaded = FreshEngine();
    ASSERT_EQ(cadLoadDrawing(*loaded, {path, 1}), 1);
    WalkLog log;
    tPatternWalk walk;
    walk.data = &log;
    loaded->ForEachPattern(LogObject, &walk);
    ASSERT_GE(log.sequences.size(), 2u);
    EXPECT_EQ(log.names[0], "P0042");
    EXPECT_EQ(log.sequences[0], 43);
    EXPECT_EQ(log.sequences[1], 44);  // PART raises nothing
}

TEST_F(DrgUpgradeTest, SettingsOfOldFilesAreBroughtUpToDate) {
    std::uint8_t* d = Engine().GetDrawingState().GetDrawingDefaults();
    cadPut<std::int16_t>(d, DrawingDefaultsLayout::kUnitsCode, 1);
    std::uint8_t* display = Engine().GetDrawingState().GetViewDefaults();
    // The value has a zero top byte. The load is expected to put 0x10 there and keep the colour,
    // giving 0x10FFFFFF.
    cadPut<std::uint32_t>(display, ViewSettingsLayout::kBackground, 0x00FFFFFF);
    Engine().GetVirtualDrawing().addpat("_");
    const std::string path = StoreAsVersion("200", 0);
    // A store files the unit in force in its slot; an old file's slot held
    // the unit while the unit in force was left empty.
    std::vector<std::uint8_t> bytes = ReadBytes(path);
    // The same walk as in StoreAsVersion, this time stopping at the drawing defaults. It runs on
    // the finished file because a store would fill in the unit name again.
    for (std::size_t p = kDrgHeaderLength;;) {
        std::uint8_t* record = bytes.data() + p;
        if (cadRecordType(record) == kRecDrawingDefaults) {
            // Each unit name has a slot of 12 bytes, so the slot for unit code 1 starts 12 bytes
            // in. Seven bytes are copied: the six letters and the closing zero.
            std::memcpy(record + DrawingDefaultsLayout::kUnitNames + 12, "metres", 7);
            std::memset(record + DrawingDefaultsLayout::kUnitName, 0, 12);
            break;
        }
        p += static_cast<std::size_t>(cadRecordLength(record));
    }
    WriteBytes(path, bytes);
    auto loaded = FreshEngine();
    ASSERT_EQ(cadLoadDrawing(*loaded, {path, 1}), 1);
    const std::uint8_t* upgraded = loaded->GetDrawingState().GetDrawingDefaults();
    EXPECT_STREQ(cadTextField(upgraded, DrawingDefaultsLayout::kUnitName), "metres");
    // The factor belongs to unit code 1 and is the same value that a store writes to the header
    // for that code.
    EXPECT_EQ(cadGet<double>(upgraded, DrawingDefaultsLayout::kUnitsFactor), 100000000.0);
    EXPECT_EQ(
        cadGet<std::uint32_t>(loaded->GetDrawingState().GetViewDefaults(), ViewSettingsLayout::kBackground),
        0x10FFFFFFu);
}

}  // namespace
