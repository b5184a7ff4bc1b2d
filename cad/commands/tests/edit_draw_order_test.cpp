// EXPLODE, MOVETOBACK and MOVETOFRONT on the selection: the order objects are
// walked (and drawn) in, what the sources keep, and the undo step.
#include <algorithm>
#include <string>
#include <vector>

#include "cad/edit/draw_order.h"
#include "cad/store/block_create.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "macro_fixture.h"

namespace {

// Each test fills the drawing's current object with AddLine or AddPolyline, finishes it with
// Close, runs a verb and compares Order() with the expected list. A selection takes two marks, one
// on the object and one on its elements, so the helpers set and check both.
class DrawOrderTest : public MacroTest {
public:
    // The result is the verb's own: here 1 after a move, -1 with nothing selected, 0 from UNDO and
    // REDO, and for EXPLODE the number of polylines and inserts broken up.
    int Run(const char* verb) { return Commands().InvokeVerb(verb, "", false); }
    // Closes the current object under a name, its elements all selected when asked.
    std::int32_t Close(const char* name, bool selected = false) {
        tPatternHeader h(Drawing().CurrentObject());
        h.SetMark(selected ? 1 : 0);
        if (selected) {
            h.SetMark(1);
            // The comma makes the callback return true whatever SetSelection gives, so the walk
            // goes on to the next element.
            cadForEachElement(Drawing().CurrentObject(),
                              [](std::uint8_t* e) { return tRecordFlags(e).SetSelection(1), true; });
        }
        h.SetName(name);
        // Read before addpat, after which CurrentObject() is the next, still empty object.
        const std::int32_t sequence = h.GetSequence();
        Drawing().addpat("_");
        return sequence;
    }
    // The names of the objects that hold elements, in walk (drawing) order, with a
    // "*" for selected ones (mark 1 on the object and on elements) and the number
    // of live elements.
    std::vector<std::string> Order() {
        // The walk's callback captures nothing, so the list reaches it through the walk's data
        // pointer.
        struct Log {
            std::vector<std::string> names;
        } log;
        tPatternWalk walk;
        walk.data = &log;
        Engine().ForEachPattern(
            [](tPatternWalk* w) {
                int live = 0, selected = 0;
                cadForEachElement(w->object, [&](std::uint8_t* e) {
                    // Deleted records keep their place in the object and are still walked; only
                    // their type tells them apart.
                    const bool alive = cadRecordType(e) != kRecDeleted;
                    live += alive;
                    selected += alive && cadRecordMark(e) == 1;
                    return true;
                });
                // Drops the open current object and any source that a move has emptied.
                if (live == 0)
                    return;
                tPatternHeader h(w->object);
                // Both marks are needed: an object still marked 1 whose selected elements have all
                // gone is listed without the star.
                const bool marked = selected > 0 && h.GetMark() == 1;
                static_cast<Log*>(w->data)->names.push_back(std::string(h.GetName()) + (marked ? "*" : "") +
                                                            std::to_string(live));
            },
            &walk);
        return log.names;
    }
    using Names = std::vector<std::string>;
};

TEST_F(DrawOrderTest, MovingToTheBackOrFrontChangesTheDrawingOrderAndKeepsTheSelection) {
    AddLine(0, 0, 10, 0);
    Close("A");
    ASSERT_EQ(Drawing().AddChangeableDrawing(), 1);  // B and C in the last drawing
    AddLine(0, 10, 10, 10);
    Close("B");
    AddLine(0, 20, 10, 20);
    Close("C", true);
    EXPECT_EQ(Run("MOVETOBACK"), 1);
    EXPECT_EQ(Order(), (Names{"C*1", "A1", "B1"}));
    EXPECT_EQ(Drawing().GetDrawingCount(), 3);
    EXPECT_TRUE(Engine().IsDataDirty());
    // One undo step: the source comes back whole and the copy goes.
    EXPECT_EQ(Run("UNDO"), 0);
    EXPECT_EQ(Order(), (Names{"A1", "B1", "C*1"}));
    // REDO empties the source again and brings the copy back: C once, whole.
    EXPECT_EQ(Run("REDO"), 0);
    // Sorted because only the set of objects is checked after REDO, not where the copy lands in
    // the walk.
    Names redone = Order();
    std::sort(redone.begin(), redone.end());
    EXPECT_EQ(redone, (Names{"A1", "B1", "C*1"}));
    // No new selection is made: the marks on C have to survive the undo and redo for the verb to
    // find it.
    EXPECT_EQ(Run("MOVETOFRONT"), 1);
    EXPECT_EQ(Order(), (Names{"A1", "B1", "C*1"}));
}

TEST_F(DrawOrderTest, OnlyTheSelectedElementsMoveAndTheSourceKeepsTheRest) {
    AddLine(0, 0, 10, 0);
    // Marked by hand because Close selects either all elements of an object or none.
    tRecordFlags(AddLine(0, 10, 10, 10)).SetSelection(1);
    tPatternHeader(Drawing().CurrentObject()).SetMark(1);
    tPatternHeader(Drawing().CurrentObject()).SetName("A");
    Drawing().addpat("_");
    AddLine(0, 20, 10, 20);
    Close("B");
    EXPECT_EQ(Run("MOVETOBACK"), 1);
    // A is now two objects of one name: the copy with the selected line at the back, and the
    // source with the other line and no star.
    EXPECT_EQ(Order(), (Names{"A*1", "A1", "B1"}));
    EXPECT_EQ(Run("UNDO"), 0);
    // The number counts live elements, not selected ones, so one selected line of two still gives
    // "A*2".
    EXPECT_EQ(Order(), (Names{"A*2", "B1"}));
}

TEST_F(DrawOrderTest, NothingSelectedChangesNothing) {
    AddLine(0, 0, 10, 0);
    Close("A");
    for (const char* verb : {"MOVETOBACK", "MOVETOFRONT", "EXPLODE"}) {
        EXPECT_EQ(Run(verb), -1) << verb;
        EXPECT_EQ(Order(), (Names{"A1"})) << verb;
    }
    EXPECT_FALSE(Engine().IsDataDirty());
}

TEST_F(DrawOrderTest, TheUndoStepHoldsEverySourceAsItWasAndEachCopyAsANewObject) {
    AddLine(0, 0, 10, 0);
    AddLine(0, 10, 10, 10);
    const std::int32_t a = Close("A", true);
    AddLine(0, 20, 10, 20);
    const std::int32_t b = Close("B", true);
    // Leaves only the entries that the verb itself adds.
    Engine().ClearUndo();
    EXPECT_EQ(Run("MOVETOFRONT"), 1);
    // Each source with all its elements; each copy (a new sequence) a bare header.
    int sources = 0, bare = 0;
    std::vector<std::int32_t> created;
    for (const std::vector<std::uint8_t>& entry : Engine().GetUndo()) {
        tPatternHeader h(const_cast<std::uint8_t*>(entry.data()));
        const std::int32_t sequence = h.GetSequence();
        if (sequence == a || sequence == b) {
            int lines = 0;
            cadForEachElement(const_cast<std::uint8_t*>(entry.data()),
                              [&](std::uint8_t* e) { return lines += cadRecordType(e) == kRecLine, true; });
            EXPECT_EQ(lines, sequence == a ? 2 : 1);
            ++sources;
        } else {
            EXPECT_EQ(entry.size(), static_cast<std::size_t>(kPatternHeaderLength));
            created.push_back(sequence);
            ++bare;
        }
    }
    // A source may be held more than once, but each entry of it has to be whole; the bare headers
    // are counted exactly.
    EXPECT_GE(sources, 2);
    EXPECT_EQ(bare, 2);
    EXPECT_NE(created[0], created[1]);
    // Objects moved together keep their order among themselves.
    EXPECT_EQ(Order(), (Names{"A*2", "B*1"}));
}

TEST_F(DrawOrderTest, AnObjectTooLongToCopyKeepsItsElementsAndLeavesTheSelection) {
    for (int i = 0; i < 20; ++i)
        AddLine(0, i, 10, i);
    Close("LONG", true);
    AddLine(0, 30, 10, 30);
    Close("SHORT", true);
    cadMaxPatternSize = kPatternHeaderLength + 600;  // the long one no longer fits
    EXPECT_EQ(Run("MOVETOBACK"), 1);
    EXPECT_EQ(Order(), (Names{"SHORT*1", "LONG20"}));
}

TEST_F(DrawOrderTest, ExplodeBreaksPolylinesAndInsertsAndUngroupsGroups) {
    ASSERT_TRUE(cadbuild::AddBlock(Engine(), "POST", 0, -1));
    AddPolyline({{0, 0}, {10, 0}, {10, 10}});
    AddPolyline({{20, 0}, {30, 0}});
    Engine().AddRecord(cadbuild::MakeInsert(Engine(), 0, "POST").data());
    tPatternHeader(Drawing().CurrentObject()).Flags().SetGroup(true);
    Close("G", true);
    // Queued before the run, so that the answer is waiting when EXPLODE shows its message box.
    uiQueueAnswer(IDOK);
    EXPECT_EQ(Run("EXPLODE"), 3);
    EXPECT_EQ(Shown("MessageBox"),
              (std::vector<std::string>{"2 Polylines & 1 Blocks exploded. Undo will restore polylines"}));
    int lines = 0, polylines = 0, inserts = 0;
    bool grouped = false;
    // Steps from object to object by length instead of using Order(), so that emptied sources are
    // checked for the group flag too. Exploded originals don't count below, since a deleted record
    // no longer has its old type.
    for (std::uint8_t* p = Drawing().FirstObject(); p < Drawing().TopOfObjects();
         p += tPatternHeader(p).GetObjectLength()) {
        grouped = grouped || tPatternHeader(p).Flags().IsGroup();
        cadForEachElement(p, [&](std::uint8_t* e) {
            lines += cadRecordType(e) == kRecLine;
            polylines += cadRecordType(e) == kRecPolyline;
            inserts += cadRecordType(e) == kRecBlockInsert;
            return true;
        });
    }
    EXPECT_EQ(lines, 4);  // two and one segments, and the block's line
    EXPECT_EQ(polylines, 0);
    EXPECT_EQ(inserts, 0);
    EXPECT_FALSE(grouped);
}

TEST_F(DrawOrderTest, ExplodeWithoutPolylinesOrInsertsOnlyUngroups) {
    AddLine(0, 0, 10, 0);
    tPatternHeader(Drawing().CurrentObject()).Flags().SetGroup(true);
    Close("G", true);
    // 0 means that nothing was broken up, unlike the -1 for an empty selection; no message box
    // appears, so no answer is queued.
    EXPECT_EQ(Run("EXPLODE"), 0);
    EXPECT_TRUE(Shown("MessageBox").empty());
    EXPECT_FALSE(tPatternHeader(Drawing().FirstObject()).Flags().IsGroup());
    EXPECT_EQ(Order(), (Names{"G*1"}));
}

}  // namespace
