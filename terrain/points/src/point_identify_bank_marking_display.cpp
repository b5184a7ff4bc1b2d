// A closed bank polygon's marking, between the hook's end and the next
// polygon's start: the report's closing line and the view drawn afresh.

#include "cad/window/cad_window.h"
#include "database/points/database_utilities.h"
#include "point_identify_bank_marking.h"
#include "point_identify_bank_polygon_hook.h"
#include "point_identify_report.h"
#include "point_identify_state.h"
#include "terrain/point_identify.h"
#include "terrain_state.h"

void terrainMarkBanksInPolygon(CArray<PNT_2D_record>& polygon) {
    CCadWindow* cad = terrainState().cad;
    cad->EndFunc();
    terrainMarkBankPointsInPolygon(polygon);
    terrainReportLine("%s", "");
    terrainBankPolygon().segments = 0;
    cad->gsRefresh();
    dbfDispStatus(nullptr, 5);
    cad->FunctionHook(terrainMarkBanksPolygonHook);
}
