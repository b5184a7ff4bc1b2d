// The batter adjustment on a real road through the range dialog and the
// adjustment dialog with queued answers: the chosen slopes added to or
// multiplied as 32-bit floats, listed before and after; the dialog's
// refusal of a zero multiplier and its quiet cancel where nothing would
// change.

#include <array>
#include <string>
#include <vector>

#include "index/batter_adjustment.h"
#include "index/chainage_index.h"
#include "index_updates_fixture.h"
#include "roads/road_index_updates.h"

namespace {

// Four different values, so a change written to the wrong side shows.
constexpr std::array<float, 4> kAdjustStart{2.5f, 3.0f, 1.5f, 4.0f};

std::array<float, 4> SlopesOf(const LAYBASE& r) {
    return {r.batterSlopes[0], r.batterSlopes[1], r.batterSlopes[2], r.batterSlopes[3]};
}

}  // namespace

// Five chainages with the same starting slopes on layer 1, of which the adjustment is given the
// first four as its range.
class BatterAdjustment : public tIndexUpdatesTest {
protected:
    void SetUp() override {
        tIndexUpdatesTest::SetUp();
        const XSECTION s = tIndexSection({{-8, 99}, {0, 100}, {8, 99}});
        // The trailing true switches a chainage off. 0 is off but comes first in the range, 20 is
        // off further on; the two are treated differently.
        MakeSectionRoad({{0, s, s, true}, {10, s, s}, {20, s, s, true}, {30, s, s}, {40, s, s}});
        for (double c : {0.0, 10.0, 20.0, 30.0, 40.0})
            EditLayer(c, 1, [](LAYBASE& r) {
                // The chainages outside the range get the same slopes, so the tests can tell that
                // they were left alone.
                for (int k = 0; k < 4; ++k)
                    r.batterSlopes[k] = kAdjustStart[static_cast<std::size_t>(k)];
            });
    }
    // The range 0 to 30, then the adjustment dialog's answer.
    void Adjust(int answer, const std::string& script) {
        // Answers are used in the order the dialogs open, and have to be queued before the command
        // runs because it asks for them on its way.
        uiQueueAnswer(IDOK, "type 1019 0; type 1020 30");
        uiQueueAnswer(answer, script);
        roadIndexBatterAdjustment();
    }
};

TEST_F(BatterAdjustment, AddsToTheChosenSlopesAsFloatsOverTheRange) {
    // 1164 and 1166 choose the first and third slope, 1444 switches from multiplying to adding,
    // and 1072 takes the value.
    Adjust(IDOK, "check 1164; check 1166; check 1444; type 1072 0.1");
    const float sum = 2.5f + 0.1f;
    // The float nearest 2.6, not 2.5 plus the double 0.1 rounded once.
    EXPECT_EQ(sum, 2.6f);
    for (double c : {0.0, 10.0, 30.0}) {
        SCOPED_TRACE(c);
        // The third slope is written as the float addition itself, the same sum the adjustment has
        // to make.
        EXPECT_EQ(SlopesOf(LayerAt(c, 1)), (std::array<float, 4>{2.6f, 3.0f, 1.5f + 0.1f, 4.0f}));
    }
    // Switched off past the first, and beyond the range.
    EXPECT_EQ(SlopesOf(LayerAt(20, 1)), kAdjustStart);
    EXPECT_EQ(SlopesOf(LayerAt(40, 1)), kAdjustStart);
    // The other layer is not the work layer.
    EXPECT_EQ(LayerAt(10, 2).batterSlopes[0], 0.0f);

    const std::vector<std::string> report = Report();
    // Limited to the lines there are, so a short report fails the comparison instead of reading
    // past the end.
    const std::vector<std::string> head(report.begin(),
                                        report.begin() + std::min<std::size_t>(report.size(), 7));
    EXPECT_EQ(head, (std::vector<std::string>{
                        "  Batter Adjustment",
                        "  =================",
                        "",
                        "  Chainage             LCut  LFil  RCut  RFil",
                        "  ============         ===== ===== ===== =====",
                        "         0.000  BEFORE   2.5   3.0   1.5   4.0",
                        "                AFTER    2.6   3.0   1.6   4.0",
                    }));
    // Five heading lines, two for each of the chainages 0, 10 and 30, and a closing empty line: 5
    // + 3 * 2 + 1 = 12.
    ASSERT_EQ(report.size(), 12u);
    // The third chainage's BEFORE line stands at 5 + 2 * 2 = 9, which also shows that 20 was not
    // listed.
    EXPECT_EQ(report[9], "        30.000  BEFORE   2.5   3.0   1.5   4.0");
    EXPECT_EQ(report.back(), "");
    // The choice stays as the transfer's slope flags.
    const auto& flags = chainageIndexSettings().transferFields;
    // Flags 4 to 7 stand for the four slopes in record order; the first and third were checked.
    // Flag 0 belongs to another field and must stay set.
    EXPECT_EQ((std::array<int, 4>{flags[4], flags[5], flags[6], flags[7]}), (std::array<int, 4>{1, 0, 1, 0}));
    EXPECT_EQ(flags[0], 1);
}

