// ALIGN and SETALIGN: items lined up with each other or the grid, spread
// evenly, each run one undo step; the alignment defaults asked by prompts or
// edited in the Align dialog, and kept in the drawing file.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "cad/edit/align.h"
#include "cad/edit/align_dlg.h"
#include "cad/edit/selection.h"
#include "cad/store/align_defaults.h"
#include "cad/store/drawing_state.h"
#include "cad/store/grid_defaults.h"
#include "cad/store/layer_table.h"
#include "cad/store/pattern_header.h"
#include "found_elements.h"
#include "macro_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

// One item's extent. AddObject draws it as a line from (left, bottom) to (right, top) and Boxes
// reads the two end points back in that order, which works because aligning shifts a line without
// turning it or swapping its ends.
struct Box {
    double left, bottom, right, top;
};

// Tests set the defaults with Defaults and Store, build objects with AddObject, run Align and
// compare Boxes. Objects are named by sequence number and looked up again after the command, so no
// test relies on a record pointer taken before it.
class AlignTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        Engine();
    }

    // Reads the record afresh into the one member copy and returns a reference to it. Changes to
    // the copy reach the engine only through Store, and a further call overwrites any that were
    // not stored.
    tAlignDefault& Defaults() {
        m_defaults = tAlignDefault::Read(Engine().GetDrawingState().GetAlignDefaults());
        return m_defaults;
    }
    void Store(const tAlignDefault& d) { d.Write(Engine().GetDrawingState().GetAlignDefaults()); }

    // An object of lines, each the diagonal of its box; selected lists the
    // lines marked 1. Its sequence number.
    std::int32_t AddObject(const std::vector<Box>& boxes, bool group, std::vector<bool> selected = {}) {
        // An empty list selects every line. A list that is given needs one entry for each box,
        // since the loop below indexes it without a check.
        if (selected.empty())
            selected.assign(boxes.size(), true);
        std::uint8_t* object = Drawing().CurrentObject();
        bool any = false;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            std::uint8_t* line = AddLine(boxes[i].left, boxes[i].bottom, boxes[i].right, boxes[i].top);
            tRecordFlags(line).SetSelection(selected[i] ? 1 : 0);
            any |= selected[i];
        }
        tPatternHeader header(object);
        header.Flags().SetGroup(group);
        // The object's mark has to agree with the flags of its lines: it is set as soon as one
        // line is selected, and stays 0 when none is.
        header.SetMark(any ? 1 : 0);
        // The hook gets values unlike the usual zero, so a test can tell whether a move carried it
        // along: 7 becomes 0 when the object shifts left by 7.
        header.Set(PatternLayout::kHookX, 7.0);
        header.Set(PatternLayout::kHookY, 9.0);
        // The extents follow from the lines, so they are brought up to date only after the last
        // line is in.
        Engine().UpdateObjectExtents(object);
        const std::int32_t sequence = header.GetSequence();
        // Starts a new object, so that the next AddObject does not add its lines to this one.
        Drawing().addpat("_");
        return sequence;
    }
    std::uint8_t* Find(std::int32_t sequence) { return FindStoredObject(Drawing(), sequence); }
    // The boxes of an object's lines, in order.
    std::vector<Box> Boxes(std::int32_t sequence) {
        std::vector<Box> boxes;
        cadForEachElement(Find(sequence), [&](std::uint8_t* e) {
            if (cadRecordType(e) == kRecLine)
                boxes.push_back({cadGet<double>(e, LineLayout::kX1), cadGet<double>(e, LineLayout::kY1),
                                 cadGet<double>(e, LineLayout::kX2), cadGet<double>(e, LineLayout::kY2)});
            return true;
        });
        return boxes;
    }
    // The selection flags were written straight into the records, so the engine's count is stale
    // until it is recounted; the command runs after that.
    int Align() {
        cadRecountSelection(Engine());
        return Commands().InvokeVerb("ALIGN", "", false);
    }

private:
    tAlignDefault m_defaults;
};

void ExpectBox(const Box& got, const Box& want, const char* what) {
    EXPECT_DOUBLE_EQ(got.left, want.left) << what;
    EXPECT_DOUBLE_EQ(got.bottom, want.bottom) << what;
    EXPECT_DOUBLE_EQ(got.right, want.right) << what;
    EXPECT_DOUBLE_EQ(got.top, want.top) << what;
}

