// The block verbs: blocks made from the selection or from what is drawn
// between STARTBLOCK and ENDBLOCK, inserts placed from typed answers or by
// choosing the block in the Select Block dialog, and the ByBlock pen rule.
#include "cad/draw/block_commands.h"

#include <vector>

#include "cad/store/block_records.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "edit_verb_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

// The fields of a placed insert, copied out during a walk, so a test can compare them afterwards
// without holding pointers into the drawing's storage. The key is stored as 16 bits and widened
// here to compare with what FindByName gives.
struct Insert {
    std::int32_t key;
    double x, y, sx, sy, rotation;
    std::int32_t pen;
};

// Runs each verb through Run with its typed answers in one string, in the order the prompts come.
// Dialog answers are queued beforehand with uiQueueAnswer, and Shown then tells which windows came
// up. The helpers below read the result back from the drawing and from the block list.
class BlockCommandsTest : public EditVerbTest {
public:
    void SetUp() override {
        EditVerbTest::SetUp();
        uiClearAnswers();
        // A pen other than 0, because 0 means ByBlock and changes how INSERT behaves. The placing
        // test expects this 3 on its inserts.
        SetPen(3);
    }
    void TearDown() override {
        // A failed ASSERT leaves a test at once, perhaps between STARTBLOCK and ENDBLOCK.
        // Resetting the mark here keeps such a half-made block from reaching the base class's
        // tear-down.
        Drawing().SetLoadMark(0);
        uiClearAnswers();
        EditVerbTest::TearDown();
    }
    void SetPen(std::int32_t pen) {
        cadPut(Engine().GetDrawingState().GetLineArcDefaults(), LineArcDefaultsLayout::kPen, pen);
    }
    std::int32_t Pen() {
        return cadGet<std::int32_t>(Engine().GetDrawingState().GetLineArcDefaults(),
                                    LineArcDefaultsLayout::kPen);
    }
    StyleListbyHandle& Blocks() { return Drawing().GetBlocks(); }
    // An object holding one line, its elements selected when asked.
    void AddObject(const char* name, double x1, double y1, double x2, double y2, bool selected) {
        Drawing().addpat(name);
        std::uint8_t* line = cadbuild::AddLine(Engine(), x1, y1, x2, y2);
        if (selected) {
            // A selection is recorded twice, as a flag on the element and as a mark on the object
            // that holds it. Both are set, as the verbs under test are given a selection made of
            // the two.
            tRecordFlags(line).SetSelection(1);
            tPatternHeader(Drawing().CurrentObject()).SetMark(1);
        }
        // Opens another object, so that elements added later do not land in this one. It has to
        // come after SetMark, which reaches the object through CurrentObject.
        Drawing().addpat("_");
    }
    // Calls f for the elements of every object the engine's walk visits. The walk takes a
    // captureless function, so f travels as a pointer in walk.data; it is a local of this call and
    // stays alive until the walk returns.
    template <typename F>
    void ForEachElement(F f) {
        std::pair<F*, int> data{&f, 0};
        tPatternWalk walk;
        walk.data = &data;
        Engine().ForEachPattern(
            [](tPatternWalk* w) {
                auto& d = *static_cast<std::pair<F*, int>*>(w->data);
                // The comma drops whatever f returns and hands back true, so a callback cannot cut
                // the walk short by its result.
                cadForEachElement(w->object, [&](std::uint8_t* e) { return (*d.first)(e), true; });
            },
            &walk);
    }
    // Counts the lines still in the drawing itself. Lines moved into a block are not reached,
    // which is how the tests see that BLOCK took something away: two lines drawn and one taken
    // gives 1.
    int Lines() {
        int n = 0;
        ForEachElement([&](std::uint8_t* e) { n += cadRecordType(e) == kRecLine; });
        return n;
    }
    std::vector<Insert> Inserts() {
        std::vector<Insert> found;
        ForEachElement([&](std::uint8_t* e) {
            if (cadRecordType(e) != kRecBlockInsert)
                return;
            found.push_back(
                {cadGet<std::int16_t>(e, InsertLayout::kBlockKey), cadGet<double>(e, InsertLayout::kX),
                 cadGet<double>(e, InsertLayout::kY), cadGet<double>(e, InsertLayout::kScaleX),
                 cadGet<double>(e, InsertLayout::kScaleY), cadGet<double>(e, InsertLayout::kRotation),
                 cadGet<std::int32_t>(e, InsertLayout::kPen)});
        });
        return found;
    }
    // The element types of the block's objects.
    std::vector<int> BlockTypes(std::int32_t key) {
        std::vector<int> types;
        tPatList* objects = cadBlockObjects(Blocks().GetByHandle(key));
        // A block without an object list gives an empty vector, so a comparison fails cleanly
        // instead of the loop running on null.
        if (objects == nullptr)
            return types;
        for (std::int32_t k = 0; k < cadPatListCount(objects); ++k)
            cadForEachElement(cadPatListGet(objects, k), [&](std::uint8_t* e) {
                // Deleted records keep their place in an object, so they are left out to compare
                // just the live contents.
                if (cadRecordType(e) != kRecDeleted)
                    types.push_back(cadRecordType(e));
                return true;
            });
        return types;
    }
};

