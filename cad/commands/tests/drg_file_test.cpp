/*
 * Drawings are built in memory, stored with cadStoreDrawing, loaded with cadLoadDrawing into a
 * second engine or merged into one that already has content, and then checked. Some tests also
 * read the stored bytes themselves, to see what reached the file and not only what a load makes of
 * it. A load request with newDrawing 0 merges into the target, which brings in new keys for
 * blocks, mapped layers, clipping, moving and selection. Block records, and the inserts that point
 * at them by key, are the state these steps must keep in agreement. A store reports success as 0
 * and a load as 1, so the two asserts are not interchangeable.
 */
#include "drg_fixture.h"

#include <algorithm>

#include "cad/file/drawing_store.h"
#include "cad/file/drg_load.h"
#include "cad/store/hatch_table.h"
#include "cad/store/object_check.h"

namespace {

// The offset of the first byte where two files differ, -1 when they are equal.
long long FirstDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    std::size_t n = std::min(a.size(), b.size());
    // Only the common length is compared here. When one file is the start of the other, the length
    // of the shorter one is the answer: 10 bytes against 12 with the same first 10 give 10.
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return static_cast<long long>(i);
    return a.size() == b.size() ? -1 : static_cast<long long>(n);
}

// The round trip is store, load into a new engine and store again, so a field that the reader
// drops or the writer derives differently shows up as a differing byte.
TEST_F(DrgTest, RichDrawingStoresLoadsAndStoresAgainByteIdentically) {
    BuildRichDrawing();
    const std::string first = PathOf("rich.drg");
    ASSERT_EQ(cadStoreDrawing(Engine(), first, 0, 0, 0), 0);

    auto loaded = FreshEngine();
    tDrgLoadRequest request;
    request.path = first;
    ASSERT_EQ(cadLoadDrawing(*loaded, request), 1);
    // BuildRichDrawing makes the blocks LEVEL0 to LEVEL5, where LEVEL1 and up hold an insert of
    // the level below.
    EXPECT_EQ(loaded->GetVirtualDrawing().GetBlocks().GetCount(), 6);
    EXPECT_EQ(loaded->GetLayerTable().GetCount(), Engine().GetLayerTable().GetCount());
    // Each store adds the view it was made in to the file's zoom history: from
    // the same history and view the second file is the first again.
    std::memcpy(loaded->GetPrototype(kRecZoomDefaults), Engine().GetPrototype(kRecZoomDefaults),
                kZoomDefaultsLength);
    const std::string second = PathOf("again.drg");
    ASSERT_EQ(cadStoreDrawing(*loaded, second, 0, 0, 0), 0);
    // Comparing the offset with -1 makes a failure print where the files part, which a plain
    // comparison of the vectors would not point out.
    EXPECT_EQ(FirstDifference(ReadBytes(first), ReadBytes(second)), -1);
    EXPECT_EQ(ReadBytes(first).size(), ReadBytes(second).size());
}

}  // namespace

