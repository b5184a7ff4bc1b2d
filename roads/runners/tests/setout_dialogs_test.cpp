// The six setting-out dialogs: what each opens with and enables by the
// command running, the offset and layer lists (full lists refused, Remove
// with nothing selected, OK following the lists), and through the runners
// with queued answers what OK stores and that Cancel stores nothing.

#include <array>

#include "area_volume_dialogs_fixture.h"
#include "runners/setting_out_runners.h"
#include "shell/setout_board_dlg.h"
#include "shell/setout_check_dlgs.h"
#include "shell/setout_commands.h"
#include "shell/setout_pole_dlgs.h"
#include "shell/setout_range_dlg.h"

namespace {

using OffsetIds = CSetOutOffsetList;

}  // namespace

// Fixture for tests that share one construction state and one set of stored job keys. The tests
// compare exact stored text and the state's fields, so both are reset around each test and the
// order in which they run does not matter.
class SetOutDialogs : public AreaVolumeDialogTest {
protected:
    void SetUp() override {
        AreaVolumeDialogTest::SetUp();
        // The state is reached through roadModules() and outlives a dialog, so offsets, layers or
        // a command from an earlier test would otherwise show up in the next one.
        roadModules().construction = {};
    }
    void TearDown() override {
        // These are the keys that the runners store under SetOut in this suite. A test that stores
        // another one needs it added here; the full check test, for one, relies on Layer being
        // absent.
        for (const char* key :
             {"BatterBoard", "BoneDist", "Offset", "Target", "Layer", "ListType", "Relative", "Tolerate"})
            coreDeleteJobItem("SetOut", key);
        AreaVolumeDialogTest::TearDown();
    }
    static ConstructionValues& C() { return roadModules().construction; }
    // Works on the dialog opened last through m_dialog, so Open has to come first.
    CListBox& List(int id) const {
        auto* list = dynamic_cast<CListBox*>(m_dialog->GetDlgItem(id));
        EXPECT_NE(list, nullptr);
        return *list;
    }
    int ListCount(int id) const { return List(id).GetCount(); }
};