TEST_F(BlockCommandsTest, BlockTakesTheSelectionOutOfTheDrawing) {
    AddObject("A", 0, 0, 10, 0, true);
    AddObject("B", 0, 5, 10, 5, false);

    // The answers are the block's name and then its base point. The name is typed in lower case
    // and looked up below in upper case.
    EXPECT_EQ(Run("BLOCK", "tree " + World(2, 3)), 0);

    const std::int32_t key = Blocks().FindByName("TREE");
    ASSERT_GE(key, 0);
    EXPECT_EQ(BlockTypes(key), std::vector<int>{kRecLine});
    const std::uint8_t* header = Blocks().GetByHandle(key);
    EXPECT_NEAR(cadGet<double>(header, BlockHeaderLayout::kBaseX), 2, 1e-9);
    EXPECT_NEAR(cadGet<double>(header, BlockHeaderLayout::kBaseY), 3, 1e-9);
    // Of the two lines drawn, A went into the block and the unselected B is left.
    EXPECT_EQ(Lines(), 1);
}

TEST_F(BlockCommandsTest, BlockWithNothingSelectedMakesNoBlock) {
    AddObject("A", 0, 0, 10, 0, false);
    // The selection asked for is cancelled by the empty answer queue.
    EXPECT_EQ(Run("BLOCK", "tree " + World(0, 0)), -1);
    EXPECT_LT(Blocks().FindByName("TREE"), 0);
    EXPECT_EQ(Lines(), 1);
}

// An insert refers to its block by key. If overwriting gave the block a new key, the insert placed
// before it would no longer lead to the new contents.
TEST_F(BlockCommandsTest, OverwritingABlockKeepsItsKeySoInsertsShowTheNewContents) {
    AddObject("A", 0, 0, 10, 0, true);
    ASSERT_EQ(Run("BLOCK", "tree " + World(0, 0)), 0);
    const std::int32_t key = Blocks().FindByName("TREE");
    ASSERT_EQ(Run("INSERT", "tree " + World(50, 50) + " 1,1 0"), 0);
    // The arc is built by hand because AddObject makes lines; a different element type shows
    // whether the block holds the new contents or the old.
    Drawing().addpat("C");
    std::uint8_t* arc = cadbuild::AddArc(Engine(), 0, 0, 5, 0, 1.5);
    tRecordFlags(arc).SetSelection(1);
    tPatternHeader(Drawing().CurrentObject()).SetMark(1);
    Drawing().addpat("_");

    // The "yes" answers the overwrite question, which comes between the name and the base point.
    EXPECT_EQ(Run("BLOCK", "tree yes " + World(0, 0)), 0);

    EXPECT_EQ(Blocks().FindByName("TREE"), key);
    EXPECT_EQ(BlockTypes(key), std::vector<int>{kRecArc});
    ASSERT_EQ(Inserts().size(), 1u);
    EXPECT_EQ(Inserts()[0].key, key);
}

TEST_F(BlockCommandsTest, OverwriteQuestionAnswers) {
    AddObject("A", 0, 0, 10, 0, true);
    ASSERT_EQ(Run("BLOCK", "tree " + World(0, 0)), 0);
    // BLOCK removes what it takes, so each further run needs a newly selected object.
    AddObject("B", 0, 5, 10, 5, true);
    // No asks the name again; Cancel ends the command with nothing changed.
    EXPECT_EQ(Run("BLOCK", "tree no bush " + World(0, 0)), 0);
    EXPECT_GE(Blocks().FindByName("BUSH"), 0);
    AddObject("C", 0, 9, 10, 9, true);
    EXPECT_EQ(Run("BLOCK", "tree cancel"), -1);
    // A went into TREE and B into BUSH; C is still in the drawing because its command was
    // cancelled.
    EXPECT_EQ(Lines(), 1);
}

