/*
 * Runs the road design criteria dialog and the grid that holds its three sheets. Criteria tables
 * are read from a criteria file or the program settings into the grid, edited there, and written
 * back to the same place on OK, together with the module values and job defaults. m_fileInUse
 * decides between file and settings. The row headings of the grid are the source of the speed
 * list, so the grid sends the dialog a message when a heading changes. The sheets must be set up
 * before tables are put in, and OK must store speed and terrain before the criteria are saved,
 * because these pick the limits taken from the tables.
 */
#include "vertical/ver_design_dlg.h"

#include <strings.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cad/window/colour_button.h"
#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/file_names.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"
#include "runners/section_runners.h"
#include "shell/module_values.h"
#include "shell/super_rate.h"
#include "vertical/combo_select.h"
#include "vertical/des_super_settings_dlg.h"
#include "vertical/super_graph_dlg.h"

namespace {

using D = CVerDesignDlg;

// Labels carry -1 because no code addresses them. The kGrid static only marks the place where the
// grid is attached, and the pen button is owner drawn because CColourButton takes it over.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Road Design Criteria",
    {
        {D::kUseCriteria, DlgKind::CheckBox, "Use design criteria", nullptr, 7, 7, 90, 10},
        {-1, DlgKind::Static, "Design speed", nullptr, 104, 8, 50, 8},
        {D::kSpeed, DlgKind::ComboDropList, "", nullptr, 156, 6, 50, 80},
        {D::kGrid, DlgKind::Static, "", nullptr, 7, 24, 300, 150},
        {-1, DlgKind::GroupBox, "Vertical Settings", nullptr, 314, 20, 100, 82},
        {-1, DlgKind::Static, "Grade Pen", nullptr, 320, 34, 40, 8},
        {D::kPen, DlgKind::PushButton, "", nullptr, 366, 32, 40, 14, BS_OWNERDRAW},
        {-1, DlgKind::Static, "Terrain type", nullptr, 320, 52, 44, 8},
        {D::kTerrain, DlgKind::ComboDropList, "", nullptr, 320, 62, 86, 60},
        {-1, DlgKind::Static, "Curve Type", nullptr, 320, 78, 44, 8},
        {D::kCurveType, DlgKind::ComboDropList, "", nullptr, 320, 87, 86, 40},
        {-1, DlgKind::GroupBox, "Superelevation Settings", nullptr, 314, 106, 100, 90},
        {-1, DlgKind::Static, "Crossfall at straights", nullptr, 320, 118, 88, 8},
        {-1, DlgKind::Static, "Left %", nullptr, 320, 132, 30, 8},
        {D::kLeft, DlgKind::ComboDropList, "", nullptr, 356, 130, 50, 120},
        {-1, DlgKind::Static, "Right %", nullptr, 320, 148, 30, 8},
        {D::kRight, DlgKind::ComboDropList, "", nullptr, 356, 146, 50, 120},
        {D::kSuperSettings, DlgKind::PushButton, "Super Settings", nullptr, 320, 164, 86, 12},
        {D::kSuperGraph, DlgKind::PushButton, "Super Graph", nullptr, 320, 179, 86, 12},
        {D::kSaveAs, DlgKind::PushButton, "&Save As...", nullptr, 7, 182, 56, 14},
        {D::kLoad, DlgKind::PushButton, "&Load", nullptr, 68, 182, 56, 14},
        {D::kRestore, DlgKind::PushButton, "Restore TRH 17 Defaults", nullptr, 129, 182, 96, 14},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 304, 204, 52, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 362, 204, 52, 14},
    },
    421,
    225,
};

constexpr const char* kFilter = "Road Design Criteria Files (*.vdc)|*.vdc||";
// Stored in the job defaults in place of a file name when the program settings are used, so it has
// to stay the same for existing jobs to be read correctly.
constexpr const char* kNone = "<none>";

// The cast is unchecked: id must be that of a combo box in the template.
CComboBox* Box(CWnd& dialog, int id) {
    return static_cast<CComboBox*>(dialog.GetDlgItem(id));
}

}  // namespace

// ---- The grid