namespace {

// Inserts name their blocks by key; the name they carry must be that block's.
void ExpectInsertsNameTheirBlocks(tCadEngine& engine) {
    StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
    // The walk takes in inserts inside blocks as well as those of the drawing, so nested
    // references are checked too.
    DrgTest::ForEachInsert(engine, [&](std::uint8_t* insert) {
        const char* expected = cadTextField(insert, InsertRecordLayout::kName);
        const char* named = blocks.GetNameByHandle(tBlockRecord(insert).GetKey());
        // The assert leaves only the lambda, so after a key without a block the remaining inserts
        // are still checked. It must come before the string comparison, which needs a real name.
        ASSERT_NE(named, nullptr) << expected;
        EXPECT_STREQ(named, expected);
        // A merge clears this mark on the inserts. A load that runs no merge leaves it at 1, as
        // LoadIntoEmptyDrawingKeepsTheFilesKeys expects.
        EXPECT_EQ(tBlockRecord(insert).GetBit3(), 0);
    });
}

// Keys of the file collide with keys of the target on purpose. Key 0 is LEVEL0 in the file but
// OTHER here, and LEVEL2 has key 2 in the file but key 1 here, so the insert inside LEVEL3 has to
// change from 2 to 1.
TEST_F(DrgTest, MergeReusesSameNamedBlocksAndRekeysTheFilesInserts) {
    BuildRichDrawing();
    const std::string file = PathOf("blocks.drg");
    ASSERT_EQ(cadStoreDrawing(Engine(), file, 0, 0, 0), 0);

    auto target = FreshEngine();
    AddBlock(*target, "OTHER", 0, -1);
    AddBlock(*target, "LEVEL2", 1, -1);
    auto own = MakeInsert(*target, 0, "OTHER");
    target->AddRecord(own.data());
    target->GetVirtualDrawing().addpat("MINE");

    tDrgLoadRequest request;
    request.path = file;
    request.newDrawing = 0;
    ASSERT_EQ(cadLoadDrawing(*target, request), 1);
    StyleListbyHandle& blocks = target->GetVirtualDrawing().GetBlocks();
    EXPECT_EQ(blocks.GetCount(), 7);  // OTHER, LEVEL2 and the file's five others
    ExpectInsertsNameTheirBlocks(*target);
    // The drawing's LEVEL2 wins: it keeps its single object.
    EXPECT_EQ(cadPatListCount(cadBlockObjects(blocks.GetByHandle(1))), 1);
    // The std::string makes this a comparison of text; two plain char pointers would be compared
    // by address.
    EXPECT_EQ(blocks.GetNameByHandle(1), std::string("LEVEL2"));
}

// Unlike LEVEL2 in the merge above, an equal name starting with a star does not mean the same
// block. Both blocks are kept and the file's one gets a longer name.
TEST_F(DrgTest, AnonymousBlockClashTakesANumberedName) {
    AddBlock(Engine(), "*U2", 0, -1);
    auto insert = MakeInsert(Engine(), 0, "*U2");
    Engine().AddRecord(insert.data());
    Engine().GetVirtualDrawing().addpat("X");
    const std::string file = PathOf("anon.drg");
    ASSERT_EQ(cadStoreDrawing(Engine(), file, 0, 0, 0), 0);

    auto target = FreshEngine();
    AddBlock(*target, "*U2", 0, -1);
    tDrgLoadRequest request{file, 0};
    ASSERT_EQ(cadLoadDrawing(*target, request), 1);
    StyleListbyHandle& blocks = target->GetVirtualDrawing().GetBlocks();
    ASSERT_EQ(blocks.GetCount(), 2);
    std::string added = blocks.GetName(1);
    // Searching backwards from position 0 can only match at the start, so this tests for the
    // prefix. Together with the next check it demands "*U2" plus something more.
    EXPECT_EQ(added.rfind("*U2", 0), 0u);
    EXPECT_NE(added, "*U2");
    // The target has no inserts of its own, so those visited come from the file. Their key 0
    // already belongs to the target's block, hence 1.
    ForEachInsert(*target, [&](std::uint8_t* e) { EXPECT_EQ(tBlockRecord(e).GetKey(), 1); });
}

TEST_F(DrgTest, LoadIntoEmptyDrawingKeepsTheFilesKeys) {
    // Key 7 differs from the block's position 0, so a load that numbered blocks by position would
    // be noticed.
    AddBlock(Engine(), "TREE", 7, -1);
    auto insert = MakeInsert(Engine(), 7, "TREE");
    Engine().AddRecord(insert.data());
    Engine().GetVirtualDrawing().addpat("X");
    const std::string file = PathOf("keys.drg");
    ASSERT_EQ(cadStoreDrawing(Engine(), file, 0, 0, 0), 0);
    auto target = FreshEngine();
    ASSERT_EQ(cadLoadDrawing(*target, {file, 1}), 1);
    EXPECT_NE(target->GetVirtualDrawing().GetBlocks().GetByHandle(7), nullptr);
    ForEachInsert(*target, [](std::uint8_t* e) {
        EXPECT_EQ(tBlockRecord(e).GetKey(), 7);
        EXPECT_EQ(tBlockRecord(e).GetBit3(), 1);  // no merge ran: the new mark stays
    });
}

// The insert with key 9 finds no block and stands second of four. If its failed lookup left no
// entry, the results for B and the last A would each be applied one insert too early.
TEST_F(DrgTest, FailedKeyLookupDoesNotShiftLaterInserts) {
    AddBlock(Engine(), "A", 0, -1);
    AddBlock(Engine(), "B", 1, -1);
    for (auto [key, name] : {std::pair{0, "A"}, {9, "MISSING"}, {1, "B"}, {0, "A"}}) {
        auto insert = MakeInsert(Engine(), key, name);
        Engine().AddRecord(insert.data());
        Engine().GetVirtualDrawing().addpat("_");
    }
    const std::string file = PathOf("lookup.drg");
    ASSERT_EQ(cadStoreDrawing(Engine(), file, 0, 0, 0), 0);

    auto target = FreshEngine();
    AddBlock(*target, "B", 0, -1);  // the drawing's B has the file's key of A
    AddBlock(*target, "Z", 1, -1);
    ASSERT_EQ(cadLoadDrawing(*target, {file, 0}), 1);
    int inserts = 0;
    ForEachInsert(*target, [&](std::uint8_t*) { ++inserts; });
    EXPECT_EQ(inserts, 3);  // the one naming no block of its file is deleted
    ExpectInsertsNameTheirBlocks(*target);
}

TEST_F(DrgTest, CircularBlockReferenceIsDeletedOnLoad) {
    // The inner insert carries the default name LEVEL0, not SELF. It is its key 0 that leads back
    // to the block holding it.
    AddBlock(Engine(), "SELF", 0, 0);  // holds an insert of itself
    Engine().GetVirtualDrawing().addpat("X");
    const std::string file = PathOf("circle.drg");
    ASSERT_EQ(cadStoreDrawing(Engine(), file, 0, 0, 0), 0);
    auto target = FreshEngine();
    // Messages() gathers the boxes shown since the last clear, so the text found below must come
    // from this load.
    uiClearAnswers();
    ASSERT_EQ(cadLoadDrawing(*target, {file, 1}), 1);
    int inserts = 0;
    ForEachInsert(*target, [&](std::uint8_t*) { ++inserts; });
    // The walk passes over deleted inserts, so zero here does not mean that the record has left
    // the block. The checks below look at the block's object directly.
    EXPECT_EQ(inserts, 0);
    EXPECT_NE(Messages().find("Block index 0 is a circular reference"), std::string::npos);
    // Deleted in place: the block's object says so, so that a purge removes the record.
    const std::uint8_t* self = target->GetVirtualDrawing().GetBlocks().GetStyle(0);
    ASSERT_NE(self, nullptr);
    tPatList* objects = cadBlockObjects(self);
    ASSERT_TRUE(objects && cadPatListCount(objects) > 0);
    EXPECT_TRUE(tPatternHeader(cadPatListGet(objects, 0)).Flags().HasDeleted());
}

TEST_F(DrgTest, LayerSelection) {
    // A selection starting with a star takes in even a layer it does not name. In a list, letter
    // case and blanks after the comma do not matter, but names must match whole: WALL does not
    // select WALLS.
    struct Case {
        const char* selection;
        const char* layer;
        bool in;
    } cases[] = {{"@", "ANY", true},
                 {"*WALLS", "ROADS", true},
                 {"WALLS, CONTOUR", "contour", true},
                 {"WALLS, CONTOUR", "WALLS", true},
                 {"WALLS,CONTOUR", "ROADS", false},
                 {"WALL", "WALLS", false}};
    for (const Case& c : cases)
        EXPECT_EQ(cadLayerInSelection(c.selection, c.layer), c.in) << c.selection << " / " << c.layer;
}

TEST_F(DrgTest, MergeMapsLayersByNameAndLoadsOnlyTheChosenLayers) {
    tLayerTable& layers = Engine().GetLayerTable();
    const int walls = layers.Add("WALLS");
    const int roads = layers.Add("ROADS");
    for (int layer : {walls, roads}) {
        // The layer is made current before the object and its line are added, so that they take
        // it. The header's layer is what the walk below reads.
        layers.SetCurrentLayer(layer);
        Engine().GetVirtualDrawing().addpat("_");
        AddLine(0, 0, 1, 1);
    }
    Engine().GetVirtualDrawing().addpat("_");
    const std::string file = PathOf("layers.drg");
    ASSERT_EQ(cadStoreDrawing(Engine(), file, 0, 0, 0), 0);

    auto target = FreshEngine();
    // ROADS is added second in the source but first here, so the two tables can number it
    // differently and the merge has to map it by name.
    const int targetRoads = target->GetLayerTable().Add("ROADS");
    tDrgLoadRequest request{file, 0};
    request.layers = "ROADS";
    ASSERT_EQ(cadLoadDrawing(*target, request), 1);
    std::vector<int> loaded;
    tPatternWalk walk;
    // The callback captures nothing, so results travel through walk.data, and the callback must
    // cast it back to exactly the type stored here.
    walk.data = &loaded;
    target->ForEachPattern(
        [](tPatternWalk* w) {
            // An object without elements, such as the one opened last by addpat("_"), would
            // otherwise add a layer of its own to the list.
            if (tPatternHeader(w->object).HasElements())
                static_cast<std::vector<int>*>(w->data)->push_back(tPatternHeader(w->object).GetLayer());
        },
        &walk);
    EXPECT_EQ(loaded, std::vector<int>{targetRoads});
    EXPECT_GE(target->GetLayerTable().GetCount(), 3);  // WALLS was added
}

}  // namespace