TEST_F(BlockCommandsTest, EndBlockGathersWhatWasDrawnAndWhatWasSelected) {
    // Drawn before STARTBLOCK but selected, so it belongs to the block together with what is drawn
    // between the two verbs.
    AddObject("BEFORE", 0, 0, 10, 0, true);
    std::uint8_t* defaults = Engine().GetDrawingState().GetDrawingDefaults();
    // Starts the switch at 0 so that both changes show: STARTBLOCK turns it to 1 and ENDBLOCK puts
    // the 0 back. The value is written as int16_t because the field is read back at that width.
    cadPut(defaults, DrawingDefaultsLayout::kOriginSwitch, std::int16_t{0});

    ASSERT_EQ(Run("STARTBLOCK", "frame " + World(1, 1)), 0);
    EXPECT_EQ(cadGet<std::int16_t>(defaults, DrawingDefaultsLayout::kOriginSwitch), 1);
    // Not selected; it is gathered because it was drawn after STARTBLOCK.
    AddObject("DRAWN", 0, 5, 10, 5, false);
    EXPECT_EQ(Run("ENDBLOCK", ""), 0);

    const std::int32_t key = Blocks().FindByName("FRAME");
    ASSERT_GE(key, 0);
    EXPECT_EQ(BlockTypes(key), (std::vector<int>{kRecLine, kRecLine}));
    EXPECT_EQ(cadGet<std::int16_t>(defaults, DrawingDefaultsLayout::kOriginSwitch), 0);
    EXPECT_EQ(Drawing().GetLoadMark(), 0);
}

TEST_F(BlockCommandsTest, EndBlockWithNothingGivesAPlaceholderBlock) {
    ASSERT_EQ(Run("STARTBLOCK", "empty " + World(0, 0)), 0);
    EXPECT_EQ(Run("ENDBLOCK", ""), 0);
    const std::int32_t key = Blocks().FindByName("EMPTY");
    ASSERT_GE(key, 0);
    // With nothing drawn or selected the block still gets a body, holding one data item in place
    // of any geometry.
    EXPECT_EQ(BlockTypes(key), std::vector<int>{kRecDataItem});
}

TEST_F(BlockCommandsTest, StartBlockCancelledChangesNothing) {
    std::uint8_t* defaults = Engine().GetDrawingState().GetDrawingDefaults();
    cadPut(defaults, DrawingDefaultsLayout::kOriginSwitch, std::int16_t{0});
    // The answer queue is empty, so the name prompt is cancelled. The load mark and the origin
    // switch checked below must then be as they were before the command.
    EXPECT_EQ(Run("STARTBLOCK", ""), -1);
    EXPECT_EQ(Drawing().GetLoadMark(), 0);
    EXPECT_EQ(cadGet<std::int16_t>(defaults, DrawingDefaultsLayout::kOriginSwitch), 0);
}

TEST_F(BlockCommandsTest, InsertPlacesInsertsUntilThePointPromptEnds) {
    AddObject("A", 0, 0, 10, 0, true);
    ASSERT_EQ(Run("BLOCK", "tree " + World(0, 0)), 0);
    AddObject("B", 0, 0, 10, 0, true);
    ASSERT_EQ(Run("BLOCK", "bush " + World(0, 0)), 0);
    // BUSH is the second block made, so a verb that ignored the typed name and took the first
    // block would fail the key check below.
    const std::int32_t bush = Blocks().FindByName("BUSH");

    // The second insert takes the first one's scales and angle as defaults.
    EXPECT_EQ(Run("INSERT", "bush " + World(10, 20) + " 2,3 90 " + World(30, 40) + " ! !"), 0);

    const std::vector<Insert> inserts = Inserts();
    ASSERT_EQ(inserts.size(), 2u);
    for (const Insert& insert : inserts) {
        EXPECT_EQ(insert.key, bush);
        EXPECT_EQ(insert.pen, 3);
        EXPECT_DOUBLE_EQ(insert.sx, 2);
        EXPECT_DOUBLE_EQ(insert.sy, 3);
        EXPECT_DOUBLE_EQ(insert.rotation, 90);
    }
    // The first insert's x and the second's y differ from the other insert's values, so they show
    // that both points were used and that the inserts are stored in the order placed.
    EXPECT_NEAR(inserts[0].x, 10, 1e-9);
    EXPECT_NEAR(inserts[1].y, 40, 1e-9);
    EXPECT_TRUE(Engine().IsDataDirty());

    // An unknown name with no drawing file of that name places nothing.
    EXPECT_EQ(Run("INSERT", "nosuch " + World(0, 0) + " 1,1 0"), -1);
    EXPECT_EQ(Inserts().size(), 2u);
}

