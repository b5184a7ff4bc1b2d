/*
 * Expands block inserts into placed copies of their blocks, and checks the upkeep of insert
 * records and block headers. Expansion hands each placed object to the static Collect, which notes
 * its lines and expands any insert it meets, so nested blocks are followed down through the same
 * callback. Results gather in one Seen reached through the walk's data pointer. The pen filter and
 * the record prototypes are shared state outside the tests, so a test that changes them puts them
 * back. The later tests change stored records and read them back from the drawing.
 */
#include "cad/store/block_expand.h"

#include <array>

#include "cad/base/line_symbol.h"
#include "cad/store/block_merge.h"
#include "drg_fixture.h"

namespace {

class BlockExpandTest : public DrgTest {
public:
    // Line end points of every expanded copy, nested inserts expanded in turn.
    struct Seen {
        // Carried along because Collect is static and has no fixture to ask for the engine when it
        // meets a nested insert.
        tCadEngine* engine;
        std::vector<std::array<double, 4>> lines;
        int objects = 0;
    };
    static void Collect(tPatternWalk* walk) {
        auto& seen = *static_cast<Seen*>(walk->data);
        // Counts calls, one for each object placed at any level, whether or not it holds lines.
        ++seen.objects;
        cadForEachElement(walk->object, [&](std::uint8_t* e) {
            if (cadRecordType(e) == kRecLine)
                seen.lines.push_back({cadGet<double>(e, LineLayout::kX1), cadGet<double>(e, LineLayout::kY1),
                                      cadGet<double>(e, LineLayout::kX2),
                                      cadGet<double>(e, LineLayout::kY2)});
            if (cadRecordType(e) == kRecBlockInsert) {
                // A walk of its own for the nested level, pointing to the same Seen, so the outer
                // walk is not disturbed while results add up in one place.
                tPatternWalk inner;
                inner.data = &seen;
                cadExpandBlockInsert(*seen.engine, e, Collect, &inner);
            }
            return true;
        });
    }
    Seen Expand(const std::vector<std::uint8_t>& insert) {
        Seen seen{&Engine(), {}, 0};
        tPatternWalk walk;
        walk.data = &seen;
        cadExpandBlockInsert(Engine(), insert.data(), Collect, &walk);
        return seen;
    }
    void SetDrawingScale(double scale) {
        cadPut(Engine().GetDrawingState().GetDrawingDefaults(), DrawingDefaultsLayout::kScale, scale);
    }
};

TEST_F(BlockExpandTest, InsertPlacesScalesAndRotatesTheBlock) {
    SetDrawingScale(1.0);
    AddBlock(Engine(), "UNIT", 0, -1);  // a line from 0,0 to 10,0
    // The insert sits at (5,5). With x scale 2 the far end is 5 + 10 * 2 = 25; at 90 degrees the
    // ten units run along y, to (5,15). The angle 1e-13 must give the same result as 0.
    struct Case {
        double rotation, sx;
        std::array<double, 4> expected;
    } cases[] = {
        {0, 1, {5, 5, 15, 5}}, {90, 1, {5, 5, 5, 15}}, {1e-13, 1, {5, 5, 15, 5}}, {0, 2, {5, 5, 25, 5}}};
    for (const Case& c : cases) {
        // A new insert for each case, so one case's angle or scale does not carry over to the
        // next.
        auto insert = MakeInsert(Engine(), 0, "UNIT");
        cadPut(insert.data(), InsertLayout::kRotation, c.rotation);
        cadPut(insert.data(), InsertLayout::kScaleX, c.sx);
        Seen seen = Expand(insert);
        ASSERT_EQ(seen.lines.size(), 1u);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(seen.lines[0][i], c.expected[i], 1e-9) << c.rotation << " " << i;
    }
}

TEST_F(BlockExpandTest, BlockStoredAtHalfTheDrawingScaleIsDrawnAtHalfSize) {
    SetDrawingScale(200.0);
    AddBlock(Engine(), "UNIT", 0, -1);
    // The block is drawn at store scale over drawing scale, 100 / 200 = 0.5, so its line of 10
    // comes out 5 long.
    cadPut(Engine().GetVirtualDrawing().GetBlocks().GetByHandle(0), BlockHeaderLayout::kStoreScale, 100.0);
    Seen seen = Expand(MakeInsert(Engine(), 0, "UNIT"));
    ASSERT_EQ(seen.lines.size(), 1u);
    EXPECT_NEAR(seen.lines[0][2] - seen.lines[0][0], 5.0, 1e-9);
}

TEST_F(BlockExpandTest, SevenNestedLevelsShowSix) {
    SetDrawingScale(1.0);
    // Each block nests the one made before it, and LEVEL0 gets -1 and nests nothing.
    for (int level = 0; level < 7; ++level)
        AddBlock(Engine(), ("LEVEL" + std::to_string(level)).c_str(), level, level - 1);
    Seen seen = Expand(MakeInsert(Engine(), 6, "LEVEL6"));
    // From LEVEL6 down to LEVEL1 is six objects; LEVEL0 would be the seventh level and is not
    // drawn.
    EXPECT_EQ(seen.objects, 6);
    // The flag must be down again after the expansion, even though the depth limit cut it short.
    EXPECT_FALSE(Engine().GetVirtualDrawing().blockExpansion);
}

TEST_F(BlockExpandTest, PenFilterPassesOnlyInsertsOfItsPen) {
    SetDrawingScale(1.0);
    AddBlock(Engine(), "UNIT", 0, -1);
    auto insert = MakeInsert(Engine(), 0, "UNIT");
    cadPut<std::int32_t>(insert.data(), InsertLayout::kPen, 3);
    struct Case {
        std::int16_t filter;
        std::size_t lines;
    };
    // Filter 0 lets the insert through whatever its pen; 3 matches its pen; 5 does not, so nothing
    // is expanded.
    for (const Case& c : {Case{0, 1}, Case{3, 1}, Case{5, 0}}) {
        cadInsertPenFilter = c.filter;
        EXPECT_EQ(Expand(insert).lines.size(), c.lines) << c.filter;
    }
    // The filter is a global. Left at 5 it would hide the inserts of later tests in the same run.
    cadInsertPenFilter = 0;
}

TEST_F(BlockExpandTest, AddedInsertTakesThePrototypesPenAndItsOwnFields) {
    std::uint8_t* prototype = Engine().GetPrototype(kRecBlockInsert);
    // The call below takes no pen, so a 7 on the new insert can have come from the prototype
    // alone.
    cadPut<std::int32_t>(prototype, InsertLayout::kPen, 7);
    Engine().GetVirtualDrawing().addpat("HOUSE");
    std::uint8_t* insert =
        cadAddBlockInsert(Engine(), 4, "TREE", 10, 20, 0, 2, 3, 1, 45, true, "C:\\REF\\TREE.DRG");
    ASSERT_NE(insert, nullptr);
    EXPECT_EQ(tBlockRecord(insert).GetKey(), 4);
    EXPECT_EQ(cadGet<double>(insert, InsertLayout::kX), 10);
    EXPECT_EQ(cadGet<double>(insert, InsertLayout::kScaleY), 3);
    EXPECT_EQ(cadGet<double>(insert, InsertLayout::kRotation), 45);
    EXPECT_EQ(cadGet<std::int32_t>(insert, InsertLayout::kPen), 7);
    const std::uint16_t flags = cadGet<std::uint16_t>(insert, 76);
    EXPECT_EQ(flags & 0x4, 0x4);  // made for an external reference
    EXPECT_EQ(flags & 0x8, 0x8);  // new
    // Puts the prototype's pen back to 0, since further inserts would start from it.
    cadPut<std::int32_t>(prototype, InsertLayout::kPen, 0);
}

TEST_F(BlockExpandTest, AnInsertWhoseKeyTheMergeMapLacksIsDeletedForThePurge) {
    Engine().GetVirtualDrawing().addpat("HOUSE");
    auto insert = MakeInsert(Engine(), 9, "GONE");  // new, as every fill leaves it
    Engine().AddRecord(insert.data());
    Engine().GetVirtualDrawing().addpat("_");
    tBlockKeyMap map;
    // The map knows key 0 and not 9, so the insert added above has no block to go to.
    map[0] = 1;
    cadClearInsertNew(Engine(), 1, &map);
    struct Found {
        int inserts = 0, deleted = 0;
    } found;
    tPatternWalk walk;
    walk.data = &found;
    Engine().ForEachPattern(
        [](tPatternWalk* w) {
            auto& f = *static_cast<Found*>(w->data);
            cadForEachElement(w->object, [&](std::uint8_t* e) {
                f.inserts += cadRecordType(e) == kRecBlockInsert;
                f.deleted += cadRecordType(e) == kRecDeleted;
                return true;
            });
        },
        &walk);
    // Deleted in place with the object told, so the purge of the next walk
    // removed the record.
    EXPECT_EQ(found.inserts, 0);
    EXPECT_EQ(found.deleted, 0);
}

TEST_F(BlockExpandTest, HeaderNamesOnAClash) {
    std::string name = "TREE";
    std::int32_t key = -1;
    // Name and key are both passed by reference: a clash may change the name, and a key of -1 asks
    // for a new one.
    cadAddBlockHeader(Engine(), 0, 0, name, nullptr, 0, 0, key, true);
    EXPECT_EQ(name, "TREE");
    EXPECT_EQ(key, 0);
    std::vector<std::string> renamed;
    for (int i = 0; i < 2; ++i) {
        std::string again = "TREE";
        std::int32_t next = -1;
        cadAddBlockHeader(Engine(), 0, 0, again, nullptr, 0, 0, next, true);
        renamed.push_back(again);
    }
    EXPECT_EQ(renamed[0].substr(0, 4), "TREE");
    // Two clashes in a row must also differ from each other, not just from TREE.
    EXPECT_NE(renamed[0], renamed[1]);
    // Without rename the old block is replaced and its key is free again.
    std::string replaced = "TREE";
    std::int32_t replacedKey = -1;
    cadAddBlockHeader(Engine(), 1, 1, replaced, nullptr, 0, 0, replacedKey, false);
    EXPECT_EQ(replacedKey, 0);
    // TREE was replaced, not added to: it and the two renamed blocks make 3.
    EXPECT_EQ(Engine().GetVirtualDrawing().GetBlocks().GetCount(), 3);
}

TEST_F(BlockExpandTest, ScalingInsertsAndBlocks) {
    SetDrawingScale(1.0);
    AddBlock(Engine(), "UNIT", 0, -1);
    Engine().GetVirtualDrawing().addpat("A");
    auto insert = MakeInsert(Engine(), 0, "UNIT");
    Engine().AddRecord(insert.data());
    cadScaleAllInserts(Engine(), 3.0);
    ForEachInsert(Engine(),
                  [](std::uint8_t* e) { EXPECT_EQ(cadGet<double>(e, InsertLayout::kScaleX), 3.0); });
    // Works on the block's contents, where the call before worked on the inserts. The line's end
    // goes from 10 to 20, and the extents are worked out again before the header is read.
    cadScaleAllBlocks(Engine(), 2.0);
    cadRedoAllBlockMaxMin(Engine());
    const std::uint8_t* header = Engine().GetVirtualDrawing().GetBlocks().GetByHandle(0);
    EXPECT_NEAR(cadGet<double>(header, BlockHeaderLayout::kSummary + SummaryLayout::kMaxX), 20.0, 1e-9);
}

}  // namespace

