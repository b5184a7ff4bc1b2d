// The solidify settings dialog, opened through its runner and from the
// area/volume range dialog's button, and the constants dialog: what each
// opens with, the enabling rules, OK's checks and what it stores, Cancel
// leaving everything.

#include "area_volume_dialogs_fixture.h"
#include "shown_pixels.h"
#include "runners/exchange_runners.h"
#include "runners/section_runners.h"
#include "shell/av_range_dlg.h"
#include "shell/constants_dlg.h"
#include "shell/freeze_layer_dlg.h"

namespace {

using F = CFreezeLayerDlg;

}  // namespace

class SolidifyDialogs : public AreaVolumeDialogTest {
protected:
    void TearDown() override {
        for (const char* key : {"StartLayer", "Option", "RInter", "LInter"})
            coreDeleteJobItem("Freeze", key);
        AreaVolumeDialogTest::TearDown();
    }
    static SolidifyValues& S() { return roadModules().solidify; }
};

// Each stored option reopens on its radio button, the stepped ones with
// "Step in fill only" as stored; the batter boxes follow "None", the base
// layer list the stepped option in fill only.
TEST_F(SolidifyDialogs, TheOptionsReopenAsStoredAndTheirControlsFollowThem) {
    const struct {
        int option;
        int button;
        bool fillOnly, batterBoxes, baseList;
    } cases[] = {
        {0, F::kOnlyLast, false, true, false}, {1, F::kAll, false, true, false},
        {2, F::kNone, false, false, false},    {3, F::kStepped, false, true, false},
        {4, F::kStepped, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        S().outsidePoints = c.option;
        Open<F>(0);
        for (const int id : {F::kNone, F::kOnlyLast, F::kStepped, F::kAll})
            EXPECT_EQ(Checked(id), id == c.button) << id;
        EXPECT_EQ(Checked(F::kFillOnly), c.fillOnly);
        EXPECT_EQ(Enabled(F::kFillOnly), c.button == F::kStepped);
        EXPECT_EQ(Enabled(F::kLeftBatter), c.batterBoxes);
        EXPECT_EQ(Enabled(F::kRightBatter), c.batterBoxes);
        EXPECT_EQ(Enabled(F::kBaseLayer), c.baseList);
    }
    // Choosing "None" takes the batter boxes away, another option gives
    // them back; clearing "Step in fill only" disables the base layer list.
    S().outsidePoints = 4;
    Open<F>(0);
    m_dialog->CheckDlgButton(F::kFillOnly, BST_UNCHECKED);
    Click(F::kFillOnly);
    EXPECT_FALSE(Enabled(F::kBaseLayer));
    for (const int id : {F::kStepped, F::kNone, F::kAll}) {
        for (const int other : {F::kNone, F::kOnlyLast, F::kStepped, F::kAll})
            m_dialog->CheckDlgButton(other, other == id ? BST_CHECKED : BST_UNCHECKED);
        Click(id);
        EXPECT_EQ(Enabled(F::kLeftBatter), id != F::kNone);
        EXPECT_EQ(Enabled(F::kFillOnly), id == F::kStepped);
    }
}

// Through the runner: the settings read (the applied layers first), the
// dialog's OK checks on the initial layer, and what OK stores.
TEST_F(SolidifyDialogs, OkRefusesTheBatterLayerAsksBelowItAndStoresTheRangeAndFreezeKeys) {
    const struct {
        const char* name;
        int startLayer;
        std::vector<int> answers;  // after the dialog's
        int result;
        const char* told;
    } cases[] = {
        {"above the batter layer", 5, {}, 1, nullptr},
        {"on the batter layer: refused, then cancelled", 4, {IDOK}, 0, "Initial layer will overwrite batter layer"},
        {"below it, No", 2, {IDNO}, 0,
         "Specified initial layer indicates a possibility\nof overwriting batter layer.\nProceed as specified ?"},
        {"below it, Yes", 2, {IDYES}, 1,
         "Specified initial layer indicates a possibility\nof overwriting batter layer.\nProceed as specified ?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        coreSetJobDefaultInt("Vazuv", "WorkSurf", 9);
        coreSetJobDefaultInt("Vazuv", "ApplyWorkSurf", 4);
        coreSetJobDefaultInt("Freeze", "StartLayer", c.startLayer);
        coreSetJobDefaultInt("Freeze", "Option", 3);
        coreDeleteJobItem("Freeze", "LInter");
        WriteDesign(1, "[Vazuv]\nRange=0,0\n");
        uiClearAnswers();
        // A refused OK keeps the dialog open: the user then cancels it.
        uiQueueAnswer(c.result == 1 ? IDOK : IDCANCEL,
                      "type 1278 12.5; type 1279 240; check 1749; check 1741; press 1");
        for (const int answer : c.answers)
            uiQueueAnswer(answer);
        EXPECT_EQ(DisplayFreezeLayerDlg(0), c.result);
        if (c.told != nullptr) {
            EXPECT_TRUE(Told(c.told));
        }
        EXPECT_EQ(S().batterLayer, 4);
        if (c.result == 1) {
            EXPECT_EQ(Design("Vazuv", "Range"), "12.500,240.000");
            EXPECT_EQ(Job("Freeze", "Option"), "4");
            EXPECT_EQ(Job("Freeze", "LInter"), "1");
            EXPECT_EQ(Job("Freeze", "StartLayer"), std::to_string(c.startLayer));
            // The base and batter layers are never stored here.
            EXPECT_EQ(Job("Vazuv", "WorkSurf"), "9");
        } else {
            EXPECT_EQ(Design("Vazuv", "Range"), "0,0");
            EXPECT_EQ(Job("Freeze", "LInter"), "<none>");
        }
    }
}

// "Solidify Settings" opens the dialog locked on the range dialog's range
// and layers: they cannot be changed and OK keeps them.
TEST_F(SolidifyDialogs, TheRangeDialogsButtonOpensTheSettingsLocked) {
    A().process = 100;
    A().autoSolidify = 1;
    A().range = {20, 80};
    A().baseLayer = 1;
    A().batterLayer = 2;
    Open<CAVRangeDetailsDlg>(0, 1);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1278 999; press 1");
    Click(CAVRangeDetailsDlg::kSolidify);
    bool shown = false;
    for (const ModalRecord& r : uiModalRecords())
        shown |= r.kind == "Dialog" && r.caption == "Solidify Layerworks";
    EXPECT_TRUE(shown);
    EXPECT_DOUBLE_EQ(S().range.start, 20);
    EXPECT_DOUBLE_EQ(S().range.stop, 80);
    EXPECT_EQ(S().batterLayer, 2);
    EXPECT_EQ(Design("Vazuv", "Range"), "20.000,80.000");

    S().range = {20, 80};
    Open<F>(1);
    for (const int id : {F::kStart, F::kStop, F::kBatterLayer, F::kBaseLayer})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(F::kStartLayer));
}

// The constants: the axis labels from the project, the edits' ranges (the
// X constant reaches ten times as far as the Y), Cancel leaving the values.
TEST_F(SolidifyDialogs, TheConstantsDialogGivesItsValuesBackOnlyOnOk) {
    for (const char* key : {"NHAxis", "SHAxis"})
        coreSetDefault("Global", key, "Easting");
    for (const char* key : {"NVAxis", "SVAxis"})
        coreSetDefault("Global", key, "Northing");
    Open<CConstantsDlg>(1.0, 2.0, 3.0);
    EXPECT_EQ(Text(CConstantsDlg::kYLabel), "Easting");
    EXPECT_EQ(Text(CConstantsDlg::kXLabel), "Northing");
    EXPECT_EQ(Text(CConstantsDlg::kElevation), "3.000");
    const struct {
        const char* name;
        const char* script;
        std::vector<int> answers;
        int result;
        double y, x, z;
    } cases[] = {
        {"cancelled after edits", "type 1114 5; type 1115 6", {}, 0, 1, 2, 3},
        {"an X of fifty million", "type 1115 50000000; press 1", {}, 1, 1, 50000000, 3},
        {"a Y of fifty million set back", "type 1114 50000000; press 1", {IDOK}, 1, 10000000, 2, 3},
        {"all three", "type 1114 -12.5; type 1115 7; type 1155 -9999; press 1", {}, 1, -12.5, 7, -9999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double y = 1, x = 2, z = 3;
        uiClearAnswers();
        uiQueueAnswer(c.result == 1 ? IDOK : IDCANCEL, c.script);
        for (const int answer : c.answers)
            uiQueueAnswer(answer);
        EXPECT_EQ(DisplayConstantsDlg(&y, &x, &z), c.result);
        EXPECT_DOUBLE_EQ(y, c.y);
        EXPECT_DOUBLE_EQ(x, c.x);
        EXPECT_DOUBLE_EQ(z, c.z);
    }
    for (const char* key : {"NHAxis", "SHAxis", "NVAxis", "SVAxis"})
        coreDeleteItem("Global", key);
}

// The dialog shows its picture and each option's sketch: the layers' red
// and blue lines are on the screen.
TEST_F(SolidifyDialogs, TheSettingsShowTheirPictures) {
    S().outsidePoints = 4;
    S().range = {0, 1200};
    Open<F>(0);
    m_dialog->ShowWindow(SW_SHOW);
    for (int i = 0; i < 10; ++i)
        PeekAndPump();
    ShownPixels shown(*m_dialog);
    ASSERT_TRUE(shown.copied);
    int red = 0, blue = 0;
    for (int y = 0; y < shown.size.cy; ++y)
        for (int x = 0; x < shown.size.cx; ++x) {
            const COLORREF c = shown.At(x, y);
            red += GetRValue(c) > 150 && GetGValue(c) < 60 && GetBValue(c) < 60 ? 1 : 0;
            blue += GetBValue(c) > 150 && GetRValue(c) < 60 && GetGValue(c) < 60 ? 1 : 0;
        }
    EXPECT_GT(red, 200);
    EXPECT_GT(blue, 100);
    SavePicture("solidify_dialog.png");
}
