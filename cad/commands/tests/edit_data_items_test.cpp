// EDITDATA and EDITDATABYATTRIB: data items rewritten in place (the record
// growing or shrinking with what follows it intact), deleted by a blank
// answer, found by their exact attribute, and each edit one undo step.
#include <string>
#include <vector>

#include "cad/edit/data_item_edits.h"
#include "cad/input/data_items.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "edit_verb_fixture.h"
#include "found_elements.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class DataItemEditTest : public EditVerbTest {
public:
    // A data item in the current object (drawing units, as the picks are typed).
    void AddItem(double x, double y, const char* text, int visible = 1) {
        ASSERT_EQ(cadAddDataItem(Engine(), x, y, 0, 0, visible, text), 0);
    }
    // A stored object: an item at (0,0), a line after it, an item at (100,0).
    void ItemLineItem(const char* first, const char* second) {
        AddItem(0, 0, first);
        // Lies between the two items in the object, so its bytes must move when the first item
        // changes length. At y = 500 it is well away from the picks at (0, 0) and (100, 0).
        AddLine(0, 500, 1000, 500);
        AddItem(100, 0, second);
        Drawing().addpat("_");
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (const FoundElement& e : FindElements(Engine(), kRecDataItem))
            out.emplace_back(reinterpret_cast<const char*>(e.data() + DataItemLayout::kText));
        return out;
    }
};

TEST_F(DataItemEditTest, NewTextResizesTheItemAndKeepsWhatFollowsIt) {
    const struct {
        const char* answer;
        const char* stored;
        // A record takes 34 bytes, the text and its closing zero, rounded up to an even number:
        // NAME=abc gives 34 + 8 + 1 = 43, stored as 44, and N gives exactly 36.
        std::int32_t length;
    } cases[] = {
        {"  DEPTH=12.5  ", "DEPTH=12.5", 46},  // trimmed; 35 + 10 made even
        {"NAME=abc", "NAME=abc", 44},          // the same length: unchanged
        {"N", "N", 36},                        // shrinks
    };
    for (const auto& c : cases) {
        // Torn down before it is set up, since the framework has already set the fixture up; the
        // last case leaves it up for the framework's own teardown.
        TearDown();
        SetUp();
        ItemLineItem("NAME=abc", "OTHER=1");
        std::uint8_t* object = Drawing().FirstObject();
        const std::int32_t before = tPatternHeader(object).GetObjectLength();
        const Bytes undone = Stored();
        // The quotes keep the blanks inside one answer, and "!" accepts the default for the
        // visibility question.
        EXPECT_EQ(Run("EDITDATA", std::string("0 0 \"") + c.answer + "\" !"), 1) << c.answer;
        EXPECT_EQ(Texts(), (std::vector<std::string>{c.stored, "OTHER=1"})) << c.answer;
        const std::vector<FoundElement> items = FindElements(Engine(), kRecDataItem);
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(cadRecordLength(items[0].data()), c.length) << c.answer;
        // The object changes by the same amount as its item: 2 more for DEPTH=12.5, 8 fewer for N.
        // The pointer was taken before the edit, so the object has to be still in its place.
        EXPECT_EQ(tPatternHeader(object).GetObjectLength(), before + c.length - 44) << c.answer;
        ASSERT_EQ(FindElements(Engine(), kRecLine).size(), 1u);
        // The line's far x coordinate comes out wrong if the bytes behind the item were moved by a
        // wrong distance.
        EXPECT_EQ(FindElements(Engine(), kRecLine)[0].Get<double>(28), 1000.0);
        EXPECT_TRUE(Engine().IsDataDirty());
        EXPECT_EQ(Run("UNDO", ""), 0);
        EXPECT_EQ(Stored(), undone) << c.answer;
    }
}

TEST_F(DataItemEditTest, ALongAnswerIsCutTo148Characters) {
    ItemLineItem("NAME=abc", "OTHER=1");
    user.answers = {std::string(200, 'x')};
    EXPECT_EQ(Run("EDITDATA", "0 0"), 1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{std::string(148, 'x'), "OTHER=1"}));
    // 34 + 148 + 1 is 183, so one more byte makes the length even.
    EXPECT_EQ(cadRecordLength(FindElements(Engine(), kRecDataItem)[0].data()), 34 + 148 + 2);
    EXPECT_EQ(FindElements(Engine(), kRecLine).size(), 1u);
}

