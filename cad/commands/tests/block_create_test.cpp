// Blocks made from the drawing's own elements, inserts exploded back into
// objects, symbol-line blocks scaled with their lines, and seed objects
// gathered into a block.
#include "cad/store/block_create.h"
#include "cad/base/line_symbol.h"
#include "cad/file/drawing_store.h"
#include "cad/store/block_expand.h"
#include "drg_fixture.h"

namespace {

// Calls the block functions of the store directly, without verbs or prompts, and compares what is
// left in the drawing with what the block holds. Walk gives the drawing's side, ObjectsOf and
// ElementTypes the block's side.
class BlockCreateTest : public DrgTest {
public:
    // The live element types and line end points of every object in the drawing.
    struct Seen {
        // Types and lines are flat lists over all objects, with no record of which object an
        // element came from. A line is held as x1, y1, x2, y2, so index 3 in the checks below is
        // its second y.
        std::vector<int> types;
        std::vector<std::array<double, 4>> lines;
    };
    Seen Walk() {
        Seen seen{};
        tPatternWalk walk;
        walk.data = &seen;
        Engine().ForEachPattern(
            [](tPatternWalk* w) {
                auto& s = *static_cast<Seen*>(w->data);
                cadForEachElement(w->object, [&](std::uint8_t* e) {
                    const int type = cadRecordType(e);
                    // Deleted records are skipped, so an element taken out of an object does not
                    // count even while its record is still there.
                    if (type != kRecDeleted)
                        s.types.push_back(type);
                    if (type == kRecLine)
                        s.lines.push_back(
                            {cadGet<double>(e, LineLayout::kX1), cadGet<double>(e, LineLayout::kY1),
                             cadGet<double>(e, LineLayout::kX2), cadGet<double>(e, LineLayout::kY2)});
                    return true;
                });
            },
            &walk);
        return seen;
    }
    tPatList* ObjectsOf(std::int32_t key) { return cadBlockObjects(Drawing().GetBlocks().GetByHandle(key)); }
    // Gives the types of one object's elements, deleted ones included, unlike Walk. The const_cast
    // is there because the element walk takes a writable pointer; nothing is written through it.
    std::vector<int> ElementTypes(const std::uint8_t* object) {
        std::vector<int> types;
        cadForEachElement(const_cast<std::uint8_t*>(object),
                          [&](std::uint8_t* e) { return types.push_back(cadRecordType(e)), true; });
        return types;
    }
};

TEST_F(BlockCreateTest, SelectedElementsLeaveTheDrawingForTheBlock) {
    Drawing().addpat("A");
    // One of the two lines in the same object is selected, so the object has to be split between
    // block and drawing rather than moved whole.
    tRecordFlags(AddLine(0, 0, 1, 0)).SetSelection(1);
    AddLine(0, 0, 0, 1);
    tPatternHeader(Drawing().CurrentObject()).SetMark(1);
    Drawing().addpat("_");

    tCreateBlockRequest request;
    request.name = "TREE";
    request.baseX = 3;
    const std::int32_t key = cadCreateBlock(Engine(), request);
    ASSERT_GE(key, 0);
    tPatList* objects = ObjectsOf(key);
    ASSERT_NE(objects, nullptr);
    ASSERT_EQ(cadPatListCount(objects), 1);
    EXPECT_EQ(ElementTypes(cadPatListGet(objects, 0)), std::vector<int>{kRecLine});
    // The mark set on the source object must not come along into the block, where nothing is
    // selected.
    EXPECT_EQ(tPatternHeader(cadPatListGet(objects, 0)).GetMark(), 0);
    const auto* header = Drawing().GetBlocks().GetByHandle(key);
    EXPECT_EQ(cadGet<double>(header, BlockHeaderLayout::kBaseX), 3.0);
    // The extent comes from the line (0,0)-(1,0) as drawn; the base point at x 3 does not shift
    // it.
    EXPECT_EQ(cadGet<double>(header, BlockHeaderLayout::kSummary + SummaryLayout::kMaxX), 1.0);
    const Seen left = Walk();
    ASSERT_EQ(left.lines.size(), 1u);  // the unselected line stays
    // The line that stayed ends at (0,1). Had the wrong one been taken, this y would be 0.
    EXPECT_EQ(left.lines[0][3], 1.0);
    EXPECT_TRUE(Engine().IsDataDirty());
}

TEST_F(BlockCreateTest, NothingSelectedMakesNoBlockUnlessNoSelectionIsAsked) {
    Drawing().addpat("A");
    AddLine(0, 0, 1, 0);
    Drawing().addpat("_");
    tCreateBlockRequest request;
    request.name = "TREE";
    // Nothing is selected and noSelection is not set, so the call fails and must leave no header
    // behind in the block list.
    EXPECT_EQ(cadCreateBlock(Engine(), request), -1);
    EXPECT_EQ(Drawing().GetBlocks().GetCount(), 0);

    // An empty block still gets a body; a second one of the name is numbered.
    request.noSelection = true;
    const std::int32_t first = cadCreateBlock(Engine(), request);
    ASSERT_GE(first, 0);
    ASSERT_EQ(cadPatListCount(ObjectsOf(first)), 1);
    EXPECT_EQ(ElementTypes(cadPatListGet(ObjectsOf(first), 0)), std::vector<int>{kRecDataItem});
    // With noSelection set the drawing's line is not touched; the block got a data item instead.
    EXPECT_EQ(Walk().lines.size(), 1u);
    const std::int32_t second = cadCreateBlock(Engine(), request);
    EXPECT_NE(second, first);
    const char* name = cadTextField(Drawing().GetBlocks().GetByHandle(second), BlockHeaderLayout::kName);
    // rfind with position 0 matches at the very start alone, so this checks that the new name
    // begins with TREE. The next check makes sure that something was added to it.
    EXPECT_EQ(std::string(name).rfind("TREE", 0), 0u);
    EXPECT_NE(std::string(name), "TREE");
}

TEST_F(BlockCreateTest, LargeSelectionIsSplitIntoBlockObjectsBelowTheLimit) {
    Drawing().addpat("A");
    for (int i = 0; i < 40; ++i)
        tRecordFlags(AddLine(i, 0, i, 1)).SetSelection(1);
    // One mark on the object serves all forty selected lines; the flags on the elements tell which
    // are taken.
    tPatternHeader(Drawing().CurrentObject()).SetMark(1);
    Drawing().addpat("_");
    cadMaxPatternSize = 2000;  // forty lines do not fit in one block object
    tCreateBlockRequest request;
    request.name = "FENCE";
    const std::int32_t key = cadCreateBlock(Engine(), request);
    tPatList* objects = ObjectsOf(key);
    ASSERT_GT(cadPatListCount(objects), 1);
    std::size_t lines = 0;
    for (std::int32_t k = 0; k < cadPatListCount(objects); ++k) {
        // Each block object must keep 500 bytes below the limit, so with 2000 none may be longer
        // than 1500.
        EXPECT_LE(tPatternHeader(cadPatListGet(objects, k)).GetObjectLength(), cadMaxPatternSize - 500);
        lines += ElementTypes(cadPatListGet(objects, k)).size();
    }
    // Summed over the block's objects, the count shows that no line was lost or doubled where the
    // selection was split.
    EXPECT_EQ(lines, 40u);
    EXPECT_TRUE(Walk().lines.empty());
}

TEST_F(BlockCreateTest, ExplodedInsertBecomesTransformedObjects) {
    // The last two arguments are the block's own key and the key of a block to nest, with -1 for
    // none. INNER gets key 1 because OUTER, with key 0, refers to it.
    AddBlock(Engine(), "INNER", 1, -1);
    AddBlock(Engine(), "OUTER", 0, 1);  // a line to (10,0) and an insert of INNER
    Drawing().addpat("A");
    auto insert = MakeInsert(Engine(), 0, "OUTER");
    // Set in the buffer before AddRecord puts the insert into the drawing, so the stored record
    // carries the 90 degrees.
    cadPut(insert.data(), InsertLayout::kRotation, 90.0);
    Engine().AddRecord(insert.data());
    Drawing().addpat("_");
    std::uint8_t* object = Drawing().FirstObject();
    std::uint8_t* placed = tPatternHeader(object).FirstElement();
    ASSERT_EQ(cadRecordType(placed), kRecBlockInsert);

    // Leaves something on the undo store beforehand. If the explosion added to that step instead
    // of starting its own, the count of 3 below would not hold.
    Engine().PushUndo(object);  // an earlier command's step
    cadExplodeInsert(Engine(), object, placed);
    // One step of its own: the current object, the object with its insert and
    // the new object as a bare header (so that undo empties it again).
    const auto& undo = Engine().GetUndo();
    ASSERT_EQ(undo.size(), 3u);
    EXPECT_EQ(undo[0].size(), static_cast<std::size_t>(kPatternHeaderLength));
    EXPECT_EQ(ElementTypes(undo[1].data()), std::vector<int>{kRecBlockInsert});
    ASSERT_EQ(undo[2].size(), static_cast<std::size_t>(kPatternHeaderLength));
    // The new object is known by its sequence number, which the undo copy and the stored object
    // share. The undo copy itself is a bare header and says nothing about the elements.
    const std::int32_t created = tPatternHeader(const_cast<std::uint8_t*>(undo[2].data())).GetSequence();
    bool createdStored = false;
    // Objects lie one after another in the store, so adding an object's length to its address
    // leads to the next, up to TopOfObjects.
    for (std::uint8_t* p = Drawing().FirstObject(); p < Drawing().TopOfObjects();
         p += tPatternHeader(p).GetObjectLength())
        createdStored =
            createdStored || (tPatternHeader(p).GetSequence() == created && tPatternHeader(p).HasElements());
    EXPECT_TRUE(createdStored);
    const Seen seen = Walk();
    ASSERT_EQ(seen.lines.size(), 1u);
    // The block's line (0,0)-(10,0), turned 90 degrees about the insertion point (5,5).
    EXPECT_NEAR(seen.lines[0][0], 5, 1e-9);
    EXPECT_NEAR(seen.lines[0][1], 5, 1e-9);
    EXPECT_NEAR(seen.lines[0][2], 5, 1e-9);
    EXPECT_NEAR(seen.lines[0][3], 15, 1e-9);
    // OUTER's insert was replaced by its contents, and one of those is the insert of INNER.
    // Explosion goes one level down.
    EXPECT_EQ(std::count(seen.types.begin(), seen.types.end(), int(kRecBlockInsert)), 1);  // nested stays
}

// Two lines share one symbol block. Scaling the block once for each line would make it too large,
// so a list of keys already scaled is kept for the length of a run.
TEST_F(BlockCreateTest, SymbolBlockIsScaledOncePerRunWithItsLines) {
    AddBlock(Engine(), "DASH", 0, -1);  // a line to (10,0)
    // Reads the line from the block's object anew at each call, so it shows the block as it stands
    // after the step before.
    auto blockLineEnd = [&] {
        const std::uint8_t* e = tPatternHeader(cadPatListGet(ObjectsOf(0), 0)).FirstElement();
        return cadGet<double>(e, LineLayout::kX2);
    };
    std::vector<std::vector<std::uint8_t>> objects;
    for (int i = 0; i < 2; ++i) {
        std::vector<std::uint8_t> object(Engine().GetPrototype(kRecPatternHeader),
                                         Engine().GetPrototype(kRecPatternHeader) + kPatternHeaderLength);
        auto line = FromPrototype(kRecLine);
        line[LineLayout::kLineType] = kSymbolLineType;
        // The style of a symbol line is the key of its block, here 0 for DASH.
        cadPut<std::int16_t>(line.data(), LineLayout::kStyle, 0);
        object.insert(object.end(), line.begin(), line.end());
        // The header comes from the prototype and knows nothing of the line appended to it, so the
        // length is set once the buffer has its full size.
        tPatternHeader(object.data()).SetObjectLength(static_cast<std::int32_t>(object.size()));
        objects.push_back(object);
    }
    Engine().TransformPattern(objects[0].data(), 0, 0, 0, 0, 1, 0, 2, 2, false);
    EXPECT_EQ(blockLineEnd(), 10.0);  // no list: no block is scaled

    UI_LIST scaled;
    Engine().SetScaledKeys(&scaled);
    for (auto& object : objects)
        Engine().TransformPattern(object.data(), 0, 0, 0, 0, 1, 0, 2, 2, false);
    // The engine holds a pointer to the local list; it is taken back before the list goes out of
    // scope.
    Engine().SetScaledKeys(nullptr);
    // Scaled by 2 once, from 10 to 20. Without the list to stop the second object it would be 40.
    EXPECT_EQ(blockLineEnd(), 20.0);
    EXPECT_TRUE(cadLineSymbolListHas(&scaled, 0));
}

TEST_F(BlockCreateTest, MissingBlockIsNotScaled) {
    // No block was added in this test, so key 7 is missing; the call returns false and reports the
    // key.
    EXPECT_FALSE(cadScaleBlock(Engine(), 7, 2.0));
    EXPECT_NE(Reported().find("Scale block: block key 7 not found in drawing"), std::string::npos);
}

TEST_F(BlockCreateTest, SeedObjectsAreGatheredIntoABlock) {
    Drawing().addpat("OWN");
    AddLine(0, 0, 1, 1);
    Drawing().addpat("_");
    tDrawingPlacement placement;
    ASSERT_EQ(1, Drawing().adddrg(1, true, "SEED", placement));
    // From here addpat and AddLine work on drawing 1. OWN was made before, in the drawing's own
    // part, and must not be counted.
    ASSERT_EQ(0, Drawing().SelectDrawing(1));
    for (int i = 0; i < 3; ++i) {
        Drawing().addpat("S");
        AddLine(i, 0, i, 1);
    }
    Drawing().addpat("_");
    // The seed number on the drawing's entry ties its objects to the call below, which is given
    // the same 4.
    Drawing().Entry(1).seedId = 4;
    std::string name = "SEEDBLOCK";
    std::int32_t key = -1;
    // The header has to exist before anything can be gathered into it. The key goes in as -1 and
    // comes back as the one assigned.
    cadAddBlockHeader(Engine(), 0, 0, name, nullptr, 4, 0, key, true);
    EXPECT_EQ(cadCollectSeedIntoBlock(Engine(), 4, key), 3);
    EXPECT_EQ(cadPatListCount(ObjectsOf(key)), 3);
    // No drawing has seed 5, so nothing is gathered and the count is 0.
    EXPECT_EQ(cadCollectSeedIntoBlock(Engine(), 5, key), 0);
}

}  // namespace

