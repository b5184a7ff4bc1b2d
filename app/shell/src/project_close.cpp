// Closing the project's data: the CAD window may refuse while it redraws;
// otherwise the view is stored, the report windows and paint hooks cleared,
// the point database and the open road closed and the project file written
// with where it was.

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/messages.h"
#include "database/points/site_display.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "map/database/map_app.h"
#include "output/output_wnd.h"
#include "project_support.h"
#include "shell/ide_frame.h"
#include "shell/main_frame.h"
#include "shell/output_bar.h"
#include "shell/project_file.h"

namespace {

// Asks the CAD window to let its project drawing go; false when it must stay.
bool CadWindowLetsGo(CCadWindow& cad) {
    cad.SetCDOpenFlags(true, 0, 0);
    const bool mustStay = cad.gsCanClose();
    cad.SetCDOpenFlags(false, 0, 0);
    return !mustStay;
}

void RemovePaintHooks(CCadWindow& cad) {
    cad.TerrainPrePaintHook(nullptr);
    cad.TerrainPostPaintHook(nullptr);
    cad.SewerPaintHook(nullptr);
    cad.StormPaintHook(nullptr);
    cad.WaterPaintHook(nullptr);
    cad.MapPaintHook(nullptr);
}

}  // namespace

bool CMainFrame::CloseProject(int newDrawing) {
    tWaitCursor wait;
    CCadWindow* cad = ProjectCadWindow();
    if (cad != nullptr) {
        if (!CadWindowLetsGo(*cad)) {
            ErrorMessage("Unable to close current project. Please wait for the redraw to finish", m_hWnd);
            return false;
        }
        CIDEFrame::Current()->SetWindowText("Untitled");
        cad->SetDataDirty(false);
        cad->SetAbortFlag(true);
    }
    if (m_projectPath.empty())
        return true;

    if (cad != nullptr) {
        cad->SetAbortFlag(true);
        double view[4];
        cad->gsGetZoomRect(&view[0], &view[1], &view[2], &view[3]);
        StoreZoomRect(view[0], view[1], view[2], view[3]);
        cad->SetAbortFlag(true);
    }

    std::fill(std::begin(m_components), std::end(m_components), false);
    SetBusy(true);
    UpdateModeMenus();
    for (int index = 0; index < kOutputWindowCount; ++index)
        if (COutputWnd* output = m_outputBar->GetOutputWnd(index))
            output->Clear();

    if (cad != nullptr)
        RemovePaintHooks(*cad);
    // Before the project file goes: the map project writes its settings there.
    mapInit(0, nullptr);
    if (cad != nullptr)
        cad->SetAbortFlag(true);
    // The road's command and window go before its work copies are closed.
    dbfRoadChangeOrExit();
    if (cad != nullptr && newDrawing != 0)
        cad->gsNewDrawing();
    dbfTerrainInit(0);
    // An open road's work copies are offered for saving and removed, so
    // that its edits are neither lost nor left in the swap folder.
    dbfRoadInit(0, 0);

    char jobPath[260];
    coreGetDefault("Main", "JobPath", "", jobPath, sizeof jobPath);
    coreSetJobDefault("Global", "ThisPath", jobPath);
    coreEndProject();

    if (cad != nullptr) {
        cad->gsSetViewDirty(true);
        cad->gsResetZoomAllLimits();
    }
    SetBusy(false);
    return true;
}