namespace {

TEST_F(DrgTest, LoadedImageReferenceIsWrittenAsZero) {
    Engine().GetVirtualDrawing().addpat("IMAGE");
    std::vector<std::uint8_t> bitmap = FromPrototype(kRecNewBitmap, kNewBitmapBaseLength);
    cadPut<std::int16_t>(bitmap.data(), 4, kRecNewBitmap);
    std::uint8_t* stored = Engine().AddRecord(bitmap.data());
    // The reference is set in the record that AddRecord returned, which is the engine's stored
    // one, not in the local buffer.
    cadPut<std::int32_t>(stored, BitmapLayout::kImageRef, 5);
    Engine().GetVirtualDrawing().addpat("_");
    const std::string path = PathOf("image.drg");
    ASSERT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 0), 0);
    const auto bytes = ReadBytes(path);
    // A record begins with its length in four bytes and its type in two, low byte first: 0x60,
    // 0x01 is 0x0160, or 352. The match is therefore the start of the record, and the layout's
    // offsets can be applied to it.
    const std::uint8_t marker[] = {0x60, 0x01, 0, 0, kRecNewBitmap, 0};  // length 352, type 48
    auto at = std::search(bytes.begin(), bytes.end(), std::begin(marker), std::end(marker));
    ASSERT_NE(at, bytes.end());
    EXPECT_EQ(cadGet<std::int32_t>(&*at, BitmapLayout::kImageRef), 0);
    // In memory the reference stays.
    int references = 0;
    tPatternWalk walk;
    walk.data = &references;
    Engine().ForEachPattern(
        [](tPatternWalk* w) {
            cadForEachElement(w->object, [&](std::uint8_t* e) {
                if (cadRecordType(e) == kRecNewBitmap)
                    *static_cast<int*>(w->data) += cadGet<std::int32_t>(e, BitmapLayout::kImageRef);
                return true;
            });
        },
        &walk);
    // There is a single bitmap, so the sum is its reference. The store must write the zero without
    // changing the drawing it was given.
    EXPECT_EQ(references, 5);
}

}  // namespace

