/*
 * Switches snap mode and auto interpolation on and off against a point database and reads the
 * outcome from the returned state, the query functions, the codes sent to a running CAD hook and
 * the modal records. A dialog runs inside the toggle call, so its answers have to be queued before
 * that call. Clearing the answers also empties the records, which lets a test look only at what
 * follows. The last test creates the settings dialog itself to check its help.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cad/window/cad_window.h"
#include "database/points/surfaces.h"
#include "terrain/auto_interp_dlg.h"
#include "terrain/terrain_toggles.h"
#include "terrain_toggle_fixture.h"

namespace {

// Filled by RecordingHook, a plain function that can carry no state of its own. The tests clear it
// after installing the hook, so that only the codes caused by a toggle are compared.
std::vector<short> gHookCodes;

void RecordingHook(CCadWindow* /*window*/, short code, double /*x*/, double /*y*/) {
    gHookCodes.push_back(code);
}

int DialogsShown() {
    int dialogs = 0;
    for (const ModalRecord& record : uiModalRecords())
        dialogs += record.kind == "Dialog" ? 1 : 0;
    return dialogs;
}

// Both functions answer the state after the call, 1 for on and 0 for off.
struct Toggle {
    const char* name;
    int (*toggle)();
    int (*query)();
};
// Switching auto interpolation on asks for its settings: OK keeps it on.
const Toggle kToggles[] = {
    {"snap", terrainToggleSnap, terrainIsSnapMode},
    {"auto interpolation", terrainToggleAutoInterpolate, terrainIsAutoInterp},
};

class TerrainToggles : public TerrainToggleTest {};

}  // namespace

TEST_F(TerrainToggles, WithoutADatabaseTheTogglesAnswer0AndChangeAndShowNothing) {
    // The hook is running before the toggles are tried, so a suspend sent without a database would
    // show up in the codes.
    m_cad->FunctionHook(RecordingHook);
    gHookCodes.clear();
    for (const Toggle& t : kToggles) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(t.toggle(), 0);
        EXPECT_EQ(t.query(), 0);
    }
    EXPECT_EQ(terrainState().snapMode, 0);
    EXPECT_EQ(terrainState().autoInterp, 0);
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_TRUE(gHookCodes.empty());
}

TEST_F(TerrainToggles, ARunningHookIsSuspendedAndResumedAndKeepsRunning) {
    MakeAndOpen();
    for (const Toggle& t : kToggles) {
        SCOPED_TRACE(t.name);
        m_cad->FunctionHook(RecordingHook);
        gHookCodes.clear();
        uiQueueAnswer(IDOK);
        EXPECT_EQ(t.toggle(), 1);
        EXPECT_EQ(t.query(), 1);
        // 8 comes with the suspend and 9 with the resume. Comparing the whole vector also fails on
        // a repeated pair or an extra code.
        EXPECT_EQ(gHookCodes, (std::vector<short>{8, 9}));
        EXPECT_TRUE(m_cad->GetFunctionActive());
        gHookCodes.clear();
        EXPECT_EQ(t.toggle(), 0);
        EXPECT_EQ(t.query(), 0);
        EXPECT_EQ(gHookCodes, (std::vector<short>{8, 9}));
    }
}

TEST_F(TerrainToggles, TheFlagsReadOffWhileTheDatabaseIsClosedAndComeBackWhenItIsOpenedAgain) {
    MakeAndOpen();
    ASSERT_EQ(terrainToggleSnap(), 1);
    uiQueueAnswer(IDOK);
    ASSERT_EQ(terrainToggleAutoInterpolate(), 1);
    // Closing the database leaves the stored flags alone; the queries answer 0 because no database
    // is open. Had the toggle below flipped the stored snap flag from 1 to 0, the query after
    // reopening would give 0.
    dbfTerrainInit(0);
    EXPECT_EQ(terrainIsSnapMode(), 0);
    EXPECT_EQ(terrainIsAutoInterp(), 0);
    // Toggling meanwhile changes nothing.
    EXPECT_EQ(terrainToggleSnap(), 0);
    terrainOpenFile(m_database.c_str());
    ASSERT_EQ(dbfTerrainIsOpen(), 1);
    EXPECT_EQ(terrainIsSnapMode(), 1);
    EXPECT_EQ(terrainIsAutoInterp(), 1);
}