void CDCGrid::SetupSheets() {
    SetNumberSheets(kCriteriaSheets);
    for (int s = 0; s < kCriteriaSheets; ++s) {
        AddTab(criteriaSheetName(s), s);
        // Selects the sheet that the calls below fill, without showing it.
        SetSheetNumber(s, FALSE);
        // m_columns describes one sheet at a time, so it is emptied here to keep the previous
        // sheet's columns and limits out of this one.
        m_columns = {};
        m_headingLines = 0;
        SetSH_Width(40);
        SetMaxCol(criteriaColumns(s));
        SetMaxRow(kCriteriaRows);
        for (int c = 0; c < criteriaColumns(s); ++c) {
            const CriteriaColumn& column = criteriaColumn(s, c);
            // Grid columns count from 1, criteria columns from 0.
            SetColumn(c + 1, GRIDCOL_NUMBER, 5, column.lines[0], column.lines[1], column.lines[2]);
            SetMinMax(c + 1, column.minimum, column.maximum, column.decimals);
        }
        SetTH_Height(50);
        QuickSetText(-1, -1, "Speed");
        for (int r = 1; r <= kCriteriaRows; ++r)
            SetRowText(r, std::to_string(30 + 10 * r).c_str());
        // Filed away so that ShowSheet can bring the column checks back with their sheet.
        m_sheetColumns[static_cast<std::size_t>(s)] = m_columns;
    }
    SetTabWidth(300);
    // m_columns still holds the columns of the sheet built last, and ShowSheet begins by filing
    // m_columns under m_shownSheet. Left at 0, m_shownSheet would make it overwrite the horizontal
    // sheet's columns with those of the superelevation sheet.
    m_shownSheet = kSuperCriteria;
    ShowSheet(kHorizontalCriteria);
}

// Changes the sheet and its column checks together, so m_columns and m_shownSheet agree
// afterwards. Code that calls SetSheetNumber directly leaves both alone and must put the shown
// sheet back itself. A sheet number out of range is ignored.
void CDCGrid::ShowSheet(int sheet) {
    if (sheet < 0 || sheet >= kCriteriaSheets)
        return;
    // The outgoing columns must be filed before m_columns is overwritten.
    m_sheetColumns[static_cast<std::size_t>(m_shownSheet)] = m_columns;
    m_columns = m_sheetColumns[static_cast<std::size_t>(sheet)];
    m_shownSheet = sheet;
    SetSheetNumber(sheet, TRUE);
    // Fitted once shown: a grid not shown yet fits whichever sheet shows first.
    if (sheet != kHorizontalCriteria && IsWindowVisible())
        FitToWindow(0, criteriaColumns(sheet) - 1);
}

void CDCGrid::OnTabSelected(int ID) {
    // The open edit belongs to the sheet being left, so it is committed while that sheet and its
    // column checks are still in place.
    CommitEdit();
    ShowSheet(ID);
}

// Reads a heading from any sheet without changing what is shown. The row counts from 0 here, as
// GetRowText takes it, whereas SetRowText counts from 1.
std::string CDCGrid::Heading(int sheet, int row) {
    const int shown = m_shownSheet;
    SetSheetNumber(sheet, FALSE);
    char text[64] = {};
    GetRowText(row, text, sizeof text);
    SetSheetNumber(shown, FALSE);
    return text;
}

// The open edit is committed first so that a value still being typed is included. Headings are
// read from the horizontal sheet alone, since the three sheets carry the same speeds.
CriteriaTables CDCGrid::Tables() {
    CommitEdit();
    CriteriaTables tables;
    const int shown = m_shownSheet;
    for (int s = 0; s < kCriteriaSheets; ++s) {
        SetSheetNumber(s, FALSE);
        for (int r = 0; r < kCriteriaRows; ++r) {
            if (s == kHorizontalCriteria) {
                char text[64] = {};
                GetRowText(r, text, sizeof text);
                tables.headings[static_cast<std::size_t>(r)] = text;
            }
            for (int c = 0; c < criteriaColumns(s); ++c)
                tables.rows[s][r][c] = GetNumberRC(r + 1, c + 1);
        }
    }
    SetSheetNumber(shown, FALSE);
    return tables;
}

// Goes through ShowSheet rather than SetSheetNumber so that m_columns matches the sheet whose
// numbers are being set. Every sheet gets the same headings, and the sheet shown before is shown
// again at the end.
void CDCGrid::SetTables(const CriteriaTables& tables) {
    const int shown = m_shownSheet;
    for (int s = 0; s < kCriteriaSheets; ++s) {
        ShowSheet(s);
        for (int r = 0; r < kCriteriaRows; ++r) {
            SetRowText(r + 1, tables.headings[static_cast<std::size_t>(r)].c_str());
            for (int c = 0; c < criteriaColumns(s); ++c)
                SetNumberRC(r + 1, c + 1, tables.rows[s][r][c]);
        }
    }
    ShowSheet(shown);
}

