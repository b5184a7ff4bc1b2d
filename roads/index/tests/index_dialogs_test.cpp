// The index dialogs through their runners: Help opens each one's own page;
// the range dialog's layers answer only for the commands that use them;
// the transfer dialog opens with the flags as they stand (a batter
// adjustment's slope choice among them); the field dialogs keep their
// field and value from one opening to the next, the chainage field's
// limits following the field chosen.

#include "database/road/road_state.h"
#include "index/index_range_dlg.h"
#include "index_road_fixture.h"
#include "runners/index_runners.h"

class IndexDialogs : public tIndexRoadTest {};

TEST_F(IndexDialogs, EachDialogOpensItsOwnHelpPage) {
    const tHelpRunner runners[] = {
        {"Layer_Chainage_Range_Details_Dialog.htm", DisplayIXRangeDetailsDlg},
        {"Chainage_Field_Editing_Dialog.htm", DisplayChgFieldDlg},
        {"Layer_Field_Editing_Dialog.htm", DisplayIXLayerFieldDlg},
        {"Layer_Field_Transfer_Dialog.htm", DisplayIXLayerTransferDlg},
        {"Batch_Chainage_On_Off_Switch_Dialog.htm", DisplayIXBatchSwitchDlg},
    };
    tExpectOwnHelpPages(m_program, runners);
}

TEST_F(IndexDialogs, TheRangeDialogsLayersAnswerOnlyForTheCommandsUsingThem) {
    struct Case {
        int functionCode;
        bool work;
        bool destination;
    };
    const Case cases[] = {
        {kIndexListChainages, false, false},        {kIndexListSurfaces, true, false},
        {kIndexSetSurfaceField, true, false},       {kIndexTransferSurfaceFields, true, true},
        {kIndexSetChainageField, false, false},     {kIndexBatterAdjustment, true, false},
        {kIndexBatchDelete, false, false},
    };
    using D = CIXRangeDetailsDlg;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.functionCode);
        chainageIndexSettings().functionCode = c.functionCode;
        D dialog(m_frame.get());
        ASSERT_TRUE(dialog.Create(m_frame.get()));
        for (auto [id, on] : {std::pair{D::kWorkLabel, c.work}, {D::kWorkLayer, c.work},
                              {D::kDestinationLabel, c.destination}, {D::kDestinationLayer, c.destination}})
            EXPECT_EQ(dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE, on) << id;
        dialog.DestroyWindow();
    }
}

TEST_F(IndexDialogs, TheRangeDialogStoresTheRangeInTheDesignFileAndTheLayersInTheProject) {
    chainageIndexSettings().functionCode = kIndexTransferSurfaceFields;
    uiQueueAnswer(IDOK, "type 1019 12.5; type 1020 87.25; select 1197 Layer 4; select 1198 Layer 5");
    ASSERT_EQ(DisplayIXRangeDetailsDlg(), 1);
    const ChainageIndexSettings& s = chainageIndexSettings();
    EXPECT_EQ(s.workLayer, 4);
    EXPECT_EQ(s.destinationLayer, 5);
    EXPECT_DOUBLE_EQ(s.range.start, 12.5);
    EXPECT_DOUBLE_EQ(s.range.stop, 87.25);
    EXPECT_EQ(coreGetJobDefaultInt("Vazuv", "WorkSurf", 0), 4);
    EXPECT_EQ(coreGetJobDefaultInt("Vazuv", "BaseSurf", 0), 5);
    char range[64];
    dbfGetRoadDefault("Vazuv", "Range", "", range, sizeof range);
    EXPECT_STREQ(range, "12.500,87.250");
}

TEST_F(IndexDialogs, TheTransferDialogOpensWithTheFlagsAsTheyStand) {
    // As a batter adjustment of the left cut slope only leaves them.
    chainageIndexSettings().transferFields = {1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1};
    uiQueueAnswer(IDOK);
    ASSERT_EQ(DisplayIXLayerTransferDlg(), 1);
    const std::array<int, 12> kept{1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1};
    EXPECT_EQ(chainageIndexSettings().transferFields, kept);
    uiQueueAnswer(IDCANCEL, "uncheck 1189; check 1165");
    ASSERT_EQ(DisplayIXLayerTransferDlg(), 0);
    EXPECT_EQ(chainageIndexSettings().transferFields, kept);
}

TEST_F(IndexDialogs, TheFieldDialogsOpenOnTheirLastFieldAndValue) {
    uiQueueAnswer(IDOK, "check 1442; type 1072 -30");
    ASSERT_EQ(DisplayChgFieldDlg(), 1);
    EXPECT_EQ(chainageIndexSettings().chainageField, 2);
    EXPECT_DOUBLE_EQ(chainageIndexSettings().fieldValue, -30);
    // Opened again on the skew and -30; choosing the off flag resets the
    // value to 0, so OK takes 0.
    uiQueueAnswer(IDOK);
    ASSERT_EQ(DisplayChgFieldDlg(), 1);
    EXPECT_EQ(chainageIndexSettings().chainageField, 2);
    EXPECT_DOUBLE_EQ(chainageIndexSettings().fieldValue, -30);
    uiQueueAnswer(IDOK, "check 1443");
    ASSERT_EQ(DisplayChgFieldDlg(), 1);
    EXPECT_EQ(chainageIndexSettings().chainageField, 3);
    EXPECT_DOUBLE_EQ(chainageIndexSettings().fieldValue, 0);

    // The layer field's value stays as the field changes.
    uiQueueAnswer(IDOK, "check 1185; type 1072 -2.5");
    ASSERT_EQ(DisplayIXLayerFieldDlg(), 1);
    uiQueueAnswer(IDOK, "check 1182");
    ASSERT_EQ(DisplayIXLayerFieldDlg(), 1);
    EXPECT_EQ(chainageIndexSettings().surfaceField, 5);
    EXPECT_DOUBLE_EQ(chainageIndexSettings().fieldValue, -2.5);
}

// OK on the chainage field dialog marks the road skewed exactly when a
// switched-on chainage has a skew, before any record is set.
TEST_F(IndexDialogs, ChainageFieldOkMakesTheSkewFlagsFollowTheSwitchedOnRecords) {
    struct Case {
        const char* name;
        double skewedAt;
        bool skewedOff;
        int flag;
    };
    const Case cases[] = {
        {"skew on a switched-on chainage", 60, false, 1},
        {"skew on the switched-off chainage only", 50, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(dbfRoadOpen(), 1);
        for (double at = 0; at <= 100; at += 10) {
            double found = at;
            const unsigned number = dbfFindChainage(found, 1);
            CHGBASE record{};
            dbfGrabChg(number, &record);
            record.skew = at == c.skewedAt ? 8 : 0;
            dbfStoreChg(number, &record);
        }
        dbfRoadSetSkewFlags(1 - c.flag, 1 - c.flag);
        uiQueueAnswer(IDOK);
        ASSERT_EQ(DisplayChgFieldDlg(), 1);
        int first = -1;
        int second = -1;
        dbfRoadGetSkewFlags(first, second);
        EXPECT_EQ(first, c.flag);
        EXPECT_EQ(second, c.flag);
        dbfRoadClose();
    }
}
