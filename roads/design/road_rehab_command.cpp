// ROADREHAB: what to extract is chosen, and the extraction started on the
// library's one extraction object; the command returns while its
// horizontal stage runs in the CAD window.

#include "roads/road_rehab.h"

#include "database/points/site_display.h"
#include "database/road/road_state.h"
#include "design/road_from_dtm.h"
#include "design/road_from_dtm_runner.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"
#include "shell/road_state.h"

void DoRoadRehab() {
    if (!dbfTerrainIsOpen() || !dbfRoadChangeOrExit())
        return;
    RoadState& road = roadState();
    CRoadFromDTM& extraction = roadLibraryFromDTM();
    extraction.SetParent(road.frame);
    RoadFromDTMSelections chosen;
    DisplayRoadFromDTMDlg(chosen, extraction);
    const bool fromCadLines =
        chosen.horizontal &&
        MessageBox(road.frame ? road.frame->GetSafeHwnd() : nullptr,
                   "Extract the Horizontal alignment from CAD lines\n else from control points.",
                   "Horizontal Extract", MB_YESNO) == IDYES;
    extraction.Start(road.cad, chosen.vertical, chosen.super, chosen.horizontal, chosen.widths, fromCadLines);
}
