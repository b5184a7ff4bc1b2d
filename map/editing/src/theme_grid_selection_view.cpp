// The browser's commands on the selection as a whole: clearing every
// object's flag, and fitting the CAD window's view to the selected objects.

#include <memory>

#include "cad/base/cad_rect.h"
#include "cad/window/cad_window.h"
#include "core/geometry_numeric.h"
#include "map/database/map_app.h"
#include "map/database/map_state.h"
#include "map/database/vl_database.h"
#include "map/project/map_redraw.h"
#include "map/records/selected_objects.h"
#include "map/records/theme_grid_dlg.h"
#include "map/themes/coord_iterator.h"
#include "map/themes/theme.h"

namespace {

// Drawing units added round the selection on each side.
constexpr double kZoomMargin = 10;

[[maybe_unused]] const bool kClearRegistered =
    (CThemeGridDlg::AddCommand(CThemeGridDlg::kClearSelection, &CThemeGridDlg::OnClearSelection), true);
[[maybe_unused]] const bool kZoomRegistered =
    (CThemeGridDlg::AddCommand(CThemeGridDlg::kZoomSelected, &CThemeGridDlg::OnZoomSelected), true);

// The longitude/latitude bounds of every point of the selected objects,
// reference points included; empty when none of them has coordinates.
CadRect SelectedLonLatExtents(CTheme& theme) {
    CadRect extents = CadRect::Empty();
    CadRect search = theme.Extents;
    const std::unique_ptr<CCoordIterator> walk(theme.StartLatLonPolygonGet(&search));
    int points = 0, id = 0;
    while (theme.GetNextLatLonPolygon(walk.get(), points, id) >= 1) {
        if (!mapObjectSelected(theme, id))
            continue;
        const double* lonLat = theme.GetpPolyHold();
        for (int i = 0; i < points; ++i)
            extents.ExtendToPoint(lonLat[2 * i], lonLat[2 * i + 1]);
    }
    return extents;
}

// An axis of some extent is widened by the margin; one of none becomes a
// window of twice the margin whose ends come reversed, which the zoom takes
// as the same window.
void PadAxis(double& minimum, double& maximum) {
    const double margin = maximum - minimum > coreTolerance(maximum) ? kZoomMargin : -kZoomMargin;
    minimum -= margin;
    maximum += margin;
}

}  // namespace

void CThemeGridDlg::OnClearSelection() {
    mapClearSelectionHighlight(ThemeName().c_str());
    if (CCadWindow* cad = mapState().cad; cad != nullptr) {
        cad->gsSetViewDirty(true);
        cad->gsRefresh();
    }
    FillGrid();
}

void CThemeGridDlg::OnZoomSelected() {
    CTheme* theme = Theme();
    CCadWindow* cad = mapState().cad;
    if (theme == nullptr || cad == nullptr)
        return;
    const CadRect lonLat = SelectedLonLatExtents(*theme);
    if (lonLat.left == kLargestCoordinate)
        return;
    CadRect view;
    mapGetDatabase()->MapRectFromLonLat(lonLat, view);
    PadAxis(view.left, view.right);
    PadAxis(view.bottom, view.top);
    cad->gsZoomRect(view.left, view.bottom, view.right, view.top);
}
