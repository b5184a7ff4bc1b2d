/*
 * Runs the dialog in which a coordinate table is edited, saved, loaded and turned into a drawing.
 * The entries live in m_list and the grid is a view of them: FillGrid writes list to grid, and
 * ReadControls followed by ReadGrid brings typed edits back before the table is drawn, saved or
 * left to add coordinates. Draw Table lays the table out while the grid still exists, and DoModal
 * places it once the dialog has closed. Options come from the settings list in the constructor and
 * go back to it in OnOK.
 */
#include "cad/window/coord_table_dlg.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "cad/base/all_paths.h"
#include "cad/base/dialog_settings.h"
#include "cad/base/message_boxes.h"
#include "cad/window/cad_window.h"
#include "cad/window/done_button.h"
#include "core/ini_list.h"
#include "platform/gdi/gdi_defs.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"

namespace {

using Dlg = CCoordTableDlg;

// The grid entry is a plain static control that OnInitDialog() subclasses into the real grid.
// Captions with id -1 are not looked up later. The spin starts at 299, which is 273 + 26, the
// right edge of the decimals box.
const DlgTemplate kTemplate{
    Dlg::IDD,
    "Coordinate Table",
    {
        {Dlg::kGrid, DlgKind::Static, nullptr, nullptr, 7, 7, 316, 130},
        {Dlg::kExtraColumn, DlgKind::CheckBox, "Show extra column", nullptr, 7, 143, 110, 10},
        {Dlg::kDrawFrame, DlgKind::CheckBox, "Draw frame", nullptr, 120, 143, 65, 10},
        {-1, DlgKind::Static, "Decimal places", nullptr, 200, 144, 70, 8},
        {Dlg::kDecimals, DlgKind::Edit, "", nullptr, 273, 142, 26, 12, ES_NUMBER},
        {Dlg::kDecimalsSpin, DlgKind::Spin, "", nullptr, 299, 142, 10, 12},
        {Dlg::kLabelCoord, DlgKind::CheckBox, "Add coord ID label at the coordinate ", nullptr, 7, 160, 170,
         10},
        {-1, DlgKind::Static, "Prefix", nullptr, 180, 161, 25, 8},
        {Dlg::kPrefix, DlgKind::Edit, "", nullptr, 205, 159, 60, 12},
        {Dlg::kIncrement, DlgKind::CheckBox, "Increment", nullptr, 270, 160, 55, 10},
        {Dlg::kValueLabel, DlgKind::CheckBox, "Add coord value at the coordinate ", nullptr, 7, 177, 170, 10},
        {Dlg::kValueFormat, DlgKind::ComboDropDown, "", nullptr, 205, 175, 118, 12},
        {Dlg::kAddCoords, DlgKind::PushButton, "Add Coords", nullptr, 7, 198, 58, 14},
        {Dlg::kSave, DlgKind::PushButton, "Save...", nullptr, 70, 198, 50, 14},
        {Dlg::kLoad, DlgKind::PushButton, "Load...", nullptr, 125, 198, 50, 14},
        {IDOK, DlgKind::DefPushButton, "Draw Table", nullptr, 210, 198, 55, 14},
        {IDCANCEL, DlgKind::PushButton, "Close", nullptr, 270, 198, 53, 14},
    },
    330,
    219,
};

constexpr COLORREF kHeadingGrey = RGB(176, 176, 176);
constexpr const char* kFilter = "Text Files (*.txt;*.asc;*.csv;*.tab)|*.txt; *.asc; *.csv; *.tab|";

INI_LIST* Settings() {
    AllPaths* paths = cadFindAllPaths();
    return paths != nullptr ? paths->Settings() : nullptr;
}

std::string SettingText(INI_LIST* settings, const char* key, const char* fallback) {
    char text[Dlg::kMaxSetting + 1] = {};
    if (settings == nullptr)
        return fallback;
    settings->GetString(Dlg::kSection, key, fallback, text, sizeof text);
    return text;
}

}  // namespace