TEST_F(BlockCommandsTest, SelectBlockDialogGivesTheChosenKey) {
    AddObject("A", 0, 0, 10, 0, true);
    ASSERT_EQ(Run("BLOCK", "tree " + World(0, 0)), 0);
    AddObject("B", 0, 0, 10, 0, true);
    ASSERT_EQ(Run("BLOCK", "bush " + World(0, 0)), 0);

    struct Case {
        int button;
        const char* script;
        const char* expected;  // block name, or null for none
    } cases[] = {
        {IDOK, "select 101 BUSH", "BUSH"},
        {IDOK, "", "TREE"},  // the first block is selected on entry
        {IDCANCEL, "select 101 BUSH", nullptr},
    };
    for (const Case& c : cases) {
        // The answer is queued before the dialog opens: the button that closes it, and a script
        // played on its controls first. An empty script leaves the dialog as it came up.
        uiQueueAnswer(c.button, c.script);
        const std::int32_t key = cadChooseBlock(Engine(), "Block to Insert");
        // A case with a null name expects -1, since Cancel discards the choice of BUSH made by the
        // script.
        EXPECT_EQ(key, c.expected ? Blocks().FindByName(c.expected) : -1) << c.script;
    }
    EXPECT_EQ(Shown("Dialog").size(), 3u);

    // INSERT chooses through the dialog when nothing is typed ahead; without a
    // point the command ends with nothing placed.
    uiQueueAnswer(IDOK, "select 101 BUSH");
    EXPECT_EQ(Run("INSERT", ""), -1);
    // Three dialogs from the cases above and one opened by INSERT. The missing point ended the
    // command after the block had been chosen.
    EXPECT_EQ(Shown("Dialog").size(), 4u);
    EXPECT_TRUE(Inserts().empty());
}

// Blocks made and inserted by the verbs; PURGE takes the one no insert uses
// out of the Select Block dialog's list.
TEST_F(BlockCommandsTest, APurgedBlockLeavesTheSelectBlockList) {
    AddObject("A", 0, 0, 10, 0, true);
    ASSERT_EQ(Run("BLOCK", "tree " + World(0, 0)), 0);
    AddObject("B", 0, 0, 10, 0, true);
    ASSERT_EQ(Run("BLOCK", "bush " + World(0, 0)), 0);
    ASSERT_EQ(Run("INSERT", "bush " + World(10, 20) + " 1,1 0 ! !"), 0);
    ASSERT_EQ(Inserts().size(), 1u);

    // The second of the three questions is answered yes. TREE has no insert and goes; BUSH is held
    // by the one placed above.
    EXPECT_EQ(Run("PURGE", "no yes no"), 0);
    EXPECT_EQ(Blocks().FindByName("TREE"), -1);
    uiQueueAnswer(IDOK, "");  // the first block is selected on entry
    EXPECT_EQ(cadChooseBlock(Engine(), "Block to Insert"), Blocks().FindByName("BUSH"));
    uiQueueAnswer(IDOK, "select 101 TREE");  // not listed: nothing to take
    EXPECT_EQ(cadChooseBlock(Engine(), "Block to Insert"), -1);
    EXPECT_EQ(Inserts().size(), 1u);
}

TEST_F(BlockCommandsTest, SelectBlockDialogCannotBeConfirmedWithoutBlocks) {
    // Built directly instead of through cadChooseBlock, so that the result field can be read after
    // the dialog closes. It must be -1 when nothing was chosen.
    CBlockNameDlg dialog(Engine());
    uiQueueAnswer(IDCANCEL, "press 1");  // refused: OK is disabled
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.result, -1);
}

TEST_F(BlockCommandsTest, ByBlockPen) {
    AddObject("A", 0, 0, 10, 0, true);
    ASSERT_EQ(Run("BLOCK", "tree " + World(0, 0)), 0);
    // Pen 0 is ByBlock. The block is made first, so the change bears on the inserts alone.
    SetPen(0);

    // From typed answers the inserts get pen 7 and the pen stays ByBlock.
    EXPECT_EQ(Run("INSERT", "tree " + World(5, 5) + " 1,1 0"), 0);
    ASSERT_EQ(Inserts().size(), 1u);
    EXPECT_EQ(Inserts()[0].pen, 7);
    EXPECT_EQ(Pen(), 0);

    // Interactively it is refused with a warning, as is INSERTINT.
    for (const char* verb : {"INSERT", "INSERTINT"}) {
        // Clears what the previous round showed as well as its answers; otherwise the INSERTINT
        // round would count two message boxes instead of one.
        uiClearAnswers();
        EXPECT_EQ(Run(verb, ""), -1) << verb;
        EXPECT_EQ(Shown("MessageBox").size(), 1u) << verb;
    }
    EXPECT_EQ(Inserts().size(), 1u);
}

}  // namespace
