// The cross-section extraction and interval dialogs through their runners:
// what they show, refuse and write back.

#include <gtest/gtest.h>

#include <string>

#include "cross_section_fixture.h"
#include "platform/ui/controls.h"
#include "analysis_dialog_runners.h"
#include "xinterval_dlg.h"
#include "xsection_dlg.h"

namespace {

using X = CXSectionDlg;

class XSectionDialogs : public CrossSectionTest {
protected:
    void SetUp() override {
        CrossSectionTest::SetUp();
        terrainInitCrossSectionCommand();
        MakeGround(Plane);
    }
    static CrossSectionSettings& S() { return terrainFamilies().crossSectionSettings; }
    static std::string Design(const char* key) {
        char value[64] = {};
        dbfGetRoadDefault("Vazuv", key, "NULL", value, sizeof value);
        return value;
    }
    static int Warnings() { return static_cast<int>(Boxes("Warning").size()); }
};

TEST_F(XSectionDialogs, ALeftWidthTypedNegativeIsHeldLeftAndStoredAsAWidth) {
    uiQueueAnswer(IDOK, "type 1175 -15; type 1176 -12");
    EXPECT_EQ(terrainCrossSectionDialog(), 1);
    EXPECT_EQ(S().leftOffset, -15);
    EXPECT_EQ(S().rightOffset, 12);
    EXPECT_EQ(Job("Section", "Offsets"), "15.000,12.000");
}

TEST_F(XSectionDialogs, WidthsBeyondTheSearchDistanceAreQuestioned) {
    const struct {
        const char* left;
        const char* right;
        bool warned;
    } cases[] = {{"120", "20", true}, {"20", "120", true}, {"100", "100", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " / " + c.right);
        coreSetJobDefault("Section", "Offsets", "1,1");
        uiClearAnswers();
        // No keeps the dialog open on its values; Cancel then leaves it.
        uiQueueAnswer(
            0, std::string("type 1092 100; type 1175 ") + c.left + "; type 1176 " + c.right + "; press 1");
        if (c.warned) {
            uiQueueAnswer(IDNO);
            uiQueueAnswer(IDCANCEL);
            EXPECT_EQ(terrainCrossSectionDialog(), 0);
            ASSERT_EQ(Warnings(), 1);
            const ModalRecord box = Boxes("Warning")[0];
            EXPECT_EQ(box.text,
                      "Section search distance is less than left and/or right section width\n"
                      "This will affect the extracted cross-section\nContinue ?");
            EXPECT_EQ(box.type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
            EXPECT_EQ(Job("Section", "Offsets"), "1,1") << "nothing written";
            EXPECT_EQ(S().leftOffset, -std::stod(c.left)) << "the values stay taken";
        } else {
            EXPECT_EQ(terrainCrossSectionDialog(), 1);
            EXPECT_EQ(Warnings(), 0);
            EXPECT_EQ(Job("Section", "Offsets"), "100.000,100.000");
        }
    }
}

TEST_F(XSectionDialogs, TheProjectsRangeOfTheRoadIsWidenedToWholeChainages) {
    coreSetJobDefault("RoadRange", "Road1", "1,1,0.000,1000.000,4,0");
    uiQueueAnswer(IDOK, "type 1060 12.4; type 1065 587.2");
    EXPECT_EQ(terrainCrossSectionDialog(), 1);
    EXPECT_EQ(Design("Range"), "12.400,587.200");
    EXPECT_EQ(Job("RoadRange", "Road1"), "1,1,12.000,588.000,4,0");
    // A road number out of range takes road 1 and is put right.
    coreSetJobDefaultInt("Global", "RoadId", 0);
    coreDeleteJobSection("RoadRange");
    uiQueueAnswer(IDOK, "type 1060 -3.5; type 1065 40");
    EXPECT_EQ(terrainCrossSectionDialog(), 1);
    EXPECT_EQ(Job("RoadRange", "Road1"), "1,1,-4.000,40.000,2,1");
    EXPECT_EQ(Job("Global", "RoadId"), "1");
}

TEST_F(XSectionDialogs, OkStoresEverySettingAndTheNextRunShowsThem) {
    uiQueueAnswer(IDOK,
                  "type 1060 5; type 1065 95; type 1175 8; type 1176 9; press 1179; type 1107 2.5; "
                  "type 1007 0.75; type 1092 60; press 1177");
    EXPECT_EQ(terrainCrossSectionDialog(), 1);
    EXPECT_EQ(Job("Section", "AllowOff"), "2.500");
    EXPECT_EQ(Job("Section", "Search"), "60.000");
    EXPECT_EQ(Job("Terrain", "StoreSurf"), "1");
    EXPECT_EQ(Job("Section", "Filter"), "ALL,--,--,--,--,--,--,--,--,--,0");
    EXPECT_EQ(S().breakLines, 0);
    EXPECT_EQ(S().storeToRoadLayer, 0);
    EXPECT_EQ(S().minDistance, 0.75);
    EXPECT_EQ(S().applyNameFilter, 0);

    CXSectionDlg dialog(&Frame());
    terrainLoadCrossSectionSettings();
    ASSERT_TRUE(dialog.Create(&Frame()));
    std::string text;
    const auto shown = [&](int id) {
        dialog.GetDlgItem(id)->GetWindowText(text);
        return text;
    };
    EXPECT_EQ(shown(X::kStart), "5.000");
    EXPECT_EQ(shown(X::kStop), "95.000");
    EXPECT_EQ(shown(X::kLeft), "8.000");
    EXPECT_EQ(shown(X::kAllowableOffset), "2.500");
    EXPECT_EQ(shown(X::kMinDistance), "0.750");
    EXPECT_EQ(dialog.IsDlgButtonChecked(X::kCoordinates), BST_CHECKED);
    EXPECT_EQ(dialog.IsDlgButtonChecked(X::kStoreToLayer), BST_UNCHECKED);
    dialog.DestroyWindow();
}

TEST_F(XSectionDialogs, TheFilterStartsOffAndTheOffsetFollowsTheSource) {
    S().applyNameFilter = 1;
    S().breakLines = 1;
    CXSectionDlg dialog(&Frame());
    ASSERT_TRUE(dialog.Create(&Frame()));
    const auto enabled = [&](int id) { return dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE; };
    const auto click = [&](int id) {
        dialog.CheckDlgButton(id, dialog.IsDlgButtonChecked(id) == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        dialog.SendMessage(WM_COMMAND, static_cast<WPARAM>(MAKELONG(id, BN_CLICKED)), 0);
    };
    EXPECT_EQ(dialog.IsDlgButtonChecked(X::kApplyFilter), BST_UNCHECKED);
    EXPECT_FALSE(enabled(X::kSectionId));
    EXPECT_FALSE(enabled(X::kAllowableOffset));
    EXPECT_FALSE(enabled(X::kOffsetLabel));
    dialog.CheckDlgButton(X::kBreakLines, BST_UNCHECKED);
    click(X::kCoordinates);
    EXPECT_TRUE(enabled(X::kAllowableOffset));
    EXPECT_TRUE(enabled(X::kOffsetLabel));
    // The filter's names are asked for as it is checked.
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    click(X::kApplyFilter);
    EXPECT_EQ(DialogsShown("Filter"), 1);
    EXPECT_TRUE(enabled(X::kSectionId));
    click(X::kApplyFilter);
    EXPECT_FALSE(enabled(X::kSectionId));
    dialog.DestroyWindow();
}

TEST_F(XSectionDialogs, AFilterConfirmedIsWrittenWithItsSectionId) {
    uiQueueAnswer(0, "press 10372; type 10373 7; press 1");
    uiQueueAnswer(IDOK);  // the filter's names
    EXPECT_EQ(terrainCrossSectionDialog(), 1);
    EXPECT_EQ(S().applyNameFilter, 1);
    EXPECT_EQ(S().sectionId, 7);
    EXPECT_EQ(Job("Section", "Filter"), "ALL,--,--,--,--,NONE,--,--,--,--,7");
    // The next confirmation without it switches the filter off.
    uiQueueAnswer(IDOK);
    EXPECT_EQ(terrainCrossSectionDialog(), 1);
    EXPECT_EQ(S().applyNameFilter, 0);
    EXPECT_EQ(Job("Section", "Filter"), "ALL,--,--,--,--,--,--,--,--,--,7");
}

TEST_F(XSectionDialogs, TheIntervalOpensAtTenAndRefusesZero) {
    S().interval = 3;
    uiQueueAnswer(0, "type 1082 0; press 1");
    uiQueueAnswer(IDOK);  // the range message
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(terrainXIntervalDialog(), 0);
    ASSERT_EQ(Boxes("Error").size(), 1u);
    EXPECT_EQ(S().interval, 10);

    uiQueueAnswer(IDOK, "type 1082 12.5");
    EXPECT_EQ(terrainXIntervalDialog(), 1);
    EXPECT_EQ(S().interval, 12.5);
}

TEST_F(XSectionDialogs, HelpOpensEachDialogsPage) {
    CXSectionDlg extraction(&Frame());
    EXPECT_EQ(HelpPageOpened(extraction, "Cross_Section_Extraction_Dialog.htm"),
              "Terrain/Dialogs/Cross_Section_Extraction_Dialog.htm");
    CXIntervalDlg interval(&Frame());
    EXPECT_EQ(HelpPageOpened(interval, "Cross_Section_Interval_Dialog.htm"),
              "Terrain/Dialogs/Cross_Section_Interval_Dialog.htm");
}

}  // namespace
