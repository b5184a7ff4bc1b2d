// SETUNITS and DRAWDEF in a window: the units dialog on the drawing's own
// record, the drawing settings dialog on a copy, and what follows a change.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "cad/base/macro_state.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "window_fixture.h"

namespace {

int paints = 0;

using D = DrawingDefaultsLayout;
using Bytes = std::vector<std::uint8_t>;

class DrawingDefaultsVerbsTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        Window().OtherPaintHook([](_bsRECT*) { ++paints; }, nullptr);
        Window().Engine().SetDataDirty(false);
        paints = 0;
    }
    std::uint8_t* Defaults() { return Window().Engine().GetDrawingState().GetDrawingDefaults(); }
    Bytes Record() { return Bytes(Defaults(), Defaults() + kDrawingDefaultsLength); }
    int Run(const char* verb, const char* answers = "") {
        return Window().Engine().Commands().InvokeVerb(verb, answers, false);
    }
    bool Modified() { return Window().Engine().IsDataDirty(); }
    bool Redrawn() const { return paints > 0; }
};

TEST_F(DrawingDefaultsVerbsTest, SetUnitsTakesTheDialogOnTheDrawingsOwnRecord) {
    struct Case {
        int answer;
        const char* script;
        bool changed;
    } cases[] = {
        {IDOK, "select 2505 inches", true},
        {IDOK, "", false},  // confirmed without a change: modified, not redrawn
        {IDCANCEL, "select 2505 mile", false},
    };
    for (const Case& c : cases) {
        SetUp();
        const Bytes before = Record();
        uiClearAnswers();
        uiQueueAnswer(c.answer, c.script);
        EXPECT_EQ(Run("SETUNITS"), 0) << c.script;
        EXPECT_EQ(Record() != before, c.changed) << c.script;
        EXPECT_EQ(Redrawn(), c.changed) << c.script;
        EXPECT_TRUE(Modified()) << c.script;
        ASSERT_EQ(uiModalRecords().size(), 1u);
        EXPECT_EQ(uiModalRecords()[0].caption, "Change Units");
    }
    EXPECT_EQ(cadGet<std::int16_t>(Defaults(), D::kUnitsCode), 2);
}

TEST_F(DrawingDefaultsVerbsTest, SetUnitsAsksByQuestionsWhileAnswersAreTypedAhead) {
    EXPECT_EQ(Run("SETUNITS", "1 m"), 0);
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_EQ(cadGet<std::int16_t>(Defaults(), D::kUnitsCode), 1);
    EXPECT_TRUE(Modified());
}

}  // namespace
