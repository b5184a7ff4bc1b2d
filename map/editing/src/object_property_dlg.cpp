// The object properties window: its resource 141, the object handed over,
// its record read into the grid in either layout, sizing, closing and help.

#include "map/editing/object_property_dlg.h"

#include <algorithm>

#include "map/database/map_app.h"
#include "map/database/map_dialog.h"
#include "map/database/map_field_names.h"
#include "map/database/map_state.h"
#include "map/database/recordset_generic.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
#include "map/editing/multimedia.h"
#include "map/records/report_text.h"
#include "map/shell/map_services.h"
#include "map/themes/theme.h"
#include "multimedia_row.h"
#include "object_property_tool_bar.h"
#include "output/output_wnd.h"
#include "platform/ui/toolbar.h"

namespace {

// WS_THICKFRAME gives the window a sizing border; OnSize then refits the grid, whose place here is
// just its starting one.
const DlgTemplate kObjectPropertyTable{
    CObjectPropertyDlg::IDD,
    "Object Properties",
    {
        {CObjectPropertyDlg::kGrid, DlgKind::Static, "", nullptr, 7, 7, 188, 102},
    },
    202,
    116,
    WS_THICKFRAME,
};

// Pairs a command id with the member function that RunCommand calls for it.
struct tCommand {
    UINT id;
    void (CObjectPropertyDlg::*handler)();
};

constexpr tCommand kCommands[] = {
    {CObjectPropertyDlg::kPrintRecord, &CObjectPropertyDlg::OnPrintRecord},
    {CObjectPropertyDlg::kSelectFields, &CObjectPropertyDlg::OnSelectFields},
    {CObjectPropertyDlg::kEditRecord, &CObjectPropertyDlg::OnEditRecord},
    {CObjectPropertyDlg::kSwapLayout, &CObjectPropertyDlg::OnSwapLayout},
    {CObjectPropertyDlg::kMultimedia, &CObjectPropertyDlg::OnMultimedia},
};

// Column 0's first width in the vertical layout, before it fits its names.
constexpr int kNameWidth = 80;

}  // namespace

CObjectPropertyDlg::CObjectPropertyDlg(CWnd* parent) : CDialogEx(kObjectPropertyTable, parent) {}

// A recordset still open from editing is closed before the member that owns it is destroyed.
CObjectPropertyDlg::~CObjectPropertyDlg() {
    if (m_editRecordSet && m_editRecordSet->IsOpen())
        m_editRecordSet->Close();
}

// Looked up by name at each call instead of keeping a pointer; null when there is no database or
// no theme of that name.
CTheme* CObjectPropertyDlg::Theme() const {
    CVLDatabase* database = mapGetDatabase();
    return database != nullptr ? database->GetThemeByName(m_themeName.c_str()) : nullptr;
}

BOOL CObjectPropertyDlg::OnInitDialog() {
    CDialogEx::OnInitDialog();
    // Until this call m_grid has no window, which is why EndOpenEdit, OnSize and DestroyWindow
    // test its handle.
    m_grid.SubclassDlgItem(kGrid, this);
    const UINT indicators[] = {ID_SEPARATOR};
    SetupBars(TRUE, TRUE, TRUE, indicators, 1, &mapObjectPropertyToolBar(), kRecordToolBarStyle);
    return TRUE;
}

// The table above is tried first; a command it does not handle goes on to the base class.
BOOL CObjectPropertyDlg::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) {
    return RunCommand(*this, kCommands, id, code, handlerInfo) || CDialogEx::OnCmdMsg(id, code, extra, handlerInfo);
}

void CObjectPropertyDlg::EndOpenEdit() {
    if (m_grid.m_hWnd != nullptr)
        m_grid.EndEditing();
}

void CObjectPropertyDlg::SetObject(const std::string& themeName, int id) {
    // Must come before the names change: ending an edit writes its cell, and that value belongs to
    // the object still held in m_themeName and m_objectId.
    EndOpenEdit();
    const bool otherTheme = themeName != m_themeName;
    m_themeName = themeName;
    m_objectId = id;
    // Another object of the same theme goes on under the heading already listed; a new theme ends
    // that listing.
    if (otherTheme && m_headerListed)
        CloseListing();
}

