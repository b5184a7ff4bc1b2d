/*
 * Finds the polylines that a drawn segment crosses, keeps them sorted by distance from its first
 * point, and converts each to terrain points at heights rising by a fixed interval. The search
 * moves each polyline's vertices into the list, so the conversion works from those reads instead
 * of going back to the window. The surface, heights and name setting are taken from the shared
 * settings once the dialog has been accepted.
 */
#include "poly_to_dtm_crossing_command.h"

#include <utility>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "core/ui_list.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "output/output_wnd.h"
#include "poly_to_dtm_convert.h"
#include "poly_to_dtm_convert_cad.h"
#include "poly_to_dtm_convert_report.h"
#include "poly_to_dtm_crossing.h"
#include "poly_to_dtm_multiple_dlg.h"
#include "poly_to_dtm_settings.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr short kPolyline = 36;

void StartReport(unsigned short surface) {
    if (COutputWnd* output = terrainState().output)
        output->Setup(1);
    terrainPolyListHeading(surface);
}

}  // namespace

void terrainFindCrossedPolylines(PNT_2D_record p, PNT_2D_record q, UI_LIST& list) {
    CCadWindow& cad = *terrainState().cad;
    const long handle = cad.gsGetListHandle(kPolyline, -1, 1, 0, 0, 0, 0, 0, 0);
    if (handle <= 0)
        return;
    // The list gives each object's header before its elements.
    for (int type = cad.gsGetNextPrim(handle); type > 0; type = cad.gsGetNextPrim(handle)) {
        // A fresh record for each object, because a crossed polyline's record is moved into the
        // list and cannot be reused.
        PolylineRead line;
        if (type != kPolyline || !polyReadPolyline(cad, line))
            continue;
        PNT_2D_record start{};
        double distance = 0;
        if (polyNearestCrossing(line, p, q, start, distance))
            list.Add(new CrossedPolyline(std::move(line), start, distance));
    }
    cad.gsFreeListHandle(handle);
}

void terrainPolyToDTMCrossing(PNT_2D_record p, PNT_2D_record q) {
    CCadWindow& cad = *terrainState().cad;
    cad.EndFunc();
    cad.SetAbortFlag(false);
    UI_LIST crossed(terrainCompareCrossingDistance);
    terrainFindCrossedPolylines(p, q, crossed);
    // Stopping here means the dialog is always told of at least one polyline, which its ending
    // height relies on.
    if (crossed.Count() == 0) {
        ErrorMessage("No intersections found with CAD polylines.");
        return;
    }
    terrainInitPointCommand();
    if (terrainPolyToDTMMultipleDialog(crossed.Count()) != 1)
        return;
    const PolyDtmSettings& s = terrainPolyDtmSettings();
    StartReport(s.surface);
    dbfDispStatus(nullptr, 4);
    // This points at the family's own next name, so each increment below changes the shared name
    // and not a copy.
    char* name = terrainFamilies().point.nextName;
    double height = s.startHeight;
    for (UI_ELEMENT* e = crossed.First(); e != nullptr; e = e->Next()) {
        SURVCOORD pointTemplate{};
        dbfPackStruct(name, 0, 0, height, s.surface, pointTemplate);
        polyConvertLine(static_cast<CrossedPolyline*>(e)->m_line, pointTemplate, terrainPolyListPoint);
        if (s.increment != 0)
            dbfIncrString(name);
        // With a start of 100 and an interval of 5, three polylines get 100, 105 and 110, the
        // nearest to the first point getting 100.
        height += s.interval;
    }
    cad.gsRefresh();
    dbfDispStatus(nullptr, 5);
}
