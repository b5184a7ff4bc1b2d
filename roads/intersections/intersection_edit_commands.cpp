// The commands that make and edit the layout: New, Edit Layout and Edit
// Curves, each through its dialog.

#include "database/road/road_opening.h"
#include "intersections/intersection_command_steps.h"
#include "intersections/intersection_module.h"
#include "intersections/road_intersection.h"
#include "roads/intersections.h"
#include "runners/exchange_runners.h"
#include "shell/module_values.h"

void roadIntersectionNew() {
    if (!IntersectionCommandStarts())
        return;
    // The road's change ends the intersection: its changes are offered
    // first, and a failed save keeps it.
    if (CRoadIntersection* old = currentIntersection();
        old != nullptr && dbfRoadGetBusyFlag() == 0 && !old->PromptSaveChanges())
        return;
    if (dbfRoadChangeOrExit() == 0)
        return;
    CRoadIntersection& ri = makeCurrentIntersection();
    IntersectionValues& v = intersectionValues();
    v.escape = 0;
    v.fileName = "untitled";
    v.calculated = 0;
    v.layoutValid = 0;
    v.dataChanged = 0;
    if (DisplayIntLayoutDlg(ri.layout.data()) && DisplayIntCurvesDlg(&ri.leftCurve, &ri.rightCurve))
        v.layoutValid = 1;
}

void roadIntersectionEditLayout() {
    CRoadIntersection* ri = IntersectionCommand(RoadOpening::Open);
    if (ri != nullptr && IntersectionLayoutValid())
        DisplayIntLayoutDlg(ri->layout.data());
}

void roadIntersectionEditCurves() {
    CRoadIntersection* ri = IntersectionCommand(RoadOpening::Open);
    if (ri != nullptr && IntersectionLayoutValid())
        DisplayIntCurvesDlg(&ri->leftCurve, &ri->rightCurve);
}