TEST_F(DataItemEditTest, ABlankAnswerDeletesTheItemOnly) {
    ItemLineItem("NAME=abc", "OTHER=1");
    const Bytes undone = Stored();
    // The blanks are trimmed away, leaving an empty answer. The result is 0 because a deletion is
    // not counted as an edit.
    EXPECT_EQ(Run("EDITDATA", "0 0 \"  \""), 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"OTHER=1"}));
    EXPECT_EQ(FindElements(Engine(), kRecLine).size(), 1u);
    EXPECT_EQ(Run("UNDO", ""), 0);
    EXPECT_EQ(Stored(), undone);
}

TEST_F(DataItemEditTest, VisibilityDefaultFollowsTheItem) {
    const struct {
        int visible;
        const char* answer;
        int after;
    } cases[] = {{1, "!", 1}, {0, "!", 0}, {1, "N", 0}, {0, "Y", 1}};
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        AddItem(0, 0, "A=1", c.visible);
        EXPECT_EQ(Run("EDITDATA", std::string("0 0 A=2 ") + c.answer + ""), 1);
        const std::vector<FoundElement> items = FindElements(Engine(), kRecDataItem);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(cadDataItemFlag(items[0].data()), c.after) << c.visible << c.answer;
    }
}

TEST_F(DataItemEditTest, PicksGoOnUntilTheCursorIsCancelledAndEachIsOneUndoStep) {
    ItemLineItem("A=1", "B=2");
    EXPECT_EQ(Run("EDITDATA", "0 0 A=10 ! 100 0 B=20 !"), 2);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"A=10", "B=20"}));
    // The typed input covers both picks; the prompt comes up once, when the input has run out, and
    // ends the command.
    EXPECT_EQ(user.asked, (std::vector<std::string>{"Select data item to edit"}));
    // Undo takes back the last edit only.
    EXPECT_EQ(Run("UNDO", ""), 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"A=10", "B=2"}));
}

TEST_F(DataItemEditTest, AnItemOnALockedLayerIsLeftAlone) {
    ItemLineItem("A=1", "B=2");
    Engine().GetLayerTable().layers[0].SetLock(1);
    uiQueueAnswer(IDOK);  // the layer warning
    EXPECT_EQ(Run("EDITDATA", "0 0 A=10 !"), 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"A=1", "B=2"}));
}

TEST_F(DataItemEditTest, AttributeMatchesExactlyUpToTheEqualsSign) {
    ItemLineItem("name=abc", "NAMES=abc");
    AddItem(200, 0, "NAME=abc");  // in the current object
    AddItem(300, 0, "NAME");      // no "=": the whole text is the attribute
    // The matching result is in the low byte. The search passes over name=abc, which differs in
    // case, and NAMES=abc, which merely begins with the name, and reaches an item in the object
    // still being filled.
    EXPECT_EQ(cadFindDataItemByAttribute(Engine(), "NAME") & 0xFF, 1);
    tVirtualDrawing& vd = Drawing();
    EXPECT_EQ(vd.foundObject, vd.CurrentObject());
    EXPECT_STREQ(reinterpret_cast<const char*>(vd.foundElement + DataItemLayout::kText), "NAME=abc");
    EXPECT_EQ(cadFindDataItemByAttribute(Engine(), "name=abc") & 0xFF, 0);
    EXPECT_EQ(cadFindDataItemByAttribute(Engine(), "Name") & 0xFF, 0);

    // The bare NAME item has the same attribute but comes later, so it keeps its text.
    EXPECT_EQ(Run("EDITDATABYATTRIB", "NAME NAME=xyz !"), 1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"name=abc", "NAMES=abc", "NAME=xyz", "NAME"}));
    // An attribute with nothing after the equals sign is not a blank answer, so the item is
    // rewritten and not deleted.
    EXPECT_EQ(Run("EDITDATABYATTRIB", "NAMES \"NAMES=\" !"), 1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"name=abc", "NAMES=", "NAME=xyz", "NAME"}));
    EXPECT_EQ(Run("EDITDATABYATTRIB", "MISSING"), 0);
}

}  // namespace
