// UNDO and REDO: real edits undone and redone back to the same bytes, steps
// one after another, the limits of a step and of the ring.
#include <map>
#include <string>
#include <vector>

#include "cad/edit/selection.h"
#include "cad/edit/undo_redo.h"
#include "cad/engine/element_adding.h"
#include "cad/store/pattern_header.h"
#include "cad/store/undo_stack.h"
#include "edit_verb_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Object(char tag) {
    Bytes object(kPatternHeaderLength, 0);
    object[20] = static_cast<std::uint8_t>(tag);
    tPatternHeader(object.data()).SetObjectLength(kPatternHeaderLength);
    return object;
}

// What a list gives back, newest first: a letter per copy, '|' per marker.
std::string Drain(tUndoList& list) {
    std::string out;
    while (!list.IsEmpty()) {
        const Bytes entry = list.Pop();
        out += entry.empty() ? '|' : static_cast<char>(entry[20]);
    }
    return out;
}

// A full ring drops its oldest entries up to the first marker; when the
// oldest is a marker only the marker goes.
TEST(UndoList, AFullRingDropsTheOldestStep) {
    const struct {
        const char* pushed;  // letters are copies, '|' markers
        const char* left;    // popped newest first
    } cases[] = {
        {"|AB|", "|BA|"},     // four entries fill a ring of five slots
        {"|AB|C", "C|BA"},    // only the oldest marker went
        {"|AB|CD", "DC"},     // A, B and the marker after them went
        {"ABCDE", "E"},       // no marker: all but the new entry go
        {"|A|B|C|D", "D|C"},  // each drop ends at the first marker
    };
    for (const auto& c : cases) {
        tUndoList list;
        list.Init(5);
        for (const char* p = c.pushed; *p; ++p) {
            const Bytes object = Object(*p);
            EXPECT_EQ(list.Push(kPatternHeaderLength, *p == '|' ? nullptr : object.data()), 0);
        }
        EXPECT_EQ(Drain(list), c.left) << c.pushed;
    }
}

TEST(UndoList, NewestStepAndAListWithoutSlots) {
    tUndoList list;
    for (char tag : {'|', 'A', '|', 'B', 'C'}) {
        const Bytes object = Object(tag);
        list.Push(kPatternHeaderLength, tag == '|' ? nullptr : object.data());
    }
    const auto step = list.NewestStep();
    ASSERT_EQ(step.size(), 2u);
    EXPECT_EQ(step[0][20], 'B');
    EXPECT_EQ(step[1][20], 'C');
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_TRUE(list.Pop().empty());

    tUndoList none;
    none.Init(0);
    const Bytes object = Object('A');
    EXPECT_EQ(none.Push(kPatternHeaderLength, object.data()), -1);
    EXPECT_TRUE(none.IsEmpty());
}

// The drawing as stored, after a walk has purged it: the objects of the
// drawing in memory in order, and the object being built unless it is empty
// (its sequence number is only the next one to give).
struct Snapshot {
    Bytes stream;
    Bytes current;
    std::map<std::int32_t, Bytes> bySequence;
    bool operator==(const Snapshot&) const = default;
};

class UndoRedoTest : public EditVerbTest {
public:
    // Closes the current object with a line in it; its sequence number.
    std::int32_t Closed(double x1, double y1, double x2, double y2) {
        AddLine(x1, y1, x2, y2);
        const std::int32_t sequence = tPatternHeader(Drawing().CurrentObject()).GetSequence();
        Drawing().addpat("_");
        return sequence;
    }
    std::uint8_t* Find(std::int32_t sequence) { return cadFindObjectBySequence(Engine(), sequence); }

    // The drawing as every recount of the selection leaves it (UNDO and REDO
    // end with one): objects' mark bytes follow their elements.
    Snapshot Take() {
        cadUpdateHandles(Engine(), -1);
        tPatternWalk walk;
        Snapshot s;
        walk.data = &s;
        Engine().ForEachPattern(
            [](tPatternWalk* w) {
                tPatternHeader h(w->object);
                auto& shot = *static_cast<Snapshot*>(w->data);
                if (w->drawing->IsCurrentObject(w->object) && !h.HasElements())
                    return;
                shot.bySequence[h.GetSequence()] = Bytes(w->object, w->object + h.GetObjectLength());
            },
            &walk);
        tVirtualDrawing& vd = Drawing();
        s.stream.assign(vd.FirstObject(), vd.TopOfObjects());
        if (tPatternHeader(vd.CurrentObject()).HasElements())
            s.current.assign(vd.CurrentObject(), vd.CurrentObjectEnd());
        return s;
    }

    // UNDO gives back `before`, REDO `after`, and UNDO `before` again.
    void ExpectUndoRedo(const Snapshot& before, const Snapshot& after, bool inOrder) {
        const auto same = [&](const Snapshot& want, const char* when) {
            const Snapshot now = Take();
            if (inOrder)
                EXPECT_TRUE(now == want) << when;
            else
                EXPECT_TRUE(now.bySequence == want.bySequence && now.current == want.current) << when;
        };
        ASSERT_FALSE(before.bySequence == after.bySequence && before.current == after.current);
        Engine().SetDataDirty(false);
        EXPECT_EQ(Run("UNDO"), 0);
        EXPECT_TRUE(Engine().IsDataDirty());
        same(before, "after UNDO");
        EXPECT_EQ(Run("REDO"), 0);
        same(after, "after REDO");
        EXPECT_EQ(Run("UNDO"), 0);
        same(before, "after the second UNDO");
        EXPECT_TRUE(Shown("MessageBox").empty());
    }
};

