// "Destination Surface" with queued answers: it opens on the project's
// [Terrain] BaseSurf, OK hands back the chosen surface and keeps it as the
// project's, an inactive surface not activated keeps it open, Cancel changes
// nothing; in MOSS mode the strings may go to a strings file by name.

#include <string>

#include "asked_tool_tip.h"
#include "core/defaults.h"
#include "database/points/surfaces.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "survey/entry/surface_select_dlg.h"
#include "survey/entry/surface_select_runner.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey_dialog_fixture.h"

namespace {

using SS = CSurfaceSelectDlg;

// Checks which surface the destination dialog hands back and what it leaves in the project's
// settings. SetUp makes surface 4 active and the project's starting surface, so a result of 4
// means that nothing was chosen. Most tests queue steps and call surveySurfaceSelectDialog, then
// compare m_import, the string name and BaseSurf; the others create the dialog modeless to look at
// its controls between commands.
class DestinationSurfaceTest : public tSurveyDialogTest {
protected:
    void SetUp() override {
        tSurveyDialogTest::SetUp();
        // Adds surface 4 to the surfaces 1 and 2 that the base fixture activated; an inactive
        // starting surface would bring up the activation question on OK.
        dbfSetSurfaceStatus(4, 3, 0);
        coreSetJobDefaultInt("Terrain", "BaseSurf", 4);
        m_import = ImportCommandSettings{};
        uiClearAnswers();
    }
    // Picks by the surface's name in the database rather than by row, so the steps hold whatever
    // the surfaces are called.
    static std::string PickSurface(unsigned short surface) {
        return "select 1005 " + std::string(dbfSurfaceName(surface));
    }
    // The fallback of -1 matches no surface expected here, so a missing key fails the comparison.
    static int BaseSurf() { return coreGetJobDefaultInt("Terrain", "BaseSurf", -1); }
    // Rows count from 0 and surfaces from 1: row 3 is surface 4. With no row selected GetCurSel
    // gives -1 and the result is 0, which is no surface.
    static int ComboSurface(CWnd& dialog) {
        return static_cast<CComboBox*>(dialog.GetDlgItem(SS::kSurface))->GetCurSel() + 1;
    }
    ImportCommandSettings m_import;
};

TEST_F(DestinationSurfaceTest, OpensOnTheProjectsSurfaceWithOnlyTheSurfaceAskedOutsideMossMode) {
    SS shown(&Frame(), 4, false);
    ASSERT_TRUE(shown.Create(&Frame()));
    EXPECT_EQ(ComboSurface(shown), 4);
    EXPECT_TRUE(shown.GetDlgItem(SS::kSurface)->IsWindowEnabled());
    for (const int id : {SS::kToSurface, SS::kToStrings, SS::kStringLabel, SS::kStringName}) {
        // Names the control id in the output when a check in this loop fails.
        SCOPED_TRACE(id);
        EXPECT_FALSE(shown.GetDlgItem(id)->IsWindowVisible());
    }
    EXPECT_STREQ(shown.HelpPage(), "Destination_Surface_Dialog.htm");
    shown.DestroyWindow();
}

TEST_F(DestinationSurfaceTest, OkHandsBackTheChosenSurfaceAndKeepsItAsTheProjects) {
    // A non-empty start value proves that the call clears the string name when the points go to a
    // surface.
    std::string stringName = "left over";
    uiQueueAnswer(IDOK, PickSurface(2));
    ASSERT_EQ(surveySurfaceSelectDialog(m_import, &stringName, false), 1);
    EXPECT_EQ(m_import.destinationSurface, 2);
    EXPECT_EQ(BaseSurf(), 2);
    EXPECT_EQ(stringName, "");
    // The next one opens where this one ended.
    uiQueueAnswer(IDOK);
    // Passes no string name, which the call accepts outside MOSS mode. The queued answer has no
    // steps, so the 2 can come just from the stored BaseSurf.
    ASSERT_EQ(surveySurfaceSelectDialog(m_import, nullptr, false), 1);
    EXPECT_EQ(m_import.destinationSurface, 2);
}

TEST_F(DestinationSurfaceTest, CancelChangesNothingButTheStartingSurface) {
    std::string stringName = "left over";
    // 9 is neither the starting surface nor the one picked, so the 4 found afterwards must have
    // been written by the call even though it was cancelled.
    m_import.destinationSurface = 9;
    uiQueueAnswer(IDCANCEL, PickSurface(2));
    EXPECT_EQ(surveySurfaceSelectDialog(m_import, &stringName, false), 0);
    EXPECT_EQ(m_import.destinationSurface, 4);  // BaseSurf, as it opened
    EXPECT_EQ(BaseSurf(), 4);
    EXPECT_EQ(stringName, "");
}

TEST_F(DestinationSurfaceTest, AnInactiveSurfaceNotActivatedKeepsTheDialogOpen) {
    // Surface 7 is inactive: No to activating it stays in the dialog, which
    // the next step ends on surface 1; Yes activates it and takes it.
    dbfSetSurfaceStatus(7, 0, 0);
    // The first "press 1" is OK on surface 7 and brings up the question answered with No below.
    // Since the dialog stays open, the script goes on to surface 1 and presses OK again.
    uiQueueAnswer(IDOK, PickSurface(7) + "; press 1; " + PickSurface(1) + "; press 1");
    uiQueueAnswer(IDNO);  // "Activate"
    ASSERT_EQ(surveySurfaceSelectDialog(m_import, nullptr, false), 1);
    EXPECT_EQ(m_import.destinationSurface, 1);
    // One message in all: surface 1 is active already and is taken without a question.
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{std::string(dbfSurfaceName(7)) +
                                        " is not currently active.\nDo you want to activate it ?"}));
    EXPECT_FALSE(dbfActiveSurface(7));
    uiClearAnswers();
    // Surface 7 is still inactive after the refusal, so the same choice asks again, this time with
    // Yes.
    uiQueueAnswer(IDOK, PickSurface(7));
    uiQueueAnswer(IDYES);
    ASSERT_EQ(surveySurfaceSelectDialog(m_import, nullptr, false), 1);
    EXPECT_EQ(m_import.destinationSurface, 7);
    EXPECT_TRUE(dbfActiveSurface(7));
}

