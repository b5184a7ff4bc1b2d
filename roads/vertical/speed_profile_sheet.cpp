// The wizard's sheet, its run over the open road and the command that
// opens the road for it.

#include "vertical/speed_profile_sheet.h"

#include "core/ui_list.h"
#include "database/points/database_utilities.h"
#include "database/road/road_opening.h"
#include "roads/speed_profile.h"
#include "runners/dialog_runner.h"
#include "runners/vertical_runners.h"
#include "shell/road_list.h"

namespace {

// The pointer lives inside the function, so it is null before the first use, and a module may
// register its applier while the library loads, whatever the order of initialisation.
ClimbingLanesApplier& LanesApplier() {
    static ClimbingLanesApplier apply = nullptr;
    return apply;
}

}  // namespace

void roadSetClimbingLanesApplier(ClimbingLanesApplier apply) {
    LanesApplier() = apply;
}

// Both pages keep a pointer to m_profile, and the first also takes m_dual, so those two members
// must stay declared ahead of the pages.
CSpeedProfileSheet::CSpeedProfileSheet(CWnd* parent, UI_LIST* lanes)
    : CPropertySheet("Speed Profile Wizzard", parent),
      m_dual(dbfGetRoadDefaultInt("Carriageways", "Dual", 0) != 0),
      m_input(&m_profile, m_dual),
      m_output(&m_profile, lanes) {
    AddPage(&m_input);
    AddPage(&m_output);
}

CSpeedProfileSheet::~CSpeedProfileSheet() = default;

int DisplaySpeedProfileWizard(UI_LIST* climbingLanes) {
    return SpeedProfileWizardEnded(RunRoadWizard<CSpeedProfileSheet>(climbingLanes), climbingLanes);
}

void RoadSpeedProfile() {
    if (!roadCommandMayStart())
        return;
    dbfRoadInit(1, 0);
    if (dbfRoadOpen() == 0)
        return;
    // The list belongs to this command, and the applier gets it only for the length of the call,
    // as it is destroyed right after.
    UI_LIST lanes;
    if (DisplaySpeedProfileWizard(&lanes) && LanesApplier())
        LanesApplier()(&lanes);
    lanes.Destroy();
    if (dbfRoadIsOpen())
        dbfRoadClose();
}