namespace {

TEST_F(DrgTest, HatchPatternsInUseGoToTheSettingsSection) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the table is read.
    std::ofstream(m_folder / "HATCH.PAT") << "*ZERO,z\n1,0\n0,0,0,0,0,0,1\n*ONE,o\n1,0\n0,0,0,0,0,0,1\n"
                                             "*TWO,t\n1,0\n0,0,0,0,0,0,1\n*THREE,t\n1,0\n0,0,0,0,0,0,1\n";
    cadLoadHatchTable(m_folder.string());
    Engine().GetVirtualDrawing().addpat("HATCHED");
    // Patterns count from zero in file order, so the low part 2 is TWO, after ZERO and ONE.
    tPatternHeader(Engine().GetVirtualDrawing().CurrentObject()).SetHatch(0x0F000002);
    AddLine(0, 0, 1, 1);
    Engine().GetVirtualDrawing().addpat("SOLID");  // an RGB fill names no pattern
    // Bit 28 marks an RGB value, as in the background colour BuildRichDrawing sets. Were it
    // ignored, the low part 3 would wrongly bring THREE into the file.
    tPatternHeader(Engine().GetVirtualDrawing().CurrentObject()).SetHatch(0x10000003);
    AddLine(0, 0, 1, 1);
    Engine().GetVirtualDrawing().addpat("_");
    const std::string path = PathOf("hatched.drg");
    ASSERT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 0), 0);
    const auto bytes = ReadBytes(path);
    std::vector<std::string> written;
    // The walk goes from record to record through the settings section that follows the header.
    // The length at the start of a record counts the whole record, so adding it gives the next
    // one, up to kSectionEnd.
    for (std::size_t p = kDrgHeaderLength;;) {
        std::int32_t length = cadGet<std::int32_t>(bytes.data(), static_cast<std::int32_t>(p));
        int type = cadGet<std::int16_t>(bytes.data(), static_cast<std::int32_t>(p + 4));
        if (type == kSectionEnd)
            break;
        if (type == kRecHatchData)
            written.push_back(cadTextField(bytes.data() + p, HatchEntryLayout::kName));
        p += static_cast<std::size_t>(length);
    }
    // The exact list also rules out unused patterns and repeated ones.
    EXPECT_EQ(written, std::vector<std::string>{"TWO"});
    auto loaded = FreshEngine();
    EXPECT_EQ(cadLoadDrawing(*loaded, {path, 1}), 1);  // the reader passes them over
    // The table was loaded without naming an engine, so it is shared and must not remain for later
    // tests.
    cadFreeHatchTable();
}

}  // namespace