// The tops are 0, 4 and 10. The outer two fix the range, the even positions are 0, 5 and 10, and
// the middle item moves by 5 - 4 = 1 with its height kept.
TEST_F(AlignTest, DistributingByTopSpacesThreeItemsEvenlyAsOneUndoStep) {
    tAlignDefault& d = Defaults();
    d.verticalDistribute = 1;
    d.verticalReference = 0;
    Store(d);
    const std::int32_t items = AddObject({{0, -2, 1, 0}, {2, 2, 3, 4}, {4, 8, 5, 10}}, false);
    // A byte copy of the whole object, header included, to compare with the undo step, which must
    // hold the object as it was before the move.
    const std::vector<std::uint8_t> before(Find(items),
                                           Find(items) + tPatternHeader(Find(items)).GetObjectLength());
    // Building the object is an edit too; clearing the flag here leaves ALIGN as the one that can
    // set it again.
    Engine().SetDataDirty(false);

    EXPECT_EQ(Align(), 0);
    const std::vector<Box> after = Boxes(items);
    ASSERT_EQ(after.size(), 3u);
    ExpectBox(after[0], {0, -2, 1, 0}, "bottom-most stays");
    ExpectBox(after[1], {2, 3, 3, 5}, "middle moves up by 1");
    ExpectBox(after[2], {4, 8, 5, 10}, "top-most stays");
    EXPECT_TRUE(Engine().IsDataDirty());
    ASSERT_EQ(Engine().GetUndo().size(), 1u);
    EXPECT_EQ(Engine().GetUndo()[0], before);
    // The hook is the object's, not the elements': it stays.
    EXPECT_DOUBLE_EQ(tPatternHeader(Find(items)).Get(PatternLayout::kHookY), 9.0);
}

TEST_F(AlignTest, AlignAndDistributeToEachOther) {
    // Three items; S is the box (0, 0, 20, 12).
    const std::vector<Box> items = {{0, 0, 2, 2}, {5, 4, 9, 6}, {16, 10, 20, 12}};
    // The seven numbers of d are, in order, the grid flag, then align, distribute and reference
    // for the vertical direction, then the same three for the horizontal. Reference 0 is top or
    // left, 1 the centre, 2 bottom or right. So {0, 1, 0, 2, 0, 0, 0} aligns bottoms: the smallest
    // is 0, and the item at 4 to 6 goes to 0 to 2.
    struct Case {
        const char* what;
        tAlignDefault d;
        std::vector<Box> want;
    };
    const Case cases[] = {
        {"bottoms to the smallest bottom",
         {0, 1, 0, 2, 0, 0, 0},
         {{0, 0, 2, 2}, {5, 0, 9, 2}, {16, 0, 20, 2}}},
        {"tops to the largest top",
         {0, 1, 0, 0, 0, 0, 0},
         {{0, 10, 2, 12}, {5, 10, 9, 12}, {16, 10, 20, 12}}},
        {"centres to the selection's centre",
         {0, 1, 0, 1, 0, 0, 0},
         {{0, 5, 2, 7}, {5, 5, 9, 7}, {16, 5, 20, 7}}},
        {"lefts to the smallest left", {0, 0, 0, 0, 1, 0, 0}, {{0, 0, 2, 2}, {0, 4, 4, 6}, {0, 10, 4, 12}}},
        {"rights to the largest right",
         {0, 0, 0, 0, 1, 0, 2},
         {{18, 0, 20, 2}, {16, 4, 20, 6}, {16, 10, 20, 12}}},
        {"align wins over distribute", {0, 1, 1, 2, 0, 0, 0}, {{0, 0, 2, 2}, {5, 0, 9, 2}, {16, 0, 20, 2}}},
        // Centres run from 1 to 18: positions 1, 9.5, 18; the middle centre 7 goes to 9.5.
        {"centres spread across", {0, 0, 0, 0, 0, 1, 1}, {{0, 0, 2, 2}, {7.5, 4, 11.5, 6}, {16, 10, 20, 12}}},
        // Bottoms run from S.bottom 0 to the top-most's bottom 10: the middle stays at 4 -> 5.
        {"bottoms spread up", {0, 0, 1, 2, 0, 0, 0}, {{0, 0, 2, 2}, {5, 5, 9, 7}, {16, 10, 20, 12}}},
        {"reference out of range", {0, 1, 0, 5, 1, 0, 3}, items},
        {"no flag", {0, 0, 0, 2, 0, 0, 2}, items},
    };
    for (const Case& c : cases) {
        Store(c.d);
        const std::int32_t object = AddObject(items, false);
        EXPECT_EQ(Align(), 0) << c.what;
        const std::vector<Box> got = Boxes(object);
        // The sizes are asserted first because the loop indexes both lists by the same number.
        ASSERT_EQ(got.size(), c.want.size()) << c.what;
        for (std::size_t i = 0; i < got.size(); ++i)
            ExpectBox(got[i], c.want[i], c.what);
        // Out of the next case's selection.
        cadForEachElement(Find(object),
                          [](std::uint8_t* e) { return tRecordFlags(e).SetSelection(0), true; });
        Engine().MarkPatternDeleted(Find(object));
    }
}

