// The runners of the 3D view and the 3D plot.

#include <numbers>

#include "bitmap_size_dlg.h"
#include "core/defaults.h"
#include "core/string_functions.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "plot3d_dlg.h"
#include "view3d_dialog_runners.h"
#include "terrain_families.h"
#include "terrain_state.h"
#include "view_surface_dlg.h"

namespace {

// Runs the modal dialogs of the 3D view and plot, returning 1 for OK and 0 otherwise. The view and
// plot runners first load the job's defaults into the shared family settings, so those are
// replaced even when the user then cancels.
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr int kPlotPenDefaults[kPlot3DPens] = {1, 1, 3, 1, 4, 5};

}  // namespace

int terrain3DViewSurfaceDialog(int mode) {
    View3DSettings& s = terrainFamilies().view3D;
    s.mode = mode;
    s.mainSurface = static_cast<std::uint16_t>(coreGetJobDefaultInt("Terrain", "BaseSurf", 1));
    s.secondSurface = static_cast<std::uint16_t>(coreGetJobDefaultInt("Terrain", "WorkSurf", 2));
    s.dualSurface = coreGetJobDefaultInt("View3D", "DualSurface", 0);
    s.eyeHeight = coreGetJobDefaultDouble("View3D", "EyeHeight", 10.0);
    s.viewRadius = coreGetJobDefaultDouble("View3D", "ViewRadius", 20.0);
    s.speed = coreGetJobDefaultDouble("View3D", "Speed", 2.0);
    s.acceleration = coreGetJobDefaultDouble("View3D", "Acceleration", 0.1);
    CViewSurfaceDlg dialog(terrainState().frame, mode);
    return dialog.DoModal() == IDOK ? 1 : 0;
}

int terrainBitmapSizeDialog(int& width, int& height, double& aspectRatio) {
    CBitmapSizeDlg dialog(width, height, terrainState().frame);
    // On cancel the caller's width, height and aspect ratio stay untouched.
    if (dialog.DoModal() != IDOK)
        return 0;
    width = dialog.m_width;
    height = dialog.m_height;
    aspectRatio = dialog.m_aspectRatio;
    return 1;
}

int terrain3DPlotDialog() {
    Plot3DFamily& s = terrainFamilies().plot3D;
    char view[255];
    // One comma-separated string holds eight settings read by position, counted from 1, so
    // changing the order would misread values already saved in jobs.
    coreGetJobDefault("3DPlot", "View", "", view, sizeof view);
    s.plotType = coreGetFieldInt(view, 0, 1, ',');
    // The job holds degrees and the settings radians: 225 becomes about 3.927, which
    // terrain3DPlotSetup turns back into degrees.
    s.horizontalAngle = coreGetFieldDouble(view, 225, 2, ',') * kRadiansPerDegree;
    s.verticalAngle = coreGetFieldDouble(view, 45, 3, ',') * kRadiansPerDegree;
    s.exaggeration = coreGetFieldDouble(view, 3, 4, ',');
    s.skipLines = coreGetFieldInt(view, 1, 5, ',');
    s.lineSurface = coreGetFieldInt(view, 1, 6, ',');
    s.hiddenLines = coreGetFieldInt(view, 1, 7, ',');
    s.contours = coreGetFieldInt(view, 0, 8, ',');
    char pens[255];
    coreGetJobDefault("3DPlot", "Pens", "", pens, sizeof pens);
    // Fields count from 1 and the array from 0, so pens[2] comes from field 3, with 3 as its
    // default.
    for (int i = 0; i < kPlot3DPens; ++i)
        s.pens[i] = coreGetFieldInt(pens, kPlotPenDefaults[i], i + 1, ',');
    coreGetJobDefault("3DPlot", "Layer", "0", s.layer, sizeof s.layer);
    C3DPlotDlg dialog(terrainState().frame);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