TEST_F(UndoRedoTest, AddedElementsComeOffAndBackOn) {
    Closed(0, 0, 100, 0);
    AddLine(0, 50, 100, 50);  // the object being built has a line already
    const Snapshot before = Take();
    EXPECT_EQ(Run("CIR", "[0,0] [30,40]"), 1);
    ExpectUndoRedo(before, Take(), true);
}

TEST_F(UndoRedoTest, AMovedObjectGoesBackWhereItLay) {
    Closed(0, 0, 100, 0);
    const std::int32_t moved = Closed(0, 100, 100, 100);
    Closed(0, 200, 100, 200);
    const Snapshot before = Take();
    cadSetPatternMark(Find(moved), 1);  // the whole object selected
    cadMarkObjectElements(Engine(), Find(moved), 1);
    const Snapshot marked = Take();
    Engine().ClearUndo();
    Engine().TransformMarkedPatterns(1, 0, 500, 250, 0, 0, 1, 0, 1, 1);
    ASSERT_NE(Take().bySequence, marked.bySequence);
    ExpectUndoRedo(marked, Take(), true);  // the draw order holds too
    EXPECT_NE(before, marked);
}

TEST_F(UndoRedoTest, DeletedObjectsComeBack) {
    const std::int32_t first = Closed(0, 0, 100, 0);
    Closed(0, 5000, 100, 5000);  // outside the box
    const std::int32_t third = Closed(0, 200, 100, 200);
    const Snapshot before = Take();
    user.polygons = {{{-10, -10}, {1000, 1000}}};
    Run("DELINBOX", "A");
    const Snapshot after = Take();
    ASSERT_EQ(after.bySequence.count(first) + after.bySequence.count(third), 0u);
    ExpectUndoRedo(before, after, false);
}

TEST_F(UndoRedoTest, ACreatedObjectIsTakenAwayAndPutBack) {
    Closed(0, 0, 100, 0);
    const Snapshot before = Take();
    // A command creating an object records it as a bare header.
    cadBeginCommand(Engine());
    const std::int32_t created = Closed(0, 300, 100, 300);
    const Snapshot after = Take();
    ASSERT_EQ(after.bySequence.count(created), 1u);
    ExpectUndoRedo(before, after, true);
    EXPECT_EQ(Find(created), nullptr);
}

TEST_F(UndoRedoTest, StepsAreUndoneNewestFirstUntilTheListIsEmpty) {
    const Snapshot empty = Take();
    Run("CIR", "[0,0] [30,40]");
    const Snapshot one = Take();
    Run("CIR", "[500,500] [530,540]");
    const Snapshot two = Take();
    EXPECT_EQ(Run("UNDO"), 0);
    EXPECT_EQ(Take(), one);
    EXPECT_EQ(Run("UNDO"), 0);
    EXPECT_EQ(Take(), empty);
    EXPECT_EQ(Run("UNDO"), -1);
    EXPECT_EQ(Run("REDO"), 0);
    EXPECT_EQ(Run("REDO"), 0);
    EXPECT_EQ(Take(), two);
    EXPECT_EQ(Run("REDO"), -1);
    // A new command after UNDO leaves nothing to redo.
    EXPECT_EQ(Run("UNDO"), 0);
    Run("CIR", "[900,900] [930,940]");
    EXPECT_EQ(Run("REDO"), -1);
    ASSERT_EQ(uiModalRecords().size(), 3u);
    for (const ModalRecord& box : uiModalRecords()) {
        EXPECT_EQ(box.caption, "Message");
        EXPECT_EQ(box.type & 0xF, static_cast<UINT>(MB_OK));
    }
    EXPECT_EQ(Shown("MessageBox"),
              (std::vector<std::string>{"Undo is empty", "Redo is empty", "Redo is empty"}));
}

TEST_F(UndoRedoTest, AnEmptyStepIsConsumedWithoutChange) {
    Run("CIR", "[0,0] [30,40]");
    const Snapshot after = Take();
    Engine().ClearUndo();  // a command that recorded nothing
    EXPECT_EQ(Run("UNDO"), 0);
    EXPECT_EQ(Take(), after);
    EXPECT_EQ(Run("REDO"), -1);  // nothing was restored, so nothing to redo
    EXPECT_EQ(Run("UNDO"), 0);
    EXPECT_NE(Take(), after);
}

// A step of more than 997 objects cannot be undone, and the steps before it go too.
TEST_F(UndoRedoTest, ATooLargeStepDropsTheWholeList) {
    for (const int count : {997, 998}) {
        Engine().UndoStack().Reset();
        const std::int32_t earlier = Closed(0, 0, 100, 0);
        Engine().ClearUndo();
        Engine().PushUndo(Find(earlier));
        Engine().ClearUndo();
        for (int i = 0; i < count; ++i)
            Engine().PushUndo(Drawing().CurrentObject());
        EXPECT_EQ(Engine().UndoStack().stopped != 0, count > kUndoStepLimit) << count;
        EXPECT_EQ(Run("UNDO"), count > kUndoStepLimit ? -1 : 0) << count;
    }
}

TEST_F(UndoRedoTest, MarksComeBackWithTheCopies) {
    const std::int32_t object = Closed(0, 0, 100, 0);
    cadMarkElement(Engine(), tPatternHeader(Find(object)).FirstElement(), Find(object), 1);
    const Snapshot before = Take();
    Engine().ClearUndo();
    Engine().PushUndo(Find(object));
    cadDeselectAll(Engine());
    tPatternHeader(Find(object)).SetName("CHANGED");
    EXPECT_EQ(Run("UNDO"), 0);
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(tPatternHeader(Find(object)).GetMark(), 1);
}

}  // namespace