// Speeds can be changed from the horizontal sheet only. The new speed is written as a whole
// number, so 85.4 becomes the heading 85.
void CDCGrid::OnSH_DClicked(int /*col*/, long row, RECT* /*rect*/, POINT* /*point*/, BOOL /*processed*/) {
    if (m_shownSheet != kHorizontalCriteria || row < 0 || row >= kCriteriaRows)
        return;
    char current[64] = {};
    GetRowText(row, current, sizeof current);
    double speed = std::atof(current);
    if (DisplayGotoDetailsDlg(&speed, 1) != 0) {
        char text[64];
        std::snprintf(text, sizeof text, "%.0f", speed);
        // Runs from the last sheet down to the horizontal one, so the sheet that was double
        // clicked is the one left showing.
        for (int s = kSuperCriteria; s >= kHorizontalCriteria; --s) {
            ShowSheet(s);
            SetRowText(row + 1, text);
        }
        SetModifiedFlag(true);
        if (m_dialog != nullptr)
            m_dialog->SendMessage(CVerDesignDlg::kFillSpeedList, 0, 0);
    }
    GotoRow(row);
    RedrawRow(row);
}

void CDCGrid::OnDClicked(int col, long row, RECT* rect, POINT* point, BOOL processed) {
    CGridWindow::OnDClicked(col, row, rect, point, processed);
}

// ---- The dialog

struct CVerDesignDlg::Fields {
    CColourButton pen;
};

CVerDesignDlg::CVerDesignDlg(CWnd* parent) : CDialog(kTemplate, parent), m_fields(std::make_unique<Fields>()) {}

// Defined here because destroying m_fields needs the complete Fields, which the header only
// declares.
CVerDesignDlg::~CVerDesignDlg() = default;

// Works on a copy because coreChangeFileExt edits the text in place; the path has to fit in
// MAX_PATH with its terminator.
void ForceExtension(std::string& path, const char* ext) {
    char text[MAX_PATH] = {};
    coreStrncpy(text, path.c_str(), sizeof text);
    coreChangeFileExt(text, ext);
    path = text;
}

// True only when a file is in use and has since disappeared. With the program settings it is
// false, so loading and saving go ahead.
bool CVerDesignDlg::FileGone() const {
    return m_fileInUse && coreFileExist(m_file.c_str()) == 0;
}

// Gives "" when nothing is chosen, which OnOK then reads as speed 0.
std::string CVerDesignDlg::BoxText(int id) {
    std::string text;
    CComboBox* box = Box(*this, id);
    if (box != nullptr && box->GetCurSel() >= 0)
        box->GetLBText(box->GetCurSel(), text);
    return text;
}

