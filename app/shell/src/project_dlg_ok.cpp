// The project dialog's OK: the checks, the previous project closed, the
// project file written and the missing component files made.

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "cad/base/cad_library.h"
#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "map/shell/map_lifecycle.h"
#include "platform/proj/projection.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "project_dlg_parts.h"
#include "shell/proj_coords_dlg.h"
#include "shell/shell_host.h"
#include "terrain/terrain_files.h"

namespace {

namespace fs = std::filesystem;

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

// Closes the open project's data; true when there was nothing to close.
bool CloseOpenProject() {
    tShellHost* host = shellHost();
    return host == nullptr || host->CloseProject(1);
}

// Writes a locale key into the project and, for the next new project, into
// the program defaults.
void WriteLocaleInt(const char* key, int value) {
    coreSetJobDefaultInt("Global", key, value);
    coreSetDefaultInt("Global", key, value);
}
void WriteLocaleDouble(const char* key, double value, int decimals) {
    coreSetJobDefaultDouble("Global", key, value, decimals);
    coreSetDefaultDouble("Global", key, value, decimals);
}

}  // namespace

void CProjectDlg::OnOK() {
    if (!TakeValues())
        return;
    bool missing = false;
    for (int i = 0; i < kComponents; ++i) {
        if (m_checked[i] && (m_paths[i].empty() || m_paths[i] == kNoComponent)) {
            ErrorMessage(kProjectComponents[i].missing, m_hWnd);
            missing = true;
        }
    }
    if (missing)
        return;
    if (m_new) {
        if (m_originLatitude != 0 &&
            ConfirmMessage(
                "An incorrect latitude origin can have a serious effect on coordinate values.\nThe "
                "majority of datums use the equator (0) as latitude origin.\nAre you sure you want a "
                "non-zero latitude origin ?",
                m_hWnd, TRUE) == IDNO) {
            m_originLatitude = 0;
            m_north = true;
            ShowValues();
            return;
        }
        if (!ChooseNewProjectFile())
            return;
        WriteLocale();
    } else {
        if (!CloseOpenProject())
            return;
        dbfNewProject(m_projectPath.c_str());
        projInitGlobalConstants();
    }
    WriteComponents();
    CDialog::OnOK();
}

bool CProjectDlg::ChooseNewProjectFile() {
    char folder[MAX_PATH] = "";
    coreGetDefault("File Paths", "tvp", "", folder, sizeof folder);
    CFileDialog dialog(FALSE, "tvp", nullptr, kBrowseFlags | OFN_OVERWRITEPROMPT,
                       "Project Files (*.tvp)|*.tvp||", this);
    dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK) {
        EndDialog(IDCANCEL);
        return false;
    }
    if (!CloseOpenProject())
        return false;
    coreSetDefault("File Paths", "tvp", dialog.GetFolderPath().c_str());
    const std::string path = fs::path(dialog.GetPathName()).replace_extension(".tvp").string();
    // A replaced project file is gone before the new one starts, so none of
    // its sections carry over into the new project.
    std::error_code error;
    fs::remove(path, error);
    if (Exists(path)) {
        ErrorMessage(("Unable to replace " + path + "\n" + error.message()).c_str(), m_hWnd);
        return false;
    }
    m_projectPath = path;
    dbfNewProject(m_projectPath.c_str());
    return true;
}

void CProjectDlg::WriteLocale() {
    coreSetJobDefault("Global", "Version", "6.00");
    WriteLocaleInt("Hemisphere", m_southern ? 0 : 1);
    WriteLocaleInt("Projection", m_projection == kNewZealandTm ? 1 : m_projection - 1);
    WriteLocaleInt("Datum", m_datum + 1);
    WriteLocaleInt("PrimeMeridian", m_east ? m_primeLongitude : -m_primeLongitude);
    WriteLocaleInt("LatitudeOrigin", m_north ? m_originLatitude : -m_originLatitude);
    WriteLocaleDouble("MeridianScale", m_scaleFactor, 5);
    WriteLocaleDouble("FalseEasting", m_falseEasting, 3);
    WriteLocaleDouble("FalseNorthing", m_falseNorthing, 3);
    coreFlushJobDefault();
    projInitGlobalConstants();
}

