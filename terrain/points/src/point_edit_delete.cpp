// The delete command's hook: the picked point highlighted while the user is
// asked; Yes takes it out of the database, No draws it as it was.

#include <cstdio>

#include "cad/window/cad_window.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "database/site/site_points.h"
#include "platform/ui/message_box.h"
#include "point_edit_frame.h"
#include "terrain/point_edit.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr const char* kPrompt = "Snap on point to delete";
PointHookSnap gSnap;

// The question names the point's coordinates in the order the window shows them.
bool ConfirmDelete(CCadWindow& window, const SURVCOORD& rec) {
    const PointFamily& family = terrainFamilies().point;
    const bool northEast = window.gsIsNorthEast() != 0;
    char question[256];
    std::snprintf(question, sizeof question, "Ok to delete %s\n%c = %.3f\n%c = %.3f\nZ = %.3f\nSurface = %s",
                  rec.name, northEast ? family.verticalAxis : family.horizontalAxis,
                  northEast ? rec.x : rec.y, northEast ? family.horizontalAxis : family.verticalAxis,
                  northEast ? rec.y : rec.x, rec.z, dbfSurfaceName(rec.surface));
    return MessageBox(terrainMainWindow(), question, "Delete", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace

void terrainDeletePoint() {
    pointCommandStart(terrainDeletePointHook);
}

void terrainDeletePointHook(CCadWindow* window, short code, double h, double v) {
    if (pointHookFrame(*window, code, gSnap, kPrompt) || code != kCodePoint)
        return;
    SURVCOORD rec{};
    if (const unsigned ref = pointPick(*window, h, v, rec); ref != 0) {
        dbfPlotPoint(ref, rec, 0);
        if (ConfirmDelete(*window, rec))
            dbfRemCoord(ref);
        else
            dbfPlotPoint(ref, rec, 1);
    }
    window->gsSetPrompt(kPrompt);
}