void CObjectPropertyDlg::CloseListing() {
    if (COutputWnd* output = mapState().output)
        output->NewLine();
    // Cleared even without an output window, so the next listing starts with its heading again.
    m_headerListed = false;
}

// Fills record with one text per table field, in the order of m_fieldNames, so both share an
// index. The database is used untested: the caller must hold a theme, which Theme() can find only
// with a database present. The table pointer is borrowed from the database and not owned by the
// record.
bool CObjectPropertyDlg::ReadObject(CTheme& theme, Record& record) {
    CVLTable* listed = nullptr;
    if (mapGetDatabase()->GetTableByName(theme.AttribTable.c_str(), &listed) < 0)
        return false;
    m_sourceType = listed->m_type;
    tMultimediaRow row(this, theme, std::to_string(m_objectId), tMultimediaId::Number);
    if (row.Read() != tMultimediaRow::State::Read)
        return false;
    record.table = listed;
    record.values.clear();
    for (std::size_t c = 0; c < listed->m_fieldNames.size(); ++c)
        record.values.push_back(row.ValueAt(static_cast<int>(c)));
    return true;
}

// Reads the object set by SetObject, then rebuilds the grid and shows the window. If the theme or
// row is missing it returns before touching the grid, so the former contents and multimedia value
// stay.
void CObjectPropertyDlg::ShowObject() {
    CTheme* theme = Theme();
    if (m_hWnd == nullptr || theme == nullptr)
        return;
    Record record;
    if (!ReadObject(*theme, record))
        return;
    FillGrid(*theme, record);
    // The lambda answers from the record just read, sparing a second query. With false as last
    // argument, media fields that the grid hides count as well.
    m_multimediaValue = mapFirstMultimediaValue(
        *theme,
        [&record](const std::string& field) {
            const std::vector<std::string>& names = record.table->m_fieldNames;
            const auto at = std::find(names.begin(), names.end(), field);
            return at != names.end() ? record.values[static_cast<std::size_t>(at - names.begin())]
                                     : std::string();
        },
        false);
    if (ToolBarMade())
        ToolBar().GetToolBarCtrl().EnableButton(kMultimedia, m_multimediaValue.empty() ? FALSE : TRUE);
    ShowWindow(SW_SHOW);
    m_grid.ShowWindow(SW_SHOW);
    m_grid.SetEditable(m_editable ? TRUE : FALSE);
    // A new object's key cell must stay shut as the last one's was.
    MarkReadOnlyCells();
    // Comes after the filling, so the texts just loaded do not count as the user's changes. The
    // next line turns on the drawing that FillGrid switched off.
    m_grid.SetModified(FALSE);
    m_grid.SetRedraw(TRUE, TRUE);
}

// Lays the wanted fields out as rows or as columns. Three wanted fields make four rows by two
// columns in the vertical layout, and two rows by three columns in the other.
void CObjectPropertyDlg::FillGrid(const CTheme& theme, const Record& record) {
    // Maps grid positions back to table columns: with fields 0, 2 and 5 wanted, k = 2 finds
    // shown[1], table column 2.
    std::vector<std::size_t> shown;
    for (std::size_t c = 0; c < record.values.size(); ++c)
        if (theme.IsFieldWanted(static_cast<int>(c)))
            shown.push_back(c);
    const int n = static_cast<int>(shown.size());
    m_grid.SetRedraw(FALSE);
    // Emptied before the new counts are set, so either layout is built up from nothing.
    m_grid.SetRowCount(0);
    m_grid.SetColumnCount(0);
    if (m_vertical) {
        m_grid.SetColumnCount(2);
        m_grid.SetRowCount(n + 1);
        m_grid.SetFixedRowCount(1);
        m_grid.SetFixedColumnCount(1);
        m_grid.SetItemText(0, 0, "Field");
        m_grid.SetItemText(0, 1, "Value");
    } else {
        m_grid.SetColumnCount(n);
        m_grid.SetRowCount(2);
        m_grid.SetFixedRowCount(1);
        m_grid.SetFixedColumnCount(0);
    }
    for (int k = 1; k <= n; ++k) {
        const std::size_t c = shown[static_cast<std::size_t>(k - 1)];
        const std::string name = mapRightTrimmed(mapDisplayFieldName(record.table->m_fieldNames[c]));
        const CCellID value = ValueCell(k);
        m_grid.SetItemText(m_vertical ? value.row : 0, m_vertical ? 0 : value.col, name.c_str());
        m_grid.SetItemText(value.row, value.col, mapRightTrimmed(record.values[c]).c_str());
    }
    for (int r = 0; r < m_grid.GetRowCount(); ++r)
        m_grid.SetRowHeight(r, kRowHeight);
    if (m_vertical)
        m_grid.SetColumnWidth(0, kNameWidth);
    FitColumns();
}

