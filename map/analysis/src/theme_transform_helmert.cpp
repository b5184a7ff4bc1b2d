// GISTHEMETRANSFORM: the themes moved by a similarity transformation fitted
// by least squares to pairs of common points, saved or picked.

#include <cmath>
#include <cstdio>
#include <memory>

#include "cad/window/cad_window.h"
#include "core/helmert.h"
#include "map/analysis/theme_transform.h"
#include "map/database/map_app.h"
#include "map/database/map_messages.h"
#include "map/database/map_state.h"
#include "map/database/multi_select_theme_dlg.h"
#include "map/database/vl_database.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"
#include "theme_transform_pairs.h"
#include "theme_transform_run.h"

namespace {

constexpr int kFewestPairs = 3;

struct HelmertFree {
    void operator()(void* helmert) const { helmertFreeTransform(helmert); }
};
using HelmertHandle = std::unique_ptr<void, HelmertFree>;

bool Asked(const char* text, const char* caption) {
    return MessageBox(mapMessageOwner(), text, caption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// The pairs the fit is made from, saved or picked; false when the command ends.
bool TakePairs(void* helmert) {
    const int saved = mapSavedTransformPairCount();
    if (saved > 0 && Asked("Use parameters from previous transformation", "Re-use Parameters"))
        return mapAddSavedTransformPairs(helmert, saved);
    CCadWindow* cad = mapState().cad;
    return cad != nullptr && mapPickTransformPairs(*cad, helmert);
}

// A fit of no scale (the old points all one) would put every object on one
// point, past undoing: it is refused as too few points.
bool Accepted(void* helmert) {
    int count = 0;
    double scale = 0, rotation = 0, scaleChange = 0;
    helmertGetAccumulators(helmert, count, scale, rotation, scaleChange);
    if (count < kFewestPairs || !(scale > 0) || !std::isfinite(scale)) {
        mapError("Insufficient points for calculation\nTransformation cancelled");
        return false;
    }
    char text[512];
    std::snprintf(text, sizeof text,
                  "Transformation settings\nPoints = %d\nDistance = %.6lf\nSwing = %.6lf\n\nAccept ?", count,
                  scale, rotation * 180.0 / 3.141592653589793);
    return Asked(text, "Final Acceptance");
}

}  // namespace

void mapThemeTransform() {
    CMultiSelectThemeDlg chooser(mapState().frame);
    if (!mapChooseThemesToTransform(chooser))
        return;
    void* made = nullptr;
    if (helmertInitTransform(&made) == 0) {
        mapError("Unable to initialise the transform");
        return;
    }
    const MapTransformClosing closing;
    const HelmertHandle helmert(made);
    if (!TakePairs(made) || !Accepted(made))
        return;
    mapSaveTransformPairs(made);
    CVLDatabase& database = *mapGetDatabase();
    mapEachThemeToTransform(database, chooser, [&](CTheme& theme) {
        mapTransformThemeRows(database, theme, [&](double& longitude, double& latitude) {
            double x = 0, y = 0;
            database.MapFromLonLat(longitude, latitude, x, y);
            if (helmertTransformPoint(made, x, y, x, y) == 0)
                return false;
            database.MapToLonLat(x, y, longitude, latitude);
            return true;
        });
    });
}