TEST_F(SetOutDialogs, TheRangeDialogEnablesTheCompareLayerAndSpreadsheetByTheCommand) {
    const struct {
        int command;
        bool compare, spreadsheet;
    } cases[] = {
        {kSetOutProfileBoards, false, true},  {kSetOutOffsetPoles, false, false},
        {kSetOutRelativePoles, false, false}, {kSetOutCrossCheck, true, false},
        {kSetOutFullTable, false, false},     {kSetOutToleranceCheck, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // The command must be set before Open, because the enabling is checked on the freshly
        // opened dialog with no click in between.
        C().command = c.command;
        // Set for every command, so that the box is expected to be checked even in the five cases
        // where it is disabled.
        C().spreadsheet = 1;
        Open<CBTRangeDetailsDlg>();
        EXPECT_EQ(Enabled(CBTRangeDetailsDlg::kCompareLayer), c.compare);
        EXPECT_EQ(Enabled(CBTRangeDetailsDlg::kCompareLabel), c.compare);
        EXPECT_EQ(Enabled(CBTRangeDetailsDlg::kSpreadsheet), c.spreadsheet);
        // Disabled, the box keeps its last state.
        EXPECT_TRUE(Checked(CBTRangeDetailsDlg::kSpreadsheet));
    }
}

TEST_F(SetOutDialogs, TheRangeRunnerStoresTheRangeLayersAndKeepsTheFlagOnlyInTheState) {
    C().command = kSetOutProfileBoards;
    // A base layer other than the one picked below, so the 5 read back can only come from OK.
    coreSetJobDefaultInt("Vazuv", "BaseSurf", 3);
    // Press 1 is IDOK and press 2 is IDCANCEL. Layer 5, picked in 1028, ends up both in checkLayer
    // and in BaseSurf.
    uiQueueAnswer(IDOK, "type 1019 12.25; type 1020 340.5; select 1028 Layer 5; check 1023; press 1");
    ASSERT_EQ(DisplayBTRangeDetailsDlg(), 1);
    EXPECT_EQ(Design("Vazuv", "Range"), "12.250,340.500");
    EXPECT_EQ(C().checkLayer, 5);
    EXPECT_EQ(Job("Vazuv", "BaseSurf"), "5");
    EXPECT_EQ(Job("Vazuv", "WorkSurf"), "2");
    EXPECT_EQ(C().spreadsheet, 1);
    EXPECT_DOUBLE_EQ(C().range.start, 12.25);
    EXPECT_DOUBLE_EQ(C().range.stop, 340.5);

    // The edit comes before the cancel, so an unchanged range shows that typing alone stores
    // nothing.
    uiQueueAnswer(IDCANCEL, "type 1019 50; press 2");
    EXPECT_EQ(DisplayBTRangeDetailsDlg(), 0);
    EXPECT_EQ(Design("Vazuv", "Range"), "12.250,340.500");
}

TEST_F(SetOutDialogs, TheBoardAndPoleRunnersStoreTheirKeysAsTheListingsReadThem) {
    // The three runs build on each other: each later one is also checked against keys left by the
    // one before, so their order matters.
    uiQueueAnswer(IDOK, "type 1038 2.5; type 1050 0.75; press 1");
    ASSERT_EQ(DisplayBTProfileDetailsDlg(), 1);
    EXPECT_EQ(Job("SetOut", "BatterBoard"), "2.500");
    EXPECT_EQ(Job("SetOut", "BoneDist"), "0.750");

    uiQueueAnswer(
        IDOK, "type 1046 4; type 1047 5.5; type 1048 3; type 1049 0; type 1051 0.15; check 1054; press 1");
    ASSERT_EQ(DisplayBTPoleCLDetailsDlg(), 1);
    EXPECT_EQ(Job("SetOut", "Offset"), "4.000,5.500");
    EXPECT_EQ(Job("SetOut", "Target"), "3.000,0.000");
    EXPECT_EQ(Job("SetOut", "Layer"), "0.150");
    EXPECT_EQ(Job("SetOut", "ListType"), "2");
    // Not typed in this run: the value of the board run has to survive the pole dialog's OK.
    EXPECT_EQ(Job("SetOut", "BoneDist"), "0.750");

    uiQueueAnswer(IDOK, "type 1057 1.5; type 1058 2; type 1059 9; type 1055 0.5; check 1052; press 1");
    ASSERT_EQ(DisplayBTPoleRelativeDetailsDlg(), 1);
    // The distance is stored with three decimals, the two point counts as whole numbers.
    EXPECT_EQ(Job("SetOut", "Relative"), "1.500,2,9");
    // Only the first offset was typed here; the second, 5.5, is carried over from the centre line
    // run.
    EXPECT_EQ(Job("SetOut", "Offset"), "0.500,5.500");
    EXPECT_EQ(Job("SetOut", "ListType"), "0");
    EXPECT_EQ(C().pointsRight, 9);

    // Points beyond 99 are put back and OK refused: the user then cancels.
    uiQueueAnswer(IDCANCEL, "type 1058 150; press 1; press 2");
    EXPECT_EQ(DisplayBTPoleRelativeDetailsDlg(), 0);
    EXPECT_EQ(Job("SetOut", "Relative"), "1.500,2,9");
}

// A stored form outside the three leaves every button clear; OK then
// stores Level 2.
TEST_F(SetOutDialogs, AListTypeOutsideTheThreeChecksNoButtonAndOkStoresLevel2) {
    coreSetJobDefaultInt("SetOut", "ListType", 7);
    uiQueueAnswer(IDOK, "press 1");
    ASSERT_EQ(DisplayBTPoleCLDetailsDlg(), 1);
    EXPECT_EQ(Job("SetOut", "ListType"), "2");
    // The OK above replaced the form, so 7 is put straight into the state before the dialog is
    // opened without its runner.
    C().listType = 7;
    Open<CBTPoleCLDetailsDlg>();
    for (const int id : {CBTPoleDetailsDlg::kList, CBTPoleDetailsDlg::kLevel1, CBTPoleDetailsDlg::kLevel2})
        EXPECT_FALSE(Checked(id)) << id;
}

TEST_F(SetOutDialogs, TheFullCheckListsOffsetsAndLayersOkFollowingThem) {
    using D = CBTFullCheckDlg;
    C().layerDepth = 0.125;
    std::array<double, 10> offsets{};
    std::array<double, 6> depths{};
    // The test owns both arrays and the dialog fills them on OK. Their sizes, ten offsets and six
    // depths, are the limits at which the lists refuse more.
    Open<D>(depths.data(), offsets.data());
    EXPECT_FALSE(Enabled(IDOK));
    // The layer depth in the state is shown a thousandfold: 0.125 becomes 125.
    EXPECT_EQ(Text(D::kDepth), "125");
    // Remove with nothing listed or selected changes nothing.
    Click(OffsetIds::kRemove);
    EXPECT_EQ(ListCount(OffsetIds::kList), 0);
    // Adds -5 to 4 in steps of one, which fills the list exactly.
    for (int i = 0; i < 10; ++i) {
        SetText(OffsetIds::kOffset, std::to_string(-5.0 + i).c_str());
        Click(OffsetIds::kAdd);
    }
    EXPECT_TRUE(Enabled(IDOK));
    EXPECT_EQ(ListCount(OffsetIds::kList), 10);
    Click(OffsetIds::kAdd);
    EXPECT_TRUE(Told("Offset list is full"));
    EXPECT_EQ(ListCount(OffsetIds::kList), 10);
    // Takes out -5, so the nine left run from -4 at index 0 to 4 at index 8.
    List(OffsetIds::kList).SetCurSel(0);
    Click(OffsetIds::kRemove);
    EXPECT_EQ(ListCount(OffsetIds::kList), 9);
    // A heading longer than ten characters is cut to ten.
    for (int i = 0; i < 6; ++i) {
        SetText(D::kHeading, i == 0 ? "Subbase layer" : ("L" + std::to_string(i)).c_str());
        SetText(D::kDepth, std::to_string(100 + i).c_str());
        Click(D::kAddLayer);
    }
    uiClearAnswers();
    Click(D::kAddLayer);
    EXPECT_TRUE(Told("Layer list is full"));
    EXPECT_EQ(ListCount(D::kLayers), 6);
    Click(IDOK);
    EXPECT_EQ(C().offsetCount, 9);
    EXPECT_DOUBLE_EQ(offsets[0], -4.0);
    EXPECT_DOUBLE_EQ(offsets[8], 4.0);
    EXPECT_EQ(C().layerCount, 6);
    EXPECT_EQ(C().headings[0], "Subbase la");
    // Short headings are padded with blanks to the same ten characters: L5 and eight spaces.
    EXPECT_EQ(C().headings[5], "L5        ");
    // Depths come back as typed, without the factor of a thousand applied to the opening value.
    EXPECT_DOUBLE_EQ(depths[0], 100.0);
    EXPECT_DOUBLE_EQ(depths[5], 105.0);
    // Nothing of the full check is a setting.
    EXPECT_EQ(Job("SetOut", "Layer"), "<none>");
}

TEST_F(SetOutDialogs, EmptyingTheFullChecksListsDisablesOkAndRemove) {
    using D = CBTFullCheckDlg;
    std::array<double, 10> offsets{};
    std::array<double, 6> depths{};
    Open<D>(depths.data(), offsets.data());
    SetText(D::kHeading, "Base");
    Click(D::kAddLayer);
    // One layer is enough for OK, even with no offset listed.
    EXPECT_TRUE(Enabled(IDOK));
    EXPECT_TRUE(Enabled(D::kRemoveLayer));
    List(D::kLayers).SetCurSel(0);
    Click(D::kRemoveLayer);
    EXPECT_FALSE(Enabled(IDOK));
    EXPECT_FALSE(Enabled(D::kRemoveLayer));
}

TEST_F(SetOutDialogs, TheToleranceCheckStoresTolerateAndItsOffsetsWithOkFromTheStart) {
    using T = CBTTolerateCheckDlg;
    coreSetJobDefault("SetOut", "Tolerate", "0.02,0.03,0,4,0.025,0.035,0.18");
    // Filled with nines so that the zeros expected after OK prove that unused slots are cleared.
    std::array<double, 6> offsets{9, 9, 9, 9, 9, 9};
    // Pressing 1039 adds the typed offset to the list. 1061 replaces the first Tolerate field and
    // 1065 sets the third to 1; the other five keep their values, rewritten as in 0.18 to 0.180.
    uiQueueAnswer(IDOK,
                  "type 1038 -3.5; press 1039; type 1038 2; press 1039; type 1061 0.01; check 1065; press 1");
    ASSERT_EQ(DisplayBTTolerateCheckDlg(offsets.data()), 1);
    EXPECT_EQ(Job("SetOut", "Tolerate"), "0.010,0.030,1,4,0.025,0.035,0.180");
    EXPECT_EQ(C().offsetCount, 2);
    EXPECT_EQ(offsets, (std::array<double, 6>{-3.5, 2, 0, 0, 0, 0}));
    // The designed depth is the layer deduction's field.
    EXPECT_DOUBLE_EQ(C().layerDepth, 0.18);

    Open<T>(offsets.data());
    EXPECT_TRUE(Enabled(IDOK));
    EXPECT_TRUE(Checked(T::kCheckDepth));
    // Seven clicks against a limit of six, so the last is refused whatever the list opened with.
    for (int i = 0; i < 7; ++i)
        Click(OffsetIds::kAdd);
    EXPECT_TRUE(Told("Offset list is full"));
    EXPECT_EQ(ListCount(OffsetIds::kList), 6);
    // CheckDlgButton changes the box without notifying the dialog; the click after it makes the
    // dialog update the depth controls.
    m_dialog->CheckDlgButton(T::kCheckDepth, BST_UNCHECKED);
    Click(T::kCheckDepth);
    for (const int id : {T::kLayerLabel, T::kLayerNominal, T::kLayerMaximum, T::kDepthLayerLabel,
                         T::kDepthLayer, T::kDesignedLabel, T::kDesignedDepth})
        EXPECT_FALSE(Enabled(id)) << id;

    uiQueueAnswer(IDCANCEL, "type 1061 0.5; press 2");
    EXPECT_EQ(DisplayBTTolerateCheckDlg(offsets.data()), 0);
    EXPECT_EQ(Job("SetOut", "Tolerate"), "0.010,0.030,1,4,0.025,0.035,0.180");
}