void CObjectPropertyDlg::FitColumns() {
    // The horizontal layout has no columns when no field is wanted.
    if (m_grid.GetColumnCount() == 0)
        return;
    if (!m_vertical) {
        for (int c = 0; c < m_grid.GetColumnCount(); ++c)
            m_grid.AutoSizeColumn(c);
        return;
    }
    // Goes first because the width left for the values depends on how wide the names turn out.
    m_grid.AutoSizeColumn(0);
    // The client area is the cells beside the fixed names' column already.
    CRect client;
    m_grid.GetClientRect(&client);
    m_grid.SetColumnWidth(1, std::max<int>(client.Width(), 0));
}

// Gives the cell of the k-th shown field, counted from 1: k = 3 is row 3, column 1 in the vertical
// layout and row 1, column 2 in the other.
CCellID CObjectPropertyDlg::ValueCell(int k) const {
    CCellID cell;
    cell.row = m_vertical ? k : 1;
    cell.col = m_vertical ? 1 : k - 1;
    return cell;
}

// Returns the heading text, which FillGrid wrote as the trimmed display name; it can differ from
// the name in m_fieldNames.
std::string CObjectPropertyDlg::FieldOfCell(int row, int col) const {
    return m_vertical ? m_grid.GetItemText(row, 0) : m_grid.GetItemText(0, col);
}

// The grid's rectangle in the dialog's client coordinates, the ones MoveWindow expects for a child
// window.
CRect CObjectPropertyDlg::GridRect() const {
    CRect rect;
    m_grid.GetWindowRect(&rect);
    ScreenToClient(&rect);
    return rect;
}

void CObjectPropertyDlg::OnSize(UINT type, int cx, int cy) {
    CDialogEx::OnSize(type, cx, cy);
    // Size messages can arrive while the dialog is being created, before the grid is subclassed.
    if (IsIconic() || m_hWnd == nullptr || m_grid.m_hWnd == nullptr)
        return;
    // The top edge is kept and the others follow the new size: a client area of 300 by 200 puts
    // the grid's left at 4, right at 296 and bottom at 176.
    CRect rect = GridRect();
    rect.left = 4;
    rect.right = cx - 4;
    rect.bottom = cy - 24;
    m_grid.MoveWindow(&rect, TRUE);
    // Follows the move, as the value column takes its width from the grid's new client area.
    FitColumns();
    m_grid.SetRedraw(TRUE, TRUE);
    CRect client;
    GetClientRect(&client);
    LayOutBars(client);
}

void CObjectPropertyDlg::OnMultimedia() {
    // The value is passed by reference: for a theme with more than one media field,
    // mapShowMultimedia replaces it with the joined entries of those fields.
    if (!m_multimediaValue.empty())
        mapShowMultimedia(this, m_themeName, std::to_string(m_objectId), tMultimediaId::Number,
                          m_multimediaValue);
}

void CObjectPropertyDlg::OnClose() {
    mapCloseObjectPropertyDlg();
}

// Escape closes the window as its close box does: the slot would keep a
// dead window. Posted, as the key that asked is still being handled.
void CObjectPropertyDlg::OnCancel() {
    PostMessage(WM_CLOSE);
}

BOOL CObjectPropertyDlg::DestroyWindow() {
    // Taking the focus ends an open in-place edit, which writes its cell; an
    // inactive window hears no focus move, so the edit is ended outright too.
    if (m_grid.m_hWnd != nullptr)
        m_grid.SetFocus();
    // Has to precede the base call, while the grid's window still exists to give up its edit.
    EndOpenEdit();
    return CDialogEx::DestroyWindow();
}

BOOL CObjectPropertyDlg::OnHelpInfo(void* /*helpInfo*/) {
    mapShowDialogHelp(GetSafeHwnd(), "Properties_Dialog.htm");
    return TRUE;
}