BOOL CVerDesignDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const VerticalValues& v = roadModules().vertical;
    m_fields->pen.SubclassDlgItem(kPen, this);
    m_fields->pen.SetPen(v.gradePen);
    CheckDlgButton(kUseCriteria, v.designCriteria != 0 ? BST_CHECKED : BST_UNCHECKED);
    for (const char* name : {"Flat", "Rolling", "Mountainous"})
        Box(*this, kTerrain)->AddString(name);
    // The list position is the stored terrain type, so the order of the names must not change. A
    // value outside 0 to 2 is shown as Flat.
    Box(*this, kTerrain)->SetCurSel(v.terrainType >= 0 && v.terrainType <= 2 ? v.terrainType : 0);
    for (const char* name : {"Parabola", "Circular"})
        Box(*this, kCurveType)->AddString(name);
    Box(*this, kCurveType)->SetCurSel(v.curveCircular == 1 ? 1 : 0);
    // Offers -4.0 to 4.0 in steps of 0.5 for both sides: step -8 gives -4.0 and step 3 gives 1.5.
    for (int id : {kLeft, kRight})
        for (int step = -8; step <= 8; ++step) {
            char text[16];
            std::snprintf(text, sizeof text, "%.1f", step * 0.5);
            Box(*this, id)->AddString(text);
        }
    OnUseCriteria();

    char name[MAX_PATH] = {};
    coreGetJobDefault("Vazuv", "VDesignFile", kNone, name, sizeof name);
    m_file = name;
    // A remembered file that no longer exists is not taken into use; the program settings are
    // loaded instead.
    m_fileInUse = strcasecmp(name, kNone) != 0 && coreFileExist(name) != 0;

    m_grid = std::make_unique<CDCGrid>(this);
    if (m_grid->AttachGrid(this, kGrid)) {
        m_grid->SetRepaint(0);
        m_grid->SetupSheets();
        m_grid->SetRepaint(1);
    } else {
        // Without a grid the dialog still opens. The null pointer tells the other methods to leave
        // out the grid's part of their work.
        m_grid.reset();
    }
    // Needs the file choice and the grid from above, since it fills the sheets and then the speed
    // list from their headings.
    LoadCriteria(false);
    // A stored speed the rows do not list is shown as it stands: with
    // criteria off the box cannot be chosen from, and OK would store none.
    if (v.designSpeed != 0)
        SelectOrAdd(*Box(*this, kSpeed), std::to_string(v.designSpeed));
    if (m_grid != nullptr) {
        m_grid->SetEditable(true);
        // Filling the sheets is not a change by the user, so the flag is cleared last; OnLoad uses
        // it to decide whether to offer a save.
        m_grid->SetModifiedFlag(false);
    }
    ResetTitle();
    dbfSetDialogToolTips(
        *this,
        {{kUseCriteria, "Check this to use design criteria during the road design process"},
         {kSpeed, "Select the design to be used for the current project"},
         {kTerrain, "Select the type of terrain through which the vertical alignment is being applied"},
         {kPen, "Click this button to select the pen colour in which grade envelopes should be drawn"},
         {kLoad, "Press this button to load a *.vdc, design criteria file"},
         {kSaveAs, "Press this button to save the dialog contents to a *.vdc, design criteria file"},
         {kSuperGraph, "Press This button to display the Superelevation rates graph"},
         {kRestore, "Press this button to restore the contents of the spreadsheets to the default TRH 17 values"},
         {kSuperSettings, "Press this button to display the Super Settings dialog"},
         {kCurveType, "Select the shape to be used for vertical curves (Parabola is the standard)"}});
    return TRUE;
}

void CVerDesignDlg::ResetTitle() {
    if (!m_fileInUse) {
        SetWindowText("Road Design Criteria");
        return;
    }
    char path[MAX_PATH] = {};
    // A copy is shortened for the title, as m_file must keep the full path for reading and
    // writing.
    coreStrncpy(path, m_file.c_str(), sizeof path);
    coreAbbreviateFileName(path, 50, 0);
    SetWindowText((std::string("Road Design Criteria : ") + path).c_str());
}

// The grid, the curve type and the crossfalls stay enabled, as they can be edited with criteria
// off.
void CVerDesignDlg::OnUseCriteria() {
    const BOOL on = IsDlgButtonChecked(kUseCriteria) == BST_CHECKED ? TRUE : FALSE;
    for (int id : {kSpeed, kTerrain, kPen, kSuperSettings, kSuperGraph})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(on);
}

// With restore set, no problems are collected and so none are reported. Otherwise only the first
// one is shown, after the tables have been put in the grid. Nothing is loaded when the file in use
// has gone.
void CVerDesignDlg::LoadCriteria(bool restore) {
    if (FileGone())
        return;
    std::vector<std::string> problems;
    const CriteriaTables tables = criteriaRead(CriteriaFile(), restore, restore ? nullptr : &problems);
    char straight[64] = {};
    dbfGetRoadDefault("DesignCriteria", "StraightSuper", "-2.0,-2.0", straight, sizeof straight);
    for (int f = 1; f <= 2; ++f) {
        char text[32] = {};
        // The setting holds left and right separated by a comma, with fields counted from 1:
        // "-2.0,-2.5" gives -2.0 on the left and -2.5 on the right. A missing field is read as
        // -2.0.
        coreGetField(straight, "-2.0", text, sizeof text, f, ',');
        SelectOrAdd(*Box(*this, f == 1 ? kLeft : kRight), text);
    }
    if (m_grid != nullptr) {
        m_grid->SetTables(tables);
        m_grid->ShowSheet(kHorizontalCriteria);
    }
    // Must follow SetTables, because the list is taken from the headings just set.
    FillSpeedList();
    if (!problems.empty())
        ErrorMessage(problems.front().c_str(), m_hWnd);
}