TEST_F(TerrainToggles, CancellingTheSettingsLeavesAutoInterpolationOffAndSwitchingOffAsksNothing) {
    MakeAndOpen();
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(terrainToggleAutoInterpolate(), 0);
    EXPECT_EQ(terrainIsAutoInterp(), 0);
    // front() on an empty list is undefined, so the count is asserted first.
    ASSERT_EQ(DialogsShown(), 1);
    EXPECT_EQ(uiModalRecords().front().caption, "Auto-Interpolation Settings");

    uiQueueAnswer(IDOK);
    ASSERT_EQ(terrainToggleAutoInterpolate(), 1);
    // Drops the records of the dialogs above, so that the empty list below speaks for the
    // switch-off alone.
    uiClearAnswers();
    EXPECT_EQ(terrainToggleAutoInterpolate(), 0);
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(TerrainToggles, TheSettingsGiveTheSurfaceAndDistanceAndKeepThemForTheNextTime) {
    MakeAndOpen();
    const std::string surface = dbfSurfaceName(3);
    // The script picks the surface by name in control 1621, types the distance into 1622 and
    // presses 1, the value of IDOK.
    uiQueueAnswer(IDOK, "select 1621 " + surface + "; type 1622 250.5; press 1");
    ASSERT_EQ(terrainToggleAutoInterpolate(), 1);
    EXPECT_EQ(terrainState().interpSurface, 3);
    EXPECT_DOUBLE_EQ(terrainState().interpDistance, 250.5);
    // Switched on again, the dialog starts from them; Cancel changes neither.
    terrainToggleAutoInterpolate();
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(terrainToggleAutoInterpolate(), 0);
    EXPECT_EQ(terrainState().interpSurface, 3);
    EXPECT_DOUBLE_EQ(terrainState().interpDistance, 250.5);
}

TEST_F(TerrainToggles, TheSearchDistanceIsKeptWithin100And100000) {
    MakeAndOpen();
    const struct {
        const char* typed;
        double kept;
        const char* message;
    } cases[] = {
        {"50", 100, "Value out of range\nSetting to minimum allowable"},
        {"250000", 100000, "Value out of range\nSetting to maximum allowable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Written straight into the state, so that each round's toggle is a switch-on and shows
        // the dialog again.
        terrainState().autoInterp = 0;
        uiClearAnswers();
        uiQueueAnswer(IDOK, std::string("type 1622 ") + c.typed + "; press 1");
        // Answers the range message that comes up while the dialog is still running, so it is
        // queued behind the dialog's own answer. Typing 50 gives the minimum message and keeps
        // 100.
        uiQueueAnswer(IDOK);
        ASSERT_EQ(terrainToggleAutoInterpolate(), 1);
        EXPECT_DOUBLE_EQ(terrainState().interpDistance, c.kept);
        bool told = false;
        for (const ModalRecord& record : uiModalRecords())
            told = told || record.text == c.message;
        EXPECT_TRUE(told);
    }
}

TEST_F(TerrainToggles, ASurfaceTheUserWillNotActivateKeepsTheDialogOpen) {
    MakeAndOpen();
    dbfSetSurfaceStatus(4, 0, 0);
    ASSERT_EQ(dbfActiveSurface(4), 0);
    // The activation question is declined; only Cancel then ends the dialog.
    uiQueueAnswer(IDCANCEL, std::string("select 1621 ") + dbfSurfaceName(4) + "; press 1; press 2");
    // Taken by the question that pressing 1 raises, hence queued after the dialog's script.
    uiQueueAnswer(IDNO);
    EXPECT_EQ(terrainToggleAutoInterpolate(), 0);
    // Still the fixture's starting surface: the choice of 4 was not stored.
    EXPECT_EQ(terrainState().interpSurface, 1);
    bool asked = false;
    for (const ModalRecord& record : uiModalRecords())
        asked = asked || record.caption == "Activate";
    EXPECT_TRUE(asked);
}

TEST_F(TerrainToggles, HelpOpensTheSettingsPageOfTheProgramsHelpAndSaysWhenItIsMissing) {
    MakeAndOpen();
    // Created without a modal loop, so the test can send it messages itself.
    CAutoInterpDlg dialog(m_frame.get(), 1, 100);
    ASSERT_TRUE(dialog.Create(m_frame.get()));
    uiClearAnswers();
    dialog.SendMessage(WM_HELP);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    // A search from position 0 can match only at the start, so this checks the beginning of the
    // message and leaves the rest open.
    EXPECT_EQ(uiModalRecords().back().text.rfind(
                  "Unable to open help file " + (m_program / "Tevan6.chm").string() + "\n", 0),
              0u);
    EXPECT_EQ(uiModalRecords().back().owner, dialog.GetSafeHwnd());

    const std::filesystem::path pages = m_program / "Tevan6" / "Terrain" / "Dialogs";
    std::filesystem::create_directories(pages);
    // The unnamed stream closes at the end of the statement, so the page is on disk before help is
    // asked for again. No .chm file is made: the page alone is enough.
    std::ofstream(pages / "Auto-Interpolation_Settings_Dialog.htm") << "<html></html>";
    uiClearAnswers();
    dialog.SendMessage(WM_HELP);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords().back().text, "Terrain/Dialogs/Auto-Interpolation_Settings_Dialog.htm");
    dialog.DestroyWindow();
}