namespace {

// A block that a rescale has enlarged would show too large through its inserts, so their scales
// are divided by the same factor. Inserts of blocks left alone must keep theirs.
TEST_F(BlockExpandTest, InsertScalesAreDividedOnlyForTheBlocksARescaleScaled) {
    AddBlock(Engine(), "SCALED", 0, -1);
    AddBlock(Engine(), "KEPT", 1, -1);
    Engine().GetVirtualDrawing().addpat("A");
    for (int key : {0, 1}) {
        auto insert = MakeInsert(Engine(), key, key ? "KEPT" : "SCALED");
        Engine().AddRecord(insert.data());
    }
    cadDivideInsertScales(Engine(), 4.0, nullptr);  // no list: nothing changes
    UI_LIST scaled;
    cadLineSymbolListAdd(&scaled, 0);
    cadDivideInsertScales(Engine(), 4.0, &scaled);
    std::vector<double> scales;
    ForEachInsert(Engine(),
                  [&](std::uint8_t* e) { scales.push_back(cadGet<double>(e, InsertLayout::kScaleX)); });
    // The insert of SCALED goes from 1 to 1 / 4 = 0.25; key 1 is not in the list, so KEPT stays at
    // 1. Both values also show that the call without a list changed nothing.
    EXPECT_EQ(scales, (std::vector<double>{0.25, 1.0}));
}

TEST_F(BlockExpandTest, HeadersCopiedInNamesFixedAndReferencesTold) {
    std::uint8_t other[kBlockHeaderLength];
    cadFillBlockHeader(other, 2, 3, 0, 50, "KERB", "/drawings/kerb.drg", 4, 0);
    EXPECT_EQ(cadCopyBlockIn(Engine(), 5, other), 5);
    EXPECT_EQ(cadCopyBlockIn(Engine(), 6, other), -1);  // a block of that name is there
    // The buffer is a plain array with no destructor, so the object list it was given is released
    // by hand. The copy under key 5 is still read afterwards.
    cadReleaseBlockObjects(other);
    StyleListbyHandle& blocks = Engine().GetVirtualDrawing().GetBlocks();
    ASSERT_EQ(blocks.GetCount(), 1);
    const std::uint8_t* copied = blocks.GetByHandle(5);
    EXPECT_EQ(cadGet<double>(copied, BlockHeaderLayout::kBaseY), 3.0);
    EXPECT_EQ(cadGet<double>(copied, BlockHeaderLayout::kStoreScale), 50.0);
    EXPECT_NE(cadBlockObjects(copied), cadBlockObjects(other));
    char file[260] = {};
    // The 0 is a place in the block list and not a key: the one block there has key 5.
    EXPECT_EQ(cadIsInsertXRef(Engine(), 0, file), 1);
    EXPECT_STREQ(file, "/drawings/kerb.drg");
    EXPECT_EQ(cadIsInsertXRef(Engine(), 1, file), 0);  // no block there

    Engine().GetVirtualDrawing().addpat("A");
    // Key 5 is right and the name is stale. The fix finds the block by key and writes its name,
    // KERB, into the insert.
    auto insert = MakeInsert(Engine(), 5, "OLD NAME");
    Engine().AddRecord(insert.data());
    cadFixInsertNames(Engine());
    ForEachInsert(Engine(),
                  [](std::uint8_t* e) { EXPECT_STREQ(cadTextField(e, InsertRecordLayout::kName), "KERB"); });

    auto copy = cadCopyObjectToBuffer(Engine().GetVirtualDrawing().CurrentObject());
    ASSERT_NE(copy, nullptr);
    // The copy's buffer has the full maximum object size, not just the object's length, and the
    // unused end is zero.
    EXPECT_EQ(copy[cadMaxPatternSize - 1], 0);
}

}  // namespace
