/*
 * Runs the commands that delete, mark, move and regroup objects or their elements, with the user's
 * answers scripted beforehand. A test builds objects in the store, sets the answers, runs a
 * command and looks at what is left. Answers that were not scripted act as a refusal: a
 * confirmation beyond the list counts as no, and an empty polygon as an abandoned one. Stored
 * objects lie one after another and are stepped through by the length in their headers, so those
 * lengths must stay right after every change.
 */
#include "scripted_prompts.h"
#include "store_fixture.h"

namespace {

class ObjectOps : public StoreTest {
public:
    ScriptedPrompts prompts;
    void SetUp() override {
        StoreTest::SetUp();
        Engine().SetPrompts(&prompts);
    }
    // Stores an object of lines with the given object mark (elements get it too).
    void StoreObject(int mark, int lines = 1, double x = 0) {
        for (int i = 0; i < lines; ++i)
            tRecordFlags(AddLine(x + i, 0, x + i, 1)).SetSelection(mark);
        tPatternHeader(Drawing().CurrentObject()).SetMark(static_cast<std::uint8_t>(mark));
        Drawing().addpat("_");
    }
    // The callback captures nothing and reaches the result through walk.data. The current object
    // is skipped, so an object is listed only once it has been closed.
    std::vector<int> StoredMarks() {
        std::vector<int> marks;
        tPatternWalk walk;
        walk.data = &marks;
        Engine().ForEachPattern(
            [](tPatternWalk* w) {
                if (!w->drawing->IsCurrentObject(w->object))
                    static_cast<std::vector<int>*>(w->data)->push_back(tPatternHeader(w->object).GetMark());
            },
            &walk);
        return marks;
    }
};

TEST_F(ObjectOps, DeletingMarkedObjectsSparesTheCurrentOneAndAsksWhenTold) {
    StoreObject(1);
    StoreObject(0);
    StoreObject(1);
    AddLine(0, 0, 1, 1);
    tPatternHeader(Drawing().CurrentObject()).SetMark(1);
    prompts.confirms = {true, false};
    Engine().DeleteMarkedPatterns(1, true);
    // asked for the two stored objects and the closed current one: yes, no, then no answer left (no)
    EXPECT_EQ(3u, prompts.asked.size());
    // The first object is gone, the one marked 0 was never asked about, and the last 1 is the
    // former current object, listed because the command closed it.
    EXPECT_EQ((std::vector<int>{0, 1, 1}), StoredMarks());
    EXPECT_TRUE(Engine().IsDataDirty());
}

TEST_F(ObjectOps, ChangingMarksZeroZeroClearsEveryDrawing) {
    cadVmemSettings().memoryLimit = 0;
    for (int i = 0; i < 1500; ++i)
        StoreObject(i % 3 + 1, 10, i);
    // With a single virtual drawing the test would pass without showing that marks outside it are
    // changed too.
    ASSERT_GT(Drawing().GetDrawingCount(), 1);
    Engine().ChangePatternMarks(0, 0);
    for (int mark : StoredMarks())
        ASSERT_EQ(0, mark);
    EXPECT_EQ(1, tPatternHeader(Drawing().CurrentObject()).GetMark());
}

TEST_F(ObjectOps, ChangingMarksMovesElementMarksToo) {
    StoreObject(2, 2);
    StoreObject(3, 1);
    Engine().ChangePatternMarks(2, 5);
    EXPECT_EQ((std::vector<int>{5, 3}), StoredMarks());
    std::uint8_t* first = Drawing().FirstObject();
    cadForEachElement(first, [](std::uint8_t* e) {
        EXPECT_EQ(5, cadRecordMark(e));
        return true;
    });
}

TEST_F(ObjectOps, MovingByPolygonTakesInsideElementsButNeverSeedItems) {
    AddLine(0, 0, 1, 1);   // inside
    AddLine(0, 0, 50, 1);  // leaves the polygon
    auto seed = FromPrototype(kRecDataItem, 36);
    cadPut(seed.data(), DataItemLayout::kItemFlags, std::int16_t(4));
    Engine().AddRecord(seed.data());
    Drawing().addpat("_");
    AddLine(2, 2, 3, 3);  // an object wholly inside
    Drawing().addpat("_");
    prompts.menuAnswer = 'E';
    prompts.polygon = {{-1, -1}, {10, 10}};
    // Each object gives one line: the first keeps the line that runs to x 50, past the polygon's
    // 10, and the second is emptied and disappears.
    EXPECT_EQ(2, Engine().MoveToCurrentObject(true, {}));
    std::uint8_t* current = Drawing().CurrentObject();
    int moved = 0;
    cadForEachElement(current, [&](std::uint8_t* e) {
        ++moved;
        EXPECT_EQ(kRecLine, cadRecordType(e));
        return true;
    });
    EXPECT_EQ(2, moved);
    // one object is left: the long line and the seed item
    std::uint8_t* first = Drawing().FirstObject();
    EXPECT_EQ(Drawing().TopOfObjects(), first + tPatternHeader(first).GetObjectLength());
    EXPECT_EQ(kPatternHeaderLength + kLineLength + 36, tPatternHeader(first).GetObjectLength());
}

TEST_F(ObjectOps, AbandonedPolygonMovesNothing) {
    StoreObject(0, 2);
    std::int32_t before = Drawing().StreamLength();
    prompts.menuAnswer = 'E';
    Engine().MoveToCurrentObject(true, {});
    EXPECT_EQ(before, Drawing().StreamLength());
}

TEST_F(ObjectOps, NewObjectFromTheSelection) {
    StoreObject(1, 3);
    StoreObject(0, 1);
    prompts.text = "door 1";
    EXPECT_EQ(0, Engine().NewObjectCommand());
    bool found = false;
    for (std::uint8_t* p = Drawing().FirstObject(); p < Drawing().TopOfObjects();
         p += tPatternHeader(p).GetObjectLength()) {
        tPatternHeader h(p);
        // The entered name is stored in capitals with its blank turned into an underscore. The
        // found flag is needed because the checks inside are skipped without a word when no object
        // has the name.
        if (std::string(h.GetName()) == "DOOR_1") {
            found = true;
            EXPECT_EQ(kPatternHeaderLength + 3 * kLineLength, h.GetObjectLength());
            EXPECT_TRUE(h.Flags().IsGroup());
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(ObjectOps, NewObjectNeedsASelection) {
    StoreObject(0, 1);
    EXPECT_EQ(-1, Engine().NewObjectFromSelection("X"));
    // Calling back() on an empty container is undefined, so the test has to stop here if nothing
    // was shown.
    ASSERT_FALSE(prompts.prompts.empty());
    EXPECT_EQ("No Entities Selected. Please Select required entities to continue", prompts.prompts.back());
}

TEST_F(ObjectOps, DeletingPreviousElementsMovesTheCursorToTheLastLineEnd) {
    AddLine(0, 0, 4, 5);
    AddText(9, 9, "x");
    AddLine(1, 1, 2, 2);
    prompts.confirms = {true, true};
    // Elements go from the end, one for each yes: first the line to (2, 2), then the text. The
    // cursor lands on (4, 5), the end of the line that remains.
    EXPECT_EQ(2, Engine().DeletePreviousElements());
    EXPECT_EQ(4.0, Engine().GetCursorX());
    EXPECT_EQ(5.0, Engine().GetCursorY());
    prompts.confirms = {true, true};
    EXPECT_EQ(1, Engine().DeletePreviousElements());
    EXPECT_EQ("current object empty\n", Reported());
}

TEST_F(ObjectOps, ReplacingDimensionTextKeepsTheRecordWellFormed) {
    std::string longText(149, '7');
    auto r = FromPrototype(kRecLinearDim, cadTextRecordLength(kRecLinearDim, 149));
    std::memcpy(r.data() + LinearDimLayout::kText, longText.data(), longText.size());
    std::uint8_t* dim = Engine().AddRecord(r.data());
    std::uint8_t* after = AddLine(1, 2, 3, 4);
    (void)after;
    std::uint8_t* object = Drawing().CurrentObject();
    struct Case {
        std::string text;
        std::int32_t length;
    } cases[] = {
        {"10.5", 112}, {"0123456789", 118}, {std::string(149, 'x'), 256}, {std::string(200, 'y'), 256}};
    // The same record shrinks and grows from row to row, and the line behind it moves along, so it
    // is found again through the record's length. The lengths fit a text at offset 106 with its
    // zero, rounded up to an even number: 10 characters need 117 bytes and get 118. Text beyond
    // 149 characters is cut.
    for (const Case& c : cases) {
        ASSERT_EQ(0, Engine().ReplaceRecordText(object, dim, kLinearDimMaxLength, c.text.c_str(),
                                                LinearDimLayout::kText, false));
        EXPECT_EQ(c.length, cadRecordLength(dim)) << c.text;
        EXPECT_EQ(c.text.substr(0, 149), std::string(cadTextField(dim, LinearDimLayout::kText))) << c.text;
        EXPECT_EQ(0, dim[c.length - 1]);  // terminated inside the record
        std::uint8_t* line = dim + cadRecordLength(dim);
        EXPECT_EQ(kRecLine, cadRecordType(line));
        EXPECT_EQ(3.0, cadGet<double>(line, LineLayout::kX2));
        EXPECT_EQ(tPatternHeader(object).GetObjectLength(), Drawing().CurrentObjectEnd() - object);
    }
}

TEST_F(ObjectOps, DeletingMarkedElementsLeavesThemForThePurge) {
    StoreObject(1, 3);
    std::uint8_t* second = tPatternHeader(Drawing().FirstObject()).FirstElement() + kLineLength;
    tRecordFlags(second).SetSelection(0);
    // The second line's mark was cleared, so the other two go and the object shrinks from 304 to
    // 184 bytes, although the object itself is still marked 1. The length is read after Purge
    // because deleted elements keep their place until then.
    Engine().DeleteMarkedElements(1);
    Drawing().Purge();
    EXPECT_EQ(kPatternHeaderLength + kLineLength, tPatternHeader(Drawing().FirstObject()).GetObjectLength());
}

}  // namespace