TEST_F(DestinationSurfaceTest, MossModeOffersTheStringsFileUnderATypedName) {
    struct Case {
        std::string steps;
        int surface;
        const char* stringName;
        int baseSurf;
    };
    // The second case returns kStringsFile in place of a surface number and leaves BaseSurf at 4.
    // The third types a name, then switches back to a surface: the name is dropped and BaseSurf
    // becomes 2.
    const Case cases[] = {
        {"", 4, "", 4},
        {"check 1436; type 1437 KERB", SS::kStringsFile, "KERB", 4},
        {"check 1436; type 1437 KERB; check 1435; " + PickSurface(2), 2, "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        // Puts the starting surface back for each case, because a case that picks a surface stores
        // it as the next start.
        coreSetJobDefaultInt("Terrain", "BaseSurf", 4);
        std::string stringName = "left over";
        uiQueueAnswer(IDOK, c.steps);
        ASSERT_EQ(surveySurfaceSelectDialog(m_import, &stringName, true), 1);
        EXPECT_EQ(m_import.destinationSurface, c.surface);
        EXPECT_EQ(stringName, c.stringName);
        EXPECT_EQ(BaseSurf(), c.baseSurf);
    }
}

TEST_F(DestinationSurfaceTest, MossModeShowsTheStringControlsAndTheRadiosSwapWhatIsOpen) {
    SS shown(&Frame(), 4, true);
    ASSERT_TRUE(shown.Create(&Frame()));
    for (const int id : {SS::kToSurface, SS::kToStrings, SS::kStringLabel, SS::kStringName})
        EXPECT_TRUE(shown.GetDlgItem(id)->IsWindowVisible()) << id;
    EXPECT_EQ(shown.IsDlgButtonChecked(SS::kToSurface), BST_CHECKED);
    EXPECT_FALSE(shown.GetDlgItem(SS::kStringName)->IsWindowEnabled());
    EXPECT_STREQ(shown.HelpPage(), "Destination_Surface_Dialog_(Moss_Import).htm");
    // SetCheck neither clears the other radio button nor notifies the dialog. Both states are
    // therefore set by hand, and the click is sent after them so that its handler finds them in
    // place.
    static_cast<CButton*>(shown.GetDlgItem(SS::kToStrings))->SetCheck(BST_CHECKED);
    static_cast<CButton*>(shown.GetDlgItem(SS::kToSurface))->SetCheck(BST_UNCHECKED);
    shown.SendMessage(WM_COMMAND, MAKELONG(SS::kToStrings, BN_CLICKED), 0);
    EXPECT_FALSE(shown.GetDlgItem(SS::kSurface)->IsWindowEnabled());
    EXPECT_TRUE(shown.GetDlgItem(SS::kStringName)->IsWindowEnabled());
    shown.DestroyWindow();
}

// The tips follow the state of the fields: the "Enabled only for" text is on the string name first
// and moves to the surface once strings are chosen.
TEST_F(DestinationSurfaceTest, TheToolTipsSayWhatADisabledFieldWaitsFor) {
    SS shown(&Frame(), 4, true);
    ASSERT_TRUE(shown.Create(&Frame()));
    EXPECT_EQ(AskedToolTip(shown, SS::kSurface), "Surface to which to import the points");
    EXPECT_EQ(AskedToolTip(shown, SS::kStringName), "Enabled only for 'Strings Import'");
    EXPECT_EQ(AskedToolTip(shown, SS::kToSurface), "Import Moss file into DTM");
    EXPECT_EQ(AskedToolTip(shown, SS::kToStrings), "Import Moss file into a String file");
    static_cast<CButton*>(shown.GetDlgItem(SS::kToStrings))->SetCheck(BST_CHECKED);
    static_cast<CButton*>(shown.GetDlgItem(SS::kToSurface))->SetCheck(BST_UNCHECKED);
    shown.SendMessage(WM_COMMAND, MAKELONG(SS::kToStrings, BN_CLICKED), 0);
    EXPECT_EQ(AskedToolTip(shown, SS::kSurface), "Enabled only for 'DTM Import'");
    EXPECT_EQ(AskedToolTip(shown, SS::kStringName), "Name by which the string will be known");
    shown.DestroyWindow();
}

TEST_F(DestinationSurfaceTest, StringsGoToAStringsFileOnlyUnderAName) {
    // OK waits for the name, and goes again when the surface is chosen instead.
    SS shown(&Frame(), 4, true);
    ASSERT_TRUE(shown.Create(&Frame()));
    // Refers to the dialog's own button, so it may be used just until DestroyWindow below.
    CWnd& ok = *shown.GetDlgItem(IDOK);
    static_cast<CButton*>(shown.GetDlgItem(SS::kToStrings))->SetCheck(BST_CHECKED);
    static_cast<CButton*>(shown.GetDlgItem(SS::kToSurface))->SetCheck(BST_UNCHECKED);
    shown.SendMessage(WM_COMMAND, MAKELONG(SS::kToStrings, BN_CLICKED), 0);
    EXPECT_FALSE(ok.IsWindowEnabled());
    // A single character is enough to enable OK, and clearing the field disables it again.
    shown.SetDlgItemText(SS::kStringName, "K");
    EXPECT_TRUE(ok.IsWindowEnabled());
    shown.SetDlgItemText(SS::kStringName, "");
    EXPECT_FALSE(ok.IsWindowEnabled());
    // The name is empty at this point, so OK can come back just because the surface is chosen.
    static_cast<CButton*>(shown.GetDlgItem(SS::kToSurface))->SetCheck(BST_CHECKED);
    static_cast<CButton*>(shown.GetDlgItem(SS::kToStrings))->SetCheck(BST_UNCHECKED);
    shown.SendMessage(WM_COMMAND, MAKELONG(SS::kToSurface, BN_CLICKED), 0);
    EXPECT_TRUE(ok.IsWindowEnabled());
    shown.DestroyWindow();
    // The press before the name is refused; the one after it is taken.
    uiQueueAnswer(IDOK, "check 1436; press 1; type 1437 KERB");
    std::string stringName;
    // Had the early press been accepted, the dialog would have ended before KERB was typed and the
    // name would have come back without it.
    ASSERT_EQ(surveySurfaceSelectDialog(m_import, &stringName, true), 1);
    EXPECT_EQ(m_import.destinationSurface, SS::kStringsFile);
    EXPECT_EQ(stringName, "KERB");
}

}  // namespace