// The first and last item of a distribution stay where they are, so with two items there is none
// between them to move, whichever direction is on.
TEST_F(AlignTest, TwoItemsAreNotDistributed) {
    tAlignDefault& d = Defaults();
    d.verticalDistribute = d.horizontalDistribute = 1;
    Store(d);
    const std::int32_t object = AddObject({{0, 0, 1, 1}, {5, 7, 6, 9}}, false);
    EXPECT_EQ(Align(), 0);
    const std::vector<Box> got = Boxes(object);
    ExpectBox(got[0], {0, 0, 1, 1}, "first");
    ExpectBox(got[1], {5, 7, 6, 9}, "second");
}

TEST_F(AlignTest, CentresSnapToTheNearestGridLineHalvesAwayFromZero) {
    cadPut(Engine().GetDrawingState().GetGridDefaults(), GridDefaultsLayout::kSpacingY, 1.0);
    cadPut(Engine().GetDrawingState().GetGridDefaults(), GridDefaultsLayout::kSpacingX, 0.0);
    // The grid spacing is set in world units while the lines are in drawing units; a is one grid
    // step in the latter, and all positions below are multiples of it.
    const double a = Engine().WorldToDrawingLength(1.0);
    EXPECT_DOUBLE_EQ(cadSnapToGridY(Engine(), 1.4 * a), a);
    EXPECT_DOUBLE_EQ(cadSnapToGridY(Engine(), 1.5 * a), 2 * a);
    EXPECT_DOUBLE_EQ(cadSnapToGridY(Engine(), -1.5 * a), -2 * a);
    EXPECT_DOUBLE_EQ(cadSnapToGridY(Engine(), -0.4 * a), 0.0);
    EXPECT_DOUBLE_EQ(cadSnapToGridX(Engine(), 123.0), 123.0);  // no spacing: unchanged

    tAlignDefault& d = Defaults();
    d.toGrid = 1;
    d.verticalAlign = 1;
    d.verticalReference = 1;
    d.horizontalDistribute = 1;  // not used with the grid
    Store(d);
    // The vertical centres are 1.4a, 1.5a and -1.5a. They snap to a, 2a and -2a, which gives the
    // shifts -0.4a, +0.5a and -0.5a expected of the bottoms. Each item finds its own grid line, so
    // the three do not end up level with each other.
    const std::int32_t object =
        AddObject({{0, 1.3 * a, 1, 1.5 * a}, {3, 1.4 * a, 4, 1.6 * a}, {6, -1.6 * a, 9, -1.4 * a}}, false);
    EXPECT_EQ(Align(), 0);
    const std::vector<Box> got = Boxes(object);
    EXPECT_NEAR(got[0].bottom, 1.3 * a - 0.4 * a, 1e-6);
    EXPECT_NEAR(got[1].bottom, 1.4 * a + 0.5 * a, 1e-6);
    EXPECT_NEAR(got[2].bottom, -1.6 * a - 0.5 * a, 1e-6);
    EXPECT_DOUBLE_EQ(got[1].left, 3.0);
}