CCoordTableDlg::CCoordTableDlg(const char* extraTitle, CWnd* parent, CCadWindow* window)
    : CDialog(kTemplate, parent), m_extraTitle(extraTitle != nullptr ? extraTitle : ""), m_window(window) {
    m_extraColumn = !m_extraTitle.empty();
    m_titles = {"ID", "X", "Y", m_extraTitle};
    INI_LIST* settings = Settings();
    if (settings != nullptr) {
        m_extraColumn = settings->GetInt(kSection, "CoordTableExtraColumn", 1) != 0;
        m_drawFrame = settings->GetInt(kSection, "CoordTableDrawFrame", 1) != 0;
        m_decimals = settings->GetInt(kSection, "CoordTableNumDecimals", 3);
        m_labelCoord = settings->GetInt(kSection, "CoordTableLabelCoord", 0) != 0;
        m_incPrefix = settings->GetInt(kSection, "CoordTableIncPrefix", 0) != 0;
        m_valueLabel = settings->GetInt(kSection, "CoordTableValueLabel", 1) != 0;
    }
    m_labelPrefix = SettingText(settings, "CoordTableLabelPrefix", "");
    m_valueFormat = SettingText(settings, "CoordTableValueFormat", "{X},{Y}");
    // Without a window the default-constructed drawing decides the order of the format list. Paper
    // mode or north-east drawings put {X} first, others put {Y} first.
    tCoordTableDrawing drawing;
    if (m_window != nullptr)
        drawing = cadCoordTableDrawingOf(*m_window);
    if (drawing.paperMode || drawing.northEast)
        m_valueFormats = {"{X},{Y}", "X{X},Y{Y}", "{X}X,{Y}Y", "N{X},E{Y}", "{X}N,{Y}E"};
    else
        m_valueFormats = {"{Y},{X}", "Y{Y},X{X}", "{Y}Y,{X}X", "N{Y},E{X}", "{Y}N,{X}E"};
}

CCoordTableDlg::~CCoordTableDlg() = default;

INT_PTR CCoordTableDlg::DoModal() {
    // Drops a table left from an earlier run, so only one laid out by this run's OnOK() can be
    // placed.
    m_table.reset();
    const INT_PTR result = CDialog::DoModal();
    if (result == IDOK && m_table)
        PlaceTable();
    return result;
}

BOOL CCoordTableDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(kDecimalsSpin));
    spin->SetBuddy(GetDlgItem(kDecimals));
    spin->SetRange(0, 6);
    auto* formats = static_cast<CComboBox*>(GetDlgItem(kValueFormat));
    for (const std::string& format : m_valueFormats)
        formats->AddString(format.c_str());
    formats->SetWindowText(m_valueFormat.c_str());
    SetDlgItemText(kExtraColumn,
                   IsDiameterTitle(m_extraTitle) ? "Show diameter column" : "Show extra column");
    ShowSettings();
    try {
        m_grid.SubclassDlgItem(kGrid, this);
        m_grid.SetEditable(TRUE);
        m_grid.SetListMode(FALSE);
        m_grid.EnableDragAndDrop(FALSE);
        m_grid.EnableSelection(FALSE);
        m_grid.SetHandleTabKey(TRUE);
        m_grid.SetTextBkColor(RGB(255, 255, 255));
        m_grid.EnableTitleTips(FALSE);
        m_grid.SetRowCount(2);
        m_grid.SetColumnCount(ShownColumns());
        // Row 0 is the fixed heading, so list entry 0 sits in grid row 1; ReadGrid() and
        // OnCancel() count on this.
        m_grid.SetFixedRowCount(1);
        m_grid.SetFixedColumnCount(0);
    } catch (const std::bad_alloc&) {
        cadErrorBox("Not enough memory for the coordinate table");
        return FALSE;
    }
    FillGrid();
    m_grid.SetColumnResize(TRUE);
    m_grid.SetRowResize(FALSE);
    m_grid.m_allowInsertColumn = 0;
    m_grid.m_allowRemoveColumn = 0;
    m_grid.m_allowInsertRow = 0;
    m_grid.m_allowPaste = 0;
    if (cadToolTips)
        EnableToolTips(TRUE);
    return TRUE;
}

