// "Destination Surface Selection" with queued answers: one row per surface
// the import file uses, each row's destination kept as the rows change, the
// listed rows written into the import's surface map on OK and the whole map
// to the program defaults when asked; Cancel changes nothing.

#include <array>
#include <string>

#include "core/defaults.h"
#include "database/points/surfaces.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "survey/entry/dest_surf_dlg.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey_dialog_fixture.h"

namespace {

using DS = CDestSurfDlg;

class DestinationSurfaces : public tSurveyDialogTest {
protected:
    void SetUp() override {
        tSurveyDialogTest::SetUp();
        for (const unsigned short s : {4, 5, 6})
            dbfSetSurfaceStatus(s, 3, 0);
        // Starts each test with no surface marked as used and the whole map at 0; the tests below
        // that leave an entry unset count on that 0.
        surveyInitImport();
        uiClearAnswers();
    }
    void TearDown() override {
        // The settings are one static object for the whole process, so surfaces marked by this
        // test would otherwise still be marked in the next.
        importCommandSettings() = ImportCommandSettings{};
        tSurveyDialogTest::TearDown();
    }
    static ImportCommandSettings& Import() { return importCommandSettings(); }
    // The file used surfaces 0, 3 and 17; the map sends them to 1, 5 and 2,
    // and surface 50, not in the file, to 9.
    static void ThreeSurfacesSeen() {
        for (const int s : {0, 3, 17})
            Import().surfaceUsed[s] = 1;
        // The fill has to come first, as it would overwrite the single entries set after it.
        Import().surfaceMap.fill(1);
        Import().surfaceMap[3] = 5;
        Import().surfaceMap[17] = 2;
        Import().surfaceMap[50] = 9;
    }
    static std::string SavedMap() {
        // Large enough for the tests' maps: 129 one-digit entries and 128 commas make 257
        // characters. The fallback "absent" tells a map that was never saved from one that was.
        char text[1024] = {};
        coreGetDefault("SurveyImport", "Surface", "absent", text, sizeof text);
        return text;
    }
    static std::string Pick(unsigned short surface) {
        // 1005 is the destination box; its rows are chosen by surface name, so the name is looked
        // up and not spelled out.
        return "select 1005 " + std::string(dbfSurfaceName(surface));
    }
    static std::string Text(CWnd& dialog, int id, int line) {
        std::string text;
        static_cast<CListBox*>(dialog.GetDlgItem(id))->GetText(line, text);
        return text;
    }
};

TEST_F(DestinationSurfaces, ListsTheSurfacesTheFileUsesWithTheFirstShown) {
    ThreeSurfacesSeen();
    // Replaces the 1 set by ThreeSurfacesSeen, so that the destination shown for the first row
    // cannot be mistaken for the first entry of the box.
    Import().surfaceMap[0] = 4;
    DS shown(&Frame());
    ASSERT_TRUE(shown.Create(&Frame()));
    auto& found = *static_cast<CListBox*>(shown.GetDlgItem(DS::kFound));
    ASSERT_EQ(found.GetCount(), 3);
    EXPECT_EQ(Text(shown, DS::kFound, 0), "None/0");
    EXPECT_EQ(Text(shown, DS::kFound, 1), "Surface 3");
    EXPECT_EQ(Text(shown, DS::kFound, 2), "Surface 17");
    EXPECT_EQ(found.GetCurSel(), 0);
    // The destinations begin with surface 1, so surface 4 stands at index 3.
    EXPECT_EQ(static_cast<CComboBox*>(shown.GetDlgItem(DS::kDestination))->GetCurSel(), 3);  // surface 4
    shown.DestroyWindow();
}

TEST_F(DestinationSurfaces, EachRowKeepsItsDestinationAndOkWritesTheListedRows) {
    ThreeSurfacesSeen();
    // Runs left to right: surface 0, shown first, gets 4; the list (1374) moves to surface 3,
    // which gets 6; then it moves to surface 17, where nothing is picked.
    uiQueueAnswer(IDOK, Pick(4) + "; select 1374 Surface 3; " + Pick(6) + "; select 1374 Surface 17");
    DS dialog(&Frame());
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // One entry for each surface from 0 to 128. Surface 17 keeps its 2 because its row was only
    // visited, and surface 50 its 9 because it has no row.
    std::array<std::uint16_t, 129> expected;
    expected.fill(1);
    expected[0] = 4;
    expected[3] = 6;
    expected[17] = 2;
    expected[50] = 9;
    EXPECT_EQ(Import().surfaceMap, expected);
    EXPECT_EQ(SavedMap(), "absent");  // not asked to save
}

TEST_F(DestinationSurfaces, SavedAsDefaultsTheWholeMapIsWritten) {
    ThreeSurfacesSeen();
    uiQueueAnswer(IDOK, Pick(5) + "; check 1035");
    DS dialog(&Frame());
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // The leading 5 is the pick made for surface 0. The 5 at surface 3 was in the map already, and
    // surface 50 is saved too although the file does not use it.
    std::string expected = "5";
    for (int s = 1; s <= 128; ++s)
        expected += "," + std::to_string(s == 3 ? 5 : s == 17 ? 2 : s == 50 ? 9 : 1);
    EXPECT_EQ(SavedMap(), expected);
}

TEST_F(DestinationSurfaces, CancelLeavesTheMapAndTheDefaults) {
    ThreeSurfacesSeen();
    // A copy and not a reference, so a change to the live map would show in the comparison.
    const auto before = Import().surfaceMap;
    // Picks a destination, changes the row and ticks the saving of defaults, so that Cancel has
    // all of these to discard.
    uiQueueAnswer(IDCANCEL, Pick(4) + "; select 1374 Surface 3; check 1035");
    DS dialog(&Frame());
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(Import().surfaceMap, before);
    EXPECT_EQ(SavedMap(), "absent");
}

TEST_F(DestinationSurfaces, PointsWithoutSurfaceGoToSurfaceOneByDefault) {
    Import().surfaceUsed[0] = 1;
    Import().surfaceMap.fill(1);
    DS shown(&Frame());
    ASSERT_TRUE(shown.Create(&Frame()));
    ASSERT_EQ(static_cast<CListBox*>(shown.GetDlgItem(DS::kFound))->GetCount(), 1);
    EXPECT_EQ(Text(shown, DS::kFound, 0), "None/0");
    // Index 0 is surface 1, the destination the map gives for surface 0.
    EXPECT_EQ(static_cast<CComboBox*>(shown.GetDlgItem(DS::kDestination))->GetCurSel(), 0);
    shown.DestroyWindow();
}

TEST_F(DestinationSurfaces, ARowGoingNowhereMustBeGivenASurface) {
    // Surface 7's row opens with no destination shown. The first OK is refused with a message, and
    // since the dialog stays open, the third answer can pick surface 2 and press OK again.
    Import().surfaceUsed[7] = 1;        // the map sends it to 0
    uiQueueAnswer(IDOK, "focus 1374");  // OK with no surface shown
    uiQueueAnswer(IDOK);                // "Invalid layer specified"
    uiQueueAnswer(IDOK, Pick(2));
    DS dialog(&Frame());
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Invalid layer specified"});
    EXPECT_EQ(Import().surfaceMap[7], 2);
}

TEST_F(DestinationSurfaces, ARowLeftWithNoSurfaceShownKeepsItsDestination) {
    Import().surfaceUsed[7] = 1;  // the map sends it to 0
    Import().surfaceUsed[8] = 1;
    Import().surfaceMap[8] = 4;
    // Moves off surface 7 without giving it a destination. At OK the row shown is surface 8, which
    // has one, so no message comes and surface 7 stays at 0.
    uiQueueAnswer(IDOK, "select 1374 Surface 8");
    DS dialog(&Frame());
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Import().surfaceMap[7], 0);
    EXPECT_EQ(Import().surfaceMap[8], 4);
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
