// The chainage record editor's Save and Close: records made and changed,
// values out of range refused, and the road's skew flags.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "record_editor_fixture.h"

namespace {

using ChainageRecordEditor = tRecordEditorTest;

// The typed 125.0004 must end up as exactly 125, since RecordAt accepts only an equal chainage.
// The skew of -12 on a switched-on chainage also has to raise both flags at Save and keep them
// through Close.
TEST_F(ChainageRecordEditor, SavingAtANewChainageMakesItsRecordWithTheValuesAndNoLabel) {
    ASSERT_NO_FATAL_FAILURE(MakeFourChainages());
    tWatchedEditor<CIXChgRecDlg> editor;
    // Shown first: chainage 0, whose label kind is 1.
    Run(editor,
        "type 1171 125.0004; type 1114 2500.5; type 1115 -7000.25; type 1174 -12; uncheck 1175; press 1");
    EXPECT_EQ(Chainages(), (std::vector<double>{0, 20, 50, 100, 125}));
    CHGBASE made{};
    ASSERT_TRUE(RecordAt(125, made));
    // The horizontal axis is the plan's y.
    EXPECT_DOUBLE_EQ(made.y, 2500.5);
    EXPECT_DOUBLE_EQ(made.x, -7000.25);
    EXPECT_EQ(made.skew, -12);
    EXPECT_EQ(made.switchedOff, 0);
    // Chainage 0, shown when the save was made, has label kind 1; a 0 here proves that the new
    // record was not copied from it.
    EXPECT_EQ(made.labelKind, 0);
    EXPECT_EQ(made.keyPoint, 0);
    // The record saved is the one shown.
    EXPECT_DOUBLE_EQ(editor.ChainageRecord().chainage, 125.0);
    EXPECT_EQ(editor.flagsBeforeClose, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(SkewFlags(), (std::array<int, 2>{1, 1}));
}

// Find loads 50 before the fields are typed, so x, which the script leaves alone, is saved back as
// 1050. Label kind 2, key point 7 and template 3 are non-zero in the fixture, so a record rebuilt
// from blank would fail here.
TEST_F(ChainageRecordEditor, SavingAtAChainageOfTheRoadChangesOnlyTheFourFieldsOfItsRecord) {
    ASSERT_NO_FATAL_FAILURE(MakeFourChainages());
    tWatchedEditor<CIXChgRecDlg> editor;
    Run(editor, "type 1171 50; press 1170; type 1114 1051.125; type 1174 3; check 1175; press 1");
    EXPECT_EQ(Chainages(), (std::vector<double>{0, 20, 50, 100}));
    CHGBASE saved{};
    ASSERT_TRUE(RecordAt(50, saved));
    EXPECT_DOUBLE_EQ(saved.y, 1051.125);
    EXPECT_DOUBLE_EQ(saved.x, 1050);
    EXPECT_EQ(saved.skew, 3);
    EXPECT_EQ(saved.switchedOff, 1);
    EXPECT_EQ(saved.labelKind, 2);
    EXPECT_EQ(saved.keyPoint, 7);
    EXPECT_EQ(LayerAt(50).templateNumber, 3);
}

TEST_F(ChainageRecordEditor, ASwitchedOffChainageIsShownAndSwitchedOnBySaving) {
    ASSERT_NO_FATAL_FAILURE(MakeFourChainages());
    tWatchedEditor<CIXChgRecDlg> editor;
    // One Next from chainage 0 lands on 20, the switched-off one.
    Run(editor, "press 1173; uncheck 1175; press 1");
    CHGBASE saved{};
    ASSERT_TRUE(RecordAt(20, saved));
    EXPECT_EQ(saved.switchedOff, 0);
    EXPECT_DOUBLE_EQ(saved.x, 1020);
}

// Each script has a single value out of range. Where 125 is typed, a save that went ahead would
// show up as a fifth chainage. The road is made once for all the scripts because none of them may
// change it.
TEST_F(ChainageRecordEditor, AValueOutOfRangeIsPutBackAndNothingIsSaved) {
    ASSERT_NO_FATAL_FAILURE(MakeFourChainages());
    const char* scripts[] = {
        "type 1171 125; type 1174 95; press 1",
        "type 1171 125; type 1114 20000000; press 1",
        "type 1171 125; type 1115 -200000000; press 1",
        "type 1171 20000000; press 1",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        tWatchedEditor<CIXChgRecDlg> editor;
        Run(editor, script);
        ASSERT_EQ(tMessageBoxTexts().size(), 1u);
        EXPECT_EQ(Chainages(), (std::vector<double>{0, 20, 50, 100}));
        // Matters most for the skew of 95: had it been taken, or saved at the maximum it is put
        // back to, the flags would be set.
        EXPECT_EQ(SkewFlags(), (std::array<int, 2>{0, 0}));
    }
}

// The flags as Close leaves them after a Save of the skew at the chainage.
struct SkewCase {
    const char* what;
    double chainage;
    int skew;
    std::array<int, 2> before;
    // Read by tWatchedEditor as Close begins, so it shows what Save alone did; afterClose is read
    // when the editor has gone.
    std::array<int, 2> afterSave;
    std::array<int, 2> afterClose;
};

// Save may raise the flags but does not clear them; Close works them out again from the road. In
// the third case -6 at chainage 20 gives 1, 1 after Save, then 0, 0 after Close, because 20 is
// switched off and no other chainage has a skew.
TEST_F(ChainageRecordEditor, CloseLeavesTheSkewFlagsSetOnlyWhenASwitchedOnChainageHasASkew) {
    const SkewCase cases[] = {
        {"a skew saved at a chainage switched on", 50, 4, {0, 0}, {1, 1}, {1, 1}},
        {"a skew of 0 saved keeps the flags", 50, 0, {1, 1}, {1, 1}, {0, 0}},
        {"a skew saved at a switched-off chainage", 20, -6, {0, 0}, {1, 1}, {0, 0}},
        {"the flags' second value cleared too", 100, 0, {0, 1}, {0, 1}, {0, 0}},
    };
    for (const SkewCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, or the skew saved by the case before would still be on the road
        // when Close looks for one.
        ASSERT_NO_FATAL_FAILURE(MakeFourChainages());
        dbfRoadSetSkewFlags(c.before[0], c.before[1]);
        tWatchedEditor<CIXChgRecDlg> editor;
        // Find has to come before the skew is typed, as it fills the fields from the record it
        // finds.
        Run(editor, "type 1171 " + std::to_string(c.chainage) + "; press 1170; type 1174 " + std::to_string(c.skew) +
                        "; press 1");
        CHGBASE saved{};
        ASSERT_TRUE(RecordAt(c.chainage, saved));
        EXPECT_EQ(saved.skew, c.skew);
        EXPECT_EQ(editor.flagsBeforeClose, c.afterSave);
        EXPECT_EQ(SkewFlags(), c.afterClose);
    }
}

// Close must look past chainage 0, which has no skew, and 20, whose 8 does not count while it is
// switched off, to reach the -2 at 50. The script is empty, so no Save can have raised the flags,
// which SetUp cleared.
TEST_F(ChainageRecordEditor, CloseFindsASkewAtAnyLaterSwitchedOnChainage) {
    ASSERT_NO_FATAL_FAILURE(MakeRoad({{0, 1000, 5000}, {20, 1020, 5000, 8, true}, {50, 1050, 5000, -2}}));
    tWatchedEditor<CIXChgRecDlg> editor;
    Run(editor, "");
    EXPECT_EQ(SkewFlags(), (std::array<int, 2>{1, 1}));
}

}  // namespace