void CProjectDlg::WriteComponents() {
    const auto keyValue = [this](int component) {
        return m_checked[component] ? m_paths[component].c_str() : kNoComponent;
    };
    // A component file that cannot be made leaves the project.
    const auto keepIfMade = [this](int component) {
        if (m_checked[component] && !Exists(m_paths[component]))
            m_checked[component] = false;
    };
    coreSetJobDefault("Global", "JobTitle", m_title.c_str());

    coreSetJobDefault("Global", "Drawing", keyValue(kDrawingComponent));
    if (m_checked[kDrawingComponent] && !Exists(m_paths[kDrawingComponent])) {
        CreateDrawingFile();
        keepIfMade(kDrawingComponent);
        coreSetJobDefault("Global", "Drawing", keyValue(kDrawingComponent));
    }
    coreSetJobDefaultInt("Global", "DrawingType", m_drawingType);

    if (m_checked[kTerrainComponent] && !Exists(m_paths[kTerrainComponent])) {
        terrainNewFile(m_paths[kTerrainComponent].c_str(), 0);
        keepIfMade(kTerrainComponent);
    }
    coreSetJobDefault("Global", "Quorvale", keyValue(kTerrainComponent));

    // Sewer and stormwater tables are made by their network libraries; without
    // them a table that does not exist cannot join the project.
    keepIfMade(kSewerComponent);
    coreSetJobDefault("Global", "Sewer", keyValue(kSewerComponent));
    keepIfMade(kStormComponent);
    coreSetJobDefault("Global", "Stormwater", keyValue(kStormComponent));

    coreSetJobDefault("Global", "Water", keyValue(kWaterComponent));
    coreSetJobDefaultInt("Global", "WaterFormat", m_waterFormat);
    coreFlushJobDefault();

    if (m_checked[kMapComponent] && m_newMapProject != 0 &&
        mapNewFile(m_paths[kMapComponent].c_str(), 0) != 1)
        m_checked[kMapComponent] = false;
    coreSetJobDefault("Global", "MAP", keyValue(kMapComponent));
    if (!m_checked[kDrawingComponent])
        AskCentreAndScale();
    coreFlushJobDefault();
}

void CProjectDlg::CreateDrawingFile() {
    tShellHost* host = shellHost();
    if (host == nullptr)
        return;
    CCadWindow* remembered = cadGetCurrentView();
    CCadWindow* window = host->OpenDrawingWindow(0, nullptr);
    if (window == nullptr)
        return;
    CWnd* frame = window->GetParent();
    frame->ShowWindow(SW_HIDE);
    frame->SetWindowText("CAD Window");
    double scale = 0;
    long units = 0;
    double unitFactor = 0;
    char paper[32] = "";
    long paperUnits = 0;
    long cartesian = 0;
    long northEast = 0;
    double originX = 0;
    double originY = 0;
    long reversed = 0;
    window->gsGetDrawingParms(&scale, &units, &unitFactor, paper, &paperUnits, &cartesian, &northEast,
                              &originX, &originY, &reversed);
    window->gsSetDrawingParms(scale, 1, unitFactor, paper, 0, 0, !m_southern && m_projection != kUtm ? 1 : 0,
                              originX, originY, m_southern ? 1 : 0);
    window->gsWriteDrawing(m_paths[kDrawingComponent].c_str());
    // The temporary drawing is not kept: closing it asks nothing.
    window->SetDataDirty(false);
    frame->SendMessage(WM_CLOSE);
    if (remembered != nullptr) {
        cadSetActiveView(remembered);
        remembered->SetViewChangeStuff();
        remembered->SetFocus();
    }
}

void CProjectDlg::AskCentreAndScale() {
    CProjCoordsDlg dialog(coreGetJobDefaultDouble("Global", "MidH", 0),
                          coreGetJobDefaultDouble("Global", "MidV", 0),
                          coreGetJobDefaultInt("Global", "Scale", 1000), this);
    if (dialog.DoModal() != IDOK)
        return;
    coreSetJobDefaultDouble("Global", "MidH", dialog.m_horizontal, 3);
    coreSetJobDefaultDouble("Global", "MidV", dialog.m_vertical, 3);
    coreSetJobDefaultDouble("Global", "Scale", dialog.m_scale, 3);
}