void CVerDesignDlg::FillSpeedList() {
    // The chosen speed stays chosen, listed or not: with criteria off the
    // box is disabled, and OK would store no speed.
    const std::string chosen = BoxText(kSpeed);
    CComboBox* box = Box(*this, kSpeed);
    box->ResetContent();
    if (m_grid == nullptr)
        return;
    for (int r = 0; r < kCriteriaRows; ++r) {
        const std::string heading = m_grid->Heading(kHorizontalCriteria, r);
        // Rows whose heading is blank or not a number have no speed to offer and are left out.
        if (std::atoi(heading.c_str()) != 0)
            box->AddString(heading.c_str());
    }
    if (!chosen.empty())
        SelectOrAdd(*box, chosen);
}

// A failed write is reported but not returned, so callers carry on after the message.
void CVerDesignDlg::SaveTables(const std::string& file, const CriteriaTables& tables) {
    if (!criteriaWrite(file, tables)) {
        char text[MAX_PATH + 32];
        std::snprintf(text, sizeof text, "Unable to open %s.", file.c_str());
        ErrorMessage(text, m_hWnd);
    }
}

// Also reached from OnLoad, where the speed and terrain used are those last stored in the module
// values, not what the boxes show at that moment.
void CVerDesignDlg::SaveCriteria() {
    if (FileGone() || m_grid == nullptr)
        return;
    const CriteriaTables tables = m_grid->Tables();
    dbfSetRoadDefault("DesignCriteria", "StraightSuper", (BoxText(kLeft) + "," + BoxText(kRight)).c_str());
    SaveTables(CriteriaFile(), tables);
    // The row of the chosen speed itself, wherever rows without a speed stand.
    VerticalValues& v = roadModules().vertical;
    const int row = criteriaRowOfSpeed(tables, v.designSpeed);
    // When no row has the design speed, the limits already in the module values are kept.
    if (row >= 0) {
        const CriteriaRow& values = tables.rows[kVerticalCriteria][row];
        // The limits are stored as whole numbers without sign, the fraction dropped: 33.7 and
        // -33.7 both give 33.
        v.minKCrest = static_cast<int>(std::fabs(values[0]));
        v.minKSag = static_cast<int>(std::fabs(values[1]));
        v.minLength = static_cast<int>(std::fabs(values[2]));
        // The greatest grades follow the crest K, sag K and length, one column for each terrain:
        // Rolling, type 1, takes values[4]. An unknown terrain uses the column for Flat.
        v.maxGrade = static_cast<int>(std::fabs(values[3 + (v.terrainType >= 0 && v.terrainType <= 2 ? v.terrainType : 0)]));
    }
    coreSetJobDefault("Vazuv", "VDesignFile", m_fileInUse ? m_file.c_str() : kNone);
}

void CVerDesignDlg::OnOK() {
    const bool use = IsDlgButtonChecked(kUseCriteria) == BST_CHECKED;
    const int speed = std::atoi(BoxText(kSpeed).c_str());
    // Checked before anything is stored, so a refused OK leaves the module values and settings as
    // they were and the dialog open.
    if (use && speed == 0) {
        // Speed 0 has no criteria: every grade and curve would be flagged.
        ErrorMessage("No design speed is selected: choose the design speed the criteria are used for.", m_hWnd);
        return;
    }
    VerticalValues& v = roadModules().vertical;
    v.designCriteria = use ? 1 : 0;
    v.showEnvelopes = v.designCriteria;
    v.curveCircular = Box(*this, kCurveType)->GetCurSel() == 1 ? 1 : 0;
    v.designSpeed = speed;
    // GetCurSel gives -1 when nothing is selected, which becomes 0, Flat.
    v.terrainType = std::max(0, Box(*this, kTerrain)->GetCurSel());
    v.gradePen = m_fields->pen.GetPen();
    roadDesignSpeed() = speed;
    // Held back until now so that Cancel after a restore leaves the program settings alone.
    if (m_restored) {
        coreSetDefaultDouble("DesignCriteria", "QFactor", 0.3, 3);
        coreSetDefault("DesignCriteria", "LanesFactor", "1.0");
        coreSetDefaultDouble("DesignCriteria", "LaneWidth", 3.7, 3);
        coreSetDefault("DesignCriteria", "StraightSuper", "-2.0,-2.0");
        coreSetDefaultInt("DesignCriteria", "TRH_L", 1);
        coreSetDefaultInt("DesignCriteria", "TRH_Method", 1);
        coreSetDefaultInt("DesignCriteria", "GDM", 0);
    }
    dbfSetRoadDefaultInt("DesignCriteria", "VertCurveCircular", v.curveCircular);
    coreSetJobDefaultInt("RoadVDesign", "Design", v.designCriteria);
    coreSetJobDefaultInt("RoadVDesign", "Speed", v.designSpeed);
    coreSetJobDefaultInt("RoadVDesign", "Terrain", v.terrainType);
    coreSetJobDefaultInt("RoadVDesign", "Pen", v.gradePen);
    // Has to follow the assignments above, since it looks up the limits by the designSpeed and
    // terrainType just stored.
    SaveCriteria();
    CDialog::OnOK();
}

