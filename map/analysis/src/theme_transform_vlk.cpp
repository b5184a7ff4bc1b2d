// GISTHEMEVLKTRANSFORM: the themes moved by the projection library's
// transformation, from the project's Lo system to the same Lo system on
// WGS 84, point by point in Lo coordinates.

#include <cmath>
#include <memory>

#include "map/analysis/theme_transform.h"
#include "map/database/map_app.h"
#include "map/database/map_messages.h"
#include "map/database/map_state.h"
#include "map/database/multi_select_theme_dlg.h"
#include "map/database/vl_database.h"
#include "map/themes/theme.h"
#include "platform/proj/projection.h"
#include "platform/proj/vlk_transform.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "theme_transform_run.h"

namespace {

struct VlkFree {
    void operator()(void* transform) const { vlkFreeTransform(transform); }
};
using VlkHandle = std::unique_ptr<void, VlkFree>;

// The theme's extents, as its rows now lie, accepted by the transformation.
bool Covers(void* transform, CTheme& theme) {
    const CadRect e = theme.CalcExtents();
    return vlkInitGeoTransform(transform, e.left, e.bottom, e.right, e.top) != 0;
}

}  // namespace

void mapThemeVLKTransform() {
    CMultiSelectThemeDlg chooser(mapState().frame);
    if (!mapChooseThemesToTransform(chooser))
        return;
    const int lo = projGetLO(nullptr);
    void* made = nullptr;
    if (vlkInitTransform(&made, lo, mapMessageOwner(), kProjDatumWgs84) == 0) {
        mapError("Unable to initialise the transform");
        return;
    }
    const MapTransformClosing closing;
    const VlkHandle transform(made);
    CVLDatabase& database = *mapGetDatabase();
    mapEachThemeToTransform(database, chooser, [&](CTheme& theme) {
        if (!Covers(made, theme))
            return;
        mapTransformThemeRows(database, theme, [&](double& longitude, double& latitude) {
            double y = 0, x = 0;
            projLatLongToLO(latitude, longitude, lo, y, x, nullptr);
            if (vlkTransformCoord(made, y, x, &y, &x) == 0)
                return false;
            projLOToLatLong(y, x, lo, latitude, longitude, nullptr);
            return true;
        });
    });
}