TEST_F(AlignTest, AGroupMovesAsOneItemAndUnselectedElementsStay) {
    tAlignDefault& d = Defaults();
    d.horizontalAlign = 1;
    d.horizontalReference = 0;
    Store(d);
    // The smallest left among the items is 3, from the loose object. The group counts as one box
    // starting at 10, so both its lines and its hook move by -7. The loose line at 20 moves by -17
    // on its own.
    const std::int32_t group = AddObject({{10, 0, 12, 1}, {14, 3, 15, 4}}, true);
    const std::int32_t loose =
        AddObject({{3, 0, 5, 1}, {8, 0, 9, 1}, {20, 2, 22, 3}}, false, {true, false, true});
    EXPECT_EQ(Align(), 0);
    const std::vector<Box> g = Boxes(group);
    ExpectBox(g[0], {3, 0, 5, 1}, "group's first line");
    ExpectBox(g[1], {7, 3, 8, 4}, "group's second line keeps its place in the group");
    EXPECT_DOUBLE_EQ(tPatternHeader(Find(group)).Get(PatternLayout::kHookX), 0.0);
    const std::vector<Box> l = Boxes(loose);
    ExpectBox(l[0], {3, 0, 5, 1}, "left-most stays");
    ExpectBox(l[1], {8, 0, 9, 1}, "unselected element stays");
    ExpectBox(l[2], {3, 2, 5, 3}, "selected element moves alone");
    // Only some elements of this object moved, so its hook stays at 7, while its right extent is
    // worked out again: the unselected line ending at 9 is now the furthest.
    EXPECT_DOUBLE_EQ(tPatternHeader(Find(loose)).Get(PatternLayout::kHookX), 7.0);
    EXPECT_DOUBLE_EQ(tPatternHeader(Find(loose)).Get(PatternLayout::kMaxX), 9.0);
    // An undo entry holds one object, so a run that changes two objects leaves two entries.
    EXPECT_EQ(Engine().GetUndo().size(), 2u);
}

TEST_F(AlignTest, AnArcItemMovesAllItsPoints) {
    tAlignDefault& d = Defaults();
    d.verticalAlign = 1;
    d.verticalReference = 2;
    Store(d);
    std::uint8_t* object = Drawing().CurrentObject();
    std::uint8_t* line = AddLine(0, -10, 5, -8);
    tRecordFlags(line).SetSelection(1);
    // A quarter circle from (110, 100) to (100, 110). Its lowest point is at 100 and the line's is
    // at -10, hence the shift of -110 for centre, start and end alike.
    std::uint8_t* arc = AddArc(100, 100, 10, 0, 3.14159265358979 / 2);
    tRecordFlags(arc).SetSelection(1);
    tPatternHeader(object).SetMark(1);
    const std::int32_t sequence = tPatternHeader(object).GetSequence();
    Drawing().addpat("_");
    EXPECT_EQ(Align(), 0);
    std::uint8_t* moved = nullptr;
    cadForEachElement(Find(sequence), [&](std::uint8_t* e) {
        if (cadRecordType(e) == kRecArc)
            moved = e;
        return true;
    });
    ASSERT_NE(moved, nullptr);
    // The arc's lowest point was its start (110, 100): it moves down by 110.
    EXPECT_NEAR(cadGet<double>(moved, ArcLayout::kCentreY), -10.0, 1e-9);
    EXPECT_NEAR(cadGet<double>(moved, ArcLayout::kStartY), -10.0, 1e-9);
    EXPECT_NEAR(cadGet<double>(moved, ArcLayout::kEndY), 0.0, 1e-6);
    EXPECT_NEAR(cadGet<double>(moved, ArcLayout::kCentreX), 100.0, 1e-9);
}

TEST_F(AlignTest, NothingSelectedDoesNothingAndKeepsTheLastUndoStep) {
    tAlignDefault& d = Defaults();
    d.verticalAlign = 1;
    Store(d);
    const std::int32_t object = AddObject({{0, 0, 1, 1}, {2, 5, 3, 6}}, false, {false, false});
    Engine().ClearUndo();
    // An entry is put on the undo list by hand, so that a run which emptied or replaced the list
    // without moving anything would show.
    Engine().PushUndo(Find(object));
    Engine().SetDataDirty(false);
    EXPECT_EQ(Align(), 0);
    EXPECT_EQ(Engine().GetUndo().size(), 1u);
    EXPECT_FALSE(Engine().IsDataDirty());
    EXPECT_TRUE(uiModalRecords().empty());  // no selection is asked for
}