std::string CVerDesignDlg::ChooseFile(bool open) {
    char folder[MAX_PATH] = {};
    coreGetJobDefault("File Paths", "vdc", "", folder, sizeof folder);
    const DWORD flags = open ? OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST
                             : OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_CREATEPROMPT;
    CFileDialog dialog(open ? TRUE : FALSE, "vdc", nullptr, flags, kFilter, this);
    // Only the pointer is handed over, so folder must stay alive until DoModal returns.
    dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK)
        return {};
    std::string path = dialog.GetPathName();
    // The folder is remembered only after a file was chosen; Cancel keeps the earlier one.
    coreSetJobDefault("File Paths", "vdc", dialog.GetFolderPath().c_str());
    ForceExtension(path, "vdc");
    return path;
}

void CVerDesignDlg::OnLoad() {
    // The save is offered before a new file is chosen, because SaveCriteria writes to the file
    // that m_file still names.
    if (m_grid != nullptr && m_grid->GetModifiedFlag() &&
        MessageBox(m_hWnd, "Save changed data ?", "Save", MB_YESNO) == IDYES)
        SaveCriteria();
    const std::string path = ChooseFile(true);
    if (!path.empty()) {
        m_file = path;
        // Checked again because ChooseFile may have changed the extension: choosing "road.txt"
        // yields "road.vdc", which need not exist.
        m_fileInUse = coreFileExist(path.c_str()) != 0;
        if (m_fileInUse)
            LoadCriteria(false);
        if (m_grid != nullptr)
            m_grid->SetModifiedFlag(false);
    }
    ResetTitle();
    if (m_grid != nullptr)
        m_grid->ShowSheet(kHorizontalCriteria);
}

// Writes only the tables and makes the chosen file the current one. The module values and the
// job's file name are not updated until OK.
void CVerDesignDlg::OnSaveAs() {
    const std::string path = ChooseFile(false);
    if (!path.empty() && m_grid != nullptr) {
        m_file = path;
        SaveTables(path, m_grid->Tables());
        m_grid->SetModifiedFlag(false);
        // If the file could not be created, the dialog goes back to the program settings and the
        // title shows no file.
        m_fileInUse = coreFileExist(path.c_str()) != 0;
    }
    ResetTitle();
}

void CVerDesignDlg::OnRestoreDefaults() {
    if (ConfirmMessage("Retreive default TRH 17 design criteria?", m_hWnd, TRUE) != IDYES)
        return;
    // The file is dropped before LoadCriteria runs, so a file that has disappeared cannot stop the
    // restore, and a later OK saves to the program settings.
    m_file = kNone;
    m_fileInUse = false;
    // The program settings and curve shape are reset by OK, not before.
    m_restored = true;
    Box(*this, kCurveType)->SetCurSel(0);
    LoadCriteria(true);
    ResetTitle();
}

// Handles the clicks of this dialog's own controls; everything else, OK and Cancel included, goes
// on to CDialog.
BOOL CVerDesignDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
            case kUseCriteria:
                OnUseCriteria();
                return TRUE;
            case kLoad:
                OnLoad();
                return TRUE;
            case kSaveAs:
                OnSaveAs();
                return TRUE;
            case kRestore:
                OnRestoreDefaults();
                return TRUE;
            case kSuperSettings:
                // The temporary string from ShownFileName lives until the end of the whole
                // statement, so the pointer stays valid while the dialog runs.
                CDesSuperSettingsDlg(this, ShownFileName().c_str()).DoModal();
                return TRUE;
            case kSuperGraph:
                CSuperGraph(this, ShownFileName().c_str()).DoModal();
                return TRUE;
            default:
                break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

// Receives the grid's notice that a row's speed was changed; other messages go to CDialog.
LRESULT CVerDesignDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kFillSpeedList) {
        FillSpeedList();
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

void CVerDesignDlg::OnDestroy() {
    CDialog::OnDestroy();
    // The grid is released with the dialog's window rather than with the dialog object, so Grid()
    // gives null from here on.
    m_grid.reset();
}

BOOL CVerDesignDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Vertical_Design_Criteria_Dialog.htm");
    return TRUE;
}
