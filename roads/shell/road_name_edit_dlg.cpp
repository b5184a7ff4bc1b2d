/*
 * Loads a road's display name and layer names into an edit box and a grid, and writes them back on
 * OK. DesignFileOf picks the list that both reading and saving go through, for a design path fixed
 * when the dialog is constructed. The grid exists only from a successful AttachGrid in
 * OnInitDialog until OnDestroy; without it the dialog still edits the display name and leaves the
 * layer names alone.
 */
#include "shell/road_name_edit_dlg.h"

#include <strings.h>

#include "core/file_functions.h"
#include "core/grid_window.h"
#include "core/ini_list.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "shell/road_list.h"
#include "shell/road_name_edit_layers.h"

namespace {

using D = CRoadNameEditDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Road Name Edit",
    {
        {-1, DlgKind::Static, "Road name", nullptr, 7, 9, 44, 8},
        {D::kName, DlgKind::Edit, "", nullptr, 54, 7, 180, 12},
        {D::kGrid, DlgKind::Static, "", nullptr, 7, 26, 227, 180},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 128, 212, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 184, 212, 50, 14},
    },
    241,
    233,
};

// The Database library's open design file when it is this road's, so that
// its lines and the file stay one; else the road's file on its own.
INI_LIST* DesignFileOf(const std::string& path, std::unique_ptr<INI_LIST>& own) {
    INI_LIST* open = dbfGetDesFile();
    char openPath[MAX_PATH] = {};
    open->GetFileName(openPath);
    if (strcasecmp(openPath, path.c_str()) == 0)
        return open;
    // The caller's own holds the list made here and must outlive the returned pointer; when the
    // open file matches, own stays empty.
    own = std::make_unique<INI_LIST>(path.c_str());
    return own.get();
}

}  // namespace

CRoadNameEditDlg::CRoadNameEditDlg(CWnd* parent, int road)
    : CDialog(kTemplate, parent), m_road(road), m_designPath(roadFilePath(road, "des")) {}

// Defaulted here, where CGridWindow is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete the grid.
CRoadNameEditDlg::~CRoadNameEditDlg() = default;

BOOL CRoadNameEditDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    static_cast<CEdit*>(GetDlgItem(kName))->SetLimitText(kNameLength);
    SetDlgItemText(kName, roadName(m_road).c_str());
    RoadLayerNames names = roadDefaultLayerNames();
    if (coreFileExist(m_designPath.c_str())) {
        std::unique_ptr<INI_LIST> own;
        roadReadLayerNames(*DesignFileOf(m_designPath, own), names);
    }
    m_grid = std::make_unique<CGridWindow>();
    if (m_grid->AttachGrid(this, kGrid)) {
        CGridWindow& grid = *m_grid;
        grid.SetRepaint(0);
        grid.SetMaxCol(1);
        grid.SetMaxRow(static_cast<long>(names.size()));
        grid.SetColumn(1, GRIDCOL_TEXT, kRoadLayerNameLength, "Layer");
        // Grid rows count from 1 and the array from 0: names[0] goes to row 1 and names[127] to
        // row 128. OnOK reads them back with the same shift.
        for (std::size_t i = 0; i < names.size(); ++i) {
            const long row = static_cast<long>(i) + 1;
            grid.SetRowText(row, std::to_string(row).c_str());
            grid.SetTextRC(row, 1, names[i].c_str());
        }
        grid.SetModifiedFlag(false);
        grid.SetRepaint(1);
    } else {
        m_grid.reset();
    }
    dbfSetDialogToolTips(*this, {{kName, "Type in the display name you wish to be assigned to this road"}});
    return TRUE;
}

void CRoadNameEditDlg::OnOK() {
    std::string name;
    GetDlgItemText(kName, name);
    if (m_grid != nullptr) {
        RoadLayerNames names;
        for (std::size_t i = 0; i < names.size(); ++i)
            names[i] = m_grid->GetTextRC(static_cast<long>(i) + 1, 1);
        std::unique_ptr<INI_LIST> own;
        INI_LIST* design = DesignFileOf(m_designPath, own);
        roadWriteLayerNames(*design, names);
        // roadWriteLayerNames changes only the list in memory; without this call the names would
        // not reach the file.
        design->Save();
    }
    roadSetName(m_road, name);
    CDialog::OnOK();
}

void CRoadNameEditDlg::OnDestroy() {
    CDialog::OnDestroy();
    m_grid.reset();
}

BOOL CRoadNameEditDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Road_Name_Edit_Dialog.htm");
    return TRUE;
}
