// Elevation tracking: the heights of the model at the cursor in the prompt,
// and a click adds a point at the height shown, through the insert point
// dialog.

#include <cstdio>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/road/ground_sections.h"
#include "database/site/site_points.h"
#include "elevation_track_settings.h"
#include "insert_point_dlg.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "terrain/tache_rays.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr int kPromptSize = 160;

// The hook's x runs across, as a point's y does.
double HeightAt(double x, double y, unsigned short surface) {
    // Both the prompt and the added point get their height here, so they use the same search
    // distance.
    return dbfCalcHeight(x, y, surface, terrainElevationTrackSettings().searchDistance);
}

void ShowHeights(CCadWindow* cad, double x, double y) {
    const ElevationTrackSettings& s = terrainElevationTrackSettings();
    const double base = HeightAt(x, y, s.baseSurface);
    char prompt[kPromptSize];
    if (s.compare != 0) {
        const double other = HeightAt(x, y, s.compareSurface);
        // The difference is the second surface less the base: 102.500 over 100.000 shows 2.500,
        // and a negative figure means that the second surface is lower.
        std::snprintf(prompt, sizeof prompt,
                      "Surface %d height = %.3lf : Surface %d height = %.3lf : Diff. = %.3lf", s.baseSurface,
                      base, s.compareSurface, other, other - base);
    } else {
        std::snprintf(prompt, sizeof prompt, "Surface %d height = %.3lf", s.baseSurface, base);
    }
    cad->gsSetPrompt(prompt);
}

// Makes a complete record first and lets the dialog edit it through the pointer; the database is
// touched only after OK.
void AddPointAt(double x, double y) {
    const ElevationTrackSettings& s = terrainElevationTrackSettings();
    GraphicalFamily& family = terrainFamilies().graphical;
    // The name is advanced before it is packed, so the dialog proposes the one after the last
    // used.
    dbfIncrString(family.nextName);
    SURVCOORD rec{};
    // The height is worked out again for the clicked position instead of being taken from the
    // prompt, and the point goes on the base surface even when a second one is being compared.
    dbfPackStruct(family.nextName, x, y, HeightAt(x, y, s.baseSurface), s.baseSurface, rec);
    CInsertPointDlg dialog(terrainState().frame, &rec);
    if (dialog.DoModal() != IDOK)
        return;
    // The name is taken back from the record because the user may have changed it in the dialog;
    // the next click counts on from there.
    dbfNameCopy(family.nextName, rec.name);
    unsigned ref = 0;
    // dbfAddCoord supplies the reference that plotting needs, so a point is plotted only once it
    // has been added.
    if (dbfAddCoord(rec, ref))
        dbfPlotPoint(ref, rec, 1);
    else
        ErrorMessage("Error adding point to database", terrainMainWindow());
}

}  // namespace

void terrainGraphicalHeights() {
    if (!terrainCommandOpening(true, terrainInitGraphicalCommand, &terrainFamilies().graphical.escape))
        return;
    // The hook is installed only after OK, by which time the surfaces and the distance it reads
    // have been set.
    if (terrainElevationTrackDialog() == 1)
        terrainState().cad->FunctionHook(terrainGraphicalHeightsHook);
}

void terrainGraphicalHeightsHook(CCadWindow* cad, short code, double x, double y) {
    switch (code) {
        case kCodeStart:
        // Resuming needs no more than starting does, since the hook keeps nothing of its own
        // between calls.
        case kCodeResume:
            cad->gsSetPrompt("Move cursor to display data (Esc to cancel)");
            break;
        case kCodeMove:
            // Heights are calculated anew on each cursor move, twice when two surfaces are
            // compared, so work added here slows the tracking.
            ShowHeights(cad, x, y);
            break;
        case kCodePoint:
            AddPointAt(x, y);
            break;
        case kCodeEnd:
        // Ending and suspending both clear the prompt and let the standard prompt through again.
        case kCodeSuspend:
            cad->gsSetPrompt("");
            cad->gsSetHoldStdPrompt(false);
            break;
        default:
            break;
    }
}