void CCoordTableDlg::ShowSettings() {
    static_cast<CSpinButtonCtrl*>(GetDlgItem(kDecimalsSpin))->SetPos(m_decimals);
    SetDlgItemText(kDecimals, std::to_string(m_decimals).c_str());
    CheckDlgButton(kExtraColumn, m_extraColumn ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kDrawFrame, m_drawFrame ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kLabelCoord, m_labelCoord ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kIncrement, m_incPrefix ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemText(kPrefix, m_labelPrefix.c_str());
    // The prefix and increment controls matter only while coordinate labels are added, so they
    // follow that box; the format box follows the value box in the same way.
    GetDlgItem(kPrefix)->EnableWindow(m_labelCoord);
    GetDlgItem(kIncrement)->EnableWindow(m_labelCoord);
    CheckDlgButton(kValueLabel, m_valueLabel ? BST_CHECKED : BST_UNCHECKED);
    GetDlgItem(kValueFormat)->SetWindowText(m_valueFormat.c_str());
    GetDlgItem(kValueFormat)->EnableWindow(m_valueLabel);
}

// Rebuilds the data rows from m_list alone; text that is only in the grid is replaced. Cutting the
// row count to the fixed rows first keeps old entries from staying above the new ones.
void CCoordTableDlg::FillGrid() {
    m_grid.SetRowCount(m_grid.GetFixedRowCount());
    m_grid.SetColumnCount(ShownColumns());
    // Remembers the precision the cells were written with. ReadGrid() needs it because m_decimals
    // may change while the old text is still shown.
    m_shownDecimals = m_decimals;
    const bool diameter = IsDiameterTitle(m_titles[3]);
    for (int c = 0; c < ShownColumns(); ++c) {
        m_grid.SetItemText(0, c, m_titles[static_cast<std::size_t>(c)].c_str());
        m_grid.SetItemFormat(0, c, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        m_grid.SetItemBkColour(0, c, kHeadingGrey);
        m_grid.SetColumnWidth(c, m_widths[static_cast<std::size_t>(c)]);
    }
    for (const CoordEl& e : m_list) {
        const int row = m_grid.AddRow();
        if (row < 0)
            break;
        m_grid.SetItemText(row, 0, e.identifier.c_str());
        m_grid.SetItemFormat(row, 0, DT_LEFT);
        m_grid.SetItemText(row, 1, cadFixedText(e.x, m_decimals).c_str());
        m_grid.SetItemFormat(row, 1, DT_RIGHT);
        m_grid.SetItemText(row, 2, cadFixedText(e.y, m_decimals).c_str());
        m_grid.SetItemFormat(row, 2, DT_RIGHT);
        if (m_extraColumn) {
            // The string made by cadFixedText() lives until the whole call ends, so its c_str() is
            // valid while SetItemText() runs.
            m_grid.SetItemText(row, 3,
                               diameter ? cadFixedText(e.diameter, m_decimals).c_str() : e.comment.c_str());
            m_grid.SetItemFormat(row, 3, diameter ? DT_RIGHT : DT_LEFT);
        }
    }
    m_grid.Refresh();
}

// Must run before ReadGrid(), which uses m_extraTitle to decide how to read column 3. The title is
// cleared first, so an unticked box leaves it empty and the column unread.
void CCoordTableDlg::ReadControls() {
    m_decimals = static_cast<CSpinButtonCtrl*>(GetDlgItem(kDecimalsSpin))->GetPos();
    m_extraTitle.clear();
    if (IsDlgButtonChecked(kExtraColumn) != 0)
        m_extraTitle = m_grid.GetItemText(0, 3);
    m_drawFrame = IsDlgButtonChecked(kDrawFrame) != 0;
    m_labelCoord = IsDlgButtonChecked(kLabelCoord) != 0;
    m_incPrefix = IsDlgButtonChecked(kIncrement) != 0;
    m_valueLabel = IsDlgButtonChecked(kValueLabel) != 0;
    GetDlgItemText(kPrefix, m_labelPrefix);
    GetDlgItem(kValueFormat)->GetWindowText(m_valueFormat);
    for (int c = 0; c < ShownColumns(); ++c)
        m_widths[static_cast<std::size_t>(c)] = m_grid.GetColumnWidth(c);
}

void CCoordTableDlg::ReadGrid() {
    // A number the user left as shown keeps the value behind it: the grid
    // shows it with the decimal places, the list holds it whole.
    const std::vector<CoordEl> before = std::move(m_list);
    // Turns one cell into a number. With 12.34567 shown at 3 places the cell reads 12.346: if it
    // still does, 12.34567 is returned, while a typed 12.35 is parsed as 12.35. Text that does not
    // start with a number gives 0, and a row beyond the old list is parsed as typed.
    auto number = [&](int row, int col, double CoordEl::*field) {
        const std::string text = m_grid.GetItemText(row, col);
        const std::size_t index = static_cast<std::size_t>(row - 1);
        // The comparison uses the places in force when the grid was filled. After a change from 3
        // places to 2, the cell still reads 12.346 and would not match 12.35.
        if (index < before.size() && text == cadFixedText(before[index].*field, m_shownDecimals))
            return before[index].*field;
        return std::strtod(text.c_str(), nullptr);
    };
    m_list.clear();
    const bool diameter = IsDiameterTitle(m_extraTitle);
    for (int row = 1; row < m_grid.GetRowCount(); ++row) {
        CoordEl e;
        e.identifier = m_grid.GetItemText(row, 0);
        e.x = number(row, 1, &CoordEl::x);
        e.y = number(row, 2, &CoordEl::y);
        // Column 3 fills either the diameter or the comment, depending on its title. With an empty
        // title neither is read and both keep the defaults of CoordEl.
        if (diameter)
            e.diameter = number(row, 3, &CoordEl::diameter);
        else if (!m_extraTitle.empty())
            e.comment = m_grid.GetItemText(row, 3);
        m_list.push_back(std::move(e));
    }
}

// Adds to the list only; the grid shows the entry at the next FillGrid(), for instance when
// DoModal() runs again. Returns the new number of entries and marks the table unsaved, so that
// OnCancel() offers to save it.
int CCoordTableDlg::AddCoordinate(const std::string& identifier, double x, double y, double diameter,
                                  const std::string& comment) {
    m_list.push_back(CoordEl{identifier, x, y, diameter, comment});
    m_saved = false;
    return static_cast<int>(m_list.size());
}

BOOL CCoordTableDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    const bool click = code == BN_CLICKED;
    switch (id) {
        case kDrawFrame:
            if (click)
                m_drawFrame = IsDlgButtonChecked(kDrawFrame) != 0;
            return TRUE;
        case kExtraColumn:
            if (!click)
                return TRUE;
            if (IsDlgButtonChecked(kExtraColumn) != 0) {
                m_extraColumn = true;
                m_grid.SetColumnCount(4);
                m_grid.SetItemText(0, 3, m_titles[3].c_str());
                m_grid.SetItemFormat(0, 3, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
                m_grid.SetItemBkColour(0, 3, kHeadingGrey);
                FillGrid();
            } else {
                // The heading is saved before the column goes, so ticking the box again can bring
                // it back. m_list is not touched here, so FillGrid() can still show its diameters
                // or comments.
                m_titles[3] = m_grid.GetItemText(0, 3);
                m_extraColumn = false;
                m_grid.SetColumnCount(3);
            }
            return TRUE;
        case kLabelCoord:
            if (click) {
                m_labelCoord = IsDlgButtonChecked(kLabelCoord) != 0;
                GetDlgItem(kPrefix)->EnableWindow(m_labelCoord);
                GetDlgItem(kIncrement)->EnableWindow(m_labelCoord);
            }
            return TRUE;
        case kIncrement:
            return TRUE;
        case kValueLabel:
            if (click) {
                m_valueLabel = IsDlgButtonChecked(kValueLabel) != 0;
                GetDlgItem(kValueFormat)->EnableWindow(m_valueLabel);
            }
            return TRUE;
        case kDecimals:
            if (code == EN_CHANGE) {
                std::string text;
                GetDlgItemText(kDecimals, text);
                // atoi() gives 0 for an empty box. ReadControls() later replaces this value with
                // the position of the spin.
                m_decimals = std::atoi(text.c_str());
            }
            return TRUE;
        case kAddCoords:
            if (click)
                OnAddCoords();
            return TRUE;
        case kSave:
            if (click)
                OnSave();
            return TRUE;
        case kLoad:
            if (click)
                OnLoad();
            return TRUE;
        // The OK and Cancel buttons have no case here; the base class passes them to OnOK() and
        // OnCancel().
        default:
            return CDialog::OnCommand(wParam, lParam);
    }
}

// Closes the dialog so that the caller can collect coordinates in the drawing, and reports this
// with a result of its own. Titles and typed cells are copied into the members first, because the
// grid's window is gone after the dialog closes and a later DoModal() fills the grid from those
// members.
void CCoordTableDlg::OnAddCoords() {
    ReadControls();
    for (int c = 0; c < 3; ++c)
        m_titles[static_cast<std::size_t>(c)] = m_grid.GetItemText(0, c);
    m_titles[3].clear();
    if (m_extraColumn)
        m_titles[3] = m_grid.GetItemText(0, 3);
    ReadGrid();
    EndDialog(kAddCoordsResult);
}

void CCoordTableDlg::WriteSettings() {
    INI_LIST* settings = Settings();
    if (settings == nullptr)
        return;
    settings->SetInt(kSection, "CoordTableExtraColumn", m_extraColumn ? 1 : 0);
    settings->SetInt(kSection, "CoordTableDrawFrame", m_drawFrame ? 1 : 0);
    settings->SetInt(kSection, "CoordTableNumDecimals", m_decimals);
    settings->SetInt(kSection, "CoordTableLabelCoord", m_labelCoord ? 1 : 0);
    settings->SetString(kSection, "CoordTableLabelPrefix", m_labelPrefix.substr(0, kMaxSetting).c_str());
    settings->SetInt(kSection, "CoordTableIncPrefix", m_incPrefix ? 1 : 0);
    settings->SetInt(kSection, "CoordTableValueLabel", m_valueLabel ? 1 : 0);
    settings->SetString(kSection, "CoordTableValueFormat", m_valueFormat.substr(0, kMaxSetting).c_str());
}

// Settings are stored even when there is nothing to draw. With an empty list or no window the
// dialog then stays open, as EndDialog() is not reached.
void CCoordTableDlg::OnOK() {
    ReadControls();
    ReadGrid();
    WriteSettings();
    if (m_list.empty() || m_window == nullptr)
        return;
    std::vector<tCoordTableColumn> columns;
    // Titles, alignment and pixel widths come from the grid, so changed headings and column widths
    // reach the drawing. The smaller of the two counts keeps the loop within the columns the grid
    // really has.
    for (int c = 0; c < std::min(ShownColumns(), m_grid.GetColumnCount()); ++c)
        columns.push_back({m_grid.GetItemText(0, c), m_grid.GetItemFormat(0, c), m_grid.GetColumnWidth(c)});
    // Only laid out here; DoModal() places it after the dialog is gone, since the user has to
    // click in the drawing.
    m_table = cadLayoutCoordTable(*m_window, columns, m_list, m_decimals, m_drawFrame);
    EndDialog(IDOK);
}

// Called only for a table made in OnOK(), which requires a window, so m_window is not null here.
// Moving the table into a local frees it on return, whether it was placed or the point request
// ended with a nonzero result.
void CCoordTableDlg::PlaceTable() {
    std::unique_ptr<CCoordTable2> table = std::move(m_table);
    m_window->SetFocus();
    m_window->gsSetViewDirty(true);
    m_window->gsRefresh();
    m_window->gsCursorFree();
    double x = 0, y = 0;
    if (m_window->gsGetPointFromUser("Click to place the coordinate table", &x, &y) != 0)
        return;
    table->SetOrigin(x, y);
    table->Draw();
}

void CCoordTableDlg::OnCancel() {
    // A row count of 1 is the heading alone, so an empty table closes without a question.
    if (!m_saved && m_grid.GetRowCount() > 1 &&
        MessageBox(m_hWnd, "Would you like to save this coord table?", "Coordinate Table",
                   MB_YESNO | MB_ICONQUESTION) == IDYES)
        OnSave();
    EndDialog(IDCANCEL);
}

void CCoordTableDlg::OnSave() {
    // What the grid shows is what is saved, typed edits included.
    ReadControls();
    for (int c = 0; c < 3; ++c)
        m_titles[static_cast<std::size_t>(c)] = m_grid.GetItemText(0, c);
    m_titles[3] = m_extraColumn ? m_grid.GetItemText(0, 3) : std::string();
    // A shown extra column needs a name: ReadGrid() skips column 3 when m_extraTitle is empty. The
    // answer therefore goes into m_extraTitle as well as m_titles, before ReadGrid() runs.
    // Cancelling leaves the entries unread and no file written.
    if (m_extraColumn && m_titles[3].empty()) {
        CInputDlg ask(this, "Extra column name", "Please enter a name for the extra column");
        if (ask.DoModal() != IDOK)
            return;
        m_extraTitle = m_titles[3] = ask.GetAnswer();
        m_grid.SetItemText(0, 3, m_titles[3].c_str());
    }
    ReadGrid();
    CFileDialog chooser(FALSE, "txt", nullptr, OFN_HIDEREADONLY | OFN_NOCHANGEDIR, kFilter, this);
    if (chooser.DoModal() != IDOK)
        return;
    const std::string path = chooser.GetPathName();
    std::error_code error;
    // The error_code form does not throw. If the check itself fails it returns false, no question
    // is asked and the write decides.
    if (std::filesystem::exists(path, error)) {
        const std::string question = "Are you sure you want to overwrite file '" + path + "'?";
        if (MessageBox(m_hWnd, question.c_str(), "Coordinate Table", MB_YESNO) != IDYES)
            return;
    }
    if (SaveTable(path))
        m_saved = true;
}

bool CCoordTableDlg::SaveTable(const std::string& path) {
    // A hidden column is written without its title; the change is made on a copy, so m_titles
    // stays as it is.
    tCoordTableFile file{m_titles, m_list};
    if (!m_extraColumn)
        file.titles[3].clear();
    const tCoordTableFileResult result = cadWriteCoordTableFile(path, file, m_decimals);
    if (result == tCoordTableFileResult::CannotOpen || result == tCoordTableFileResult::CannotWrite) {
        cadErrorBox("Unable to write the coordinate table to '%s'", path.c_str());
        return false;
    }
    return true;
}

void CCoordTableDlg::OnLoad() {
    CFileDialog chooser(TRUE, "txt", nullptr, OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_FILEMUSTEXIST, kFilter,
                        this);
    if (chooser.DoModal() != IDOK)
        return;
    // A failed load leaves the members as they were, so the lines below then show the old table
    // again. CheckDlgButton() sends no click, so the caption and grid have to be updated here.
    LoadTable(chooser.GetPathName());
    CheckDlgButton(kExtraColumn, m_extraColumn ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemText(kExtraColumn,
                   IsDiameterTitle(m_extraTitle) ? "Show diameter column" : "Show extra column");
    FillGrid();
}

// Reads into a local first, so the current table is replaced only after a complete read. Returns 0
// on success and -1 otherwise; a failure other than the two named below gives -1 without a
// message.
int CCoordTableDlg::LoadTable(const std::string& path) {
    tCoordTableFile file;
    const tCoordTableFileResult result = cadReadCoordTableFile(path, file);
    if (result == tCoordTableFileResult::CannotOpen)
        cadErrorBox("Unable to open file '%s'", path.c_str());
    if (result == tCoordTableFileResult::NotNumbers)
        cadErrorBox("The file '%s' holds a coordinate that is not a number", path.c_str());
    if (result != tCoordTableFileResult::Read)
        return -1;
    m_titles = file.titles;
    m_extraTitle = file.titles[3];
    m_extraColumn = !m_extraTitle.empty();
    m_list = std::move(file.entries);
    m_saved = true;
    return 0;
}

std::string CCoordTableDlg::ToolTipText(int id) const {
    switch (id) {
        case IDOK:
            return "Insert this coordinate table into the drawing";
        case IDCANCEL:
            return "Cancel this function and return to the CAD";
        case kLabelCoord:
            return "Check this to generate a coordinate label at the coordinate (else indicate an existing "
                   "label)";
        case kValueLabel:
            return "Check this to draw the coordinate value at the coordinate";
        case kDrawFrame:
            return "Check this to draw a frame around the table";
        case kExtraColumn:
            return IsDiameterTitle(m_extraTitle)
                       ? "Check this to include the 'diameter' column in the table"
                       : "Check this to include the 'user-defined' column in the table";
        case kDecimals:
            return "The number of decimal places to display for the coordinates";
        case kAddCoords:
            return "Click here to add coordinates from the drawing";
        case kSave:
            return "Save this coordinate table to a file";
        case kPrefix:
            return "The coordinate label prefix";
        case kIncrement:
            return "Check this to increment the coordinate label for every coordinate label that is added";
        case kValueFormat:
            return "The format that the coordinate value will be given ({X} amd {Y} will be replaced with "
                   "the "
                   "actual X and Y values)";
        case kLoad:
            return "Load a coordinate table from a file";
        default:
            return {};
    }
}

BOOL CCoordTableDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header == nullptr || header->code != TTN_NEEDTEXT)
        return CDialog::OnNotify(wParam, lParam, result);
    auto* tip = reinterpret_cast<TOOLTIPTEXT*>(lParam);
    // The tooltip identifies its control either by window handle or by id, and the flag tells
    // which one idFrom holds.
    const CWnd* control = (tip->uFlags & TTF_IDISHWND) != 0
                              ? CWnd::FromHandle(reinterpret_cast<HWND>(header->idFrom))
                              : GetDlgItem(static_cast<int>(header->idFrom));
    if (control != nullptr) {
        // Kept in a member because the tooltip reads the pointer after this method has returned; a
        // local string would be gone by then.
        m_tipText = ToolTipText(control->GetDlgCtrlID());
        tip->lpszText = m_tipText.c_str();
    }
    return TRUE;
}

BOOL CCoordTableDlg::OnHelpInfo(void*) {
    cadOpenHelpPage(m_hWnd, cadHelpFile, kHelpTopic);
    return TRUE;
}
