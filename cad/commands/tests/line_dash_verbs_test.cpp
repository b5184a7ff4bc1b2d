// SETLINEDASH: a line type of the library's table set from typed answers;
// SETLNSTY says once that it is retired.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cad/store/line_type_table.h"
#include "macro_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

// Types the answers of SETLINEDASH ahead and reads the line type back from the table, which is
// shared by the whole program. Each test changes that table in place, so the fixture copies it
// when constructed and puts the copy back in TearDown, before the base class tears down. The
// answers run in a fixed order: number, name, repeat factor, screen repeat, then up to eleven
// points.
class LineDashTest : public MacroTest {
public:
    void TearDown() override {
        cadLineTypes() = m_savedTypes;
        MacroTest::TearDown();
    }
    std::int32_t Run(const std::string& answers) {
        return Commands().InvokeVerb("SETLINEDASH", answers.c_str(), false);
    }

private:
    tLineTypeTable m_savedTypes = cadLineTypes();
};

TEST_F(LineDashTest, TheAnswersDefineTheTypeInUpperCaseWithItsScreenPattern) {
    EXPECT_EQ(Run("13 kerb 0.5 20 0 40 60 80 100 0 0 0 0 0 0"), 0);
    ASSERT_GE(cadLineTypes().GetCount(), 13);
    const tLineType* type = cadLineTypes().Get(13);
    EXPECT_EQ(type->name, "KERB");
    EXPECT_EQ(type->repeatFactor, 1.0);  // raised to at least 1
    EXPECT_EQ(type->screenRepeat, 20);
    const std::vector<std::int16_t> points(type->points, type->points + 11);
    EXPECT_EQ(points, (std::vector<std::int16_t>{0, 40, 60, 80, 100, 0, 0, 0, 0, 0, 0}));
    // Drawn and gap stretches both: the screen pattern is neither empty nor solid.
    EXPECT_TRUE(std::any_of(type->pattern, type->pattern + 4, [](std::uint32_t w) { return w != 0; }));
    // All bits set would be a solid line and no bits an empty one, so the four words must avoid
    // both.
    EXPECT_TRUE(std::any_of(type->pattern, type->pattern + 4, [](std::uint32_t w) { return w != ~0u; }));
}

TEST_F(LineDashTest, NumbersOutsideTheTableEditItsFirstOrLastType) {
    const struct {
        // Numbers below the table go to type 1, and numbers past its end to the last one,
        // kMaxLineTypes - 1. Only three of the points are typed here, which is accepted.
        const char* number;
        int edited;
    } cases[] = {{"0", 1}, {"-5", 1}, {"99", kMaxLineTypes - 1}, {"49", kMaxLineTypes - 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(Run(std::string(c.number) + " T" + c.number + " 4 8 0 50 100"), 0) << c.number;
        ASSERT_NE(cadLineTypes().Get(c.edited), nullptr) << c.number;
        EXPECT_EQ(cadLineTypes().Get(c.edited)->name, std::string("T") + c.number) << c.number;
    }
    EXPECT_EQ(cadLineTypes().GetCount(), kMaxLineTypes - 1);
}

TEST_F(LineDashTest, TheSymbolLineStyleIsRefusedBeforeAnyOtherQuestion) {
    const int count = cadLineTypes().GetCount();
    const std::string name = cadLineTypes().Get(1)->name;
    // The full set of answers is typed, so it is the number alone that is refused.
    EXPECT_EQ(Run("240 X 4 8 0 50 100"), -1);
    EXPECT_EQ(cadLineTypes().GetCount(), count);
    EXPECT_EQ(cadLineTypes().Get(1)->name, name);
}

TEST_F(LineDashTest, AFirstStretchOverTheWholePatternIsContinuous) {
    // The first stretch runs from 0 to 100, the whole pattern, so the typed name gives way to
    // CONTINUOUS.
    EXPECT_EQ(Run("3 dashes 4 8 0 100 0 0 0 0 0 0 0 0 0"), 0);
    EXPECT_EQ(cadLineTypes().Get(3)->name, "CONTINUOUS");
}

TEST_F(LineDashTest, TheRetiredVerbSaysSoOnceAndChangesNothing) {
    uiQueueAnswer(IDOK);
    EXPECT_EQ(Commands().InvokeVerb("SETLNSTY", "1 X", false), -1);
    // The message comes once per program run, so an earlier call may already have used it up; none
    // or one is right here.
    const std::size_t once = uiModalRecords().size();
    EXPECT_LE(once, 1u);
    if (once == 1) {
        EXPECT_EQ(uiModalRecords()[0].text,
                  "This function SETLNSTY is obsolete. Use SETLINEDASH instead. Function "
                  "probably called from LINETYPE.MAC");
    }
    EXPECT_EQ(Commands().InvokeVerb("SETLNSTY", "", false), -1);
    EXPECT_EQ(uiModalRecords().size(), once);
}

}  // namespace
