// The pick of a line chain's start point (modes 2 to 4): the nearest point of
// the model starts the long section.

#include "bend_points.h"
#include "bend_points_hooks.h"
#include "cad/window/cad_window.h"
#include "core/geometry_records.h"
#include "database/points/point_records.h"
#include "database/points/survey_coord.h"
#include "terrain_families.h"

namespace {

constexpr const char* kPrompt = "String Long: Snap on line start point";

short& SavedSnap() {
    static short saved = 0;
    return saved;
}

}  // namespace

void terrainStringLongHook(CCadWindow* cad, short code, double x, double y) {
    if (cad == nullptr)
        return;
    switch (code) {
        case kCodeStart:
        case kCodeResume:
            SavedSnap() = cad->gsSetSnapMode(0);
            cad->gsCursorSnapPoint();
            cad->gsSetPrompt(kPrompt);
            break;
        case kCodePoint: {
            // The database's points are in the survey sense: across is its y.
            SURVCOORD rec{};
            const unsigned ref = dbfFindClosest(PNT_3D_record{y, x, 0}, nullptr, 0, 1);
            if (ref == 0 || !dbfGrabCoord(rec, ref)) {
                cad->gsSetPrompt(kPrompt);
                break;
            }
            cad->gsSetCurrCoord(rec.y, rec.x);
            terrainFamilies().longSectionSettings.stringStart = ref;
            terrainExtractLongSection();
            break;
        }
        case kCodeRightDown:
            cad->gsSetPrompt(kPrompt);
            break;
        case kCodeEnd:
        case kCodeSuspend:
            cad->gsSetCursor(nullptr);
            cad->gsSetSnapMode(SavedSnap());
            cad->gsSetPrompt("");
            cad->gsSetHoldStdPrompt(false);
            break;
        default:
            break;
    }
}