TEST_F(BatterAdjustment, MultiplyingByMinusOneTurnsTheChosenSlopesOver) {
    // No value is typed, so the dialog's starting value of -1 is what multiplies the second and
    // fourth slope.
    Adjust(IDOK, "check 1165; check 1167");
    EXPECT_EQ(SlopesOf(LayerAt(10, 1)), (std::array<float, 4>{2.5f, -3.0f, 1.5f, -4.0f}));
}

TEST_F(BatterAdjustment, ZeroMultiplierIsRefusedWithAMessageAndTheDialogStaysOpen) {
    uiQueueAnswer(IDOK, "type 1019 0; type 1020 30");
    // This answer is refused. The last one only types a new value, so the slope checked here must
    // still be checked: 2.5 * 2 gives the 5.0 expected below.
    uiQueueAnswer(IDOK, "check 1164; type 1072 0");
    uiQueueAnswer(IDOK);  // the message
    uiQueueAnswer(IDOK, "type 1072 2");
    roadIndexBatterAdjustment();
    EXPECT_EQ(tMessageBoxTexts().size(), 1u);
    // Stops the test before the first text is read from an empty list.
    ASSERT_FALSE(tMessageBoxTexts().empty());
    EXPECT_NE(tMessageBoxTexts()[0].find("Cannot multiply by a zero value"), std::string::npos);
    EXPECT_EQ(SlopesOf(LayerAt(10, 1)), (std::array<float, 4>{5.0f, 3.0f, 1.5f, 4.0f}));
}

TEST_F(BatterAdjustment, ChoicesThatChangeNothingEndAsCancelledWithoutAMessage) {
    struct Case {
        const char* name;
        const char* script;
    };
    for (const Case& c :
         {Case{"no slope chosen", "type 1072 3"}, Case{"multiply by 1", "check 1164; type 1072 1"},
          Case{"add 0", "check 1164; check 1444; type 1072 0"}}) {
        SCOPED_TRACE(c.name);
        // Answers left over from the case before would otherwise be taken by this one's dialogs.
        uiClearAnswers();
        m_report->Clear();
        Adjust(IDOK, c.script);
        EXPECT_TRUE(tMessageBoxTexts().empty());
        EXPECT_EQ(SlopesOf(LayerAt(10, 1)), kAdjustStart);
        EXPECT_TRUE(Report().empty());
    }
}

// Judges the settings directly, without a dialog. A multiplier of zero is an error even with no
// slope chosen, while adding zero is merely nothing to do.
TEST(BatterAdjustJudgement, OnlyAZeroMultiplierIsAnError) {
    struct Case {
        int add;
        double value;
        bool anySlope;
        BatterAdjustChoice choice;
    };
    // The values 1e-13 and 1 + 1e-13 count as 0 and 1, so the comparison has a tolerance; 1.001
    // lies outside it and adjusts. The value 1 does nothing when multiplying but counts when
    // adding.
    const Case cases[]{
        {0, 0.0, true, BatterAdjustChoice::kZeroMultiplier},
        {0, 1e-13, false, BatterAdjustChoice::kZeroMultiplier},
        {0, 1.0 + 1e-13, true, BatterAdjustChoice::kNothing},
        {0, 1.001, true, BatterAdjustChoice::kAdjust},
        {0, -1.0, true, BatterAdjustChoice::kAdjust},
        {0, 2.0, false, BatterAdjustChoice::kNothing},
        {1, 0.0, true, BatterAdjustChoice::kNothing},
        {1, 1.0, true, BatterAdjustChoice::kAdjust},
        {1, -0.5, false, BatterAdjustChoice::kNothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.add << " " << c.value << " " << c.anySlope);
        ChainageIndexSettings s;
        s.transferFields.fill(0);
        // Only the last of the four slope flags is set, so a judgement that looked at fewer of
        // them would fail here.
        s.transferFields[7] = c.anySlope ? 1 : 0;
        s.addMode = c.add;
        s.fieldValue = c.value;
        EXPECT_EQ(JudgeBatterAdjustment(s), c.choice);
    }
}