TEST_F(AlignTest, AnObjectOnALockedLayerIsNotMoved) {
    tAlignDefault& d = Defaults();
    d.verticalAlign = 1;
    Store(d);
    const std::int32_t object = AddObject({{0, 0, 1, 1}, {2, 5, 3, 6}}, false);
    // The lock is set after the object is built, on layer 0, the layer named in the message.
    Engine().GetLayerTable().layers[0].SetLock(1);
    uiQueueAnswer(IDOK);
    EXPECT_EQ(Align(), 0);
    EXPECT_EQ(Shown("MessageBox"), std::vector<std::string>{"Object is on non editable layer 0"});
    // The first line is the one to look at: aligning tops would lift it by 5, to the other line's
    // top at 6.
    ExpectBox(Boxes(object)[0], {0, 0, 1, 1}, "locked");
    EXPECT_TRUE(Engine().GetUndo().empty());
}

TEST_F(AlignTest, TypedAheadAnswersAreStoredAsGivenWithoutADialog) {
    Engine().SetDataDirty(false);
    // The answers fill the fields in the order of the checks below. The last one, 7, is no valid
    // reference, yet it is stored unchanged; ALIGN then leaves that direction alone.
    EXPECT_EQ(Commands().InvokeVerb("SETALIGN", "1 1 0 2 0 1 7", false), 0);
    const tAlignDefault d = Defaults();
    EXPECT_EQ(d.toGrid, 1);
    EXPECT_EQ(d.verticalAlign, 1);
    EXPECT_EQ(d.verticalDistribute, 0);
    EXPECT_EQ(d.verticalReference, 2);
    EXPECT_EQ(d.horizontalAlign, 0);
    EXPECT_EQ(d.horizontalDistribute, 1);
    EXPECT_EQ(d.horizontalReference, 7);
    EXPECT_TRUE(Engine().IsDataDirty());
    EXPECT_TRUE(Shown("Dialog").empty());
}

// Notes the controls as OK finds them.
class InspectedAlignDlg : public CAlignDlg {
public:
    using CAlignDlg::CAlignDlg;
    // The controls are read before the base class closes the dialog, since the tests look at the
    // results after DoModal has returned, when the window is gone.
    void OnOK() override {
        // The arrays are indexed by control id, so the ids from kToEachOther to kRight must stay
        // consecutive; entries below that range remain false.
        for (int id = kToEachOther; id <= kRight; ++id) {
            checked[id] = IsDlgButtonChecked(id) != 0;
            enabled[id] = GetDlgItem(id)->IsWindowEnabled() != 0;
        }
        undoEnabled = GetDlgItem(kUndo)->IsWindowEnabled() != 0;
        CAlignDlg::OnOK();
    }
    bool checked[kRight + 1] = {};
    bool enabled[kRight + 1] = {};
    bool undoEnabled = false;
};

TEST_F(AlignTest, TheDialogShowsAlignOverDistributeAndTheGridClearsDistribute) {
    tAlignDefault& d = Defaults();
    d.verticalAlign = d.verticalDistribute = 1;
    d.verticalReference = 1;
    Store(d);
    uiQueueAnswer(IDOK, "");
    InspectedAlignDlg first(Engine());
    EXPECT_EQ(first.DoModal(), IDOK);
    EXPECT_TRUE(first.checked[CAlignDlg::kVerticalAlign]);
    EXPECT_FALSE(first.checked[CAlignDlg::kVerticalDistribute]);
    EXPECT_TRUE(first.checked[CAlignDlg::kVerticalCentre]);
    EXPECT_TRUE(first.checked[CAlignDlg::kToEachOther]);
    EXPECT_TRUE(first.enabled[CAlignDlg::kTop]);
    EXPECT_FALSE(first.enabled[CAlignDlg::kLeft]);  // no horizontal box on
    EXPECT_FALSE(first.undoEnabled);

    // The clicks run in order: vertical align off, vertical distribute on, horizontal distribute
    // on, horizontal centre, then the grid. The grid comes last so that there are two distribute
    // boxes for it to clear. The chosen centre survives as reference 1 although its direction ends
    // with no box on.
    uiQueueAnswer(IDOK, "uncheck 103;check 104;check 109;check 111;check 102");
    InspectedAlignDlg second(Engine());
    EXPECT_EQ(second.DoModal(), IDOK);
    EXPECT_TRUE(second.checked[CAlignDlg::kToGrid]);
    EXPECT_FALSE(second.checked[CAlignDlg::kVerticalDistribute]);
    EXPECT_FALSE(second.checked[CAlignDlg::kHorizontalDistribute]);
    EXPECT_FALSE(second.enabled[CAlignDlg::kVerticalDistribute]);
    EXPECT_FALSE(second.enabled[CAlignDlg::kHorizontalDistribute]);
    EXPECT_FALSE(second.enabled[CAlignDlg::kTop]);
    const tAlignDefault stored = Defaults();
    EXPECT_EQ(stored.toGrid, 1);
    EXPECT_EQ(stored.verticalAlign, 0);
    EXPECT_EQ(stored.verticalDistribute, 0);
    EXPECT_EQ(stored.horizontalDistribute, 0);
    EXPECT_EQ(stored.horizontalReference, 1);
}