namespace {

TEST_F(DrgTest, LineTypesInUseGoToTheSettingsSectionInIndexOrder) {
    Engine().GetVirtualDrawing().addpat("STYLED");
    // AddLine returns the stored record, so this changes the drawing itself. A line keeps its line
    // type in one byte, while the insert below keeps it in two.
    AddLine(0, 0, 1, 1)[LineLayout::kLineType] = 5;
    AddLine(0, 0, 2, 2)[LineLayout::kLineType] = 3;
    AddLine(0, 0, 3, 3)[LineLayout::kLineType] = kSymbolLineType;  // a symbol line names no line type
    auto insert = MakeInsert(Engine(), 0, "STYLED");
    cadPut<std::int16_t>(insert.data(), InsertLayout::kLineType, 2);
    Engine().AddRecord(insert.data());
    AddBlock(Engine(), "STYLED", 0, -1);
    tPatList* objects = cadBlockObjects(Engine().GetVirtualDrawing().GetBlocks().GetByHandle(0));
    ASSERT_EQ(cadPatListCount(objects), 1);
    // The block was made with inner -1 and holds just a line, so the line layout fits the elements
    // visited.
    cadForEachElement(cadPatListGet(objects, 0), [](std::uint8_t* e) {
        e[LineLayout::kLineType] = 7;  // only used inside the block
        return true;
    });
    Engine().GetVirtualDrawing().addpat("_");
    const std::string path = PathOf("styled.drg");
    ASSERT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 0), 0);
    const auto bytes = ReadBytes(path);
    std::vector<std::pair<int, std::string>> written;
    for (std::size_t p = kDrgHeaderLength;;) {
        const std::uint8_t* record = bytes.data() + p;
        if (cadRecordType(record) == kSectionEnd)
            break;
        if (cadRecordType(record) == kRecLinetypeData) {
            EXPECT_EQ(cadRecordLength(record), kLinetypeDataLength);
            EXPECT_EQ(cadGet<std::int32_t>(record, LineTypeRecordLayout::kInUse), 1);
            written.emplace_back(cadGet<std::int32_t>(record, RecordHeaderLayout::kKey),
                                 cadTextField(record, LineTypeRecordLayout::kName));
        }
        p += static_cast<std::size_t>(cadRecordLength(record));
    }
    // The drawing uses 5, 3 and 2 in that order, and 7 inside the block. The file lists them by
    // rising index, whatever the order of use.
    const std::vector<std::pair<int, std::string>> expected{
        {2, "DASHED"}, {3, "HIDDEN"}, {5, "PHANTOM"}, {7, "DOT2"}};
    EXPECT_EQ(written, expected);
    auto loaded = FreshEngine();
    EXPECT_EQ(cadLoadDrawing(*loaded, {path, 1}), 1);  // the reader passes them over
}

}  // namespace

