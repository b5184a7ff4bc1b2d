// TERRAINDAMVOLUME: the settings, then a click inside the dam starts the
// computation.

#include <cstdio>

#include "cad/window/cad_window.h"
#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "dam_volume_display.h"
#include "dam_volume_settings.h"
#include "database/points/point_records.h"
#include "database/road/ground_sections.h"
#include "point_edit_frame.h"
#include "terrain/dam_volumes.h"
#include "terrain_state.h"
#include "water_outline.h"

namespace {

constexpr double kHeightSearch = 200.0;

// One object shared by the hook's calls, so the snap mode saved at the start is still there at the
// end.
PointHookSnap& Snap() {
    static PointHookSnap snap;
    return snap;
}

// A click on ground below the water starts the computation from the point
// nearest to it; otherwise the hook waits for another.
void Click(CCadWindow& cad, double h, double v) {
    cad.gsSetPrompt("");
    const DamSettings& s = terrainDamSettings();
    const double height = dbfCalcHeight(h, v, s.surface, kHeightSearch);
    // The tolerance makes a click at the water level itself count as too high, so the start lies
    // truly below the water.
    if (height >= s.waterLevel - coreTolerance(s.waterLevel)) {
        char text[128];
        std::snprintf(text, sizeof text, "Elevation at clicked position is higher than %.3f.", s.waterLevel);
        ErrorMessage(text, terrainMainWindow());
        return;
    }
    SURVCOORD start{};
    // The record takes v before h: the screen's vertical coordinate is the survey x. A ref of 0
    // means that no point was found.
    const unsigned ref = dbfFindClosest(PNT_3D_record{v, h, height}, nullptr, 0, 0);
    if (ref == 0 || !dbfGrabCoord(start, ref)) {
        ErrorMessage("No nearby DTM point found.", terrainMainWindow());
        return;
    }
    terrainDamCompute(start);
}

}  // namespace

void terrainDamVolume() {
    if (!terrainCommandOpening(true))
        return;
    // The hook is installed only when the dialog returns 1; otherwise the command ends here with
    // nothing changed in the window.
    if (terrainDamVolumesDialog() == 1)
        terrainState().cad->FunctionHook(terrainDamVolumeHook);
}

void terrainDamVolumeHook(CCadWindow* cad, short code, double x, double y) {
    switch (code) {
        case kCodeStart:
        case kCodeResume:
            // Saved on resume as well as on start, because a suspend has already gone through
            // pointHookFinish with the earlier value.
            Snap().saved = cad->gsSetSnapMode(0);
            cad->gsSetPrompt("Click inside dam");
            break;
        case kCodePoint:
            // Click returns here whether or not it computed, and the hook stays in place for
            // another point.
            Click(*cad, x, y);
            break;
        case kCodeEnd:
        case kCodeSuspend:
            pointHookFinish(*cad, Snap());
            break;
        default:
            break;
    }
}