TEST_F(AlignTest, TheDialogsBoxesOfOneDirectionExcludeEachOther) {
    // Distribute is checked first and align second, so the later click has to switch the earlier
    // one off. The horizontal pair is independent of the vertical one and keeps its distribute.
    uiQueueAnswer(IDOK, "check 104;check 103;check 109;check 112");
    InspectedAlignDlg dialog(Engine());
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.checked[CAlignDlg::kVerticalAlign]);
    EXPECT_FALSE(dialog.checked[CAlignDlg::kVerticalDistribute]);
    EXPECT_TRUE(dialog.checked[CAlignDlg::kHorizontalDistribute]);
    EXPECT_TRUE(dialog.enabled[CAlignDlg::kRight]);
    const tAlignDefault d = Defaults();
    EXPECT_EQ(d.verticalAlign, 1);
    EXPECT_EQ(d.horizontalDistribute, 1);
    EXPECT_EQ(d.horizontalReference, 2);
}

TEST_F(AlignTest, ApplyThenCancelAlignsButKeepsTheStoredDefaults) {
    const std::int32_t object = AddObject({{0, 0, 1, 1}, {2, 5, 3, 6}}, false);
    // These tests run the alignment from the dialog and not through Align, so they recount the
    // selection themselves.
    cadRecountSelection(Engine());
    const std::vector<std::uint8_t> kept(
        Engine().GetDrawingState().GetAlignDefaults(),
        Engine().GetDrawingState().GetAlignDefaults() + kAlignmentDefaultsLength);
    // An answer of 0 works the controls and leaves the dialog open for the next queued answer.
    // Here it picks vertical align by bottom and presses Apply: the smallest bottom is 0, so the
    // second line drops by 5.
    uiQueueAnswer(0, "check 103;check 107;press 115");
    uiQueueAnswer(IDCANCEL, "");
    CAlignDlg dialog(Engine());
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ExpectBox(Boxes(object)[1], {2, 0, 3, 1}, "aligned by bottom");
    EXPECT_EQ(
        std::vector<std::uint8_t>(Engine().GetDrawingState().GetAlignDefaults(),
                                  Engine().GetDrawingState().GetAlignDefaults() + kAlignmentDefaultsLength),
        kept);
}

TEST_F(AlignTest, UndoInTheDialogTakesTheApplyBack) {
    const std::int32_t object = AddObject({{0, 0, 1, 1}, {2, 5, 3, 6}, {4, 2, 6, 3}}, false);
    cadRecountSelection(Engine());
    const std::vector<std::uint8_t> before(Find(object),
                                           Find(object) + tPatternHeader(Find(object)).GetObjectLength());
    // Aligning by the right edge takes 6 as the target, so Apply shifts the first line by 5 and
    // the second by 3; the next answer presses Undo.
    uiQueueAnswer(0, "check 108;check 112;press 115");
    uiQueueAnswer(0, "press 116");
    uiQueueAnswer(IDOK, "");
    InspectedAlignDlg dialog(Engine());
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Apply enabled the button, and it is still enabled at OK although the step has been taken
    // back.
    EXPECT_TRUE(dialog.undoEnabled);
    const std::vector<std::uint8_t> after(Find(object),
                                          Find(object) + tPatternHeader(Find(object)).GetObjectLength());
    // Equal bytes after OK also show that OK stores the settings without aligning again.
    EXPECT_EQ(after, before);
    EXPECT_EQ(Defaults().horizontalAlign, 1);  // OK stored the dialog's values
}

}  // namespace
