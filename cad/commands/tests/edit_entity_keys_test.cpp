// The entity-key verbs: GISNEWID by picks, GISSELECTBYID, TOGGISIDMODE and
// the retired verbs of the old GIS link.
#include <string>
#include <vector>

#include "cad/base/fake_tick_source.h"
#include "cad/engine/element_adding.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "edit_prompts.h"
#include "macro_fixture.h"

namespace {

class EntityKeyVerbsTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        Prompts().SetUserPrompts(&user);
    }
    void TearDown() override {
        cadElementIds() = tElementIdState{};
        Prompts().SetUserPrompts(nullptr);
        MacroTest::TearDown();
    }
    int Run(const char* verb, const char* answers = "") {
        return Commands().InvokeVerb(verb, answers, false);
    }
    // Two keyed lines in a stored object: (0,0)-(1000,0) key 7, (0,500)-(1000,500) key 8.
    std::int32_t TwoLines() {
        tRecordHeader(AddLine(0, 0, 1000, 0)).SetKey(7);
        tRecordHeader(AddLine(0, 500, 1000, 500)).SetKey(8);
        const std::int32_t sequence = tPatternHeader(Drawing().CurrentObject()).GetSequence();
        Drawing().addpat("_");
        return sequence;
    }
    // The keys and marks of the first stored object's elements.
    std::vector<std::pair<std::int32_t, int>> KeysAndMarks() {
        std::vector<std::pair<std::int32_t, int>> out;
        cadForEachElement(Drawing().FirstObject(), [&](std::uint8_t* e) {
            out.emplace_back(tRecordHeader(e).GetKey(), cadRecordMark(e));
            return true;
        });
        return out;
    }
    EditPrompts user;
};

using KeyMarks = std::vector<std::pair<std::int32_t, int>>;

TEST_F(EntityKeyVerbsTest, NewIdChangesEachPickedKeyInOneUndoStep) {
    TwoLines();
    Engine().ClearUndo();
    // The first line gets 12, the second keeps its proposed key by a fresh
    // answer of 30; then the point is cancelled.
    EXPECT_EQ(Run("GISNEWID", "500 10 12 500 490 30"), 2);
    EXPECT_EQ(KeysAndMarks(), (KeyMarks{{12, 0}, {30, 0}}));
    EXPECT_TRUE(Engine().IsDataDirty());
    // The step holds the object before each change: the oldest has both old keys.
    const auto& undo = Engine().GetUndo();
    ASSERT_EQ(undo.size(), 2u);
    std::vector<std::uint8_t> before = undo[0];
    std::vector<std::int32_t> keys;
    cadForEachElement(before.data(),
                      [&](std::uint8_t* e) { return keys.push_back(tRecordHeader(e).GetKey()), true; });
    EXPECT_EQ(keys, (std::vector<std::int32_t>{7, 8}));
}

TEST_F(EntityKeyVerbsTest, NewIdOnAnEmptyDrawingAsksAgainUntilCancelled) {
    // Both typed points find nothing; the third question goes to the user, who cancels.
    EXPECT_EQ(Run("GISNEWID", "500 10 600 10"), 0);
    EXPECT_EQ(user.asked, (std::vector<std::string>{"Select entity for key change"}));
}

TEST_F(EntityKeyVerbsTest, SelectByIdMarksTheFirstElementCarryingTheKey) {
    TwoLines();
    struct Case {
        const char* answer;
        KeyMarks after;
    } cases[] = {
        {"99", {{7, 0}, {8, 0}}},  // no element carries it
        {"0", {{7, 0}, {8, 0}}},   // no key is no entity
        {"8", {{7, 0}, {8, 1}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run("GISSELECTBYID", c.answer), -1) << c.answer;
        EXPECT_EQ(KeysAndMarks(), c.after) << c.answer;
    }
    tVirtualDrawing& vd = Drawing();
    ASSERT_NE(vd.foundElement, nullptr);
    EXPECT_EQ(tRecordHeader(vd.foundElement).GetKey(), 8);
    EXPECT_EQ(vd.foundObject, vd.FirstObject());
    EXPECT_EQ(vd.foundDrawing, vd.GetCurrentDrawing());
}

TEST_F(EntityKeyVerbsTest, ToggleIdModeTwiceReturnsTheEarlierModesAndEndsOff) {
    tFakeTickSource clock(1000);  // the mode's notes end at once
    EXPECT_EQ(Run("TOGGISIDMODE"), 0);
    EXPECT_EQ(cadElementIds().gisMode, 1);
    EXPECT_EQ(Run("TOGGISIDMODE"), 1);
    EXPECT_EQ(cadElementIds().gisMode, 0);
}

TEST_F(EntityKeyVerbsTest, RetiredVerbsOnlySaySo) {
    TwoLines();
    for (const char* verb :
         {"GISREG", "GISEXPORT", "GISFINDENDLINES", "GISADDNODES", "GISSHOW", "GISIMPORT", "GALAYER2GIS"}) {
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        EXPECT_EQ(Run(verb), 0) << verb;
        EXPECT_EQ(Shown("MessageBox"), (std::vector<std::string>{"This function is no longer supported"}))
            << verb;
    }
    EXPECT_EQ(KeysAndMarks(), (KeyMarks{{7, 0}, {8, 0}}));
    EXPECT_FALSE(Engine().IsDataDirty());
}

}  // namespace