namespace {

TEST_F(DrgTest, MergeIntoAClippedDrawingDropsObjectsWhollyOutsideTheClip) {
    auto source = FreshEngine();
    // The lines go into separate objects because the clip drops whole objects. They run from x 10
    // to 15 and from 5000 to 5005.
    for (double x : {10.0, 5000.0}) {
        source->GetVirtualDrawing().addpat("PART");
        auto line = FromPrototype(kRecLine);
        cadPut(line.data(), LineLayout::kX1, x);
        cadPut(line.data(), LineLayout::kX2, x + 5);
        std::uint8_t* added = source->AddRecord(line.data());
        ASSERT_NE(added, nullptr);
    }
    source->GetVirtualDrawing().addpat("_");
    const std::string path = PathOf("parts.drg");
    ASSERT_EQ(cadStoreDrawing(*source, path, 0, 0, 0), 0);

    tVirtualDrawing& vd = Engine().GetVirtualDrawing();
    // This points into the drawing's own entry, so filling it sets the clip. That has to happen
    // before the load, which tests objects against it. The window spans x from 0 to 1000, so only
    // the first line reaches into it.
    double* clip = vd.Entry(vd.GetCurrentDrawing()).clip;
    const double window[4] = {0, -100, 1000, 100};
    std::copy(std::begin(window), std::end(window), clip);
    ASSERT_EQ(cadLoadDrawing(Engine(), {path, 0}), 1);
    std::vector<double> starts;
    tPatternWalk walk;
    walk.data = &starts;
    Engine().ForEachPattern(
        [](tPatternWalk* w) {
            cadForEachElement(w->object, [&](std::uint8_t* e) {
                if (cadRecordType(e) == kRecLine)
                    static_cast<std::vector<double>*>(w->data)->push_back(cadGet<double>(e, LineLayout::kX1));
                return true;
            });
        },
        &walk);
    EXPECT_EQ(starts, std::vector<double>{10.0});
}

}  // namespace

namespace {

TEST_F(DrgTest, UnnamedObjectIsNamedAfterItsNumberInTheFile) {
    tVirtualDrawing& vd = Engine().GetVirtualDrawing();
    // The high counter gives the object a number that a fresh engine would not reach by itself, so
    // a name made from the loader's own counting would differ.
    vd.SetObjectCounter(119);
    vd.addpat("UNNAMED");
    AddLine(0, 0, 1, 1);
    vd.addpat("_");
    const std::string path = PathOf("unnamed.drg");
    ASSERT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 0), 0);
    // Files of other writers may hold objects still named "_".
    std::vector<std::uint8_t> bytes = ReadBytes(path);
    const std::string name = "UNNAMED";
    auto at = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
    ASSERT_NE(at, bytes.end());
    // The match is the name field, so stepping back by its offset gives the start of the object's
    // header.
    std::uint8_t* object = &*at - PatternLayout::kName;
    const std::int32_t stored = tPatternHeader(object).GetSequence();
    tPatternHeader(object).SetName("_");
    WriteBytes(path, bytes);
    auto loaded = FreshEngine();
    ASSERT_EQ(cadLoadDrawing(*loaded, {path, 1}), 1);
    std::vector<std::string> names;
    tPatternWalk walk;
    walk.data = &names;
    loaded->ForEachPattern(
        [](tPatternWalk* w) {
            if (tPatternHeader(w->object).HasElements())
                static_cast<std::vector<std::string>*>(w->data)->push_back(
                    tPatternHeader(w->object).GetName());
        },
        &walk);
    EXPECT_EQ(names, std::vector<std::string>{"P" + std::to_string(stored)});
    // The counter must pass the loaded number, or a later object could be given the same one.
    EXPECT_GT(loaded->GetVirtualDrawing().GetObjectCounter(), stored);
}

}  // namespace