namespace {

TEST_F(BlockCreateTest, DrawingFileIsReadIntoABlock) {
    // A second engine writes the file, so the line in it never passes through the drawing under
    // test. Its record is added by hand because AddLine draws in the fixture's own engine.
    auto source = FreshEngine();
    source->GetVirtualDrawing().addpat("A");
    auto line = FromPrototype(kRecLine);
    cadPut(line.data(), LineLayout::kX2, 10.0);
    source->AddRecord(line.data());
    const std::string path = PathOf("kerb.drg");
    ASSERT_EQ(cadStoreDrawing(*source, path, 0, 0, 0), 0);

    Drawing().addpat("OWN");
    AddLine(0, 0, 0, 1);
    Drawing().addpat("_");
    const std::int32_t key = cadLoadBlockFromFile(Engine(), path, "kerb line", -1);
    ASSERT_GE(key, 0);
    const std::uint8_t* header = Drawing().GetBlocks().GetByHandle(key);
    // The name is stored in upper case with the blank turned into an underscore: "kerb line"
    // becomes KERB_LINE.
    EXPECT_STREQ(cadTextField(header, BlockHeaderLayout::kName), "KERB_LINE");
    EXPECT_EQ(cadBlockFlags(header) & 0xFF, 4u);
    tPatList* objects = ObjectsOf(key);
    ASSERT_EQ(cadPatListCount(objects), 1);
    EXPECT_EQ(ElementTypes(cadPatListGet(objects, 0)), std::vector<int>{kRecLine});
    // The file's line went into the block; the drawing's own line stayed.
    const Seen seen = Walk();
    ASSERT_EQ(seen.lines.size(), 1u);
    EXPECT_EQ(seen.lines[0][3], 1.0);
    // Reading the file must leave the load mark at 0, as it is when no block is being made.
    EXPECT_EQ(Drawing().GetLoadMark(), 0);

    // A file that is not there gives -1 instead of a key.
    EXPECT_EQ(cadLoadBlockFromFile(Engine(), PathOf("none.drg"), "NONE", -1), -1);
}

}  // namespace
