// The identification dialogs: F1 opens each one's own help page, and the
// bank dialog stays open on a surface the user will not activate.

#include <functional>
#include <memory>
#include <string>

#include "auto_suffix_dlg.h"
#include "core/defaults.h"
#include "database/points/surfaces.h"
#include "lo_detail_dlg.h"
#include "locate_pnt_dlg.h"
#include "mark_bank_dlg.h"
#include "platform/proj/projection.h"
#include "point_id_dlg.h"
#include "point_identify_state.h"
#include "terrain_command_fixture.h"

namespace {

class PointIdentifyDialogs : public TerrainCommandTest {};

}  // namespace

TEST_F(PointIdentifyDialogs, EachDialogOpensItsOwnPage) {
    // The dialogs are given references or pointers to these objects, so they are declared before
    // the factories and outlive every dialog made.
    PointIdPens pens;
    char suffix = '!';
    MarkBankSettings banks;
    LOLATCONST projection;
    // Each entry holds a factory, not a dialog, so a dialog exists only while its own page is
    // checked. The temporary made in the loop lives until the help call has returned.
    const struct {
        const char* page;
        std::function<std::unique_ptr<CDialog>()> make;
    } dialogs[] = {
        {"Point_ID_Settings_Dialog.htm", [&] { return std::make_unique<CPointIDDlg>(m_frame.get(), pens); }},
        {"Locate_Point_Dialog.htm", [&] { return std::make_unique<CLocatePntDlg>(m_frame.get()); }},
        {"Autosuffix_Settings_Dialog.htm",
         [&] { return std::make_unique<CAutoSuffix>(m_frame.get(), suffix); }},
        {"Mark_Bank_Points_Dialog.htm",
         [&] { return std::make_unique<CMarkBankDlg>(m_frame.get(), &banks); }},
        {"Projection_Details_Dialog.htm",
         [&] { return std::make_unique<CLODetailDlg>(m_frame.get(), &projection); }},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.page);
        EXPECT_EQ(HelpPageOpened(*d.make(), d.page), std::string("Terrain/Dialogs/") + d.page);
    }
}

TEST_F(PointIdentifyDialogs, ABankSurfaceTheUserWillNotActivateKeepsTheDialogOpen) {
    dbfSetSurfaceStatus(7, 0, 0);
    MarkBankSettings banks;
    banks.type = 2;
    CMarkBankDlg dialog(m_frame.get(), &banks);
    // The script changes both type and surface, to 3 and 7. The checks for 2 and 1 below would
    // therefore fail if the refused OK had stored either choice.
    uiQueueAnswer(IDOK, std::string("check 1334; select 1330 ") + dbfSurfaceName(7));
    uiQueueAnswer(IDNO);  // not activated
    // This answer goes to the same dialog, still open after the refusal. Had the first OK closed
    // it, DoModal would have returned IDOK.
    uiQueueAnswer(IDCANCEL, "wait 0");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(banks.type, 2);
    EXPECT_EQ(banks.surface, 1);
    // The last argument is the fallback for a missing key, so -1 means that nothing was written to
    // the job.
    EXPECT_EQ(coreGetJobDefaultInt("MarkBanks", "Type", -1), -1);
}

// The types run from 0 to 3 and the modes from 0 to 1, so 9 and -4 match no button. Confirming the
// dialog untouched returns 0 for both, and the corrected type replaces the 9 in the job.
TEST_F(PointIdentifyDialogs, BankSettingsOutOfRangeInTheJobShowAsTheFirstChoices) {
    coreSetJobDefaultInt("MarkBanks", "Type", 9);
    coreSetJobDefaultInt("MarkBanks", "Mode", -4);
    MarkBankSettings banks;
    uiQueueAnswer(IDOK, "wait 0");
    EXPECT_EQ(terrainMarkBankDialog(&banks), 1);
    EXPECT_EQ(banks.type, 0);
    EXPECT_EQ(banks.mode, 0);
    EXPECT_EQ(coreGetJobDefaultInt("MarkBanks", "Type", -1), 0);
}