namespace {

TEST_F(DrgTest, MergedObjectsMoveOnlyForOffsetsAboveTheThreshold) {
    const std::string path = StoredPart();
    // The measure is the sum of the absolute offsets, which must exceed 10000. 6000 and -4000 give
    // exactly 10000 and nothing moves; -4001 gives 10001 and the line moves. A signed sum or the
    // straight distance would leave that last case in place. The line starts at x 0, so a moved
    // one starts at the offset itself.
    struct Case {
        double x, y, expectedX;
    } cases[] = {{5000, 0, 0}, {6000, -4000, 0}, {10001, 0, 10001}, {6000, -4001, 6000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        auto target = FreshEngine();
        target->GetVirtualDrawing().addpat("OWN");  // not empty: a merge
        AddBlock(*target, "KEEP", 0, -1);
        ASSERT_EQ(cadLoadDrawing(*target, {path, 0, c.x, c.y}), 1);
        std::vector<double> starts;
        tPatternWalk walk;
        walk.data = &starts;
        target->ForEachPattern(
            [](tPatternWalk* w) {
                cadForEachElement(w->object, [&](std::uint8_t* e) {
                    if (cadRecordType(e) == kRecLine)
                        static_cast<std::vector<double>*>(w->data)->push_back(
                            cadGet<double>(e, LineLayout::kX1));
                    return true;
                });
            },
            &walk);
        // KEEP holds a line too, yet one start is expected: ForEachPattern does not go into
        // blocks.
        EXPECT_EQ(starts, std::vector<double>{c.expectedX});
    }
}

}  // namespace

namespace {

TEST_F(DrgTest, MergedObjectsBecomeTheOnlySelection) {
    auto source = FreshEngine();
    source->GetVirtualDrawing().addpat("THEIRS");
    auto line = FromPrototype(kRecLine);
    source->AddRecord(line.data());
    source->GetVirtualDrawing().addpat("_");
    const std::string path = PathOf("theirs.drg");
    ASSERT_EQ(cadStoreDrawing(*source, path, 0, 0, 0), 0);

    tVirtualDrawing& vd = Engine().GetVirtualDrawing();
    vd.addpat("MINE");
    // The selection is set on the element and on its object, so the merge finds something to
    // clear. The marks compared below are those of the elements.
    tRecordFlags(AddLine(0, 0, 1, 1)).SetSelection(1);
    tPatternHeader(vd.CurrentObject()).SetMark(1);
    vd.addpat("_");
    ASSERT_EQ(cadLoadDrawing(Engine(), {path, 0}), 1);
    std::vector<std::pair<std::string, int>> marks;
    tPatternWalk walk;
    walk.data = &marks;
    Engine().ForEachPattern(
        [](tPatternWalk* w) {
            cadForEachElement(w->object, [&](std::uint8_t* e) {
                static_cast<std::vector<std::pair<std::string, int>>*>(w->data)->emplace_back(
                    tPatternHeader(w->object).GetName(), cadRecordMark(e));
                return true;
            });
        },
        &walk);
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(marks, (std::vector<std::pair<std::string, int>>{{"MINE", 0}, {"THEIRS", 1}}));
}

}  // namespace

namespace {

TEST_F(DrgTest, AMergeIntoAStoreWithoutRoomForTheFileGoesOnInANewVirtualDrawing) {
    // The file is stored once, before the loop changes the largest object size.
    const std::string path = StoredPart();
    // An object size of 0.7 of the memory uses up the limit alone, so with the file added it is
    // passed and a second drawing opens. The last case has the same size, but its store holds no
    // elements, and the load stays in the first drawing.
    struct Case {
        std::int32_t maxObject;
        bool ownLine;  // the store already holds an object
        int drawings;
    } cases[] = {{kDefaultMaxPatternSize, true, 1},
                 // the file and one largest object would pass 70 per cent of the memory
                 {static_cast<std::int32_t>(0.7 * kUsableStreamSize), true, 2},
                 {static_cast<std::int32_t>(0.7 * kUsableStreamSize), false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxObject);
        cadMaxPatternSize = c.maxObject;
        auto target = FreshEngine();
        target->GetVirtualDrawing().addpat("OWN");
        if (c.ownLine) {
            target->AddRecord(FromPrototype(kRecLine).data());
            target->GetVirtualDrawing().addpat("_");
        }
        ASSERT_EQ(cadLoadDrawing(*target, {path, 0}), 1);
        EXPECT_EQ(target->GetVirtualDrawing().GetDrawingCount(), c.drawings);
        int lines = 0;
        tPatternWalk walk;
        walk.data = &lines;
        target->ForEachPattern(
            [](tPatternWalk* w) {
                cadForEachElement(w->object, [&](std::uint8_t* e) {
                    *static_cast<int*>(w->data) += cadRecordType(e) == kRecLine;
                    return true;
                });
            },
            &walk);
        // The own line and the file's make 2. In the second case they lie in different virtual
        // drawings, so the walk has to cover both.
        EXPECT_EQ(lines, c.ownLine ? 2 : 1);
    }
    // The size is a global, and later tests rely on the default.
    cadMaxPatternSize = kDefaultMaxPatternSize;
}

}  // namespace
